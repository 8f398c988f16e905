"""A minimal replacement of the standard module webbrowser: starts a browser
detached, with its output discarded, never through a shell."""

import os
import shlex
import shutil
import subprocess

__all__ = ["Error", "open", "open_new", "open_new_tab"]

# Tried in this order after the entries of BROWSER.
_OPENERS = ("xdg-open", "gio", "gvfs-open", "sensible-browser")


class Error(Exception):
    """Kept for compatibility; never raised."""


def _commands(url):
    """Argument lists to try: each entry of BROWSER split like a shell command
    line ("%s" replaced by the URL, or the URL appended), then the openers
    found on the PATH."""
    for entry in os.environ.get("BROWSER", "").split(os.pathsep):
        if not entry:
            continue
        try:
            words = shlex.split(entry)
        except ValueError:
            continue
        if "%s" in entry:
            yield [word.replace("%s", url) for word in words]
        else:
            yield words + [url]
    for opener in _OPENERS:
        path = shutil.which(opener)
        if path:
            yield [path, "open", url] if opener == "gio" else [path, url]


def _start(command):
    try:
        subprocess.Popen(
            command,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )
    except (OSError, ValueError):
        return False
    return True


def open(url, new=0, autoraise=True):
    """Whether a browser could be started; `new` and `autoraise` are ignored."""
    return any(_start(command) for command in _commands(url))


def open_new(url):
    return open(url, 1)


def open_new_tab(url):
    return open(url, 2)
