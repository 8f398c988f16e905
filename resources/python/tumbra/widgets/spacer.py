"""Nodes that take up the free space of a row or a column. Functions, so that
the caller keeps no reference: the layout keeps the node alive."""

from tumbra import layout


def Horizontal(parent):
    node = layout.Node(parent)
    node.setFlexGrow(1)
    return node


def Vertical(parent):
    node = layout.Node(parent)
    node.setFlexDirection(layout.FlexDirection.Column)
    node.setFlexGrow(1)
    return node
