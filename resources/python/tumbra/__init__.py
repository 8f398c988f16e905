"""The package's internal state, kept across reloads of its submodules
because this module is never reloaded."""

_ = {
    # Interface scale factor, from the option "dpiScale".
    "dpiScale": 1.0,
    # Which optional panels are shown.
    "visibility": {
        "sessionView": False,
        "clipView": True,
        "trackView": True,
        "liveView": False,
        "debugView": False,
        "telemetry": False,
        "properties": True,
        "operators": False,
        "options": False,
        "outliner": False,
        "scriptEditor": False,
        "history": False,
        "layout": False,
        "operatorOptions": False,
        "dependencyGraph": False,
        "sceneGraph": False,
    },
    # A modal operator interrupted by another operator.
    "interrupted_modal": None,
    "last_operator": None,
    # Focus and hover tracking of the interface.
    "window": {
        "position": None,
        "min": None,
        "max": None,
        "hovered": "",
        "focused": "",
        "currently_hovered": "",
        "currently_focused": "/mainBody/bodyMiddle/viewport",
        "operators": {},
    },
}
