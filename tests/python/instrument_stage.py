"""A solver of its own with one script instrument, a track, a clip and balls to play notes on,
stepped frame by frame through the host as playback does."""

import pytest
import tumbra_testing as probe
import tumbrac as tm
from tumbrac import fn, scene
from tumbrac import types as t

GRAVITY = 982.0  # cm/s2, the solver's default


class Stage:
    def __init__(self, typ):
        self.host = tm.host.getInterface()
        self.before = scene.getCurrent()
        self.solver = scene.create(tm.kSolver, "stage")
        assert scene.setCurrent(self.solver) == tm.kSuccess
        self.instrument = tm.instrument.find(typ).create(typ + "Instrument")
        self.track = scene.create(tm.kSimulationTrack, "track")
        self.clip = scene.create(tm.kSimulationClip, "clip")
        self.clip["start"] = 0
        for member, of in [(self.instrument, self.solver), (self.track, self.instrument),
                           (self.clip, self.track)]:
            assert scene.assign(member, of) == tm.kSuccess
        self.keys = fn.Clip(self.clip)
        self.physics = fn.Physics(self.solver)
        self.frame = -1

    def ball(self, name, position, radius=1.0, parent=None, animated=False, damped=False):
        """A marker whose frame and ball lie at `position`, under `parent` (jointed to it),
        undamped unless `damped` (the default damping)."""
        marker = scene.create(tm.kMarker, name)
        if parent is not None:
            assert scene.setParent(marker, parent) == tm.kSuccess
        assert scene.assign(marker, self.solver) == tm.kSuccess
        marker["inputMatrix"] = t.Matrix.fromTranslation(position)
        marker["shapeRadius"] = radius
        if not damped:
            marker["linearDamping"] = 0.0
            marker["angularDamping"] = 0.0
        if animated:
            marker["inputType"] = 2
        return marker

    def note(self, child, start, end, parent=None, pressure=0.0, channel=None):
        """A note of the clip on `child`; `channel` keys linearPosition constant."""
        note = scene.create(tm.kNote, "note")
        assert scene.assign(note, self.clip) == tm.kSuccess
        note["start"], note["end"] = start, end
        note["child"] = child
        if parent is not None:
            note["parent"] = parent
        note["pressure"] = pressure
        if channel is not None:
            self.key(note, start, channel)
        return note

    def key(self, note, frame, value):
        assert self.keys.setKeyframe(note, "linearPosition", frame, value) == tm.kSuccess

    def play(self, last):
        """Plays on from the next frame through `last`; an instrument that raised fails it
        (the dispatch only prints what they raise)."""
        rate = self.host.getPlaybackRate()
        probe.startCapture()
        try:
            for frame in range(self.frame + 1, last + 1):
                self.host.setAbsoluteFrame(frame)
                self.solver["currentTime"] = (frame + 0.5) / rate
                assert self.solver["startState"] == 0
                self.frame = frame
        finally:
            printed = probe.stopCapture()
        assert "Traceback" not in printed, printed
        return printed

    def link(self, marker):
        return self.physics.getLink(marker)

    def centre(self, marker):
        link = self.link(marker)
        return link.getPose() * link.getCenterOfMass()

    def frame_time(self):
        return 1.0 / self.host.getPlaybackRate()

    def substeps(self):
        return self.solver["substeps"]

    def destroy(self):
        scene.setCurrent(self.before)
        for entity in [self.clip, self.track, self.instrument, self.solver]:
            if scene.valid(entity):
                scene.destroy(entity)


@pytest.fixture
def stage():
    """Stages made by the test, `stage(name)` for the instrument registered as name."""
    made = []

    def make(typ):
        made.append(Stage(typ))
        return made[-1]

    yield make
    for one in made:
        one.destroy()


def near(a, b, tolerance):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))
