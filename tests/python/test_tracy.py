"""The profiling shim without the library's profiler: everything does nothing."""

import tracy


def test_profiling_is_disabled():
    assert tracy.is_enabled() is False
    assert tracy.c.DarkOrange3 == 0
    assert tracy.ColorType.Anything == 0
    assert tracy.frame_mark() is None and tracy.message("text") is None


def test_decorators_return_the_function_unchanged():
    def update():
        return 1

    assert tracy.zone("update", tracy.c.DarkOrange3)(update) is update
    assert tracy.ScopedZoneDecorator(class_name="Panel")(update) is update
    assert tracy.ScopedFrameDecorator("frame")(update) is update


def test_scoped_frames_and_zones_enter_and_leave():
    with tracy.ScopedFrame("frame") as frame:
        assert frame.frame is None
    with tracy._ScopedZone(name="zone", line=3):
        pass
