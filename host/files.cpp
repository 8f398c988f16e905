#include "files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Sample {

std::optional<std::string> writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    if (std::fclose(file) != 0 || !wrote) return std::strerror(wrote ? errno : writeError);
    return std::nullopt;
}

}  // namespace Sample
