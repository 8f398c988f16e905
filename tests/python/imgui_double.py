"""A stand-in for the Dear ImGui calls of the script package that the module
`imgui` does not bind yet: `GetIO` (the capture flags and the frame time) and
`IsAnyItemActive`. The tests set its fields to put the interface in the
state they need."""

import types

import imgui
import pytest


@pytest.fixture
def imgui_io(monkeypatch):
    io = types.SimpleNamespace(WantCaptureMouse=False, WantCaptureKeyboard=False, DeltaTime=1.0 / 60.0,
                               AnyItemActive=False)
    monkeypatch.setattr(imgui, "GetIO", lambda: io, raising=False)
    monkeypatch.setattr(imgui, "IsAnyItemActive", lambda: io.AnyItemActive, raising=False)
    return io
