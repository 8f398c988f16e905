"""The module imgui: what the script package calls of Dear ImGui, drawn in headless 2D frames
(TmRenderBegin2D/TmRenderEnd2D on the renderer's own Dear ImGui context) and checked by the
pixels of the framebuffer or by the draw list's contents. Mouse and keys reach Dear ImGui
through its io, set before each frame as a host does."""

import headless_2d
import imgui
import pytest
from headless_2d import HEIGHT, WIDTH, frame, near, window

RED, GREEN, BLUE = 0xFF0000FF, 0xFF00FF00, 0xFFFF0000  # packed 0xAABBGGRR
ENTER, BACKSPACE = 13, 8  # the host's key indices in io.KeysDown


def test_is_a_built_in_module():
    assert imgui.__spec__.origin == "built-in"


def test_vectors():
    assert (imgui.ImVec2().x, imgui.ImVec2().y) == (0.0, 0.0)
    vector = imgui.ImVec2(1.5, -2.0)
    vector.x = 3.0
    assert (vector.x, vector.y) == (3.0, -2.0)
    assert imgui.ImVec2(x=1, y=2) == imgui.ImVec2(1, 2)
    assert repr(imgui.ImVec2(1, 2.5)) == "ImVec2(1.0, 2.5)"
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


def test_colours_pack_red_in_the_lowest_byte():
    assert imgui.ColorConvertFloat4ToU32(imgui.ImVec4(1, 0, 0, 1)) == RED
    assert imgui.ColorConvertU32ToFloat4(BLUE) == imgui.ImVec4(0, 0, 1, 1)
    assert imgui.IM_COL32(0x11, 0x22, 0x33) == 0xFF332211
    h, s, v = imgui.ColorConvertRGBtoHSV(0.0, 1.0, 0.0)
    assert (h, s, v) == pytest.approx((1 / 3, 1.0, 1.0))
    assert imgui.ColorConvertHSVtoRGB(h, s, v) == pytest.approx((0.0, 1.0, 0.0))
    with pytest.raises(RuntimeError):
        imgui.IM_COL32(256, 0, 0)
    with pytest.raises(RuntimeError, match="Not a style colour"):
        imgui.GetColorU32(imgui.ImGuiCol_COUNT)


def test_outside_a_frame_nothing_is_drawn_and_nothing_stops_the_process():
    for call in (lambda: imgui.Begin("Outside"), imgui.End, imgui.GetWindowDrawList,
                 lambda: imgui.Button("Outside"), lambda: imgui.OpenPopup("outside"),
                 imgui.IsItemHovered, lambda: imgui.CalcTextSize("x")):
        with pytest.raises(RuntimeError, match="No Dear ImGui frame is open"):
            call()
    assert imgui.IsAnyItemActive() is False  # the previous frame's state: readable between frames


def test_io_is_a_view_of_the_current_context():
    io = imgui.GetIO()
    before = io.DeltaTime
    try:
        imgui.GetIO().DeltaTime = 0.125
        assert io.DeltaTime == 0.125
    finally:
        io.DeltaTime = before
    assert len(io.MouseDown) == 5 and list(io.MouseDown)[:3] == [False] * 3
    with pytest.raises(IndexError):
        io.MouseDown[5]
    with pytest.raises(ValueError, match="Mouse button 7 is not in 0 to 4"):
        imgui.IsMouseDown(7)
    with pytest.raises(RuntimeError, match="key map entry"):
        io.KeyMap[imgui.ImGuiKey_Tab] = 512


@pytest.fixture(scope="module")
def surface():
    """The renderer started on a headless context of WIDTH x HEIGHT, Enter and Backspace mapped."""
    with headless_2d.started() as io:
        if io is None:
            pytest.skip("No EGL device")
        io.KeyMap[imgui.ImGuiKey_Enter] = ENTER
        io.KeyMap[imgui.ImGuiKey_Backspace] = BACKSPACE
        yield io


def pixels(name):
    """The framebuffer, also written as imgui/<name>.png in the working folder for a look."""
    return headless_2d.pixels("imgui", name)


def pixel(picture, x, y):
    return picture.at(x, y)


def over(colour, background):
    """An ImVec4 colour blended over an RGB background, as bytes."""
    c = (colour.x, colour.y, colour.z)
    return tuple(round(255 * v * colour.w + b * (1 - colour.w)) for v, b in zip(c, background))


def mouse(io, x, y, down=False):
    io.MousePos = imgui.ImVec2(x, y)
    io.MouseDown[0] = down


