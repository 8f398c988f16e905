#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text helpers of the shader programs; none of them calls GL.
namespace Tumbra::Renderer3D::OpenGL {

/// The smallest uniform block size the size defines assume, bytes.
inline constexpr std::int32_t kMinUniformBlockSize = 16384;

/// Replaces every occurrence of a non-empty `from`, left to right, going on
/// after each inserted `to`; an empty `from` changes nothing.
void ReplaceSubstring(std::string& text, std::string_view from, std::string_view to);

/// True when `sub` occurs in `text`; an empty `sub` always does.
bool ContainsSubstring(std::string_view text, std::string_view sub);

/// Removes a leading UTF-8 byte-order mark (EF BB BF).
void StripUTF8BOM(std::string& text);

/// The lines of a text file, each followed by a newline; empty when the file
/// cannot be opened.
std::string ReadTextFromFile(const std::string& path);

/// Where the source holds "#define <name> 1", puts limit / divisor (integer
/// division) in place of the 1, at every occurrence.
void CheckForAndUpdateDefine(std::string& source, std::string_view name, std::int32_t divisor,
                             std::int32_t limit);

/// Fills in MAX_INSTANCE_COUNT (96-byte instances) and MAX_VEC4_COUNT
/// (16-byte vectors) for a uniform block of the given size in bytes; sizes
/// below 16385 count as 16384.
void ReplaceDefines(std::string& source, std::int32_t maxUniformBlockSize);

}  // namespace Tumbra::Renderer3D::OpenGL
