"""tumbra.transition: easings, transitions of numbers, colours and vectors, and chains of steps."""

import math

import pytest
import tumbrac as tm
from imgui_input import imgui_io  # noqa: F401 (a fixture)
from tumbra import transition as tr

# (easing, its values at t = 0, 0.25, 0.5, 1)
EASINGS = [
    (tr.linear, [0.0, 0.25, 0.5, 1.0]),
    (tr.ease_in, [0.0, 0.0625, 0.25, 1.0]),
    (tr.ease_out, [0.0, 0.4375, 0.75, 1.0]),
    (tr.ease_in_cubic, [0.0, 0.015625, 0.125, 1.0]),
    (tr.ease_out_cubic, [0.0, 0.578125, 0.875, 1.0]),
    (tr.ease_in_out, [0.0, 0.125, 0.5, 1.0]),
    (tr.ease_out_expo, [0.0, 1 - math.exp(-1.25), 1 - math.exp(-2.5), 1 - math.exp(-5)]),
]


@pytest.mark.parametrize("easing, values", EASINGS, ids=[e[0].__name__ for e in EASINGS])
def test_easings(easing, values):
    assert [easing(t) for t in (0.0, 0.25, 0.5, 1.0)] == pytest.approx(values)


def test_a_target_alone_does_not_animate_and_the_end_is_exact():
    t = tr.Transition(0.0, duration=0.3, easing=tr.linear)
    t.target = 1.0
    assert (t.advance(0.1), t.value, t.active) == (False, 0.0, False)
    t.start()
    assert t.advance(0.15) and t.value == pytest.approx(0.5) and not t.timeout()
    assert t.advance(0.15) and t.value == 1.0 and t.timeout() and not t.active
    assert not t.advance(0.15) and not t.timeout()


def test_the_default_easing_and_a_new_target_mid_way():
    t = tr.Transition(0.0, duration=1.0)
    t.target = 10.0
    t.start()
    t.advance(0.5)
    assert t.value == pytest.approx(7.5)  # ease_out
    t.target = 0.0  # restarts from where it is
    assert (t.origin, t.target) == (pytest.approx(7.5), 0.0)
    t.advance(0.5)
    assert t.value == pytest.approx(7.5 * 0.25)
    t.target = 0.0  # the same target changes nothing
    assert t.origin == pytest.approx(7.5)


# (method, (origin, value, target, active) after it), from an animation half-way from 0 to 4.
CONTROLS = [
    (lambda t: t.set(5), (5, 5, 5, False)),
    (lambda t: t.stop(), (0, 2, 4, False)),
    (lambda t: t.cancel(), (2, 2, 2, False)),
    (lambda t: t.reset(), (0, 0, 4, True)),
    (lambda t: t.restart(), (0, 0, 4, True)),
]


@pytest.mark.parametrize("control, expected", CONTROLS, ids=["set", "stop", "cancel", "reset", "restart"])
def test_controls_during_an_animation(control, expected):
    t = tr.Transition(0.0, duration=1.0, easing=tr.linear)
    t.target = 4.0
    t.start()
    t.advance(0.5)
    control(t)
    assert (t.origin, t.value, t.target, t.active) == pytest.approx(expected)


def test_a_cancel_when_inactive_keeps_the_target():
    t = tr.Transition(0.0)
    t.target = 3.0
    t.cancel()
    assert (t.origin, t.value, t.target) == (0.0, 0.0, 3.0)


def test_without_a_time_step_the_frame_time_is_used(imgui_io):
    imgui_io.DeltaTime = 0.25
    t = tr.Transition(0.0, duration=1.0, easing=tr.linear)
    t.target = 1.0
    t.start()
    t.advance()
    assert t.value == pytest.approx(0.25)
    c = tr.Chain(0.0, easing=tr.linear).to(1.0, 1.0)
    c.start()
    c.advance()
    assert c.value == pytest.approx(0.25)


def test_a_colour_halfway_rounds_each_channel_half_up():
    t = tr.ColorTransition(0xFF000000, duration=1.0, easing=tr.linear)
    t.target = 0xFF0000FF
    t.start()
    t.advance(0.5)
    assert t.value == 0xFF000080  # red 127.5 rounds to 128
    t = tr.ColorTransition(0x10204080, duration=1.0, easing=tr.linear)
    t.target = 0x90C060FF
    t.start()
    t.advance(0.25)
    assert t.value == 0x304848A0


