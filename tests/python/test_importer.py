"""The importer of the compiled-in script package."""

import importlib
import importlib.machinery
import sys

import pytest
import tumbra_importer
from tumbra_importer import IsModule, IsPackage, TmModuleFinder, TmModuleLoader, TmShimFinder


@pytest.mark.parametrize(
    "name, kind",
    [("tumbra", IsPackage), ("tumbra.util", IsModule), ("tumbra.instruments", IsPackage), ("shared", IsModule), ("tumbra.nothing", None)],
)
def test_module_exists(name, kind):
    assert tumbra_importer.module_exists(name) == kind


def test_a_module_comes_from_the_resources_without_a_file():
    import tumbra.util

    assert isinstance(tumbra.util.__loader__, TmModuleLoader)
    assert not hasattr(tumbra.util, "__file__")
    assert tumbra.util.__spec__.origin is None


def test_a_package_searches_its_dotted_name():
    import tumbra.instruments

    assert tumbra.instruments.__path__ == ["tumbra.instruments"]


def test_a_missing_module_is_not_found():
    assert TmModuleFinder().find_spec("tumbra.nothing", None) is None
    with pytest.raises(ModuleNotFoundError):
        import tumbra.nothing  # noqa: F401


def test_the_finders_stand_around_the_path_finder():
    finders = sys.meta_path
    assert isinstance(finders[-1], TmModuleFinder)
    shim = next(index for index, finder in enumerate(finders) if isinstance(finder, TmShimFinder))
    assert finders[shim + 1] is importlib.machinery.PathFinder


def test_shims_replace_the_standard_modules():
    import webbrowser

    assert isinstance(webbrowser.__loader__, TmModuleLoader)
    assert not hasattr(webbrowser, "__file__")
    # The shim finder answers only for names of the standard library.
    assert TmShimFinder().find_spec("shared", None) is None
    assert TmShimFinder().find_spec("webbrowser", None).name == "webbrowser"


def test_a_syntax_error_names_the_module(monkeypatch):
    monkeypatch.setattr(tumbra_importer.tm.resources, "hasFile", lambda name: name == "tumbra/broken.py")
    monkeypatch.setattr(tumbra_importer.tm.resources, "getString", lambda name: "def broken(:\n")
    with pytest.raises(SyntaxError) as error:
        importlib.import_module("tumbra.broken")
    assert error.value.filename == "tumbra.broken"
    assert "tumbra.broken" not in sys.modules
