#pragma once

#include <string>

#include "scene/serialise/json_writer.h"

namespace Tumbra::Serialise {

/// The text that `write` gives a pretty writer with a two-space indent, as
/// the library's JSON documents are laid out (no trailing newline).
template <typename Write>
std::string prettyDocument(Write&& write) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.SetIndent(' ', 2);
    write(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace Tumbra::Serialise
