#pragma once

#include <chrono>
#include <cstdint>

namespace Tumbra {

/// A stopwatch on the steady clock, started at construction.
class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart() { start_ = now(); }

    /// Elapsed seconds.
    double s() const { return static_cast<double>(now() - start_) / 1e9; }
    /// Elapsed milliseconds.
    double ms() const { return s() * 1000.0; }
    /// Elapsed microseconds.
    double microseconds() const { return s() * 1000000.0; }
    /// The clock's tick in seconds.
    static double period() { return 1e-9; }

private:
    static std::int64_t now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    std::int64_t start_ = 0;  ///< ns
};

}  // namespace Tumbra