def test_colour_and_vector_transitions_keep_their_time_out_while_inactive():
    for t in (tr.ColorTransition(0, duration=0.5), tr.VectorTransition(tm.types.Vector(0, 0, 0), duration=0.5)):
        t.target = 0xFFFFFFFF if isinstance(t, tr.ColorTransition) else tm.types.Vector(1, 1, 1)
        t.start()
        t.advance(0.5)
        assert t.timeout()
        assert not t.advance(0.1) and t.timeout()
    plain = tr.Transition(0.0, duration=0.5)
    plain.target = 1.0
    plain.start()
    plain.advance(0.5)
    assert not plain.advance(0.1) and not plain.timeout()


def test_a_vector_moves_per_axis():
    t = tr.VectorTransition(tm.types.Vector(0, 10, -2), duration=2.0, easing=tr.linear)
    t.target = tm.types.Vector(4, 0, 2)
    t.start()
    t.advance(0.5)
    assert tuple(t.value) == pytest.approx((1.0, 7.5, -1.0))
    t.advance(1.5)
    assert t.value == tm.types.Vector(4, 0, 2)


def advanced(chain, *steps):
    """The chain's value after each advance."""
    chain.start()
    return [(chain.advance(dt), chain.value) for dt in steps]


def test_time_beyond_a_step_carries_into_the_next():
    c = tr.Chain(0.0).to(1.0, 0.5).to(0.0, 0.5)
    assert advanced(c, 0.75) == [(True, pytest.approx(0.25))]  # ease_out half-way from 1 to 0
    assert c.active and not c.timeout()
    assert c.advance(0.25) and c.value == 0.0 and c.timeout() and not c.active
    assert not c.advance(0.1) and not c.timeout()


# (chain, time steps, the values after each)
CHAINS = [
    ("looping with a pause", lambda: tr.Chain(0.0, easing=tr.linear).to(1.0, 0.5).loop(1.0),
     [0.5, 0.5, 0.5, 0.25], [1.0, 1.0, 0.0, 0.5]),
    ("a pause ending mid-frame", lambda: tr.Chain(0.0, easing=tr.linear).to(1.0, 0.5).loop(0.5),
     [0.5, 0.75], [1.0, 0.5]),
    ("looping without a pause", lambda: tr.Chain(0.0, easing=tr.linear).to(1.0, 1.0).loop(),
     [0.75, 0.5], [0.75, 0.25]),
    ("a step of no time", lambda: tr.Chain(0.0, easing=tr.linear).to(5.0, 0.0).to(1.0, 1.0),
     [0.5], [3.0]),
    ("negative durations count as none", lambda: tr.Chain(0.0, easing=tr.linear).to(2.0, -1.0).to(4.0, 1.0),
     [0.25], [2.5]),
    ("each step with its own easing", lambda: tr.Chain(0.0, easing=tr.linear).to(1.0, 1.0, tr.ease_in),
     [0.5], [0.25]),
]


@pytest.mark.parametrize("make, steps, values", [c[1:] for c in CHAINS], ids=[c[0] for c in CHAINS])
def test_chains(make, steps, values):
    assert [value for _animated, value in advanced(make(), *steps)] == pytest.approx(values)


def test_a_loop_with_a_pause_times_out_at_the_end_of_each_round():
    c = tr.Chain(0.0, easing=tr.linear).to(1.0, 0.5).loop(1.0)
    c.start()
    assert [(c.advance(0.5), c.timeout()) for _round in range(3)] == [(True, True), (True, False), (True, False)]
    assert c.active


def test_chain_controls():
    empty = tr.Chain(3.0)
    empty.start()
    assert (empty.active, empty.target) == (False, 3.0)
    c = tr.Chain(0.0, easing=tr.linear).to(2.0, 1.0).to(8.0, 1.0)
    assert c.target == 8.0
    advanced(c, 1.5)
    assert c.value == pytest.approx(5.0)
    c.stop()
    assert not c.advance(1.0) and c.value == pytest.approx(5.0)
    c.restart()
    assert (c.value, c.active) == (0.0, True)
    c.advance(0.5)
    c.reset()
    assert (c.value, c.active, c.timeout()) == (0.0, False, False)
    c.start()
    c.cancel()
    assert not c.active and not c.advance(1.0)


def test_a_chain_that_cannot_make_progress_is_refused():
    c = tr.Chain(0.0).to(1.0, 0.0).loop()
    c.start()
    with pytest.raises(ValueError, match="positive duration or a positive loop delay"):
        c.advance(0.1)


def test_named_transitions_are_made_once():
    first = tr.get("test.fade", default=1.0, duration=0.5)
    assert tr.get("test.fade", default=9.0) is first and first.value == 1.0
    assert tr.g_transitions["test.fade"] is first
    made = tr.chain(2.0, easing=tr.linear)
    assert isinstance(made, tr.Chain) and made.value == 2.0