def test_a_window_with_items_follows_the_mouse(surface):
    io = surface
    style = imgui.GetStyle()
    pressed, hovered, active = [], [], []
    # A first frame makes the window, which the mouse hovers from the next frame on; then press
    # and release over the button: Dear ImGui reports the click on release.
    for down in (False, False, True, False):
        mouse(io, 90, 80, down)
        with frame(), window("Items"):
            imgui.Text("Hello")
            imgui.SetCursorScreenPos(imgui.ImVec2(40, 60))
            pressed.append(imgui.Button("Press", imgui.ImVec2(100, 40)))
            assert (imgui.GetItemRectMin(), imgui.GetItemRectMax()) == (imgui.ImVec2(40, 60), imgui.ImVec2(140, 100))
            hovered.append(imgui.IsItemHovered())
            active.append(imgui.IsItemActive())
            assert imgui.Checkbox("Check", True) == (False, True)
    assert pressed == [False, False, False, True]
    assert hovered[1:] == [True] * 3 and active == [False, False, True, False]
    assert io.WantCaptureMouse  # the window is under the mouse
    mouse(io, 300, 230)
    with frame(), window("Items"):
        imgui.SetCursorScreenPos(imgui.ImVec2(40, 60))
        imgui.Button("Press", imgui.ImVec2(100, 40))
    rgb = pixels("window_with_items")
    background = over(style.Colors[imgui.ImGuiCol_WindowBg], (0, 0, 0))
    assert near(pixel(rgb, 200, 200), background)
    assert near(pixel(rgb, 45, 65), over(style.Colors[imgui.ImGuiCol_Button], background))


def test_a_child_window_clips_its_items_and_the_metrics_window_draws(surface):
    mouse(surface, 300, 230)
    for _ in range(2):  # the metrics window sizes itself in its first frame
        with frame(), window():
            imgui.SetCursorScreenPos(imgui.ImVec2(20, 20))
            imgui.PushStyleColor(imgui.ImGuiCol_ChildBg, BLUE)
            assert imgui.BeginChild("child", imgui.ImVec2(60, 40))
            assert imgui.GetWindowPos() == imgui.ImVec2(20, 20) and imgui.GetWindowSize() == imgui.ImVec2(60, 40)
            imgui.GetWindowDrawList().AddRectFilled(imgui.ImVec2(0, 0), imgui.ImVec2(WIDTH, HEIGHT), RED)
            imgui.EndChild()
            imgui.PopStyleColor()
            imgui.SetNextWindowPos(imgui.ImVec2(160, 120))
            imgui.SetNextWindowSizeConstraints(imgui.ImVec2(150, 100), imgui.ImVec2(150, 100))
            imgui.PushStyleColor(imgui.ImGuiCol_WindowBg, GREEN)
            assert imgui.ShowMetricsWindow() is None
            imgui.PopStyleColor()
    rgb = pixels("child_window_and_metrics")
    assert pixel(rgb, 50, 40) == (255, 0, 0)  # the child's own list, clipped to the child
    assert pixel(rgb, 85, 40) != (255, 0, 0) and pixel(rgb, 50, 65) != (255, 0, 0)
    assert pixel(rgb, 161, 150) == (0, 255, 0) and pixel(rgb, 157, 150) != (0, 255, 0)


def test_a_drag_is_measured_across_frames(surface):
    io = surface
    io.MouseDragThreshold = 6.0
    trail = [(100, 100, False), (100, 100, True), (103, 100, True), (130, 110, True)]
    dragging = []
    for x, y, down in trail:
        mouse(io, x, y, down)
        with frame():
            dragging.append(imgui.IsMouseDragging(0))
            delta = imgui.GetMouseDragDelta(0)
    assert dragging == [False, False, False, True]
    assert delta == imgui.ImVec2(30, 10)
    with frame():
        imgui.ResetMouseDragDelta(0)
        assert imgui.GetMouseDragDelta(0) == imgui.ImVec2(0, 0)
    mouse(io, 130, 110)
    with frame():
        assert not imgui.IsMouseDragging(0)
        assert imgui.IsMouseReleased(0)


def test_the_capture_flags_follow_the_interface_and_the_requests(surface):
    io = surface
    mouse(io, 300, 230)  # over no window
    with frame():
        pass
    with frame():
        imgui.CaptureMouseFromApp(True)
        imgui.CaptureKeyboardFromApp(True)
    assert not io.WantCaptureMouse and not io.WantCaptureKeyboard  # decided at the frame's start
    with frame():
        pass
    assert io.WantCaptureMouse and io.WantCaptureKeyboard
    with frame():
        pass
    assert not io.WantCaptureMouse and not io.WantCaptureKeyboard


