#include "archetypes/base/property_builder.h"

namespace Tumbra::Archetypes {

PropertyBuilder& propertyBuilder() {
    static PropertyBuilder builder = nullptr;
    return builder;
}

}  // namespace Tumbra::Archetypes
