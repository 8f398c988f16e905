#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <array>

#include "core/export.h"
#include "widgets/layout_node/layout_node.h"

namespace UI {

/// A laid-out layout node as an interactive Dear ImGui item: each `draw`
/// places an invisible button over the node's rectangle (left, right and
/// middle buttons; other items may overlap it) and raises the callbacks
/// below in a fixed order. Subclasses draw more and call the base `draw`
/// first or in place of their own hit test; the script bindings subclass it
/// with overrides written in Python. Host thread, inside a Dear ImGui frame
/// and window.
class TM_API TmWidget : public Yoga::Node {
public:
    explicit TmWidget(Yoga::Node* parent);
    ~TmWidget() override;

    /// The per-frame hit test, in this order: nothing but a cleared
    /// interaction state when the rectangle is empty; the button; onResized,
    /// onMoved, onGeometryChanged against the last draw; onEntered or
    /// onExited on a change of the rectangle hover test; then onHovered,
    /// onActivated, onDeactivated, onClicked(0, 1, 2), onDoubleClicked(0,
    /// 1, 2), each while its state holds this frame.
    virtual void draw();

    ///@name Callbacks; the base ones do nothing
    /// button: 0 left, 1 right, 2 middle.
    virtual void onClicked(int button);
    /// Only while hovered.
    virtual void onDoubleClicked(int button);
    virtual void onEntered();
    virtual void onExited();
    /// Every frame while hovered.
    virtual void onHovered();
    virtual void onActivated();
    virtual void onDeactivated();
    virtual void onResized(ImVec2 size);
    virtual void onMoved(ImVec2 topLeft);
    virtual void onGeometryChanged(ImRect rect);
    ///@}

    /// The item became active (pressed) at the last draw.
    virtual bool isActivated() const;
    /// The item stopped being active at the last draw.
    virtual bool isDeactivated() const;
    /// markEdited was called since the last draw.
    virtual bool isDeactivatedAfterEdit() const;

    /// Clears the interaction state: flags, position, size, clicks.
    void reset();
    /// Clear the interaction state, then show (display flex) or hide
    /// (display none) the node.
    void show();
    void hide();
    /// Marks the item of the node's unique name as edited for Dear ImGui and
    /// sets the deactivated-after-edit flag until the next base draw.
    void markEdited();

    bool isRectHovered() const { return rectHovered_; }
    bool isHovered() const { return hovered_; }
    bool isActive() const { return active_; }
    /// button: 0 left, 1 right, 2 middle; others are clamped to that range.
    bool isClicked(int button) const;
    bool isDoubleClicked(int button) const;
    /// While active: whether the button is dragged past the threshold
    /// (pixels; negative for Dear ImGui's own).
    bool isDragging(int button, float threshold) const;

private:
    bool rectHovered_ = false;
    bool hovered_ = false;
    bool active_ = false;
    bool activated_ = false;
    bool deactivated_ = false;
    bool deactivatedAfterEdit_ = false;
    ImVec2 position_{0.0f, 0.0f};
    ImVec2 size_{0.0f, 0.0f};
    std::array<bool, 3> clicked_{};
    std::array<bool, 3> doubleClicked_{};

    /// onResized, onMoved and onGeometryChanged against the last draw.
    void raiseGeometry(ImVec2 topLeft, ImVec2 size);
    /// Reads the item's hover, click and activation state.
    void readItemState();
    void raiseInteraction();
};

}  // namespace UI
