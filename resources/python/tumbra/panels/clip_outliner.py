"""The clip outliner: the targets of the active clip with their channels, curves and
keyframes as a tree; a click on a row opens or closes it."""

import imgui
import tumbrac as tm
from tumbrac import widgets as tw

from shared import px
from tumbra import events, icons, layout
from tumbra.panels.outliner import fill_odd_rows

# Identity key of a row to whether its children are listed; kept for the run.
g_is_open = {}

# Archetype to the icon of its target rows, first match wins; others show a capsule.
TARGET_ICONS = (
    (tm.kMarker, icons.Capsule),
    (tm.kGroup, icons.Group),
    (tm.kSolver, icons.Scene),
    (tm.kNote, icons.Circles),
    (tm.kAnyTrack, icons.Track),
    (tm.kAnyClip, icons.Clip),
)
AXES = ("X", "Y", "Z")


def target_icon(entity):
    return next((icon for kind, icon in TARGET_ICONS if tm.registry.isA(entity, kind)), icons.Capsule)


def edited_clip():
    """The current scene's active clip, else the default simulation clip."""
    clip = tm.scene.getCurrent()["activeClip"]
    return clip if tm.registry.valid(clip) else tm.scene.getDefault(tm.types.Default.kSimulationClip)


def curve_labels(curves):
    """Index to label in index order: the axis names for a channel of three curves, else
    the index."""
    indices = sorted(curves.keys())
    return dict(zip(indices, AXES if len(indices) == 3 else map(str, indices)))


class ClipOutlinerRow(tw.Widget):
    """A row of the tree: an icon and a label, indented by level."""

    def __init__(self, parent, level, icon, label, key, above=None):
        super().__init__(parent)
        self.level = level
        self.label = label
        self.key = key
        self.above = above  # the row this one is listed under
        self.setFlexDirection(layout.FlexDirection.Row)
        self.setPadding(px(5))
        self.setPadding(px(5 + 15 * level), edge=layout.Edge.Left)
        self.setGap(px(5))
        size = imgui.GetFontSize()
        self.icon = tw.Icon(self, icon, size)
        self.text = tw.Text(self, label)
        self.text.setPadding(px(2))

    def draw(self):
        super().draw()
        self.icon.draw()
        self.text.draw()
        return self.isClicked()


class ClipOutliner(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(100))
        self.setFlexGrow(1)
        self.tree = ClipOutlinerTree("clipOutlinerTree", self)
        events.on("selectionChanged", "clipOutliner", "on_selection_changed")

    def on_selection_changed(self):
        self.tree.request_update()


class ClipOutlinerTree(layout.ScrollArea):
    Clip = True

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinHeight(px(200))
        self.setPadding(px(5))
        self.setFlexGrow(1)
        self.body = None
        self.rows = []  # in display order

    def add_row(self, *args):
        row = ClipOutlinerRow(self.body, *args)
        self.rows.append(row)
        return g_is_open.get(row.key, False)

    def update(self):
        super().update()
        self.rows = []
        container = self.container()
        if self.body is not None:
            container.removeChild(self.body)
        self.body = tm.layout.Node()
        self.body.setWidthPercent(100)
        for entity, target in tm.fn.Clip(edited_clip()).getTargets().items():
            if tm.registry.valid(entity):
                self.add_target(entity, target)
        container.insertChild(self.body, 0)

    def add_target(self, entity, target):
        key = str(entity)
        if not self.add_row(0, target_icon(entity), key, key):
            return
        parent = self.rows[-1]
        for name, channel in target.getChannels().items():
            if self.add_row(1, icons.KeyframeFilled, name, key + "/" + name, parent):
                self.add_curves(channel.getCurves(), self.rows[-1])

    def add_curves(self, curves, parent):
        for index, label in curve_labels(curves).items():
            if not self.add_row(2, icons.Keyframe, label, parent.key + "/" + label, parent):
                continue
            row = self.rows[-1]
            for number, key in enumerate(curves[index]):
                label = "%d (%.1f, %.1f)" % (number, key.time, key.value)
                self.add_row(3, icons.Dot, label, label, row)

    def draw(self):
        scene = tm.scene.getCurrent()
        if tm.scene.isMembersDirty(scene, tm.kUiOutliner):
            tm.scene.unsetMembersDirty(scene, tm.kUiOutliner)
            self.request_update()
        super().draw()
        if self.rows:
            fill_odd_rows(self.getDrawList(), self.container(), self.rows[0].getSize().y)
        for row in self.rows:
            if row.draw():
                self.toggle(row)

    def toggle(self, row):
        if g_is_open.get(row.key, False):
            g_is_open[row.key] = False
        else:
            while row is not None:
                g_is_open[row.key] = True
                row = row.above
        self.request_update()
