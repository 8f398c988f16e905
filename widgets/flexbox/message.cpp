#include "widgets/flexbox/message.h"

#include <cstdarg>
#include <cstdio>

namespace Tumbra::Flex {

std::string formatMessage(const char* format, ...) {
    char buffer[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

}  // namespace Tumbra::Flex
