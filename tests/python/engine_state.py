"""The engine's context state, set for a block as the engine sets it while it is busy."""

import contextlib

import tumbrac as tm

STATES = [tm.kInitialising, tm.kHandlingEvent, tm.kRendering, tm.kExecutingScript, tm.kEvaluating,
          tm.kSimulating, tm.kExiting]


@contextlib.contextmanager
def context_state(*bits):
    """The context state holding exactly the given bits."""
    before = [bit for bit in STATES if int(tm.context().state) & int(bit)]
    try:
        for bit in STATES:
            tm.unsetContextState(bit)
        for bit in bits:
            tm.setContextState(bit)
        yield
    finally:
        for bit in STATES:
            tm.unsetContextState(bit)
        for bit in before:
            tm.setContextState(bit)
