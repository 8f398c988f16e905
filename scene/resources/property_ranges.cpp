#include "scene/resources/property_ranges.h"

#include <limits>

#include <rapidjson/document.h>

#include "scene/resources/archetype_template.h"

namespace Tumbra::Resources {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A number, or an array of up to three numbers, into the components; other
/// values leave them as they are.
void readComponents(const rapidjson::Value& object, const char* key, std::array<double, 3>& out) {
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd()) return;
    const rapidjson::Value& value = found->value;
    if (value.IsNumber()) {
        out.fill(value.GetDouble());
        return;
    }
    if (!value.IsArray()) return;
    for (rapidjson::SizeType i = 0; i < value.Size() && i < out.size(); ++i)
        if (value[i].IsNumber()) out[i] = value[i].GetDouble();
}

/// The values of "items", each an array [value, "label"].
std::vector<std::int16_t> readItems(const rapidjson::Value& object) {
    std::vector<std::int16_t> items;
    const auto found = object.FindMember("items");
    if (found == object.MemberEnd() || !found->value.IsArray()) return items;
    for (const rapidjson::Value& item : found->value.GetArray())
        if (item.IsArray() && !item.Empty() && item[0].IsInt())
            items.push_back(static_cast<std::int16_t>(item[0].GetInt()));
    return items;
}

PropertyRange readRange(const rapidjson::Value& definition) {
    PropertyRange range;
    readComponents(definition, "min", range.lowest);
    readComponents(definition, "max", range.highest);
    readComponents(definition, "default", range.fallback);
    range.items = readItems(definition);
    return range;
}

}  // namespace

PropertyRange::PropertyRange() {
    lowest.fill(-kInfinity);
    highest.fill(kInfinity);
}

PropertyRangeTable parseRanges(const std::string& templateText) {
    PropertyRangeTable table;
    rapidjson::Document document;
    document.Parse(templateText.c_str());
    if (document.HasParseError() || !document.IsObject()) return table;
    const auto properties = document.FindMember("properties");
    if (properties == document.MemberEnd() || !properties->value.IsObject()) return table;
    for (const auto& member : properties->value.GetObject())
        if (member.value.IsObject())
            table.emplace(member.name.GetString(), readRange(member.value));
    return table;
}

const PropertyRange* PropertyRanges::find(TmArchetype archetype, std::string_view name) {
    auto table = tables_.find(archetype);
    if (table == tables_.end())
        table = tables_.emplace(archetype, parseRanges(getArchetypeTemplate(archetype))).first;
    const auto found = table->second.find(name);
    return found == table->second.end() ? nullptr : &found->second;
}

}  // namespace Tumbra::Resources
