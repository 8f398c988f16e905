"""Typed reading and writing of the application's options.

The catalogue of options is "options.json" (`disk.options`); the values live
with the host, behind the option calls of its interface.
"""

import tumbrac as tm

from tumbra import disk

# The host interface's getter and setter of each option type.
ACCESSORS = {
    "Boolean": ("getBooleanOption", "setBooleanOption"),
    "Float": ("getScalarOption", "setScalarOption"),
    "Enum": ("getIntegerOption", "setIntegerOption"),
    "Integer": ("getIntegerOption", "setIntegerOption"),
    "Path": ("getStringOption", "setStringOption"),
    "String": ("getStringOption", "setStringOption"),
}


def record(key):
    """The catalogue's record of an option."""
    found = disk.options["option"].get(key)
    if key.startswith("#") or not isinstance(found, dict):
        raise KeyError("%s was not a recognised option" % key)
    return found


def accessors(found):
    if found["type"] not in ACCESSORS:
        raise TypeError("Unsupported option type: '%s'" % found["type"])
    return ACCESSORS[found["type"]]


def installed_host():
    host = tm.host.getInterface()
    if host is None:
        raise RuntimeError("No host interface available.")
    return host


def read(key):
    """The option's value, its catalogue default when the host has none."""
    found = record(key)
    getter, _setter = accessors(found)
    return getattr(installed_host(), getter)(key, found["default"])


def write(key, value):
    """Sets the option; the engine announces it with an option-set event."""
    _getter, setter = accessors(record(key))
    getattr(installed_host(), setter)(key, value)
