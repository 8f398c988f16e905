#include "scene/io/parse_document.h"

namespace Tumbra::IO {

bool parseDocument(std::string_view text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.HasParseError();
}

}  // namespace Tumbra::IO
