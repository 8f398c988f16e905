#include "archetypes/common/ranged_reads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "archetypes/common/schema_reads.h"
#include "core/context/registry.h"
#include "core/logging/loggers.h"
#include "core/math/projection.h"
#include "core/shared/archetype_component.h"
#include "scene/entities/entity_printer.h"

namespace Tumbra {

std::size_t TmSchemaReads::SaidHash::operator()(const Said& said) const {
    const std::size_t h = std::hash<std::string>{}(said.property);
    return h ^ (std::hash<std::uint64_t>{}(said.value ^ ecs::to_integral(said.entity)) << 1);
}

namespace Reads {

namespace {

constexpr double kFloatLargest = std::numeric_limits<float>::max();
/// Below this |determinant| a matrix's 3 x 3 part counts as singular.
constexpr double kSingular = 1e-12;

TmSchemaReads& schemaReads() {
    if (TmSchemaReads* reads = TmGlobals->find<TmSchemaReads>()) return *reads;
    return TmGlobals->emplace<TmSchemaReads>();
}

/// The schema's range of the entity's property; an open one when the schema
/// has none.
const Resources::PropertyRange& rangeOf(ecs::entity entity, const char* name) {
    static const Resources::PropertyRange kOpen;
    const TmArchetype archetype = Archetypes::archetype(entity);
    if (archetype == TmArchetype::kNone) return kOpen;
    const Resources::PropertyRange* range = schemaReads().ranges.find(archetype, name);
    return range ? *range : kOpen;
}

/// True the first time the entity's property is said to hold these bits.
bool firstTime(ecs::entity entity, std::string_view name, std::uint64_t bits) {
    return schemaReads().said.insert({entity, std::string(name), bits}).second;
}

void warn(const std::string& text) {
    Logging::log(TmLoggingLevel::kWarning, TmLoggingName::kProperties) << text << std::endl;
}

double component(double value, const Resources::PropertyRange& range, int axis) {
    return clampToRange(value, range.lowest[axis], range.highest[axis], range.fallback[axis]);
}

/// Whether a value is kept as it is where only finite values are asked for.
bool finiteFloat(double value) {
    return std::isfinite(value) && std::abs(value) <= kFloatLargest;
}

/// The value clamped into the range of one component, said when it changed;
/// with `onlyNonFinite` a finite value stays as it is.
double ranged(double value, ecs::entity entity, const char* name,
              const Resources::PropertyRange& range, int axis, bool onlyNonFinite = false) {
    if (onlyNonFinite && finiteFloat(value)) return value;
    const double used = component(value, range, axis);
    if (!(used == value))
        warnOnce(entity, name, value, std::isfinite(value) ? "outside its range" : "not finite",
                 used);
    return used;
}

Math::Vector3d rangedComponents(const Math::Vector3d& value, ecs::entity entity, const char* name,
                                bool onlyNonFinite = false) {
    const Resources::PropertyRange& range = rangeOf(entity, name);
    Math::Vector3d used;
    for (int axis = 0; axis < 3; ++axis)
        used[axis] = ranged(value[axis], entity, name, range, axis, onlyNonFinite);
    return used;
}

bool usable(const Math::Matrix4d& m) {
    return Math::isFinite(m) && std::abs(glm::determinant(Math::Matrix3d(m))) > kSingular;
}

std::uint64_t bitsOf(const Math::Matrix4d& m) {
    std::uint64_t bits = 0;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            bits = bits * 1099511628211u ^ std::bit_cast<std::uint64_t>(m[column][row]);
    return bits;
}

}  // namespace

double clampToRange(double value, double lowest, double highest, double fallback) {
    if (std::isnan(value)) return fallback;
    if (value > highest) return highest;
    if (value < lowest) return lowest;
    if (std::abs(value) > kFloatLargest) return fallback;
    return value;
}

double rangedScalar(const Host::Interface& host, ecs::entity entity, const char* name) {
    return ranged(host.getScalar(entity, name), entity, name, rangeOf(entity, name), 0);
}

double rangedScalarAtLeast(const Host::Interface& host, ecs::entity entity, const char* name,
                           double lowest) {
    Resources::PropertyRange range = rangeOf(entity, name);
    range.lowest[0] = std::max(range.lowest[0], lowest);
    return ranged(host.getScalar(entity, name), entity, name, range, 0);
}

double rangedLinear(const Host::Interface& host, ecs::entity entity, const char* name) {
    return ranged(host.getLinear(entity, name), entity, name, rangeOf(entity, name), 0);
}

std::int32_t rangedInteger(const Host::Interface& host, ecs::entity entity, const char* name) {
    const std::int32_t value = host.getInteger(entity, name);
    return static_cast<std::int32_t>(ranged(value, entity, name, rangeOf(entity, name), 0));
}

Math::Vector3d rangedScalar3(const Host::Interface& host, ecs::entity entity, const char* name) {
    return rangedComponents(host.getScalar3(entity, name), entity, name);
}

Math::Vector3d rangedLinear3(const Host::Interface& host, ecs::entity entity, const char* name) {
    return rangedComponents(host.getLinear3(entity, name), entity, name);
}

double finiteScalar(const Host::Interface& host, ecs::entity entity, const char* name) {
    return ranged(host.getScalar(entity, name), entity, name, rangeOf(entity, name), 0, true);
}

Math::Vector3d finiteVector(ecs::entity entity, const char* name, const Math::Vector3d& value) {
    return rangedComponents(value, entity, name, true);
}

std::optional<Math::Matrix4d> usableMatrix(const Host::Interface& host, ecs::entity entity,
                                           const char* name) {
    const Math::Matrix4d& m = host.getMatrix(entity, name);
    if (usable(m)) return m;
    if (firstTime(entity, name, bitsOf(m)))
        warn(fmt::format("{} \"{}\" is [{}]: not finite or of scale 0, not used", entity, name,
                         fmt::join(&m[0][0], &m[0][0] + 16, ", ")));
    return std::nullopt;
}

void warnOnce(ecs::entity entity, std::string_view name, double value, std::string_view why,
              double used) {
    if (!firstTime(entity, name, std::bit_cast<std::uint64_t>(value))) return;
    warn(fmt::format("{} \"{}\" is {}, {}: read as {}", entity, name, value, why, used));
}

}  // namespace Reads
}  // namespace Tumbra
