#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/components/convex_mesh_component.h"
#include "core/components/field_table.h"
#include "scene/serialise/json_writer.h"
#include "scene/serialise/value_writers.h"
#include "scene/serialise/written_components.h"

// The component objects of a scene document: each writer writes
// {"type": key, "members": {...}} and no key of its own. The members are the
// fixed ones of the component's line in kWrittenComponents around its saved
// fields, in table order.
namespace Tumbra::Serialise {

/// How the scene file writes the field of the member pointer `Member`: as
/// its type is written, unless specialised below.
template <auto Member>
struct FieldEncoding {
    template <typename T>
    static void write(JsonWriter& writer, const T& value) {
        writer << value;
    }
};

/// A signed count the file writes as `Uint`.
struct AsUnsigned {
    static void write(JsonWriter& writer, std::int32_t value) {
        writer << static_cast<unsigned>(value);
    }
};

template <>
struct FieldEncoding<&TmSolverComponent::numThreads> : AsUnsigned {};
template <>
struct FieldEncoding<&TmOrderComponent::value> : AsUnsigned {};

/// A group has no drive space to inherit: it writes 0 "Custom".
template <>
struct FieldEncoding<&TmGroupUIComponent::driveSpace> {
    static void write(JsonWriter& writer, TmDriveSpace value) {
        writer << (value == TmDriveSpace::kInherit ? "Custom" : EnumNames::name(value));
    }
};

/// Writes the field of `Member` under its name in the table.
template <auto Member, typename C>
void writeField(JsonWriter& writer, const C& value) {
    constexpr std::string_view name = FieldTable::fieldOf<Member>().name;
    writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
    FieldEncoding<Member>::write(writer, value.*Member);
}

/// Writes the fixed members.
void writeFixed(JsonWriter& writer, std::span<const FixedMember> members);

/// Opens {"type": key, "members": { and leaves "members" open.
void openComponent(JsonWriter& writer, const char* key);
/// Closes what openComponent opened.
void closeComponent(JsonWriter& writer);

/// The component object of a listed component with a field table.
template <Written T>
requires TmHasFieldTable<T> JsonWriter& operator<<(JsonWriter& writer, const T& value) {
    constexpr const WrittenComponent<T>& line = written<T>();
    openComponent(writer, line.key);
    writeFixed(writer, line.before);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr const auto& field = std::get<I>(TmFieldTable<T>::kFields);
                if constexpr (field.isSaved()) writeField<field.member>(writer, value);
            }(),
            ...);
    }
    (std::make_index_sequence<FieldTable::count<T>>{});
    writeFixed(writer, line.after);
    closeComponent(writer);
    return writer;
}

/// "ConvexMeshComponents": the meshes merged into one, see mergeConvexMeshes.
JsonWriter& operator<<(JsonWriter& writer, const std::vector<TmConvexMeshComponent>& value);

/// Writes the component under its key when `value` is not null.
template <Written T>
void writeComponent(JsonWriter& writer, const T* value) {
    if (!value) return;
    writer.Key(componentKey<T>);
    writer << *value;
}

/// Writes the meshes under "ConvexMeshComponents" when `meshes` is not null.
void writeComponent(JsonWriter& writer, const std::vector<TmConvexMeshComponent>* meshes);

}  // namespace Tumbra::Serialise
