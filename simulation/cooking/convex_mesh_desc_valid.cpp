#include "simulation/cooking/convex_mesh_desc_valid.h"

#include <string>

#include "core/logging/loggers.h"

namespace Tumbra::geometry {

namespace {

constexpr std::uint32_t kMax16BitPoints = 65535;

bool refuse(const std::string& rule) {
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kPhysicsSystem)
        << "_isPxConvexMeshDescValid(): " << rule << std::endl;
    return false;
}

bool sdfValid(const SdfDesc& sdf) {
    const std::uint64_t samples =
        std::uint64_t{sdf.dims[0]} * std::uint64_t{sdf.dims[1]} * std::uint64_t{sdf.dims[2]};
    return sdf.spacing > 0.0f && samples > 0 && sdf.values.data && sdf.values.count == samples &&
           sdf.values.stride >= sizeof(float);
}

}  // namespace

bool _isPxConvexMeshDescValid(const ConvexMeshDesc& d) {
    const ConvexFlags& flags = d.flags;
    if (d.points.count < 3 || (flags.indices16Bit && d.points.count > kMax16BitPoints))
        return refuse("At least 1 trig's worth of desc.points");
    if (!d.points.data) return refuse("no points.data");
    if (d.points.stride < 3 * sizeof(float))
        return refuse("Should be at least one point's worth of data");
    if (d.quantizedCount < 4) return refuse("quantizedCount < 4");
    if (!d.polygons.data) {
        if (!flags.computeConvex) return refuse("desc.flags != PxConvexFlag::eCOMPUTE_CONVEX");
    } else {
        if (d.polygons.count < 4) return refuse("polygons.count < 4");
        if (!d.indices.data) return refuse("Indices must be provided together with polygons");
        const std::uint32_t indexStride = flags.indices16Bit ? 2 : 4;
        if (d.indices.stride < indexStride)
            return refuse("indices.stride < " + std::to_string(indexStride));
        if (d.polygons.stride < sizeof(HullPolygonDesc))
            return refuse("polygons.stride < " + std::to_string(sizeof(HullPolygonDesc)));
    }
    if (flags.planeShifting && d.vertexLimit < 4)
        return refuse("flags & PxConvexFlag::ePLANE_SHIFTING && desc.vertexLimit < 4");
    if (!flags.planeShifting && d.vertexLimit < 8)
        return refuse("desc.vertexLimit < 8 without PxConvexFlag::ePLANE_SHIFTING: " +
                      std::to_string(d.vertexLimit));
    if (d.vertexLimit > 255) return refuse("vertexLimit > 255: " + std::to_string(d.vertexLimit));
    if (d.polygonLimit < 4) return refuse("polygonLimit < 4");
    if (d.polygonLimit > 255) return refuse("polygonLimit > 255");
    if (d.sdf && !sdfValid(*d.sdf)) return refuse("sdf bad");
    return true;
}

}  // namespace Tumbra::geometry
