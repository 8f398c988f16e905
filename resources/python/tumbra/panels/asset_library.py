"""The asset library: the content assets as a gallery of thumbnails that load a
few per frame, a folder list, a header with a zoom slider and the selected
asset's metadata. The parts talk through the event bus: what one dispatches
in a frame the others hear in the next."""

import math
import time
import traceback

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra import assets, disk, icons, layout, operator, transition
from tumbra.events import event_bus
from tumbra.widgets import AddImage
from tumbra.widgets.scroll_area import ScrollArea
from tumbra.widgets.slider_number import SliderNumber
from tumbra.widgets.tag import TagGroup
from tumbra.widgets.text_drawing import left_inset, text_centred, text_vcentred

Edge = layout.Edge
FlexDirection = layout.FlexDirection
Align = layout.Align

RESIZED = "thumbnailResized"
SELECTED = "selectionChanged"
OPENED = "assetLoaded"
LOADERS_PER_FRAME = 5
MIN_SCALE, MAX_SCALE, START_SCALE = 0.5, 3.0, 0.75
# Pixels of a thumbnail at scale 1, unscaled.
THUMBNAIL_WIDTH = 110
# Scale per pixel of an Alt + right-button drag.
DRAG_ZOOM = 0.0025
TAGS = ("character", "biped", "quadruped", "prop")
AREA = 0x33000000
BLACK = 0xFF000000
WHITE = 0xFFFFFFFF
EDGE = 0xFF333333
CREATED = "%Y-%m-%d %H:%M"

# The header's zoom and the active folder row, for the run.
g_state = {"zoom": 1.0, "activeFolder": 0}


def pinned(node):
    """Positioned absolutely over the whole of its parent."""
    node.setPositionType(layout.Position.Absolute)
    for edge in (Edge.Left, Edge.Top, Edge.Right, Edge.Bottom):
        node.setPosition(0, edge=edge)
    return node


def fill(node, color, rounding=0.0):
    node.getDrawList().AddRectFilled(node.getTopLeft(), node.getBottomRight(), color, rounding)


def edge_line(node, color, thickness, side):
    """A line along the node's left, right, top or bottom edge."""
    top_left, bottom_right = node.getTopLeft(), node.getBottomRight()
    if side in ("left", "right"):
        x = top_left.x if side == "left" else bottom_right.x - thickness / 2
        start, end = ImVec2(x, top_left.y), ImVec2(x, bottom_right.y)
    else:
        y = top_left.y if side == "top" else bottom_right.y - thickness / 2
        start, end = ImVec2(top_left.x, y), ImVec2(bottom_right.x, y)
    node.getDrawList().AddLine(start, end, color, thickness)


def box(parent, width=None, grow=0):
    node = layout.Node(parent)
    if width is not None:
        node.setWidth(px(width))
    node.setFlexGrow(grow)
    return node


