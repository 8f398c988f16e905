"""The strip across the top: logo, menu bar, one tab per scene, the window's
caption area and, optionally, the window buttons."""

import imgui
import tumbrac as tm
from imgui import ImVec2
from tumbrac import widgets

from shared import px
from tumbra import disk, hotkeys, icons, layout, operator
from tumbra.widgets import dropdown, file, menu_item

PRODUCT = "Tumbra"
HEIGHT = 30
MENU_FLAGS = (imgui.ImGuiWindowFlags_NoDecoration | imgui.ImGuiWindowFlags_NoBackground
              | imgui.ImGuiWindowFlags_NoNav)
MENU_FILL, MENU_BORDER, MENU_SHADOW = 0xFF111111, 0xFF555555, 0x33000000


def menu_entries(menu):
    """The entries of a top-level menu that run an operator, in file order."""
    return [entry for entry in menu["items"] if entry.get("operator") is not None]


class Menu(widgets.Widget):
    """The items of one top-level menu, hanging below its drop-down."""

    def __init__(self, parent, index, entries):
        super().__init__(parent)
        self.setName("menu.%d" % index)
        self.items = {}
        self.shortcuts = {}
        for entry in entries:
            icon = getattr(icons, entry["icon"], None) if entry.get("icon") else None
            name = entry["operator"]
            self.shortcuts[name] = hotkeys.find(name)
            self.items[name] = menu_item.MenuItem(self, entry["label"], self.shortcuts[name], icon, name)
        total = sum(item.height for item in self.items.values())
        self.setPositionType(tm.layout.Position.Absolute)
        self.setPosition(-px(7), edge=tm.layout.Edge.Left)
        self.setPosition(-total, edge=tm.layout.Edge.Bottom)
        self.setPadding(px(1))
        self.setWidth(max((self.entry_width(entry) for entry in entries), default=0))

    @staticmethod
    def entry_width(entry):
        shortcuts = "".join(hotkeys.find(entry["operator"]))
        return imgui.CalcTextSize(entry["label"]).x + imgui.CalcTextSize(shortcuts).x + px(20) + px(60)


class Menubar(widgets.Widget):
    """One drop-down per top-level menu of "menu.json"; one menu open at a time."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setName("menubar")
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setPadding(px(50), edge=tm.layout.Edge.Right)
        self.open = None
        self.menus = []
        for index, menu in enumerate(disk.menu["items"]):
            button = dropdown.Dropdown(self, menu["label"])
            items = Menu(button, index, menu_entries(menu))
            items.hide()
            self.menus.append((button, items))

    def draw(self):
        for index, (button, items) in enumerate(self.menus):
            active = index == self.open
            if active:
                self.draw_popup(index, items)
            if button.draw(active):
                self.toggle(index)
            if index == self.open:
                items.show()
            else:
                items.hide()

    def toggle(self, index):
        if self.open is not None:
            self.open = None
            return
        self.open = index
        imgui.OpenPopup("menu%d" % index)

    def draw_popup(self, index, items):
        imgui.SetNextWindowPos(items.getTopLeft())
        imgui.SetNextWindowSize(items.getSize())
        if not imgui.BeginPopup("menu%d" % index, MENU_FLAGS):
            self.open = None
            return
        drawlist = imgui.GetWindowDrawList()
        top_left, bottom_right = items.getTopLeft(), items.getBottomRight()
        shadow = px(5)
        drawlist.AddRectFilled(ImVec2(top_left.x + shadow, top_left.y + shadow),
                               ImVec2(bottom_right.x + shadow, bottom_right.y + shadow), MENU_SHADOW, px(2))
        drawlist.AddRectFilled(top_left, bottom_right, MENU_FILL, px(2))
        drawlist.AddRect(top_left, bottom_right, MENU_BORDER, px(2))
        for name, item in items.items.items():
            if item.draw():
                operator.execute(name)
        if imgui.IsMouseClicked(0):
            imgui.CloseCurrentPopup()
            self.open = None
            items.hide()
        imgui.EndPopup()


class Files(layout.Panel):
    """One tab per scene; a click makes that scene current."""

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setFlexGrow(1)
        self.setAlignItems(tm.layout.Align.Center)
        self.setPadding(px(5))
        self.setGap(px(5))
        self.solvers = []
        self.tabs = []

    def update(self):
        self.removeAllChildren()
        self.solvers = tm.scene.ls(tm.kSolver, True)
        self.tabs = [file.File(self) for _solver in self.solvers]

    def draw(self):
        solvers = tm.scene.ls(tm.kSolver, True)
        if len(solvers) < len(self.tabs):
            self.request_update()
            return
        current = tm.scene.getCurrent()
        for solver, tab in zip(self.solvers, self.tabs):
            if tab.draw(tm.registry.name(solver), solver == current):
                operator.execute("setCurrentScene", scene=int(solver))


class WindowCaption(layout.Panel):
    """The area the host lets the window be moved by."""

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexGrow(1)

    def draw(self):
        state = tm.registry.ctx("UIState")
        state.windowCaptionHeight = self.getSize().y
        state.windowCaptionLeft = self.getTopLeft().x
        state.windowCaptionRight = self.getBottomRight().x


class WindowButton(layout.Panel):
    """A panel of its own, so that the host can tell which button is hovered."""

    def __init__(self, name, parent, icon):
        super().__init__(name, parent)
        self.button = widgets.CheckButton(self, icon)

    def draw(self):
        self.button.draw(False)


class WindowControl(layout.Panel):
    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.setPadding(px(5))
        self.setGap(px(5))
        maximised = tm.registry.ctx("UIState").isWindowMaximised
        self.buttons = [WindowButton("minimise", self, icons.Minimise),
                        WindowButton("maximise", self, icons.ArrowDown if maximised else icons.Maximise),
                        WindowButton("close", self, icons.Close)]


class Header(layout.Panel):
    Background = 0xFF111111

    def __init__(self, name, parent):
        super().__init__(name, parent)
        self.setHeight(px(HEIGHT))
        self.setFlexDirection(tm.layout.FlexDirection.Row)
        self.logo = widgets.CheckButton(self, icons.Tumbra, HEIGHT)
        self.menubar = Menubar(self)
        self.files = Files("files", self)
        self.caption = WindowCaption("window_caption", self)
        host = tm.host.getInterface()
        self.control = (WindowControl("window_control", self)
                        if host.getBooleanOption("showMinimiseMaximise", False) else None)

    def draw(self):
        self.menubar.draw()
        self.logo.draw(False)
        if self.logo.isHovered():
            imgui.SetTooltip(PRODUCT)
