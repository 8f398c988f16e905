#pragma once

#include <cstdint>

/// A marker's level of detail, compared with its solver's.
struct TmLodComponent {
    std::int16_t preset = 0;  ///< 0 Level0, 1 Level1, 2 Level2, 3 Custom
    /// How the solver's level L meets this `level` M: 0 kept while L >= M,
    /// 1 while L <= M, 2 while equal, others while not equal.
    std::int16_t op = 0;
    std::uint32_t level = 0;
};
