"""The number and choice sliders of tumbra.widgets, dragged and typed into with a scripted
mouse and keyboard on the headless screen."""

import imgui
import pytest
from tumbra.util import rgbi
from tumbra.widgets.slider_enum import SliderEnum
from tumbra.widgets.slider_number import SliderNumber
import widget_frames
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from widget_frames import AWAY, surface  # noqa: F401 (a fixture)
from widget_gestures import rgb, screen  # noqa: F401 (a fixture)

LEFT, TOP, WIDTH, HEIGHT = 100, 100, 200, 24
MIDDLE = (LEFT + WIDTH / 2, TOP + HEIGHT / 2)
NAN = float("nan")


def place(widget, top=TOP):
    return widget_frames.place(widget, LEFT, top, WIDTH, HEIGHT)


def dragged(screen, slider, value, distance, **modifiers):
    """Each frame's (changed, value) of a drag from the middle by `distance` pixels, the
    caller passing in the value it started with."""
    end = (MIDDLE[0] + distance, MIDDLE[1])
    return screen.drag(lambda: slider.draw(value), MIDDLE, end, **modifiers)


# (value, limits, drag in pixels, modifiers, value after the release).
DRAGS = [
    (0, (None, None), WIDTH, {}, 1),  # no limits: a value near 0 moves with base 1.0
    (0.0, (NAN, NAN), WIDTH, {}, 1.0),  # NaN limits are no limits
    (0.005, (None, None), WIDTH / 2, {}, 0.505),
    (4.0, (None, None), WIDTH / 2, {}, 6.0),  # unbounded: relative to the value
    (-4.0, (None, None), WIDTH / 2, {}, -2.0),  # negative: right still increases
    (4.0, (None, None), WIDTH / 2, {"shift": True}, 4.2),
    (4.0, (None, 5.0), WIDTH, {}, 5.0),  # one limit clamps
    (5, (0, 10), 40, {}, 7),  # ranged: the width spans the range
    (5, (0, 10), -WIDTH, {}, 0),
    (5, (0, 10), 40, {"shift": True}, 5),  # 0.2 rounds away
    (2.0, (0.0, 10.0), 30, {"shift": True}, 2.15),
    (False, (None, None), WIDTH / 2, {}, True),
]


@pytest.mark.parametrize("case", range(len(DRAGS)))
def test_a_drag_moves_the_value_by_its_kind(screen, case):
    value, (low, high), distance, modifiers, expected = DRAGS[case]
    slider = place(SliderNumber(screen.root, "Amount", low, high))
    results = dragged(screen, slider, value, distance, **modifiers)
    changed, final = results[-1]
    assert final == pytest.approx(expected) and type(final) is type(expected), case
    assert changed is (final != value)
    assert not any(changed for changed, _value in results[:-1])  # only the release reports


def test_a_drag_back_to_where_it_started_reports_no_change(screen):
    slider = place(SliderNumber(screen.root, "Amount", 0.0, 10.0))
    draw = lambda: slider.draw(3.0)  # noqa: E731
    results = [screen.at(MIDDLE, draw), screen.press(*MIDDLE, draw), screen.move(MIDDLE[0] + 50, MIDDLE[1], draw),
               screen.move(*MIDDLE, draw), screen.release(draw)]
    assert results[2] == (False, pytest.approx(5.5))  # the drag shows its value as it goes
    assert results[-1] == (False, 3.0)


def test_with_alt_held_or_not_editable_a_drag_changes_nothing(screen):
    slider = place(SliderNumber(screen.root, "Amount", 0.0, 10.0))
    assert dragged(screen, slider, 3.0, 100, alt=True)[-1] == (False, 3.0)
    fixed = place(SliderNumber(screen.root, "Fixed", 0.0, 10.0, editable=False), top=200)
    draw = lambda: fixed.draw(3.0)  # noqa: E731
    middle = (MIDDLE[0], 200 + HEIGHT / 2)
    assert screen.drag(draw, middle, (middle[0] + 100, middle[1]))[-1] == (False, 3.0)
    assert screen.drag(lambda: fixed.draw(3.0, editable=True), middle, (middle[0] + 100, middle[1]))[-1] == (
        True, 8.0)


@pytest.mark.parametrize("value, typed, high, expected", [
    (7, "42", None, 42), (1.5, "2.25", None, 2.25), (7, "42", 10, 10)])  # within the limits
