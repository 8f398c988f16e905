"""Runs the test_ functions of every .py file of a folder with the standard
text runner."""

import argparse
import importlib.util
import os
import unittest


def _load(directory, filename):
    name = filename[: -len(".py")]
    spec = importlib.util.spec_from_file_location(name, os.path.join(directory, filename))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return name, module


def discover_and_run_tests(directory):
    """Each test_ function becomes a case named module.function; the result of the run."""
    suite = unittest.TestSuite()
    for filename in sorted(os.listdir(directory)):
        if not filename.endswith(".py"):
            continue
        name, module = _load(directory, filename)
        for attribute, value in vars(module).items():
            if attribute.startswith("test_") and callable(value):
                suite.addTest(unittest.FunctionTestCase(value, description="%s.%s" % (name, attribute)))
    return unittest.TextTestRunner(verbosity=2).run(suite)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    print("Running %s" % parser.parse_args().dir)
