#pragma once

#include <stdexcept>

namespace Tumbra::Flex {

/// Misuse of the layout tree (a child that already has an owner, children on
/// a measured node, ...); the message says what was wrong.
class LayoutError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Tumbra::Flex
