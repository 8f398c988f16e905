#pragma once

#include <memory>

#include "core/ecs/entity.h"
#include "widgets/toolkit/widget.h"

namespace UI {

/// One row of the scene outliner: indent, expand arrow, archetype icon,
/// name and visibility toggle, left to right with gaps of px(3). It reads
/// the entity's name, archetype, selection and scene-graph children and
/// returns what the user did; it changes nothing.
class TM_API OutlinerItem : public TmWidget {
public:
    struct ReturnValue {
        bool hovered = false;           ///< the pointer is over the row
        bool select = false;            ///< the name was clicked with the left button
        bool dragged = false;           ///< the middle button was clicked over the row
        bool toggleLevel = false;       ///< the expand arrow was clicked
        bool toggleVisibility = false;  ///< the visibility toggle was clicked
    };

    /// The row for an entity `level` steps deep in the hierarchy; its name
    /// is as high as the font: needs a Dear ImGui frame (std::logic_error).
    OutlinerItem(Yoga::Node* parent, int level);
    ~OutlinerItem() override;

    /// The row of `entity`; `isOpen` picks the arrow of an open level.
    ReturnValue draw(Tumbra::ecs::entity entity, bool isOpen);
    using TmWidget::draw;

    Yoga::Node& indent() { return *indent_; }
    Yoga::Node& expandToggle() { return *expand_; }
    Yoga::Node& icon() { return *icon_; }
    Yoga::Node& nameArea() { return *name_; }
    Yoga::Node& nameText() { return *nameText_; }
    Yoga::Node& visibilityToggle() { return *visibility_; }

private:
    std::unique_ptr<Yoga::Node> indent_;
    std::unique_ptr<Yoga::Node> expand_;
    std::unique_ptr<Yoga::Node> icon_;
    std::unique_ptr<Yoga::Node> name_;
    std::unique_ptr<Yoga::Node> nameText_;
    std::unique_ptr<Yoga::Node> visibility_;
};

}  // namespace UI
