"""The panel in the place of one not built yet."""

from tumbra import layout


class StandIn(layout.Panel):
    """Draws nothing and takes no room of its own."""
