#pragma once

#include <string_view>

#include <rapidjson/document.h>

namespace Tumbra::IO {

/// The first member of an object with that name, compared by length and
/// bytes; null when the value is no object or has no such member.
inline const rapidjson::Value* findMember(const rapidjson::Value& object, std::string_view name) {
    if (!object.IsObject()) return nullptr;
    const rapidjson::Value key(
        rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() ? &it->value : nullptr;
}

}  // namespace Tumbra::IO
