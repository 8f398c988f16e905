"""The module root: its docstring, version, root functions and submodules."""

import sys
import types

import pytest
import tumbrac

SUBMODULES = [
    ("types", "Types module"),
    ("layout", "Layout module"),
    ("host", "Host module"),
    ("math", "Math module"),
    ("handlers", "Handlers module: Call `tumbrac.install()` before you use."),
    ("scene", "Scene module"),
    ("widgets", ""),
    ("render", "Render module"),
    ("hid", "Input module"),
    ("properties", "Properties module"),
    ("ui", "UI module"),
    ("fn", "Function sets"),
    ("geometry", "Geometry module"),
    ("logging", "Logging module"),
    ("instrument", ""),
    ("resources", "Resources module"),
    ("https", "Internet module"),
    ("imgui_ext", "ImGui extension module"),
    ("archetypes", "Archetype module"),
    ("animation", "Animation module"),
    ("physics", "Physics module"),
    ("registry", "Registry module"),
    ("components", "Components module"),
]


def test_docstring_and_version():
    assert tumbrac.__doc__ == (
        "\n        Tumbra Core\n        ------------\n\n        .. currentmodule:: tumbra\n\n"
        "        .. autosummary::\n           :toctree: _generate\n\n    "
    )
    assert tumbrac.__version__ == "2026.03.11"


def test_submodules_in_their_order():
    made = [name for name, value in vars(tumbrac).items() if isinstance(value, types.ModuleType)]
    assert made == [name for name, _ in SUBMODULES]


@pytest.mark.parametrize("name, doc", SUBMODULES)
def test_submodule_docstring_and_entry(name, doc):
    module = getattr(tumbrac, name)
    assert module.__doc__ == doc
    assert sys.modules["tumbrac." + name] is module


def test_a_submodule_imports_by_its_dotted_name():
    import tumbrac.registry

    assert tumbrac.registry is sys.modules["tumbrac.registry"]


def test_root_functions_in_their_order():
    functions = [name for name, value in vars(tumbrac).items() if isinstance(value, types.BuiltinFunctionType)]
    assert functions == ["install", "uninstall", "installed", "quit", "tick", "getTick", "upAxis",
                         "context", "setContextState", "unsetContextState"]
    assert tumbrac.quit.__doc__ == "Destroy Tumbra and quit the containing process"


def test_install_and_uninstall():
    # The entry script's setup() installed the event layer.
    steps = [
        (tumbrac.installed, True),
        (tumbrac.install, False),
        (tumbrac.uninstall, True),
        (tumbrac.installed, False),
        (tumbrac.uninstall, False),
        (tumbrac.install, True),
        (tumbrac.installed, True),
    ]
    for step, (function, result) in enumerate(steps):
        assert function() is result, (step, function.__name__)


def test_tick_is_deprecated():
    with pytest.raises(RuntimeError, match=r"^tm\.tick\(\) is deprecated, use tm\.nextFrame\(\)$"):
        tumbrac.tick()


def test_up_axis_and_tick():
    assert tumbrac.upAxis() == "y"
    assert isinstance(tumbrac.getTick(), int)


def test_arguments_are_checked():
    with pytest.raises(TypeError):
        tumbrac.getTick(1)
    with pytest.raises(TypeError):
        tumbrac.quit("now")
