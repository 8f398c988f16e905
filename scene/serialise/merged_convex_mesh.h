#pragma once

#include <cstdint>
#include <vector>

#include "core/components/convex_mesh_component.h"
#include "core/components/field_table.h"
#include "core/math/types.h"

namespace Tumbra::Serialise {

/// A list of convex meshes as one vertex and one index list.
struct MergedConvexMesh {
    std::vector<Math::Vector3d> vertices;
    std::vector<unsigned> indices;
};

/// The meshes' vertices in order, and each mesh's indices shifted by the
/// vertex count of the meshes before it (unsigned 32-bit arithmetic).
MergedConvexMesh mergeConvexMeshes(const std::vector<TmConvexMeshComponent>& meshes);

}  // namespace Tumbra::Serialise

template <>
struct TmFieldTable<Tumbra::Serialise::MergedConvexMesh> {
    using C = Tumbra::Serialise::MergedConvexMesh;
    static constexpr std::tuple kFields{
        TmComponentField("vertices", &C::vertices).readOnly(),
        TmComponentField("indices", &C::indices).readOnly(),
    };
};
