"""tumbrac.resources: the compiled-in files."""

import pathlib

import pytest
import tumbrac

RESOURCES = pathlib.Path(__file__).resolve().parents[2] / "resources"
# Compiled in from Debian's font packages (cmake/TumbraFonts.cmake).
FONTS = {
    "Karla-Bold.ttf",
    "Karla-Regular.ttf",
    "OpenSans-Bold.ttf",
    "OpenSans-Regular.ttf",
    "Ruda-Bold.ttf",
    "Sora-Regular.ttf",
    "SourceCodePro-Regular.ttf",
}


def test_has_file():
    assert tumbrac.resources.hasFile("main.py") is True
    assert tumbrac.resources.hasFile("tumbra/__init__.py") is True
    assert tumbrac.resources.hasFile("no_such_file.py") is False
    # Names are stored without the folder below resources/.
    assert tumbrac.resources.hasFile("python/main.py") is False


def test_get_string_returns_the_source_unchanged():
    source = (RESOURCES / "python/tumbra/__init__.py").read_text(encoding="utf-8")
    assert tumbrac.resources.getString("tumbra/__init__.py") == source


def test_get_bytes_returns_the_stored_bytes():
    stored = (RESOURCES / "geometry/human.zip").read_bytes()
    assert tumbrac.resources.getBytes("human.zip") == stored


def test_ls_lists_every_file_sorted():
    names = tumbrac.resources.ls()
    assert names == sorted(names)
    files = sum(1 for path in RESOURCES.rglob("*") if path.is_file())
    assert len(names) == files + len(FONTS)
    assert {"main.py", "tumbra_importer.py", "tumbra/__init__.py", "human.zip"} <= set(names)
    assert FONTS | {"icons_96dpi.png", "icons_192dpi.png"} <= set(names)
    assert all(tumbrac.resources.hasFile(name) for name in names)


@pytest.mark.parametrize("read", [tumbrac.resources.getString, tumbrac.resources.getBytes])
def test_a_missing_file_raises_key_error(read):
    with pytest.raises(KeyError, match="no_such_file.py"):
        read("no_such_file.py")


def test_arguments_are_positional_only():
    with pytest.raises(TypeError):
        tumbrac.resources.hasFile(name="main.py")


@pytest.mark.parametrize("name", ["getString", "getBytes", "hasFile", "ls"])
def test_functions_have_no_docstring(name):
    assert getattr(tumbrac.resources, name).__doc__ is None
