#pragma once

#include <vector>

/// Whether notifications are on.
struct TmNotifications {
    bool enabled = true;
};

namespace Tumbra {

/// The flags saved by the open `PushNotifications` scopes, innermost last;
/// process-wide as the scopes nest across subsystems, and empty outside them.
extern std::vector<bool> gNotifications;

/// Saves the notification flag for the length of a scope:
///     { Tumbra::PushNotifications scope; /* change the flag */ }
/// On destruction the flag becomes the value saved by the enclosing scope,
/// or true when no scope is left.
class PushNotifications {
public:
    PushNotifications();
    ~PushNotifications();
    PushNotifications(const PushNotifications&) = delete;
    PushNotifications& operator=(const PushNotifications&) = delete;
};

}  // namespace Tumbra
