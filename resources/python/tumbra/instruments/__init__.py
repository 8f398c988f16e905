"""The script instruments: the behaviour behind the notes of simulation clips."""

import shared
from tumbra.instruments import attach, drop, fk, ik, mask, pinch, restore, simple_tense, tense

# In the order of registration.
MODULES = [pinch, fk, ik, drop, tense, simple_tense, restore, attach, mask]

shared.__reload__(*MODULES)


def install():
    for module in MODULES:
        module.register()


def uninstall():
    for module in MODULES:
        module.unregister()
