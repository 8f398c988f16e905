"""tumbrac.components and registry.ctx: the engine's singletons as live views."""

import pytest
import tumbra_testing as probe
import tumbrac
from tumbrac import components as c
from tumbrac import registry, scene
from tumbrac import types as t

# Each class with its properties in registration order, "=" marking the
# read-write ones; the singleton `ctx` hands out for it, if any.
CLASSES = [
    ("UiInvalidation", "Changed",
     "selection time state physics execution mode undo topology removedUnremoved"),
    ("Symmetry", "Symmetry", "enabled= axis= radius="),
    ("LinearUnit", "LinearUnit", "label= centimetersPerUnit="),
    ("Manipulator", "Manipulator", "active= display= hovered solverEntity wantCaptureMouse"),
    ("ManipulatorDisplay", None, "options= help="),
    ("LiveManipulator", "LiveManipulator",
     "play= record= drop= tense= dropPersistent= tensePersistent= transferOnRelease= "
     "keyframeOnRelease= resetOnTimeChanged= translateOnly= stiffness= dampingRatio= tension= "
     "gravity= dropDamping= airDensity= linearDamping= angularDamping= sleepThreshold= "
     "forcedViewportUpdate= deferredViewportUpdate= deferredReset= includeFields= includePins= "
     "isScrubbing= isSynchronised= tick= isRunning= events="),
    ("RenderStateComponent", "RenderStateComponent",
     "projectionMatrix viewMatrix viewInverseMatrix viewProjectionMatrix viewProjectionTranspose "
     "nearPlane farPlane motionBlurScale lightDirection lightColor lightSize lightFollowsCamera "
     "lightDiffuseStrength lightAmbientStrength lightSpecularStrength shadowMapResolution "
     "smoothShading defaultLight drawShadows drawMotionBlur drawAnimation maxRayCountMillions "
     "denoiseImage denoiseIterations pbrRoughness pbrMetallic environment backgroundSky "
     "backgroundHorizon backgroundGround isOrthographic windowWidth= windowHeight= "
     "viewportPositionX viewportPositionY viewportWidth viewportHeight api= depthOffset= "
     "displayStyle="),
    ("Selection", "Selection", "lead pressed previous"),
    ("Context", None, "state evaluatorHint isPlugin"),
    ("ApplicationStateComponent", "ApplicationStateComponent",
     "playbackMode globalScale dpiScale resolutionScale isBusy isAhead isPlaying isScrubbing "
     "isRecording= isExiting timeHasPassed playbackRate refreshRate currentFrame startFrame "
     "endFrame minFrame maxFrame tick currentTime previousTime deltaTime isNavigating"),
    ("UIState", "UIState",
     "focusedPanel= hoveredPanel= isWindowMaximised= windowCaptionHeight= windowCaptionLeft= "
     "windowCaptionRight="),
    ("Textures", "_Textures", "Icon1x Icon2x"),
    ("TextureAtlas", None, "handle size cellSize padding"),
    ("TrackComponent", None,
     "monitor= muted= soloed= kinematic= instrument= index= loopMode= interpolation= uiHeight="),
]


def properties_of(cls):
    return [name + ("=" if value.fset else "") for name, value in vars(cls).items()
            if isinstance(value, property)]


def test_the_classes_in_order_and_none_constructible():
    names = [name for name, value in vars(c).items() if isinstance(value, type)]
    assert names == [name for name, _, _ in CLASSES]
    for name in names:
        with pytest.raises(TypeError, match="No constructor defined"):
            getattr(c, name)()


@pytest.mark.parametrize("name, _, fields", CLASSES, ids=[case[0] for case in CLASSES])
def test_properties_and_which_are_writable(name, _, fields):
    assert properties_of(getattr(c, name)) == fields.split()


@pytest.mark.parametrize("name, ctx_name", [(n, k) for n, k, _ in CLASSES if k])
def test_ctx_hands_out_the_singleton_of_each_class(name, ctx_name):
    value = registry.ctx(ctx_name)
    assert type(value) is getattr(c, name)
    assert registry.ctx(ctx_name) is value


def test_changed_is_the_invalidation_singleton():
    assert registry.ctx("Changed") is registry.ctx("UiInvalidation")
    assert registry.ctx.__doc__ == "Return a component from the global context"


@pytest.mark.parametrize("name", ["Context", "MouseDevice", "UpAxisIndex", "FeatureFlags",
                                  "Telemetry", "TrackComponent", "changed", ""])
def test_ctx_of_other_names_raises_the_name(name):
    with pytest.raises(ValueError) as raised:
        registry.ctx(name)
    assert str(raised.value) == name


