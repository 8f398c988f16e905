#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/math/types.h"
#include "widgets/toolkit/slider_scalar.h"

namespace UI {

/// Three scalar sliders for x, y and z, one below the other as children of
/// this node (which takes no style of its own).
class TM_API SliderScalar3 : public TmWidget {
public:
    using Vector3d = Tumbra::Math::Vector3d;

    struct ReturnValue {
        Vector3d value{0.0};
        Vector3d clickValue{0.0};
        bool edited = false;   ///< any of the three
        bool editing = false;  ///< any of the three
    };

    /// Children labelled label + " X", " Y" and " Z", each with the bounds'
    /// matching component.
    SliderScalar3(Yoga::Node* parent, const std::string& label, std::optional<Vector3d> minVal,
                  std::optional<Vector3d> maxVal, const std::string& fmt);
    ~SliderScalar3() override;

    /// The children drawn with the components, never animated.
    ReturnValue draw(Vector3d value, bool editable);
    using TmWidget::draw;

    /// Any child's, x first.
    bool isActivated() const override;
    bool isDeactivated() const override;

    SliderScalar& axis(int index) { return *axes_[std::size_t(index)]; }

private:
    std::array<std::unique_ptr<SliderScalar>, 3> axes_;
    Vector3d clickValue_{0.0};
};

}  // namespace UI
