#include "archetypes/base/property_builder.h"

#include "scene/properties/parse.h"

namespace Tumbra::Archetypes {

PropertyBuilder& propertyBuilder() {
    static PropertyBuilder builder = &Properties::parse;
    return builder;
}

}  // namespace Tumbra::Archetypes
