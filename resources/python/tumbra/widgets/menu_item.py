"""A row of a menu: icon, label, shortcut tags and a submenu arrow."""

import imgui
import tumbrac as tm
from imgui import ImVec2

from shared import px
from tumbra.widgets.placement import row
from tumbra.util import rgbi
from tumbra.widgets import AddImageLarge
from tumbra.widgets.tag import TagGroup
from tumbra.widgets.text_drawing import left_inset, shown, text_vcentred

ARROW = rgbi(150, 150, 150)


class MenuItem(tm.widgets.Widget):
    def __init__(self, parent, label, shortcut_list=None, icon=None, op=None):
        super().__init__(parent)
        self.height = px(26)
        row(self)
        self.setAlignItems(tm.layout.Align.Center)
        self.setPadding(px(8))
        self.setHeight(self.height)
        self.setFlexGrow(1)
        self.op = op
        self._label = shown(label)
        self._icon = icon
        self._icon_node = tm.layout.Node(self)
        self._icon_node.setWidth(px(20))
        self._label_node = tm.layout.Node(self)
        self._label_node.setFlexGrow(1)
        self._shortcuts = TagGroup(self, shortcut_list) if shortcut_list else None

    def draw(self, selected=False, enabled=True, submenu=False):
        """True on a left click; closes the current popup unless the item opens a submenu."""
        area = tm.widgets.MouseArea(self)
        hovered = area.isHovered()
        clicked = hovered and area.isClicked(0)
        # Menus are drawn above everything, the tags included.
        drawlist = imgui.GetForegroundDrawList()
        self.setDrawList(drawlist)
        if hovered:
            drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(),
                                   imgui.GetColorU32(imgui.ImGuiCol_ButtonHovered))
        if self._icon is not None:
            self._draw_icon(drawlist)
        if submenu:
            self._draw_arrow(drawlist)
        text_vcentred(drawlist, left_inset(self._label_node), self._label_node, self._label,
                      0xFFFFFFFF)
        if self._shortcuts:
            self._shortcuts.draw()
        self.setDrawList(None)
        if clicked and not submenu:
            imgui.CloseCurrentPopup()
        return clicked

    def _draw_icon(self, drawlist):
        side = px(16)
        top_left = self._icon_node.getTopLeft()
        top = top_left.y + (self._icon_node.getSize().y - side) / 2
        AddImageLarge(drawlist, self._icon, ImVec2(top_left.x, top),
                      ImVec2(top_left.x + side, top + side))

    def _draw_arrow(self, drawlist):
        right = self.getBottomRight().x - self.getPadding(tm.layout.Edge.Right)
        middle = self.getTopLeft().y + self.getSize().y / 2
        drawlist.AddTriangleFilled(ImVec2(right - px(6), middle - px(4)),
                                   ImVec2(right - px(6), middle + px(4)), ImVec2(right, middle),
                                   ARROW)
