#pragma once

#include <ostream>

namespace Tumbra::Logging {

/// Every printer of the library first sets the stream's floating-point
/// precision to 3 and leaves it so.
inline std::ostream& withPrinterPrecision(std::ostream& stream) {
    stream.precision(3);
    return stream;
}

}  // namespace Tumbra::Logging
