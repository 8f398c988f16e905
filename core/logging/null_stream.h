#pragma once

#include <ostream>
#include <streambuf>

namespace Tumbra {

/// A stream buffer that accepts every character and keeps none.
class NullBuffer : public std::streambuf {
protected:
    int_type overflow(int_type character) override;
};

/// An output stream that discards everything written to it and never fails.
class NullStream : public std::ostream {
public:
    NullStream();

private:
    NullBuffer mBuffer;
};

}  // namespace Tumbra
