"""The viewport panel: one to four 3D views of the current scene."""

from tumbra.panels.viewport.panel import Viewport

__all__ = ["Viewport"]