def popup_frame(open_it=False):
    """A frame with the popup "menu" on a green background; whether it showed."""
    with frame(), window():
        if open_it:
            imgui.OpenPopup("menu")
        imgui.PushStyleColor(imgui.ImGuiCol_PopupBg, GREEN)
        shown = imgui.BeginPopup("menu")
        if shown:
            imgui.Text("Entry")
            imgui.EndPopup()
        imgui.PopStyleColor()
    return shown


def test_a_popup_opens_draws_and_closes(surface):
    io = surface
    mouse(io, 150, 120)
    assert popup_frame(open_it=True)  # placed at the mouse, sized in this frame, shown from the next
    mouse(io, 300, 230)
    assert popup_frame()
    rgb = pixels("popup_open")
    assert pixel(rgb, 151, 130) == (0, 255, 0)
    assert pixel(rgb, 148, 130) != (0, 255, 0)
    with frame(), window():
        assert imgui.IsPopupOpen("menu")
        assert imgui.BeginPopup("menu")
        with pytest.raises(RuntimeError, match="End\\(\\) does not end"):
            imgui.End()
        imgui.CloseCurrentPopup()
        imgui.EndPopup()
    assert not popup_frame()
    rgb = pixels("popup_closed")
    assert pixel(rgb, 151, 130) != (0, 255, 0)
    with frame(), window():
        assert not imgui.IsPopupOpen("menu")
        with pytest.raises(RuntimeError, match="EndPopup\\(\\) does not end"):
            imgui.EndPopup()


def test_a_draw_list_holds_and_draws_its_primitives(surface):
    with frame():
        draw = imgui.GetForegroundDrawList()
        draw.AddRectFilled(imgui.ImVec2(10, 10), imgui.ImVec2(50, 50), BLUE)
        corners = [(v.pos.x, v.pos.y, v.col) for v in draw.VtxBuffer]
        draw.AddCircleFilled(imgui.ImVec2(120, 30), 15, GREEN)
        draw.AddTriangleFilled(imgui.ImVec2(200, 10), imgui.ImVec2(240, 10), imgui.ImVec2(220, 50), RED)
        draw.AddLine(imgui.ImVec2(10, 100), imgui.ImVec2(300, 100), GREEN, 4.0)
        draw.AddPolyline([imgui.ImVec2(10, 150), imgui.ImVec2(100, 150), imgui.ImVec2(100, 200)], RED,
                         imgui.ImDrawFlags_None, 3.0)
        draw.PushClipRect(imgui.ImVec2(0, 0), imgui.ImVec2(20, 20))
        draw.PopClipRect()
        assert len(draw.IdxBuffer) > 6 and sum(c.ElemCount for c in draw.CmdBuffer) == len(draw.IdxBuffer)
    assert corners == [(10, 10, BLUE), (50, 10, BLUE), (50, 50, BLUE), (10, 50, BLUE)]
    rgb = pixels("draw_list")
    assert pixel(rgb, 30, 30) == (0, 0, 255)
    assert pixel(rgb, 120, 30) == (0, 255, 0)
    assert pixel(rgb, 220, 25) == (255, 0, 0)
    assert near(pixel(rgb, 150, 100), (0, 255, 0), 10)
    assert near(pixel(rgb, 100, 175), (255, 0, 0), 10)
    assert pixel(rgb, 70, 30) == (0, 0, 0)


def test_style_pushes_apply_until_popped(surface):
    style = imgui.GetStyle()
    mouse(surface, 300, 230)
    with frame(), window():
        imgui.PushStyleColor(imgui.ImGuiCol_Button, RED)
        imgui.PushStyleVar(imgui.ImGuiStyleVar_FrameRounding, 0.0)
        imgui.PushStyleVar(imgui.ImGuiStyleVar_FramePadding, imgui.ImVec2(2, 2))
        assert style.FramePadding == imgui.ImVec2(2, 2)
        imgui.SetCursorScreenPos(imgui.ImVec2(20, 20))
        imgui.Button("Red", imgui.ImVec2(60, 30))
        imgui.PopStyleColor()
        imgui.PopStyleVar(2)
        imgui.SetCursorScreenPos(imgui.ImVec2(120, 20))
        imgui.Button("Plain", imgui.ImVec2(60, 30))
        with pytest.raises(RuntimeError, match="takes an ImVec2"):
            imgui.PushStyleVar(imgui.ImGuiStyleVar_FramePadding, 1.0)
        with pytest.raises(RuntimeError, match="pops more than was pushed"):
            imgui.PopStyleColor()
        imgui.PushStyleColor(imgui.ImGuiCol_Text, imgui.ImVec4(1, 1, 0, 1))
        with pytest.raises(RuntimeError, match="unbalanced PushStyleColor/PopStyleColor"):
            imgui.End()
        imgui.PopStyleColor()
    rgb = pixels("style_push_pop")
    assert pixel(rgb, 25, 25) == (255, 0, 0)
    assert pixel(rgb, 20, 20) == (255, 0, 0)  # square while FrameRounding 0 was pushed
    assert pixel(rgb, 120, 20) != pixel(rgb, 125, 25)  # rounded again after the pop
    background = over(style.Colors[imgui.ImGuiCol_WindowBg], (0, 0, 0))
    assert near(pixel(rgb, 125, 25), over(style.Colors[imgui.ImGuiCol_Button], background))


