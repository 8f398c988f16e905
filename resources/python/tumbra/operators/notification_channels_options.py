"""Showing or hiding the viewport's message channels."""

import tumbrac as tm

from tumbra.operator import BooleanOption, Operator
from tumbra.operators import registrar

host = tm.host.getInterface()
CHANNELS = ("showHotkeyNotificationChannel", "showStatusNotificationChannel", "showOperatorNotificationChannel")


class NotificationChannelOptions(Operator):
    name = "notificationChannelOptions"
    label = "Notification Channel Options"
    affects = ["viewport"]
    options = [BooleanOption(key, optional=True) for key in CHANNELS]

    def execute(self, context):
        opts = self.parse_options()
        # Each channel given is flipped, whatever value it is given.
        for key in CHANNELS:
            if key in opts:
                host.setBooleanOption(key, not host.getBooleanOption(key, False))
        return self.Finished


register, unregister = registrar(NotificationChannelOptions)
