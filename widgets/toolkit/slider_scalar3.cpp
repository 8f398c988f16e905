#include "widgets/toolkit/slider_scalar3.h"

#include "widgets/toolkit/util.h"

namespace UI {

namespace {

constexpr const char* kAxisNames[] = {" X", " Y", " Z"};

std::optional<double> component(const std::optional<Tumbra::Math::Vector3d>& bound, int axis) {
    if (!bound) return std::nullopt;
    return (*bound)[axis];
}

}  // namespace

SliderScalar3::SliderScalar3(Yoga::Node* parent, const std::string& label,
                             std::optional<Vector3d> minVal, std::optional<Vector3d> maxVal,
                             const std::string& fmt)
    : TmWidget(parent) {
    for (int axis = 0; axis < 3; ++axis)
        axes_[std::size_t(axis)] = std::make_unique<SliderScalar>(
            this, label + kAxisNames[axis], component(minVal, axis), component(maxVal, axis), fmt);
}

SliderScalar3::~SliderScalar3() = default;

SliderScalar3::ReturnValue SliderScalar3::draw(Vector3d value, bool editable) {
    if (editable && isActivated()) clickValue_ = value;
    ReturnValue result;
    result.clickValue = clickValue_;
    for (int axis = 0; axis < 3; ++axis) {
        const auto child = axes_[std::size_t(axis)]->draw(value[axis], editable, false);
        result.value[axis] = child.value;
        result.edited = result.edited || child.edited;
        result.editing = result.editing || child.editing;
    }
    return result;
}

bool SliderScalar3::isActivated() const {
    for (const auto& axis : axes_)
        if (axis->isActivated()) return true;
    return false;
}

bool SliderScalar3::isDeactivated() const {
    for (const auto& axis : axes_)
        if (axis->isDeactivated()) return true;
    return false;
}

}  // namespace UI
