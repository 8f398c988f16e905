"""Showing markers and the animation in the viewport, undoably."""

from tumbra import options
from tumbra.operator import IntegerOption, Operator
from tumbra.operators import registrar

KEYS = ("drawMarkers", "drawAnimationOutline", "drawAnimationShaded")


class DisplayOptions(Operator):
    name = "displayOptions"
    label = "Display Options"
    is_undoable = True
    options = [IntegerOption(key, optional=True) for key in KEYS]

    def execute(self, context):
        opts = self.parse_options()
        self.after = {key: opts[key] for key in KEYS if key in opts}
        self.before = {key: options.read(key) for key in self.after}
        self.redo()
        self.report("Set %s" % self.after)
        return self.Finished

    def undo(self):
        for key, value in self.before.items():
            options.write(key, value)

    def redo(self):
        for key, value in self.after.items():
            options.write(key, value)


register, unregister = registrar(DisplayOptions)
