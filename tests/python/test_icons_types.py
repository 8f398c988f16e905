"""tumbra.icons (atlas cells packed into integers) and tumbra.types (shared enumerations and a record)."""

import pytest
from tumbra import icons, types


@pytest.mark.parametrize("x, y, packed", [(0, 0, 0), (1, 29, 0x1001D), (25, 24, 0x190018), (6, 0, 0x60000),
                                          (3, 0x1FFFF, 0x3FFFF)])
def test_pack_and_unpack(x, y, packed):
    assert icons.pack(x, y) == packed
    assert icons.unpack(packed) == (x, y & 0xFFFF)


# (name, its cell)
CELLS = [
    ("Empty", (6, 0)), ("Question", (1, 29)), ("Tumbra", (25, 24)), ("Folder", (4, 25)), ("Point", (19, 5)),
    ("Translate", (21, 7)), ("Translate3", (20, 7)), ("Drop", (8, 13)), ("Bend", (16, 19)), ("Tense", (7, 11)),
    ("ArrowBackward", (15, 2)), ("Bezier", (7, 9)), ("MouseRightClick", (4, 21)), ("CameraFilled", (23, 0)),
]


@pytest.mark.parametrize("name, cell", CELLS, ids=[c[0] for c in CELLS])
def test_icon_cells(name, cell):
    assert icons.unpack(getattr(icons, name)) == cell


def test_the_table_and_its_shared_cells():
    names = [name for name, value in vars(icons).items() if name[0].isupper() and isinstance(value, int)]
    assert len(names) == 162
    assert icons.Joint == icons.Bone1
    assert icons.Forward == icons.ArrowForward == icons.Right
    assert icons.Contact == icons.Contacts and icons.Track == icons.Offset
    assert icons.Left == icons.ArrowBackward


def test_enumerations_and_their_exports():
    assert [(m.name, int(m)) for m in types.MessageType] == [("kHotkey", 0), ("kStatus", 1), ("kOperator", 2)]
    assert [int(m) for m in types.LayoutElementType] == [0, 1]
    assert [m.name for m in types.ViewportArrangement] == [
        "kSingle", "kVertical", "kHorizontal", "kTripleLeft", "kTripleRight", "kTripleTop", "kTripleBottom",
        "kQuadruple"]
    assert list(types.ViewportArrangement)[-1] == 7
    assert (types.InputType.kAnimated, types.InputType.kSimulated) == (2, 3)
    exported = (types.kHotkey, types.kStatus, types.kOperator, types.kPanel, types.kWidget, types.kAnimated,
                types.kSimulated)
    assert exported == (types.MessageType.kHotkey, types.MessageType.kStatus, types.MessageType.kOperator,
                        types.LayoutElementType.kPanel, types.LayoutElementType.kWidget, types.InputType.kAnimated,
                        types.InputType.kSimulated)


def test_an_enumeration_item():
    item = types.EnumItem("box", 0, icons.Cube)
    assert (item.name, item.index, item.icon, item.label, item.tooltip) == ("box", 0, icons.Cube, "", "")
    assert types.EnumItem("box", 0, 0, label="Box", tooltip="A box").label == "Box"
