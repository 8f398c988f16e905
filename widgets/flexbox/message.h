#pragma once

#include <string>

namespace Tumbra::Flex {

/// A printf-formatted error message.
std::string formatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Tumbra::Flex
