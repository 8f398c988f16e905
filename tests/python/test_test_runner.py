"""test_runner: the test_ functions of a folder's files, run with the standard runner."""

import io
import sys

import test_runner
import tumbrac


def test_runs_every_test_function_of_the_folder(tmp_path, monkeypatch):
    (tmp_path / "sample.py").write_text("def test_passes():\n    pass\n\ndef test_fails():\n    assert False\n\ndef helper():\n    pass\n")
    (tmp_path / "notes.txt").write_text("def test_ignored(): pass\n")
    monkeypatch.setattr(sys, "stderr", io.StringIO())
    result = test_runner.discover_and_run_tests(str(tmp_path))
    assert result.testsRun == 2
    assert len(result.failures) == 1
    assert "sample.test_fails ... FAIL" in sys.stderr.getvalue()


def test_as_a_script_it_only_names_the_folder(monkeypatch):
    monkeypatch.setattr(sys, "argv", ["test_runner", "some/folder"])
    monkeypatch.setattr(sys, "stdout", io.StringIO())
    source = tumbrac.resources.getString("test_runner.py")
    exec(compile(source, "test_runner", "exec"), {"__name__": "__main__"})
    assert sys.stdout.getvalue() == "Running some/folder\n"
