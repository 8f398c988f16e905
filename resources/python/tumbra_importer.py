"""Imports the compiled-in script package from the library's resources.

A module a.b is stored as "a/b.py", a package a.b as "a/b/__init__.py".
Modules loaded from the resources have no __file__.
"""

import sys
import importlib.abc
import importlib.machinery

import tumbrac as tm

IsModule = 1
IsPackage = 2


def module_exists(path):
    """IsModule, IsPackage or None for a dotted module name."""
    alias = path.replace(".", "/")
    if tm.resources.hasFile(alias + ".py"):
        return IsModule
    if tm.resources.hasFile(alias + "/__init__.py"):
        return IsPackage
    return None


class TmModuleLoader(importlib.abc.Loader):
    def create_module(self, spec):
        return None

    def exec_module(self, module):
        suffix = "/__init__.py" if hasattr(module, "__path__") else ".py"
        source = tm.resources.getString(module.__name__.replace(".", "/") + suffix)
        code = compile(source, module.__name__, "exec")
        exec(code, module.__dict__, module.__dict__)


class TmModuleFinder(importlib.abc.MetaPathFinder):
    def find_spec(self, fullname, path, target=None):
        kind = module_exists(fullname)
        if kind is None:
            return None
        spec = importlib.machinery.ModuleSpec(fullname, TmModuleLoader(), is_package=kind == IsPackage)
        if kind == IsPackage:
            spec.submodule_search_locations = [fullname]
        return spec


class TmShimFinder(TmModuleFinder):
    """Finds the compiled-in modules that replace standard ones (webbrowser),
    which the path finder would otherwise find first in the standard library."""

    def find_spec(self, fullname, path, target=None):
        if fullname not in sys.stdlib_module_names:
            return None
        return super().find_spec(fullname, path, target)


def install():
    """Asks the resources after the runtime's own finders, so that a package
    on disk (a TUMBRA_PYTHON_PATH folder) shadows the compiled-in one; the
    shims are asked before the path finder."""
    sys.meta_path.append(TmModuleFinder())
    finders = sys.meta_path
    position = finders.index(importlib.machinery.PathFinder) if importlib.machinery.PathFinder in finders else 0
    finders.insert(position, TmShimFinder())
