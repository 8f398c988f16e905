"""Setting an application option, undoably."""

from tumbra import options
from tumbra.operator import GenericOption, Operator, StringOption
from tumbra.operators import registrar


class SetOption(Operator):
    name = "setOption"
    label = "Set Option"
    is_internal = True
    is_undoable = True
    options = [StringOption("key"), GenericOption("value"), StringOption("type")]

    def execute(self, context):
        opts = self.parse_options()
        self.key, self.value = opts["key"], opts["value"]
        for missing, why in ((not self.key, "Missing `key` field"), (self.value is None, "No value"),
                             (not opts["type"], "No type")):
            if missing:
                self.report(why)
                return self.Cancelled
        self.before = options.read(self.key)
        self.redo()
        return self.Finished

    def undo(self):
        options.write(self.key, self.before)

    def redo(self):
        options.write(self.key, self.value)


register, unregister = registrar(SetOption)
