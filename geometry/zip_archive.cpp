#include "geometry/zip_archive.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unzip.h>

namespace Tumbra::Geometry {

namespace {

/// A read-only file over bytes in memory, for minizip's file functions.
struct MemoryFile {
    std::string_view bytes;
    ZPOS64_T position{0};
};

voidpf openMemory(voidpf opaque, const void*, int mode) {
    return (mode & ZLIB_FILEFUNC_MODE_WRITE) != 0 ? nullptr : opaque;
}

uLong readMemory(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* file = static_cast<MemoryFile*>(stream);
    const ZPOS64_T available =
        file->bytes.size() - std::min<ZPOS64_T>(file->position, file->bytes.size());
    const auto count = static_cast<uLong>(std::min<ZPOS64_T>(size, available));
    if (count > 0) std::memcpy(buffer, file->bytes.data() + file->position, count);
    file->position += count;
    return count;
}

uLong writeMemory(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T tellMemory(voidpf, voidpf stream) {
    return static_cast<MemoryFile*>(stream)->position;
}

long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* file = static_cast<MemoryFile*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = file->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = file->bytes.size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    if (offset > file->bytes.size() || base > file->bytes.size() - offset) return -1;
    file->position = base + offset;
    return 0;
}

int closeMemory(voidpf, voidpf) {
    return 0;
}

int errorMemory(voidpf, voidpf) {
    return 0;
}

struct ZipCloser {
    void operator()(unzFile zip) const { unzClose(zip); }
};

[[noreturn]] void fail(const char* name, const char* why) {
    throw std::runtime_error(fmt::format("zip archive: \"{}\": {}", name, why));
}

}  // namespace

std::string readZipEntry(std::string_view archive, const char* name, std::size_t maxSize) {
    MemoryFile file{archive};
    zlib_filefunc64_def functions{openMemory, readMemory,  writeMemory, tellMemory,
                                  seekMemory, closeMemory, errorMemory, &file};
    const std::unique_ptr<void, ZipCloser> zip(unzOpen2_64("memory", &functions));
    if (!zip) fail(name, "not a readable zip archive");
    if (unzLocateFile(zip.get(), name, 1) != UNZ_OK) fail(name, "no such file in the archive");
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        fail(name, "unreadable file entry");
    if (info.uncompressed_size > maxSize) fail(name, "file too large");
    if (unzOpenCurrentFile(zip.get()) != UNZ_OK) fail(name, "cannot open the file entry");
    std::string bytes;
    char chunk[16384];
    int count = 0;
    while ((count = unzReadCurrentFile(zip.get(), chunk, sizeof chunk)) > 0) {
        if (bytes.size() + static_cast<std::size_t>(count) > maxSize) {
            unzCloseCurrentFile(zip.get());
            fail(name, "file too large");
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    const int closed = unzCloseCurrentFile(zip.get());
    if (count < 0 || closed != UNZ_OK) fail(name, "corrupt file data");
    return bytes;
}

}  // namespace Tumbra::Geometry
