"""Expanding the outliner down to each selected entity."""

import tumbrac as tm

from tumbra import layout
from tumbra.operator import Operator
from tumbra.operators import registrar


class OutlinerExpand(Operator):
    name = "outlinerExpand"
    label = "Expand"
    panel = "outliner"

    def execute(self, context):
        outliner = layout.find("outliner")
        for entity in tm.scene.getSelection():
            self.report("Expanded to %s" % entity)
            outliner.expand_to(entity)
        return self.Finished


register, unregister = registrar(OutlinerExpand)