# (expression, expected): constants, nested enumerations and what is not there.
CONSTANTS = [
    ("c.TrackComponent.kNone", 0), ("c.TrackComponent.kLinear", 1),
    ("c.TrackComponent.kPingPong is c.TrackComponent.LoopMode.kPingPong", True),
    ("c.TrackComponent.kStepped is c.TrackComponent.Interpolation.kStepped", True),
    ("[int(m) for m in c.TrackComponent.LoopMode]", [0, 1, 2, 3]),
    ("hasattr(c, 'LoopMode') or hasattr(c, 'Interpolation') or hasattr(c, 'DrawAPI')", False),
    ("c.RenderStateComponent.kDisplayShaded", 3),
    ("type(c.RenderStateComponent.kDisplayDefaultMaterial), "
     "c.RenderStateComponent.kDisplayDefaultMaterial", (int, 4)),
    ("c.RenderStateComponent.DrawAPI.kOpenGL4", 5),
    ("c.RenderStateComponent.kVulkan is c.RenderStateComponent.DrawAPI.kVulkan", True),
    ("[int(m) for m in c.RenderStateComponent.DrawAPI]", [0, 1, 3, 4, 5, 6]),
    ("c.RenderStateComponent.DrawAPI.__qualname__", "RenderStateComponent.DrawAPI"),
    ("[c.ApplicationStateComponent.kStop, c.ApplicationStateComponent.kIgnore]", [0, 4]),
    ("tumbrac.UiChange.Mode", 5),
    ("len(tumbrac.UiChange)", 9),
    ("hasattr(tumbrac, 'Topology') or hasattr(c, 'UiChange')", False),
    ("tumbrac.Mode.kPoseMode in tumbrac.Mode", True),
]


@pytest.mark.parametrize("expression, expected", CONSTANTS)
def test_constants(expression, expected):
    assert eval(expression) == expected, expression


PROPERTY_OF_CHANGE = {
    "Selection": "selection", "Time": "time", "Physics": "physics", "State": "state",
    "Execution": "execution", "Mode": "mode", "Undo": "undo", "Topology": "topology",
    "RemovedUnremoved": "removedUnremoved",
}


@pytest.mark.parametrize("change", list(tumbrac.UiChange), ids=lambda m: m.name)
def test_bump_raises_its_counter_only(change):
    counters = registry.ctx("Changed")

    def read():
        return {name: getattr(counters, name) for name in PROPERTY_OF_CHANGE.values()}

    before = read()
    counters.bump(change)
    expected = dict(before)
    expected[PROPERTY_OF_CHANGE[change.name]] += 1
    assert read() == expected
    assert counters.get(change) == expected[PROPERTY_OF_CHANGE[change.name]]
    assert counters.get(int(change)) == counters.get(change)


# (ctx name, attribute, value, exception): writes the classes refuse.
REFUSED_WRITES = [
    ("Manipulator", "hovered", registry.null, AttributeError),
    ("Selection", "lead", registry.null, AttributeError),
    ("ApplicationStateComponent", "tick", 3, AttributeError),
    ("ApplicationStateComponent", "playbackMode", 0, AttributeError),
    ("RenderStateComponent", "viewMatrix", t.Matrix(), AttributeError),
    ("Changed", "topology", 0, AttributeError),
    ("_Textures", "Icon1x", None, AttributeError),
    ("LiveManipulator", "playCountdown", 1, AttributeError),
    ("Symmetry", "candidateCount", 1, AttributeError),
    ("Symmetry", "enabled", "yes", TypeError),
    ("Symmetry", "axis", 1.5, TypeError),
    ("Symmetry", "axis", 99, TypeError),
    ("LinearUnit", "label", 3, TypeError),
    ("LiveManipulator", "tick", 1.5, TypeError),
    ("RenderStateComponent", "api", tumbrac.kWorldX, TypeError),
    ("RenderStateComponent", "displayStyle", "3", TypeError),
    ("RenderStateComponent", "displayStyle", 5, ValueError),
    ("RenderStateComponent", "displayStyle", -1, ValueError),
    ("Manipulator", "display", True, TypeError),
]


@pytest.mark.parametrize("name, attribute, value, kind", REFUSED_WRITES)
def test_refused_writes_change_nothing(name, attribute, value, kind):
    target = registry.ctx(name)
    before = getattr(target, attribute, None)
    with pytest.raises(kind):
        setattr(target, attribute, value)
    if isinstance(before, (bool, int, float, str)):
        assert getattr(target, attribute) == before


