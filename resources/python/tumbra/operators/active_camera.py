"""The active viewport and its camera, which the camera operators need."""

from tumbra.operators.entities import is_live


def active_camera(context):
    """The context's camera when it and its viewport are live, else None."""
    if is_live(context.viewport) and is_live(context.camera):
        return context.camera
    return None
