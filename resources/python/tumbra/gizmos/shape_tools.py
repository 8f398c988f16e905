"""The shape gizmo's sidebar: the selected marker's shape and contact
properties, each edit written through the "setAttr" operator, and the
symmetry settings."""

import tumbrac as tm

from shared import px
from tumbra import icons, layout, operator, util
from tumbra.gizmos.symmetry_tools import SymmetryTools

Geometry = tm.GeometryType
Kind = tm.PropertyType

# (property, label, minimum, maximum)
CONTACT = [
    ("densityCustom", "Density", 0.0, 5.0),
    ("friction", "Friction", 0.0, 1.0),
    ("contactStiffness", "Stiffness", 0.0, 10.0),
    ("contactDampingRatio", "Damping", 0.0, 10.0),
]
SHAPES = [
    (Geometry.kBox, icons.Cube),
    (Geometry.kSphere, icons.Sphere),
    (Geometry.kCapsule, icons.Capsule),
    (Geometry.kMesh, icons.Mesh),
    (Geometry.kTaperedCapsule, icons.TaperedCapsule),
]
ROUND = (Geometry.kSphere, Geometry.kCapsule, Geometry.kTaperedCapsule)
OVERLAP_GROUPS = [0, 2, 3, 4, 5]
OVERLAP_NAMES = ["With Self", "Group 1", "Group 2", "Group 3", "Group 4"]


def set_attr(name, value, kind):
    # The options by position: `name` would be taken for the operator's name.
    operator.execute("setAttr", name, value, kind)


class ShapeTools(tm.widgets.Widget):
    """Shape, contact and symmetry editors of the selected marker."""

    def __init__(self, parent):
        super().__init__(parent)
        self.setGap(px(2))
        self.entity = None
        self.contact = [(key, tm.widgets.SliderScalar(self, label, low, high)) for key, label, low, high in CONTACT]
        self.shape_row = tm.layout.Node(self)
        self.shape_row.setFlexDirection(tm.layout.FlexDirection.Row)
        self.shape_row.setAlignItems(tm.layout.Align.Center)
        self.shape_label = tm.widgets.Text(self.shape_row, "Shape")
        self.shape_label.setFlexGrow(1)
        self.shapes = [(shape, tm.widgets.CheckButton(self.shape_row, icon, px(20))) for shape, icon in SHAPES]
        # (property, slider, kind, the shapes that show it)
        self.sizes = [
            ("shapeRadius", tm.widgets.SliderScalar(self, "Radius", 0.01, 10.0), Kind.kLinear, ROUND),
            ("shapeRadiusEnd", tm.widgets.SliderScalar(self, "End Radius", 0.01, 10.0), Kind.kLinear,
             (Geometry.kTaperedCapsule,)),
            ("shapeExtents", tm.widgets.SliderScalar3(self, "Extents", tm.types.Vector(0.01, 0.01, 0.01)),
             Kind.kLinear3, (Geometry.kBox,)),
        ]
        self.collide = tm.widgets.SliderBoolean(self, "Collide")
        self.overlap = tm.widgets.SliderEnum(self, "Overlap", OVERLAP_GROUPS, OVERLAP_NAMES)
        self.symmetry = SymmetryTools(self)

    def update(self, lead=None):
        """Follows a new lead: its schema's help texts are looked up anew."""
        self.entity = util.CachedEntity(lead) if lead else None

    def tooltip(self, widget, key):
        if widget.isHovered() and self.entity is not None:
            layout.set_tooltip(self.entity.tooltip(key))

    def draw(self, lead):
        super().draw()
        if self.entity is None or self.entity.entity != lead:
            self.update(lead)
        for key, slider in self.contact:
            result = slider.draw(lead[key])
            if result.edited:
                set_attr(key, result.value, Kind.kScalar)
            self.tooltip(slider, key)
        self.draw_shapes(lead)
        self.draw_sizes(lead)
        if self.collide.draw(lead["collide"]):
            set_attr("collide", not lead["collide"], Kind.kBoolean)
        overlap = self.overlap.draw(lead["collisionGroup"])
        if overlap.edited:
            set_attr("collisionGroup", overlap.value, Kind.kInteger)
        self.symmetry.draw()

    def draw_shapes(self, lead):
        self.shape_label.draw()
        current = lead["shapeType"]
        for shape, button in self.shapes:
            if button.draw(current == shape):
                set_attr("shapeType", int(shape), Kind.kEnum)

    def draw_sizes(self, lead):
        shape = lead["shapeType"]
        for key, slider, kind, shapes in self.sizes:
            if slider.isVisible():
                result = slider.draw(lead[key])
                if result.edited:
                    set_attr(key, result.value, kind)
                self.tooltip(slider, key)
        # After drawing, so that a changed shape shows its sliders from the next frame on
        # without a frame of sliders laid out at zero size.
        for _key, slider, _kind, shapes in self.sizes:
            if shape in shapes and not slider.isVisible():
                slider.show()
            elif shape not in shapes and slider.isVisible():
                slider.hide()