def test_views_write_into_the_engine_and_read_it_live():
    live = registry.ctx("LiveManipulator")
    live.isScrubbing = True
    assert probe.liveScrubbing() is True
    live.isScrubbing = False
    assert probe.liveScrubbing() is False
    probe.setLiveTick(7)
    assert live.tick == 7

    state = registry.ctx("RenderStateComponent")
    state.displayStyle = c.RenderStateComponent.kDisplayWireFrame
    assert (probe.displayStyle(), state.displayStyle) == (2, 2)
    state.displayStyle = c.RenderStateComponent.kDisplayShaded
    state.api = c.RenderStateComponent.kOpenGL4
    assert registry.ctx("RenderStateComponent").api is c.RenderStateComponent.DrawAPI.kOpenGL4

    display = registry.ctx("Manipulator").display
    display.help = False
    assert registry.ctx("Manipulator").display.help is False
    display.help = True

    unit = registry.ctx("LinearUnit")
    assert (unit.label, unit.centimetersPerUnit) == ("cm", 1.0)


def test_read_only_values_are_copies():
    state = registry.ctx("RenderStateComponent")
    matrix, again = state.viewMatrix, state.viewMatrix
    matrix *= 2.0
    assert state.viewMatrix == again and matrix != again


def test_the_selection_reads_the_engine():
    _, hip, *_ = probe.buildChain()
    assert scene.select(hip) == tumbrac.kSuccess
    assert registry.ctx("Selection").lead == hip
    assert registry.ctx("Manipulator").hovered == registry.null


def test_application_state_defaults():
    state = registry.ctx("ApplicationStateComponent")
    assert state.playbackMode == c.ApplicationStateComponent.kLoop
    assert type(state.playbackMode) is int
    state.isRecording = True
    assert registry.ctx("ApplicationStateComponent").isRecording is True
    state.isRecording = False


def test_texture_handles():
    atlas = registry.ctx("_Textures").Icon1x
    assert atlas.handle is None
    assert (atlas.size, atlas.cellSize, atlas.padding) == (
        t.Vector2f(0, 0), t.Vector2f(1, 1), t.Vector2f(1, 1))
    probe.setIconHandle(True)
    try:
        assert type(registry.ctx("_Textures").Icon1x.handle).__name__ == "PyCapsule"
    finally:
        probe.setIconHandle(False)


def test_context_is_a_snapshot_with_its_docstrings():
    snapshot = tumbrac.context()
    assert type(snapshot) is c.Context
    assert snapshot.state is tumbrac.kExecutingScript and snapshot.isPlugin is False
    assert snapshot.evaluatorHint is tumbrac.EvaluatorHint.kTumbra
    with pytest.raises(AttributeError):
        snapshot.state = tumbrac.kIdle
    assert tumbrac.unsetContextState(tumbrac.kExecutingScript) == tumbrac.kSuccess
    try:
        assert probe.contextState() == 0 and tumbrac.context().state is tumbrac.kIdle
        assert snapshot.state is tumbrac.kExecutingScript
    finally:
        assert tumbrac.setContextState(tumbrac.kExecutingScript) == tumbrac.kSuccess
    assert c.Context.state.__doc__ == "Reason for being busy, if any"
    assert c.Context.evaluatorHint.__doc__ == "Does valuation is handled by tumbra or by host"


def test_live_events_have_no_class_and_an_empty_queue_refuses_edits():
    live = registry.ctx("LiveManipulator")
    for call in (lambda: live.events, lambda: setattr(live, "events", []),
                 lambda: live.addEvent(object())):
        with pytest.raises(TypeError, match="TmLiveEventComponent"):
            call()
    with pytest.raises(IndexError):
        live.popEvent()
    with pytest.raises(IndexError):
        live.eraseEvent(0)
    with pytest.raises(TypeError):
        live.eraseEvent("0")


# (edit of the engine's queue [1, 2, 3], the queue after it or the exception it raises).
QUEUE_EDITS = [
    (lambda live: live.popEvent(), [1, 2]),
    (lambda live: live.eraseEvent(0), [2, 3]),
    (lambda live: live.eraseEvent(1), [1, 3]),
    (lambda live: live.eraseEvent(2), [1, 2]),
    (lambda live: live.eraseEvent(3), IndexError),
    (lambda live: live.eraseEvent(-1), IndexError),
]


@pytest.mark.parametrize("case", range(len(QUEUE_EDITS)))
def test_queue_edits_reach_the_engine(case):
    edit, expected = QUEUE_EDITS[case]
    live = registry.ctx("LiveManipulator")
    probe.queueLiveEvents([1, 2, 3])
    try:
        if isinstance(expected, list):
            edit(live)
            assert probe.liveEventTags() == expected
        else:
            with pytest.raises(expected):
                edit(live)
            assert probe.liveEventTags() == [1, 2, 3], "a refused edit changes nothing"
    finally:
        probe.clearLiveEvents()
