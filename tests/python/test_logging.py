"""tumbrac.logging: records on the library's loggers, and their levels."""

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import logging as log


@pytest.fixture
def capture():
    probe.startCapture()
    yield lambda: probe.stopCapture().splitlines()
    probe.stopCapture()


def records_of(lines, text):
    """The records ending in `text`, without their time stamps."""
    return [line.split("] ", 1)[1] for line in lines if line.endswith(text)]


def test_log_writes_one_record_with_exactly_the_text(capture):
    log.log(log.kInfo, log.kPython, "one record")
    log.log(level=log.kWarning, logger=log.kScene, message="by keyword")
    lines = capture()
    assert records_of(lines, "] one record") == ["[Python] [info] one record"], lines
    assert records_of(lines, "] by keyword") == ["[Scene] [warning] by keyword"], lines


@pytest.mark.parametrize("write, level", [
    (log.trace, "trace"), (log.debug, "debug"), (log.info, "info"),
    (log.warning, "warning"), (log.error, "error"), (log.critical, "critical"),
])
def test_the_level_functions_write_on_the_default_logger(capture, write, level):
    assert log.setLevel(log.kTrace) == tumbrac.kSuccess
    write("default " + level)
    lines = capture()
    assert log.setLevel(log.kInfo) == tumbrac.kSuccess
    assert len(records_of(lines, "] default " + level)) == 1, lines
    assert f"[{level}] default {level}" in lines[-1], lines
    with pytest.raises(TypeError):
        write(message="by keyword")


def test_levels_filter_records(capture):
    assert log.setLevelName(log.kWarning, log.kPython) == tumbrac.kSuccess
    assert log.getLevel(log.kPython) is log.kWarning
    log.log(log.kInfo, log.kPython, "filtered")
    log.log(log.kError, log.kPython, "kept")
    assert log.setLevel(log.kOff) == tumbrac.kSuccess
    assert {log.getLevel(name) for name in log.LogName} == {log.kOff}
    log.log(log.kCritical, log.kScene, "silenced")
    lines = capture()
    assert log.setLevel(log.kInfo) == tumbrac.kSuccess
    assert not records_of(lines, "filtered") and not records_of(lines, "silenced"), lines
    assert records_of(lines, "] kept") == ["[Python] [error] kept"], lines


def test_enumerations_are_exported_onto_the_submodule():
    assert log.kDebug == 1 and log.kDebug is log.LogLevel.kDebug
    assert log.kPython is log.LogName.kPython and int(log.kAnimSystem) == 11
    assert len(list(log.LogName)) == 12 and not hasattr(log, "kRenderer")
    with pytest.raises(TypeError):
        log.log(log.kInfo, log.kPython, 5)
