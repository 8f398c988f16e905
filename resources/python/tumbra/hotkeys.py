"""Key strings bound to operator names per panel scope, installed from
"hotkeys.json", and the lookup that turns a key press into an operator.

A scope is "/global" or a panel path, and applies to every panel whose path
begins with it; a binding of a scope replaces the global binding of the same
key and state. Key strings are upper case with their modifiers in front, in
the order "SUPER+", "ALT+", "SHIFT+", "CTRL+": "SHIFT+CTRL+S".
"""

import contextlib
import logging

import tumbrac as tm

from tumbra import disk, operator

log = logging.getLogger(__name__)

GLOBAL = "/global"

# Scope to key string to state to operator name, each in insertion order.
g_shortcut_to_operator = {}
# Operator name to its key strings in registration order.
g_operator_to_shortcuts = {}

SHORTCUT_TO_OPERATOR = g_shortcut_to_operator
OPERATOR_TO_SHORTCUTS = g_operator_to_shortcuts


def normalised(key):
    """Upper case without blanks: "Ctrl + V" gives "CTRL+V"."""
    return "".join(key.split()).upper()


def install():
    """Registers every binding of "hotkeys.json" in file order."""
    for scope, entries in disk.hotkeys.items():
        # An empty scope still takes its place in the order of scopes.
        g_shortcut_to_operator.setdefault(scope, {})
        for operator_name, bindings in entries.items():
            for key, state in bindings:
                register(operator_name, key, state, scope)
                log.debug("Installed %s.%s = %s[%s]", scope, operator_name, key, state)


def uninstall():
    g_shortcut_to_operator.clear()
    g_operator_to_shortcuts.clear()


def register(operator_name, key, state="PRESS", panel=GLOBAL):
    """Binds a key; an earlier operator bound there is replaced but keeps the
    key in its shortcut list."""
    assert isinstance(operator_name, str), "%s was not the name of an operator" % operator_name
    key = normalised(key)
    g_shortcut_to_operator.setdefault(panel, {}).setdefault(key, {})[state] = operator_name
    g_operator_to_shortcuts.setdefault(operator_name, []).append(key)


def unregister(key, state="PRESS", panel=GLOBAL):
    """Removes one binding and that key once from its operator's shortcut list."""
    key = normalised(key)
    scope = g_shortcut_to_operator.get(panel)
    if not scope:
        raise ValueError("No registered keys under panel '%s'" % panel)
    if key not in scope:
        raise ValueError("Key '%s' could not be found in panel '%s': %s" % (key, panel, ", ".join(scope)))
    states = scope[key]
    if state not in states:
        raise ValueError(
            "Key '%s' was found in panel '%s', but state '%s' was not: %s" % (key, panel, state, ", ".join(states))
        )
    operator_name = states.pop(state)
    if not states:
        del scope[key]
    shortcuts = g_operator_to_shortcuts.get(operator_name, [])
    if key in shortcuts:
        shortcuts.remove(key)


@contextlib.contextmanager
def registered(operator_name, key, state="PRESS", panel=GLOBAL):
    """Binds the key for the block and unbinds it on leaving, also after an error."""
    register(operator_name, key, state, panel)
    try:
        yield
    finally:
        unregister(key, state, panel)


def find(op):
    """The key strings bound to an operator name."""
    return list(g_operator_to_shortcuts.get(op, ()))


def merged_bindings(panel):
    """Key to state to operator name in force in a panel: the global bindings
    overlaid by those of every scope the path begins with, in scope order."""
    merged = {key: dict(states) for key, states in g_shortcut_to_operator.get(GLOBAL, {}).items()}
    if panel:
        for scope, bindings in g_shortcut_to_operator.items():
            if scope == GLOBAL or not panel.startswith(scope):
                continue
            for key, states in bindings.items():
                merged.setdefault(key, {}).update(states)
    return merged


def find_operator(shortcut, value="PRESS", panel=None, mode=None):
    """The operator class a key string triggers in a panel and mode, or None."""
    if mode is None or int(mode) == int(tm.kNoMode):
        mode = tm.kPlaybackMode
    merged = merged_bindings(panel)
    if not merged:
        log.debug("%s had no operators", panel)
        return None
    for key, states in merged.items():
        for state, name in states.items():
            cls = operator.find(name)
            if cls is None:
                log.warning("Could not find operator '%s'", name)
                continue
            if state != value or key != shortcut:
                continue
            if cls.mode and not int(cls.mode) & int(mode):
                # The global binding this one hides is not tried.
                log.debug("'%s' skipped, %s != %s", name, cls.mode, mode)
                continue
            log.debug("%s + %s = '%s'", shortcut, value, name)
            return cls
    log.debug("No hotkey for %s, %s, '%s', %s", shortcut, value, panel, mode)
    return None
