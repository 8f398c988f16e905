#pragma once

#include <string>

#include "core/export.h"

/// A new string holding the library's version, "2026.03.11"; valid before
/// TmInit and after TmDestroy.
TM_API std::string TmVersionString();
