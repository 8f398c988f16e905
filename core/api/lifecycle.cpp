#include "core/api/lifecycle.h"

std::string TmVersionString() {
    return "2026.03.11";
}
