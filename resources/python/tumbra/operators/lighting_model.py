"""The lighting model a viewport draws with."""

from tumbra import layout
from tumbra.operator import ERROR, EnumOption, GenericOption, Operator
from tumbra.operators import registrar
from tumbra.operators.entities import is_live, scene_of
from tumbra.types import kStatus

MODELS = ("Phong", "PBR", "Matcap")


class LightingModelOptions(Operator):
    name = "lightingModelOptions"
    label = "Lighting Model Options"
    options = [EnumOption("model", 0, items=MODELS), GenericOption("viewport")]

    def execute(self, context):
        opts = self.parse_options()
        model = opts["model"]
        assert isinstance(model, int), "%r was not an integer" % model
        viewport = opts["viewport"]
        if not is_live(viewport):
            viewport = scene_of(context)["activeViewport"]
        if not is_live(viewport):
            self.report("No viewport found", ERROR)
            return self.Cancelled
        viewport["lightingModel"] = model
        layout.add_viewport_message("Changed lighting model", MODELS[model], 5.0, kStatus)
        try:
            layout.find("viewport").request_update()
        except KeyError:
            pass
        return self.Finished


register, unregister = registrar(LightingModelOptions)
