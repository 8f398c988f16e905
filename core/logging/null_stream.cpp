#include "core/logging/null_stream.h"

namespace Tumbra {

NullBuffer::int_type NullBuffer::overflow(int_type character) {
    return traits_type::not_eof(character);
}

NullStream::NullStream() : std::ostream(nullptr) {
    rdbuf(&mBuffer);
}

}  // namespace Tumbra
