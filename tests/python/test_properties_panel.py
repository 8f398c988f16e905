"""The properties panel drawn in the application's layout with a marker of the arm shot selected:
its sections from the archetype's description, a drag that edits live and leaves one undo step,
editing away from the first frame, and the read-only transform of markers."""

import pytest
import tumbrac as tm
from application_frames import application, centre, click, drag, frame, runs, shot  # noqa: F401
from tumbra import layout, undo
from tumbra.panels import properties

HOST = tm.host.getInterface()


@pytest.fixture
def panel(application, monkeypatch):
    """The panel showing "arm" with its "Material" section open."""
    monkeypatch.setattr(properties, "g_section_opened", {"transform": False})
    tm.scene.setSelection([tm.scene.findByName("arm")])
    frame()
    found = layout.find("properties")
    click(centre(section(found, "Material").header))
    frame()
    return found


def section(panel, label):
    return next(s for s in panel.sections if s.label == label)


def row(panel, name):
    return next(r for s in panel.sections for r in s.rows if r.name == name)


def drag_slider(slider, pixels):
    """Drags a slider from its centre by `pixels` to the right."""
    start = centre(slider)
    drag(start, (start[0] + pixels, start[1]), steps=6)


def test_dragging_mass_edits_live_and_one_undo_step_restores_it(panel, runs):
    arm = tm.scene.findByName("arm")
    assert HOST.getScalar(arm, "mass") == 1.0
    queue = undo.get_queue(tm.scene.getCurrent())
    steps = queue.last_index()
    drag_slider(row(panel, "mass").widget, 40)  # a tenth per pixel without bounds
    shot("properties")
    assert HOST.getScalar(arm, "mass") == pytest.approx(5.0)
    writes = [(args[1], keys["undoable"]) for name, args, keys in runs if name == "setAttr"]
    live = [value for value, undoable in writes[:-2] if not undoable]
    assert len(live) >= 3 and len(set(live)) >= 3, "intermediate values applied"
    assert writes[-2:] == [(1.0, False), (pytest.approx(5.0), True)]
    assert queue.last_index() == steps + 1, "one undo step"
    queue.undo()
    assert HOST.getScalar(arm, "mass") == 1.0


@pytest.mark.parametrize("index, name, edited", [
    (0, "mass", True),
    (1, "mass", False),
    (1, "influence", True),  # animatable
])
def test_away_from_the_first_frame_only_animatable_properties_edit(panel, runs, index, name, edited):
    opened = properties.g_section_opened["tmMarker"]
    opened["Behaviour"] = True
    panel.request_update()
    frame()
    scene = tm.scene.getCurrent()
    tm.scene.setSimulationFrame(index, scene)
    assert tm.scene.getCurrentIndex() == index
    try:
        frame()
        drag_slider(row(panel, name).widget, -20)
    finally:
        tm.scene.setSimulationFrame(0, scene)
    assert any(n == "setAttr" and args[0] == name for n, args, _keys in runs) == edited


def test_a_marker_shows_its_transform_closed_and_open_for_every_marker(panel):
    assert panel.transform.rows == [] and panel.header.text == "arm <%d>" % int(panel.entity)
    click(centre(panel.transform.header))
    frame()
    assert len(panel.transform.rows) == 6 and properties.g_section_opened["transform"]
    tm.scene.setSelection([tm.scene.findByName("hand")])
    frame()
    frame()
    assert len(panel.transform.rows) == 6 and section(panel, "Material").rows, "open for every marker"
    assert panel.header.label == "kMarker" and panel.header.text.startswith("hand")


def test_without_a_lead_nothing_is_selected(application):
    tm.scene.setSelection([])
    frame()
    frame()
    found = layout.find("properties")
    assert found.header.text == "Nothing selected" and found.sections == []


def test_an_angle_triple_shows_its_bounds_in_degrees():
    low, high = properties.degrees([-0.017453, 3.141592])
    assert (low, high) == (pytest.approx(-1.0, abs=1e-4), pytest.approx(180.0, abs=1e-4))
    with pytest.raises(ValueError, match="No type for shape"):
        properties.read(tm.registry.null, "shape", "Mesh")


def test_a_clip_shows_its_duration_and_dynamic_properties_get_a_section(application, monkeypatch):
    monkeypatch.setattr(properties, "g_section_opened", {"transform": False})
    take = tm.scene.findByName("take")
    take["start"], take["end"] = 0, 40
    tm.properties.add(take, "wobble", tm.PropertyType.kScalar)
    tm.scene.setSelection([take])
    frame()
    found = layout.find("properties")
    click(centre(section(found, "Dynamic").header))
    frame()
    frame()
    assert found.duration.rows[0].value() == 40
    assert [(r.name, r.animatable, r.writable) for r in section(found, "Dynamic").rows] == [("wobble", True, True)]
    shot("properties_clip")


def test_an_angle_triple_edits_in_degrees_and_writes_radians(panel):
    arm = tm.scene.findByName("arm")
    before = HOST.getAngular3(arm, "limitRange")
    properties.g_section_opened["tmMarker"] = {"Limit": True}  # the only one open: in view
    panel.request_update()
    frame()
    widget = row(panel, "limitRange").widget
    left = widget.getTopLeft()
    start = (left.x + widget.getSize().x * 0.6, left.y + widget.getSize().y / 2)
    drag(start, (start[0] + 30, start[1]), steps=4)
    after = HOST.getAngular3(arm, "limitRange")
    changed = [b for a, b in zip((before.x, before.y, before.z), (after.x, after.y, after.z)) if a != pytest.approx(b)]
    assert len(changed) == 1 and 0.0 < changed[0] < 3.2, "radians within the limits"
    undo.get_queue(tm.scene.getCurrent()).undo()
    restored = HOST.getAngular3(arm, "limitRange")
    assert (restored.x, restored.y, restored.z) == pytest.approx((before.x, before.y, before.z))
