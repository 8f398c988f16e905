#pragma once

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace Tumbra::Serialise {

/// The streaming writer of scene documents: pretty, two-space indent.
using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

}  // namespace Tumbra::Serialise
