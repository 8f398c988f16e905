"""What the text-drawing widgets share: shown labels, elision, fonts and
text placed in a node."""

import contextlib

import imgui
import tumbrac as tm
from imgui import ImVec2

ELIDE = 23


def shown(label):
    """What a label shows: everything before its first "#"."""
    return label.split("#", 1)[0]


def elided(text, keep=ELIDE):
    """".." and the last `keep` characters of a text longer than `keep`."""
    return ".." + text[-keep:] if len(text) > keep else text


@contextlib.contextmanager
def font(name):
    """The named interface font for the block; an unknown name keeps the current one."""
    pushed = tm.ui.pushFont(name)
    try:
        yield
    finally:
        if pushed:
            tm.ui.popFont()


def left_inset(node):
    """Where content starts inside a node: its left padding plus border."""
    edge = tm.layout.Edge.Left
    return node.getTopLeft().x + node.getPadding(edge) + node.getBorder(edge)


def text_vcentred(drawlist, x, node, text, color):
    """`text` from `x`, centred vertically on the node."""
    top, height = node.getTopLeft().y, node.getSize().y
    drawlist.AddText(ImVec2(x, top + (height - imgui.CalcTextSize(text).y) / 2), color, text)


def text_centred(drawlist, node, text, color):
    """`text` centred both ways on the node."""
    top_left, size = node.getTopLeft(), node.getSize()
    extent = imgui.CalcTextSize(text)
    position = ImVec2(top_left.x + (size.x - extent.x) / 2, top_left.y + (size.y - extent.y) / 2)
    drawlist.AddText(position, color, text)


def size_to_text(node, text):
    """Gives the node the size of `text` in the current font."""
    extent = imgui.CalcTextSize(text)
    node.setWidth(extent.x)
    node.setHeight(extent.y)
