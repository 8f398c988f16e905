"""A simulation clip on the arrangement grid, drawn from its start to its end frame."""

from tumbra.widgets import clip_box
from tumbra.widgets.clip_box import PressState, intersects

__all__ = ["PressState", "draw", "intersects"]


def draw(drawlist, uiclip, bbox, pan, zoom, rect):
    return clip_box.draw(drawlist, uiclip, bbox, pan, zoom, rect, at_least_one_frame=False)
