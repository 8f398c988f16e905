#pragma once

#include <string_view>

#include <rapidjson/document.h>

namespace Tumbra::IO {

/// Parses a JSON document that comes from outside the library: iteratively,
/// so that deep nesting cannot exhaust the stack, and with the parser's
/// normal number precision. False, with the document holding the error, when
/// the text is not JSON.
bool parseDocument(std::string_view text, rapidjson::Document& document);

}  // namespace Tumbra::IO
