"""The module imgui: what the script package calls of Dear ImGui."""

import imgui
import pytest


def test_is_a_built_in_module():
    assert imgui.__spec__.origin == "built-in"


def test_vectors():
    assert (imgui.ImVec2().x, imgui.ImVec2().y) == (0.0, 0.0)
    vector = imgui.ImVec2(1.5, -2.0)
    vector.x = 3.0
    assert (vector.x, vector.y) == (3.0, -2.0)
    assert (imgui.ImVec2(x=1, y=2).x, imgui.ImVec2(x=1, y=2).y) == (1.0, 2.0)
    four = imgui.ImVec4(1, 2, 3, 4)
    assert (four.x, four.y, four.z, four.w) == (1.0, 2.0, 3.0, 4.0)
    with pytest.raises(TypeError):
        imgui.ImVec2(1.0)


def test_the_main_viewport_is_read_as_copies():
    viewport = imgui.GetMainViewport()
    assert viewport is not None
    size = viewport.Size
    assert isinstance(size, imgui.ImVec2)
    size.x = 12345.0
    assert imgui.GetMainViewport().Size.x != 12345.0
    with pytest.raises(AttributeError):
        viewport.Size = imgui.ImVec2()