def field_frame(text, flags=0):
    """A frame with one text input at (20, 20), 200 wide: (changed, text, active, done)."""
    with frame(), window():
        imgui.SetCursorScreenPos(imgui.ImVec2(20, 20))
        imgui.SetNextItemWidth(200)
        changed, text = imgui.InputText("##field", text, flags)
        active, done = imgui.IsItemActive(), imgui.IsItemDeactivatedAfterEdit()
    return changed, text, active, done


def with_key(io, index, text):
    """The field's frame with the key held; the key is let go after it."""
    io.KeysDown[index] = True
    try:
        result = field_frame(text)
        assert imgui.IsKeyDown(index) and imgui.IsKeyPressed(index)
        return result
    finally:
        io.KeysDown[index] = False


def test_an_input_text_takes_a_click_characters_and_keys(surface):
    io = surface
    mouse(io, 50, 25)
    assert field_frame("")[2] is False  # hovered, not active
    mouse(io, 50, 25, down=True)
    assert field_frame("")[2] is True  # the press activates it
    mouse(io, 50, 25)
    before = pixels("input_empty")
    io.AddInputCharactersUTF8("hi!")
    changed, text, active, _ = field_frame("")
    assert (changed, text, active) == (True, "hi!", True)
    assert io.WantCaptureKeyboard and io.WantTextInput
    changed, text, _, _ = with_key(io, BACKSPACE, text)
    assert (changed, text) == (True, "hi")
    after = pixels("input_typed")
    lit = [x for x in range(20, 220) if max(pixel(after, x, 28)) > max(pixel(before, x, 28)) + 60]
    assert lit, "no text drawn in the field"
    _, text, active, done = with_key(io, ENTER, text)
    assert (text, active, done) == ("hi", False, True)


def test_a_slider_follows_a_drag_of_the_mouse(surface):
    io = surface
    values = []
    value = 0.0
    # Hover, press at the left end, drag to the right end, release.
    for x, down in ((25, False), (25, True), (215, True), (215, False)):
        mouse(io, x, 30, down)
        with frame(), window():
            imgui.SetCursorScreenPos(imgui.ImVec2(20, 20))
            imgui.SetNextItemWidth(200)
            changed, value = imgui.SliderFloat("##slider", value, 0.0, 10.0, "%.1f")
            values.append((changed, round(value, 1), imgui.IsItemActive()))
    assert values[0] == (False, 0.0, False)
    assert values[2][0] and values[2][1] > 9.0 and values[2][2]
    assert values[3] == (False, values[2][1], False)


def test_a_text_input_rejects_what_would_stop_the_process(surface):
    with frame(), window():
        with pytest.raises(RuntimeError, match="callbacks"):
            imgui.InputText("##callback", "", imgui.ImGuiInputTextFlags_CallbackResize)
        with pytest.raises(RuntimeError, match="one float"):
            imgui.SliderFloat("##format", 0.5, 0.0, 1.0, "%s")
        with pytest.raises(RuntimeError, match="needs a size"):
            imgui.InvisibleButton("##empty", imgui.ImVec2(0, 10))
        assert imgui.SliderInt("##int", 3, 0, 10, "%d items") == (False, 3)
        with pytest.raises(RuntimeError, match="EndChild\\(\\) does not end"):
            imgui.EndChild()
        imgui.BeginChild("child", imgui.ImVec2(50, 50))
        with pytest.raises(RuntimeError, match="End\\(\\) does not end"):
            imgui.End()
        imgui.EndChild()
        with pytest.raises(RuntimeError, match="PopID\\(\\) pops more"):
            imgui.PopID()
    with frame():
        with pytest.raises(RuntimeError, match="End\\(\\) without a window"):
            imgui.End()
