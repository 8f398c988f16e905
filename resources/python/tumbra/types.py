"""Enumerations and a record shared by panels and widgets."""

import dataclasses
import enum


class MessageType(enum.IntEnum):
    """The channels of the viewport's messages."""

    kHotkey = 0  # a hotkey was pressed
    kStatus = 1  # general messages of interface elements and operators
    kOperator = 2  # an operator was executed


class LayoutElementType(enum.IntEnum):
    kPanel = 0
    kWidget = 1


class ViewportArrangement(enum.IntEnum):
    kSingle = 0
    kVertical = 1
    kHorizontal = 2
    kTripleLeft = 3
    kTripleRight = 4
    kTripleTop = 5
    kTripleBottom = 6
    kQuadruple = 7


class InputType(enum.IntEnum):
    kAnimated = 2
    kSimulated = 3


kHotkey = MessageType.kHotkey
kStatus = MessageType.kStatus
kOperator = MessageType.kOperator
kPanel = LayoutElementType.kPanel
kWidget = LayoutElementType.kWidget
kAnimated = InputType.kAnimated
kSimulated = InputType.kSimulated


@dataclasses.dataclass
class EnumItem:
    """One item of an enumeration as the interface lists it."""

    name: str
    index: int
    icon: int
    label: str = ""
    tooltip: str = ""
