"""Setting the interpolation of the keys of a clip by index."""

import tumbrac as tm

from tumbra.operator import EntityOption, GenericOption
from tumbra.operators import registrar
from tumbra.operators.animation.keyframe_operator import KeyframeOperator
from tumbra.operators.animation.utils import live_targets
from tumbra.operators.entities import by_name, is_live

Tangent = tm.types.Tangent
TangentType = tm.types.TangentType


class InterpolateKeyframes(KeyframeOperator):
    """Gives both tangents of each key the class's `tangent`."""

    tangent = None
    options = []

    def execute(self, context):
        opts = self.parse_options()
        found = self.from_clip_view(opts["clip"], opts["indices"], "get_selected_indices")
        if found is None or not is_live(found[0]):
            return self.Cancelled
        clip, self.indices = found
        self.clip_name = str(clip)
        keys = tm.fn.Clip(clip)
        self.cached = []
        for target in live_targets(clip):
            for index in self.indices:
                pair = keys.getInterpolation(target, self.key, index)
                self.cached.append((str(target), index, pair.tanIn, pair.tanOut))
        self.redo()
        self.report("Interpolate Keyframes %s %s" % (clip, self.indices))
        return self.Finished

    def apply(self, settings):
        keys = tm.fn.Clip(self.clip())
        for name, index, tan_in, tan_out in settings:
            target = by_name(name)
            if target is not None:
                keys.setInterpolation(target, self.key, index, tan_in, tan_out)

    def redo(self):
        tangent = Tangent(*self.tangent)
        self.apply([(name, index, tangent, tangent) for name, index, _in, _out in self.cached])

    def undo(self):
        self.apply(self.cached)


def interpolation(op_name, label, icon, tangent):
    return type(op_name[0].upper() + op_name[1:], (InterpolateKeyframes,), {
        "name": op_name, "label": label, "icon": icon, "tangent": tangent,
        "options": [EntityOption("clip"), GenericOption("indices")]})


StepInterpolateKeyframes = interpolation(
    "stepInterpolateKeyframes", "Step Interpolate Keyframes", "Step", (TangentType.kStep, 0.0, 0.0))
LinearInterpolateKeyframes = interpolation(
    "linearInterpolateKeyframes", "Linear Interpolate Keyframes", "Linear", (TangentType.kLinear, 0.0, 0.0))
CurveInterpolateKeyframes = interpolation(
    "curveInterpolateKeyframes", "Curve Interpolate Keyframes", "Bezier", (TangentType.kAuto, 1.0, 0.0))

register, unregister = registrar(StepInterpolateKeyframes, LinearInterpolateKeyframes, CurveInterpolateKeyframes)
