#pragma once

#include <memory>

#include "core/ecs/entity.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// A strip of a solver's recorded frames: one line per sample coloured by
/// where the sample came from, and a marker at the buffer's current index.
class TM_API Buffer : public TmWidget {
public:
    /// Padding px(5); the strip, px(30) high, inside.
    explicit Buffer(Yoga::Node* parent);
    ~Buffer() override;

    /// The solver's animation (type 0), simulation (1) or output (any other)
    /// buffer, into the current window's draw list; nothing for an entity
    /// that is not alive.
    void draw(int type, Tumbra::ecs::entity solver);
    using TmWidget::draw;

    Yoga::Node& strip() { return *strip_; }

private:
    std::unique_ptr<Yoga::Node> strip_;
};

}  // namespace UI
