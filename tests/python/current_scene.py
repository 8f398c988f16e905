"""A scene of the test's own, made current for the test."""

import pytest
import tumbrac as tm


@pytest.fixture
def scene():
    """A solver of its own as the current scene."""
    before = tm.scene.getCurrent()
    solver = tm.scene.create(tm.kSolver, "shot")
    assert tm.scene.setCurrent(solver) == tm.kSuccess
    yield solver
    tm.scene.setCurrent(before)
