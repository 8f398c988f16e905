"""Layout settings the widgets share."""

import tumbrac as tm

Edge = tm.layout.Edge
ALL_EDGES = (Edge.Left, Edge.Top, Edge.Right, Edge.Bottom)


def pin(node, *edges):
    """Positions the node absolutely, at offset 0 from each of `edges` of its parent."""
    node.setPositionType(tm.layout.Position.Absolute)
    for edge in edges:
        node.setPosition(0, edge=edge)


def centre_children(node):
    """Centres the node's children both ways."""
    node.setAlignItems(tm.layout.Align.Center)
    node.setJustifyContent(tm.layout.Justify.Center)


def row(node):
    node.setFlexDirection(tm.layout.FlexDirection.Row)
