"""The capture objects that stand in for sys.stdout and sys.stderr."""

import sys

import emb
import pytest


def test_the_streams_are_the_capture_objects():
    assert type(sys.stdout) is emb.Stdout
    assert type(sys.stderr) is emb.Stderr


@pytest.mark.parametrize(
    "kind, name, doc",
    [(emb.Stdout, "emb.StdoutType", "emb.Stdout objects"), (emb.Stderr, "emb.StderrType", "emb.Stderr objects")],
)
def test_types(kind, name, doc):
    assert kind.__module__ + "." + kind.__name__ == name
    assert kind.__doc__ == doc


@pytest.mark.parametrize(
    "method, doc",
    [
        (emb.Stdout.write, "sys.stdout.write"),
        (emb.Stdout.flush, "sys.stdout.flush"),
        (emb.Stdout.isatty, "sys.stdout.isatty"),
        (emb.Stderr.write, "sys.stderr.write"),
        (emb.Stderr.flush, "sys.stderr.flush"),
        (emb.Stderr.isatty, "sys.stdout.isatty"),
    ],
)
def test_method_docstrings(method, doc):
    assert method.__doc__ == doc


@pytest.mark.parametrize("text, size", [("", 0), ("abc", 3), ("é", 2), ("€ 1", 5), ("🙂", 4)])
def test_write_returns_the_utf8_byte_count(text, size):
    assert sys.stdout.write(text) == size
    assert sys.stderr.write(text) == size


@pytest.mark.parametrize("argument", [b"bytes", 1, None])
def test_write_takes_only_text(argument):
    with pytest.raises(TypeError):
        sys.stdout.write(argument)


def test_write_without_a_callback_reads_nothing():
    assert emb.Stdout().write(b"not even text") == 0
    assert emb.Stderr().write() == 0


def test_isatty_and_flush_answer_none():
    for stream in (sys.stdout, sys.stderr):
        assert stream.isatty() is None
        assert stream.flush() is None
