#include "core/context/notifications.h"

#include "core/context/registry.h"

namespace Tumbra {

std::vector<bool> gNotifications;

PushNotifications::PushNotifications() {
    gNotifications.push_back(TmGlobals->get<TmNotifications>().enabled);
}

PushNotifications::~PushNotifications() {
    gNotifications.pop_back();
    TmGlobals->get<TmNotifications>().enabled = gNotifications.empty() || gNotifications.back();
}

}  // namespace Tumbra