class Header(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setName("assetHeader")
        self.setFlexDirection(FlexDirection.Row)
        self.setHeight(px(30))
        self.setPadding(px(3))
        self.setGap(px(3))
        self.setAlignItems(Align.Center)
        self.areas = [box(self, 80), box(self, 200)]
        self.tags = TagGroup(self, TAGS)
        self.tags.setFlexGrow(1)
        self.tags.setJustifyContent(layout.Justify.Center)
        self.areas.append(box(self, 100))
        self.zoom = SliderNumber(self, "Zoom", MIN_SCALE, MAX_SCALE)
        self.zoom.setWidth(px(150))
        for area in self.areas:
            area.setHeightPercent(100)

    def draw(self):
        fill(self, 0xFF333333)
        edge_line(self, BLACK, px(2), "bottom")
        for area in self.areas:
            fill(area, AREA)
        self.tags.draw()
        resized = event_bus.listen(RESIZED)
        if resized is not None:
            g_state["zoom"] = resized
        _changed, value = self.zoom.draw(g_state["zoom"])
        if self.zoom.isActive():
            event_bus.dispatch(RESIZED, value)


class FolderRow(tm.widgets.Widget):
    def __init__(self, parent, name, count, level=0):
        super().__init__(parent)
        self.name, self.count = name, str(count)
        self.setFlexDirection(FlexDirection.Row)
        self.setGap(px(5))
        self.setPadding(px(5 + 20 * level), edge=Edge.Left)
        self.setPadding(px(5), edge=Edge.Right)
        self.setAlignItems(Align.Center)
        self.icon = box(self, 24)
        self.icon.setHeight(px(24))
        self.label = box(self, grow=1)
        self.label.setHeightPercent(100)
        self.number = box(self, 20)
        self.number.setHeightPercent(100)

    def draw(self, active=False):
        super().draw()
        if active or self.isHovered():
            fill(self, 0x44000000)
            edge_line(self, 0xFFFF5533, px(3), "left")
        drawlist = self.getDrawList()
        AddImage(drawlist, icons.Folder, self.icon.getTopLeft(), self.icon.getBottomRight())
        text_vcentred(drawlist, self.label.getTopLeft().x, self.label, self.name, WHITE)
        text_vcentred(drawlist, self.number.getTopLeft().x, self.number, self.count, WHITE)
        return self.isClicked()


class Tree(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setName("assetTree")
        self.setFlexGrow(1)
        self.setWidth(px(170))
        self.setPadding(px(5))
        self.rows = [FolderRow(self, "default", len(disk.assets))]
        for row in self.rows:
            row.setHeight(px(30))

    def draw(self):
        fill(self, 0xFF111111)
        edge_line(self, EDGE, px(2), "right")
        for index, row in enumerate(self.rows):
            if row.draw(active=index == g_state["activeFolder"]):
                g_state["activeFolder"] = index


class Spinner(tm.widgets.Widget):
    """A turning arc over a dark box while a thumbnail loads."""

    def __init__(self, parent):
        super().__init__(parent)
        pinned(self)
        self.opacity = transition.Transition(1.0, 0.5)
        self.color = transition.ColorTransition(0xFF444444, 0.5)
        self.started = time.monotonic()

    def draw(self):
        self.opacity.advance()
        self.color.advance()
        alpha = int(max(0.0, min(1.0, self.opacity.value)) * 255) << 24
        fill(self, (self.color.value & 0x00FFFFFF) | alpha)
        top_left, size = self.getTopLeft(), self.getSize()
        centre = ImVec2(top_left.x + size.x / 2, top_left.y + size.y / 2)
        start = math.radians((time.monotonic() - self.started) * 500.0)
        drawlist = self.getDrawList()
        drawlist.PathArcTo(centre, px(20), start, start + math.radians(120), 20)
        drawlist.PathStroke(0x0033FF55 | alpha, 0, px(5))


class Thumbnail(tm.widgets.Widget):
    def __init__(self, parent, asset, scale):
        super().__init__(parent)
        self.asset = asset
        self.loader = asset.load()
        self.area = box(self, grow=1)
        self.image = tm.widgets.ImageBase64(self.area)
        self.spinner = Spinner(self.area)
        self.strip = tm.layout.Node(self)
        self.strip.setPositionType(layout.Position.Absolute)
        for edge in (Edge.Left, Edge.Right, Edge.Bottom):
            self.strip.setPosition(0, edge=edge)
        self.strip.setHeight(px(20))
        self.strip.setPadding(px(5), edge=Edge.Left)
        self.resize(scale)

    def resize(self, scale):
        self.scale = scale
        self.image.setAspectRatio(1.5)
        self.image.setWidth(px(THUMBNAIL_WIDTH * scale))

    def update(self):
        """The loaded asset's picture in place of the spinner."""
        self.image.replace(self.asset.thumbnail)
        self.spinner.hide()
        self.resize(self.scale)

    def draw(self, selected=False):
        super().draw()
        drawlist = self.getDrawList()
        top_left, bottom_right = self.getTopLeft(), self.getBottomRight()
        offset = px(3)
        drawlist.AddRectFilled(ImVec2(top_left.x + offset, top_left.y + offset),
                               ImVec2(bottom_right.x + offset, bottom_right.y + offset), 0x22000000, px(5))
        self.image.draw()
        fill(self.strip, 0xFF111111)
        if self.spinner.isVisible():
            self.spinner.draw()
        text_vcentred(drawlist, left_inset(self.strip), self.strip, self.asset.name, WHITE)
        if selected or self.isHovered():
            drawlist.AddRectFilled(top_left, bottom_right, 0x22FFFFFF, px(5))
        if selected:
            drawlist.AddRect(top_left, bottom_right, 0xFFFF9E4A, px(3), 0, px(2))
        else:
            drawlist.AddRect(top_left, bottom_right, BLACK, px(1), 0, 1)
        return self.isClicked()


class Gallery(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setName("assetGallery")
        pinned(self)
        self.scroll = ScrollArea(self)
        container = self.scroll.container()
        container.setFlexDirection(FlexDirection.Row)
        container.setFlexWrap(layout.Wrap.Wrap)
        container.setGap(px(5))
        container.setPadding(px(5))
        self.scale = START_SCALE
        self.selected = None
        self.thumbnails = [Thumbnail(container, asset, self.scale) for asset in assets.ls()]

    def advance_loaders(self):
        """One step of each of the first five loaders still running."""
        running = 0
        for thumbnail in self.thumbnails:
            if thumbnail.loader is None:
                continue
            running += 1
            if running > LOADERS_PER_FRAME:
                continue
            try:
                next(thumbnail.loader)
                continue
            except StopIteration:
                pass
            except Exception:
                traceback.print_exc()
            thumbnail.loader = None
            running -= 1
            layout.request_update(thumbnail)

    def draw(self):
        fill(self, EDGE)
        self.scroll.draw_begin()
        self.advance_loaders()
        for thumbnail in self.thumbnails:
            if thumbnail.draw(selected=thumbnail is self.selected):
                self.selected = None if thumbnail is self.selected else thumbnail
                event_bus.dispatch(SELECTED, self.selected.asset if self.selected else False)
            if thumbnail.isDoubleClicked():
                event_bus.dispatch(OPENED, thumbnail.asset)
        self.scroll.draw_end()
        resized = event_bus.listen(RESIZED)
        if resized is not None:
            self.scale = min(max(resized, MIN_SCALE), MAX_SCALE)
            for thumbnail in self.thumbnails:
                thumbnail.resize(self.scale)
        io = imgui.GetIO()
        if io.KeyAlt and io.MouseDown[1] and imgui.IsMouseHoveringRect(self.getTopLeft(), self.getBottomRight()):
            event_bus.dispatch(RESIZED, self.scale + io.MouseDelta.x * DRAG_ZOOM)


class Field:
    """A key in grey, 100 wide, and its value."""

    def __init__(self, parent, key, value):
        self.row = layout.Node(parent)
        self.row.setFlexDirection(FlexDirection.Row)
        self.row.setHeight(px(20))
        self.key, self.value = key, value
        self.key_node = box(self.row, 100)
        self.value_node = box(self.row, grow=1)

    def draw(self, drawlist):
        text_vcentred(drawlist, self.key_node.getTopLeft().x, self.key_node, self.key, 0xFF888888)
        text_vcentred(drawlist, self.value_node.getTopLeft().x, self.value_node, self.value, WHITE)


class Metadata(tm.widgets.Widget):
    def __init__(self, parent):
        super().__init__(parent)
        self.setName("assetMetadata")
        self.setMinWidth(px(100))
        pinned(self)
        self.scroll = ScrollArea(self)
        container = self.scroll.container()
        container.setPadding(px(5))
        container.setPadding(px(20), edge=Edge.Bottom)
        self.poster = layout.Node(container)
        self.poster.setWidthPercent(100)
        self.poster.setAspectRatio(1.25)
        self.image = tm.widgets.ImageBase64(self.poster)
        self.placeholder = pinned(layout.Node(self.poster))
        self.name = "-"
        self.name_node = box(container)
        self.name_node.setHeight(px(30))
        self.fields = {key: Field(container, key, value)
                       for key, value in (("Entities", "21"), ("Size", "21"), ("Created", "2026-02-18 15:23"))}
        self.tags = box(container)

    def select(self, asset):
        if asset is False:
            self.placeholder.show()
            return
        if asset.status != assets.kLoaded:
            return
        self.image.replace(asset.thumbnail)
        self.image.setWidthPercent(100)
        self.placeholder.hide()
        self.name = asset.name
        self.fields["Entities"].value = str(asset.entitiesCount)
        self.fields["Size"].value = asset.size
        self.fields["Created"].value = time.strftime(CREATED, time.localtime(float(asset.timestamp)))

    def draw(self):
        edge_line(self, EDGE, px(2), "right")
        edge_line(self, BLACK, 1, "left")
        self.scroll.draw_begin()
        drawlist = self.getDrawList()
        fill(self.poster, AREA)
        self.image.draw()
        if self.placeholder.isVisible():
            fill(self.placeholder, 0xFF444444)
            text_centred(drawlist, self.placeholder, "Select an asset", WHITE)
        drawlist.AddRect(self.poster.getTopLeft(), self.poster.getBottomRight(), 0xFF666666)
        text_vcentred(drawlist, self.name_node.getTopLeft().x, self.name_node, self.name, WHITE)
        for field in self.fields.values():
            field.draw(drawlist)
        self.scroll.draw_end()
        selected = event_bus.listen(SELECTED)
        if selected is not None:
            self.select(selected)


class AssetLibrary(layout.Panel):
    Focusable = True
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setMinWidth(px(200))
        self.setMinHeight(px(150))
        self.setFlexGrow(1)
        self.setFlexShrink(1)
        self.top = layout.Node(self)
        self.bottom = layout.Node(self)
        self.bottom.setFlexDirection(FlexDirection.Row)
        self.bottom.setFlexGrow(1)
        self.left = layout.Node(self.bottom)
        self.middle = layout.Node(self.bottom)
        self.middle.setFlexGrow(1)
        self.middle.setFlexShrink(1)
        self.right = layout.Node(self.bottom)
        self.right.setWidth(px(250))
        self.header = Header(self.top)
        self.tree = Tree(self.left)
        self.gallery = Gallery(self.middle)
        self.metadata = Metadata(self.right)
        event_bus.dispatch(RESIZED, START_SCALE)

    def draw(self):
        self.header.draw()
        self.tree.draw()
        self.gallery.draw()
        self.metadata.draw()
        opened = event_bus.listen(OPENED)
        if opened:
            operator.execute("openScene", opened.path)
        edge_line(self, BLACK, 1, "top")
        super().draw()
