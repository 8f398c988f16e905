"""What the keyframe operators share: their options and the clip view they fall back to."""

import tumbrac as tm

from tumbra import layout
from tumbra.operator import BooleanOption, Operator
from tumbra.operators.animation.utils import KEY
from tumbra.operators.entities import by_name, disable_solver, scene_of

CLIP_VIEW = "animationClipView"


def disable_solver_option():
    return BooleanOption("disableSolver", True, help="Automatically disable the solver, to scrub keyframes")


def clip_view():
    """The clip view panel, or None when there is none (headless)."""
    try:
        return layout.find(CLIP_VIEW)
    except KeyError:
        return None


class KeyframeOperator(Operator):
    is_undoable = True
    affects = [CLIP_VIEW]
    key = KEY

    def clip(self):
        return by_name(self.clip_name)

    def turn_solver_off(self, opts):
        disable_solver(scene_of(self.context), opts["disableSolver"])

    def from_clip_view(self, clip, selected, what):
        """The clip and the panel's `what` when either is missing; None without the panel."""
        if clip != tm.registry.null and selected is not None:
            return clip, selected
        panel = clip_view()
        if panel is None:
            return None
        return panel.get_clip(), getattr(panel, what)()
