"""A one-line text input with a placeholder and a password echo."""

import enum

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import imgui_ext

from shared import px


class EchoMode(enum.IntEnum):
    kNormal = 0
    kPassword = 1


class LineEdit(tm.widgets.Widget):
    kNormal = EchoMode.kNormal
    kPassword = EchoMode.kPassword

    def __init__(self, parent, content=""):
        super().__init__(parent)
        self.setPadding(px(5))
        self.setFlexGrow(1)
        self._inner = tm.layout.Node(self)
        self._inner.setHeight(imgui.GetTextLineHeight())
        self._echo_mode = EchoMode.kNormal
        self._read_only = False
        self._text = content
        self._placeholder = ""

    def getFlags(self):
        # Hidden text cannot be edited.
        if self._echo_mode == EchoMode.kPassword:
            return imgui.ImGuiInputTextFlags_Password | imgui.ImGuiInputTextFlags_ReadOnly
        return imgui.ImGuiInputTextFlags_ReadOnly if self._read_only else 0

    def setText(self, text):
        self._text = text

    def getText(self):
        return self._text

    def setReadOnly(self, state=True):
        self._read_only = state

    def setPlaceholderText(self, text):
        self._placeholder = text

    def getPlaceholderText(self):
        return self._placeholder

    def setEchoMode(self, mode):
        self._echo_mode = EchoMode(mode)

    def getEchoMode(self):
        return self._echo_mode

    def draw(self):
        """True when an edit that changed the text ended (Enter, or the focus left)."""
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.getTopLeft(), self.getBottomRight(), 0xFF222222)
        imgui.SetKeyboardFocusHere()
        imgui.SetCursorScreenPos(self._inner.getTopLeft())
        imgui.SetNextItemWidth(self._inner.getSize().x)
        imgui.PushStyleColor(imgui.ImGuiCol_FrameBg, 0)
        imgui.PushStyleVar(imgui.ImGuiStyleVar_FramePadding, ImVec2(0, 0))
        edited, text = imgui_ext.InputTextWithHint(drawlist, self.getUniqueName(), self._placeholder,
                                                   self._text, self.getFlags())
        imgui.PopStyleVar()
        imgui.PopStyleColor()
        if imgui.IsItemActive():
            drawlist.AddRect(self.getTopLeft(), self.getBottomRight(), 0xFFFF2222)
        if edited:
            self._text = text
        return imgui.IsItemDeactivatedAfterEdit()
