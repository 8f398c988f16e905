"""Viewport messages of the scene-file operators."""

from tumbra import layout

SECONDS = 5.0


def opened(message, fname, record):
    """"<message> (<file>)" with the time taken."""
    layout.add_viewport_message(message % fname, "%d ms" % record.duration, SECONDS)
