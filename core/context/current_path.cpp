#include "core/context/current_path.h"

namespace Tumbra {

std::filesystem::path TmCurrentPath() {
    return std::filesystem::current_path();
}

}  // namespace Tumbra