def test_a_click_opens_the_popup_where_a_typed_value_is_taken_with_enter(screen, value, typed, high, expected):
    slider = place(SliderNumber(screen.root, "Amount", None, high))
    popup = "SliderNumber.%d.popup" % slider.getId()
    assert slider.popup_id() == popup and slider.input_id() == "SliderNumber.%d.inputFloat" % slider.getId()
    state = {}

    def draw():
        result = slider.draw(value)
        state["open"] = imgui.IsPopupOpen(popup)
        return result

    assert screen.tap(draw, MIDDLE)[-1] == (False, value)
    assert state["open"]
    screen.at(AWAY, draw)  # the popup takes the keyboard, its text all selected
    screen.frame(draw, text=typed)
    assert screen.frame(draw, keys=("Enter",)) == (True, expected)
    screen.frame(draw)
    assert not state["open"]


def test_a_bool_opens_no_popup_and_a_bad_type_is_refused(screen):
    slider = place(SliderNumber(screen.root, "Flag"))
    state = {}

    def draw():
        result = slider.draw(True)
        state["open"] = imgui.IsPopupOpen(slider.popup_id())
        return result

    assert screen.tap(draw, MIDDLE)[-1] == (False, True) and not state["open"]
    with pytest.raises(AssertionError, match="Amount=text was a bad type 'str'"):
        screen.frame(lambda: place(SliderNumber(screen.root, "Amount")).draw("text"))


@pytest.mark.parametrize("value, text", [(True, "True"), (3, "3"), (2.5, "2.50")])
def test_the_value_text_follows_the_kind_or_the_format(screen, value, text):
    assert SliderNumber(screen.root, "Amount").format(value) == text
    assert SliderNumber(screen.root, "Amount", fmt="%.1f m").format(2.25) == "2.2 m"


def test_a_ranged_slider_fills_up_to_its_value(screen):
    slider = place(SliderNumber(screen.root, "Amount##unique", 0.0, 10.0))
    fixed = place(SliderNumber(screen.root, "Fixed", 0.0, 10.0, editable=False), top=200)
    picture = screen.picture("number_slider", lambda: (slider.draw(2.5), fixed.draw(7.5)))
    row, fixed_row = TOP + 3, 203
    assert picture.at(LEFT + 20, row) == rgb(rgbi(58, 35, 18))  # filled to a quarter
    assert picture.at(LEFT + 80, row) == rgb(0xFF101010)
    assert picture.at(LEFT + 140, fixed_row) == rgb(rgbi(50, 50, 50))
    assert picture.at(LEFT + 180, fixed_row) == rgb(0xFF222222)


ITEMS = [(0, "Low"), (5, "Mid"), (9, "High")]


@pytest.mark.parametrize("distance, modifiers, expected", [
    (WIDTH, {}, (True, 9)), (WIDTH / 2, {}, (True, 5)), (WIDTH / 2, {"shift": True}, (False, 0)),
    (-WIDTH, {}, (False, 0)), (WIDTH, {"alt": True}, (False, 0))])
def test_a_choice_slider_steps_through_its_items_as_it_is_dragged(screen, distance, modifiers, expected):
    slider = place(SliderEnum(screen.root, "Quality", ITEMS))
    results = dragged(screen, slider, 0, distance, **modifiers)
    assert results[-1] == expected
    assert not any(changed for changed, _value in results[:-1])


def test_a_choice_slider_of_one_item_never_changes_and_has_no_fill(screen):
    slider = place(SliderEnum(screen.root, "Only", [(3, "Three")]))
    assert all(result == (False, 3) for result in dragged(screen, slider, 3, WIDTH))
    picture = screen.picture("choice_slider_one_item", lambda: slider.draw(3))
    assert picture.at(LEFT + 20, TOP + 3) == rgb(0xFF222222)  # drawn as not editable, nothing filled


def test_a_choice_slider_refuses_a_value_that_is_no_item(screen):
    slider = place(SliderEnum(screen.root, "Quality", ITEMS))
    with pytest.raises(ValueError):
        screen.frame(lambda: slider.draw(4))


@pytest.mark.parametrize("items, message", [
    ([], r"\[\] was empty"), ((0, "a"), "was not a list"), ([[0, "a"]], "must be a tuple"),
    ([(0, "a", 1)], r"len\(\(0, 'a', 1\)\) != 2"), ([("0", "a")], "0 != int"), ([(0, 1)], "1 != str")])
def test_a_choice_slider_checks_its_items(screen, items, message):
    with pytest.raises(AssertionError, match=message):
        SliderEnum(screen.root, "Quality", items)
