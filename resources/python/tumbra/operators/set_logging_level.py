"""Setting the level of the script package's logger."""

import logging

from tumbra.operator import Operator
from tumbra.operators import registrar


class SetLoggingOff(Operator):
    name = "setLoggingOff"
    label = "Set Logging Off"
    level = logging.CRITICAL

    def execute(self, context):
        logging.getLogger("tumbra").setLevel(self.level)
        self.report("Set logging level to %d" % self.level, self.level)
        return self.Finished


def logging_level(op_name, label, level):
    return type(op_name[0].upper() + op_name[1:], (SetLoggingOff,), {"name": op_name, "label": label, "level": level})


SetLoggingDebug = logging_level("setLoggingDebug", "Set Logging Debug", logging.DEBUG)
SetLoggingInfo = logging_level("setLoggingInfo", "Set Logging Info", logging.INFO)
SetLoggingWarning = logging_level("setLoggingWarning", "Set Logging Warning", logging.WARNING)

register, unregister = registrar(SetLoggingOff, SetLoggingDebug, SetLoggingInfo, SetLoggingWarning)
