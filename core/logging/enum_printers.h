#pragma once

#include <ostream>
#include <string>

#include "core/export.h"
#include "core/shared/enums.h"

namespace Tumbra {

/// The name of a property type ("Boolean", ..., "Invalid"); "Invalid" for a
/// value outside the enumeration.
std::string toString(TmPropertyType type);

}  // namespace Tumbra

// Printers of the shared enumerations. Each sets the stream's floating-point
// precision to 3 and leaves it so, as every printer of the library does.

/// The value as a decimal integer.
TM_API std::ostream& operator<<(std::ostream& stream, TmArchetype archetype);
/// The enumerator name ("kLiveMode" for 8); "kAnyMode" for any other value.
TM_API std::ostream& operator<<(std::ostream& stream, TmMode mode);
/// The enumerator name; "kOther" for any other value.
TM_API std::ostream& operator<<(std::ostream& stream, TmDirty dirty);
/// The enumerator name; "kUnkown" for any other value.
TM_API std::ostream& operator<<(std::ostream& stream, TmStatus status);
/// The enumerator name; "kInvalid" for any other value.
TM_API std::ostream& operator<<(std::ostream& stream, TmPropertyType type);
