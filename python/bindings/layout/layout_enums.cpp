#include "python/bindings/layout/layout_enums.h"

#include "python/bindings/layout/layout_casters.h"

namespace Tumbra::Bindings::layout {

namespace py = pybind11;

namespace {

// Members stay on their classes: Align.Center and Justify.Center differ.
constexpr EnumOptions kScoped{.exported = false};

void definePlacement(py::module_& m) {
    using P = YGPositionType;
    defineEnum<P>(m, "Position",
                  {{"Static", P::kStatic}, {"Relative", P::kRelative}, {"Absolute", P::kAbsolute}},
                  kScoped);
    using D = YGDirection;
    defineEnum<D>(m, "Direction", {{"Inherit", D::kInherit}, {"LTR", D::kLTR}, {"RTL", D::kRTL}},
                  kScoped);
    using G = YGGutter;
    defineEnum<G>(m, "Gutter", {{"Column", G::kColumn}, {"Row", G::kRow}, {"All", G::kAll}},
                  kScoped);
    using F = YGFlexDirection;
    defineEnum<F>(m, "FlexDirection",
                  {{"Column", F::kColumn},
                   {"ColumnReverse", F::kColumnReverse},
                   {"Row", F::kRow},
                   {"RowReverse", F::kRowReverse}},
                  kScoped);
}

void defineAlignment(py::module_& m) {
    using J = YGJustify;
    defineEnum<J>(m, "Justify",
                  {{"FlexStart", J::kFlexStart},
                   {"Center", J::kCenter},
                   {"FlexEnd", J::kFlexEnd},
                   {"SpaceBetween", J::kSpaceBetween},
                   {"SpaceAround", J::kSpaceAround},
                   {"SpaceEvenly", J::kSpaceEvenly}},
                  kScoped);
    using A = YGAlign;
    defineEnum<A>(m, "Align",
                  {{"Auto", A::kAuto},
                   {"FlexStart", A::kFlexStart},
                   {"Center", A::kCenter},
                   {"FlexEnd", A::kFlexEnd},
                   {"Stretch", A::kStretch},
                   {"Baseline", A::kBaseline},
                   {"SpaceBetween", A::kSpaceBetween},
                   {"SpaceAround", A::kSpaceAround},
                   {"SpaceEvenly", A::kSpaceEvenly}},
                  kScoped);
}

void defineBoxes(py::module_& m) {
    using D = YGDisplay;
    defineEnum<D>(m, "Display", {{"Flex", D::kFlex}, {"Off", D::kNone}}, kScoped);
    using E = YGEdge;
    defineEnum<E>(m, "Edge",
                  {{"Left", E::kLeft},
                   {"Top", E::kTop},
                   {"Right", E::kRight},
                   {"Bottom", E::kBottom},
                   {"Start", E::kStart},
                   {"End", E::kEnd},
                   {"Horizontal", E::kHorizontal},
                   {"Vertical", E::kVertical},
                   {"All", E::kAll}},
                  kScoped);
    using W = YGWrap;
    defineEnum<W>(m, "Wrap",
                  {{"NoWrap", W::kNoWrap}, {"Wrap", W::kWrap}, {"WrapReverse", W::kWrapReverse}},
                  kScoped);
}

}  // namespace

void defineEnums(py::module_& m) {
    definePlacement(m);
    defineAlignment(m);
    defineBoxes(m);
}

}  // namespace Tumbra::Bindings::layout
