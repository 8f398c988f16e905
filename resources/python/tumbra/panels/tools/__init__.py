"""Small panels docked as tabs: the undo history, hotkeys, options, a Python
console and the developers' inspectors."""


def within(node, area):
    """Whether any of the node's rows lie in the area's visible height."""
    return node.getBottomRight().y >= area.getTopLeft().y and node.getTopLeft().y <= area.getBottomRight().y
