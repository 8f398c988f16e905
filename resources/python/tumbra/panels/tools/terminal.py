"""A Python console: the console buffer over a field whose text runs as a script."""

import imgui
import tumbrac as tm

from shared import px
from tumbra import layout, operator
from tumbra.widgets.text_drawing import font

# Heights of the input's large (multi-line) and small (one-line) forms, unscaled.
LARGE, SMALL = 100, 25
# Enter in the one-line form, Ctrl+Enter in the multi-line one.
EXECUTE = imgui.ImGuiInputTextFlags_EnterReturnsTrue
CHILD = imgui.ImGuiWindowFlags_None


class Output(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setPadding(px(5))
        self.setFlexGrow(1)

    def draw(self):
        container = self.container()
        top_left, size = container.getTopLeft(), container.getSize()
        if size.x <= 0 or size.y <= 0:
            return
        text = tm.ui.getBuffer()
        with font("SourceCodePro"):
            imgui.SetCursorScreenPos(top_left)
            imgui.PushStyleVar(imgui.ImGuiStyleVar_FramePadding, imgui.ImVec2(0, 0))
            imgui.PushStyleColor(imgui.ImGuiCol_ChildBg, 0)
            imgui.PushStyleColor(imgui.ImGuiCol_FrameBg, 0)
            imgui.BeginChild("LogChild", size, True, CHILD)
            at_bottom = imgui.GetScrollY() >= imgui.GetScrollMaxY()
            lines = text.count("\n") + 1
            height = max(size.y, lines * imgui.GetTextLineHeight())
            imgui.InputTextMultiline("##log", text, imgui.ImVec2(-1, height), imgui.ImGuiInputTextFlags_ReadOnly)
            if at_bottom:
                imgui.SetScrollHereY(1.0)
            imgui.EndChild()
            imgui.PopStyleColor(2)
            imgui.PopStyleVar()
        super().draw()


class Input(layout.Panel):
    Background = 0xDD111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(layout.FlexDirection.Row)
        self.large = True
        self.setHeight(px(LARGE))
        self.numbers = layout.Node(self)
        self.numbers.setWidth(px(25))
        self.numbers.setPadding(px(1))
        self.numbers.setHeightPercent(100)
        self.field = layout.Node(self)
        self.field.setPadding(px(5))
        self.field.setFlexGrow(1)
        self.text = ""

    def set_large(self, large):
        self.large = large
        self.setHeight(px(LARGE if large else SMALL))

    def draw(self):
        drawlist = self.getDrawList()
        drawlist.AddRectFilled(self.numbers.getTopLeft(), self.numbers.getBottomRight(), 0xAA000000)
        x, y = self.numbers.getTopLeft().x + px(1), self.field.getTopLeft().y + px(5)
        for index in range(self.text.count("\n") + 1):
            drawlist.AddText(imgui.ImVec2(x, y + index * imgui.GetTextLineHeight()), 0xFFAAAAAA, " %d" % index)
        top_left = self.field.getTopLeft()
        inner = imgui.ImVec2(top_left.x + px(5), top_left.y + px(5))
        size = self.field.getSize()
        imgui.SetCursorScreenPos(inner)
        if self.large:
            entered, self.text = imgui.InputTextMultiline(
                "##terminal.input", self.text, imgui.ImVec2(size.x - px(10), size.y - px(10)), EXECUTE)
        else:
            imgui.SetNextItemWidth(size.x - px(10))
            entered, self.text = imgui.InputText("##terminal.input", self.text, EXECUTE)
        if entered:
            self.execute()
        super().draw()

    def execute(self):
        operator.execute("executeScript", text=self.text)
        self.text = ""


class Terminal(layout.Panel):
    Focusable = True
    Background = 0xFF222222

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)
        self.output = Output("terminal.output", self)
        self.input = Input("terminal.input", self)
