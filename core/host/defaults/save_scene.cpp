#include <fstream>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "core/host/host_interface.h"
#include "core/logging/loggers.h"
#include "core/util/file_path.h"
#include "scene/serialise/document_writer.h"
#include "scene/serialise/json_writer.h"

namespace Tumbra::Host {

namespace {

TmStatus failure(const std::string& message) {
    Logging::log(TmLoggingLevel::kError, TmLoggingName::kHost) << message << std::endl;
    return TmStatus::kFailure;
}

}  // namespace

TmStatus Interface::saveScene(std::string fname) {
    if (FilePath::holdsNul(fname))
        return failure(fmt::format("Refused to write {}: the path holds a NUL byte",
                                   FilePath::printable(fname)));
    const std::string text = Serialise::toJson(false, false, false);
    rapidjson::Document document;
    // Full precision, so that every number is printed back as written.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str(), text.size());
    if (document.HasParseError())
        return failure(fmt::format("JSON parse error: {}",
                                   rapidjson::GetParseError_En(document.GetParseError())));
    document["ui"]["filename"].SetString(
        fname.c_str(), static_cast<rapidjson::SizeType>(fname.size()), document.GetAllocator());

    std::ofstream file(fname, std::ios::binary | std::ios::trunc);
    if (!file) return failure(fmt::format("Failed to open file for writing: {}", fname));
    rapidjson::StringBuffer buffer;
    Serialise::JsonWriter writer(buffer);
    writer.SetIndent(' ', 2);
    document.Accept(writer);
    file.write(buffer.GetString(), static_cast<std::streamsize>(buffer.GetSize()));
    file.close();
    if (!file) return failure(fmt::format("Failed to write file: {}", fname));
    return TmStatus::kSuccess;
}

}  // namespace Tumbra::Host
