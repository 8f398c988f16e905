"""The webbrowser shim: a browser started detached, never through a shell."""

import os
import subprocess

import pytest
import webbrowser

URL = "https://example.org/a b"


@pytest.fixture
def started(monkeypatch):
    """The commands started; a program named "broken" fails to start."""
    commands = []

    def popen(command, **options):
        assert options["stdin"] == options["stdout"] == options["stderr"] == subprocess.DEVNULL
        assert options["start_new_session"] is True
        assert "shell" not in options
        if command[0] == "broken":
            raise OSError("not found")
        commands.append(command)

    monkeypatch.setattr(webbrowser.subprocess, "Popen", popen)
    monkeypatch.setattr(webbrowser.shutil, "which", lambda name: None)
    return commands


@pytest.mark.parametrize(
    "browser, command",
    [
        ("firefox %s", ["firefox", URL]),
        ("firefox --new-tab", ["firefox", "--new-tab", URL]),
        ("'my browser' --url=%s", ["my browser", "--url=" + URL]),
        (os.pathsep.join(["", "broken %s", "chromium"]), ["chromium", URL]),
        ("firefox; rm -rf x", ["firefox;", "rm", "-rf", "x", URL]),
    ],
)
def test_the_browser_variable_comes_first(started, monkeypatch, browser, command):
    monkeypatch.setenv("BROWSER", browser)
    assert webbrowser.open(URL) is True
    assert started == [command]


def test_then_the_first_opener_on_the_path(started, monkeypatch):
    monkeypatch.delenv("BROWSER", raising=False)
    monkeypatch.setattr(webbrowser.shutil, "which", lambda name: "/bin/" + name if name in ("gio", "gvfs-open") else None)
    assert webbrowser.open_new_tab(URL) is True
    assert started == [["/bin/gio", "open", URL]]


def test_nothing_to_start(started, monkeypatch):
    monkeypatch.setenv("BROWSER", "broken")
    assert webbrowser.open(URL) is False
    assert webbrowser.open_new(URL) is False
    assert started == []
    assert issubclass(webbrowser.Error, Exception)
