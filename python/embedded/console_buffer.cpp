#include "python/embedded/console_buffer.h"

namespace Tumbra::Console {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Where the kept text starts when at most `keep` bytes of `buffer` stay.
std::size_t cutPoint(const std::string& buffer, std::size_t keep) {
    std::size_t cut = buffer.size() - keep;
    if (cut == 0 || buffer[cut - 1] == '\n') return cut;
    const std::size_t lineStart = buffer.find('\n', cut);
    if (lineStart != std::string::npos && lineStart + 1 < buffer.size()) return lineStart + 1;
    while (cut < buffer.size() && isContinuationByte(buffer[cut])) ++cut;
    return cut;
}

}  // namespace

void append(std::string& buffer, std::string_view text, std::size_t capacity) {
    buffer.append(text);
    if (buffer.size() <= capacity) return;
    buffer.erase(0, cutPoint(buffer, capacity / 4 * 3));
}

}  // namespace Tumbra::Console
