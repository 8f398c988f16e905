#pragma once

#include <memory>

#include "widgets/toolkit/widget.h"

namespace UI {

/// The colour roles of the timeline.
enum class TimelineColor {
    kText = 0,          ///< frame numbers
    kFill = 1,          ///< band from the left edge to the current frame
    kCurrentFrame = 2,  ///< current-frame line
    kHoveredFrame = 3,  ///< line under the pointer
    kBackground = 4,    ///< strip
    kVerticalLine = 5,  ///< ticks
};

/// The frames per numbered tick for that many visible frames: 5 below 100,
/// 10 below 200, 25 below 300, 50 below 500, 100 below 2000, 250 below
/// 5000, 500 below 10000, else 1000; unnumbered ticks every fifth of it.
TM_API int timelineMajorStep(float visibleFrames);

/// The frame ruler: frame numbers at a spacing that follows the zoom, the
/// frames outside the playback range darkened, lines at the current frame
/// and under the pointer. Pan (pixels from the left edge to frame 0) and
/// zoom (pixels per frame) are the caller's; only x of each is used. An
/// interactive item through the base draw. Host thread, inside a Dear ImGui
/// frame and window.
class TM_API Timeline : public TmWidget {
public:
    struct Internal;

    /// Minimum width px(50), height px(25), flex grow 1.
    explicit Timeline(Yoga::Node* parent);
    ~Timeline() override;

    /// Base draw, the hovered frame while hovered or active, then the ruler
    /// into the node's draw list.
    void draw() override;

    /// Unless within 0.01 of the pan on both axes.
    void setPan(ImVec2 pan);
    void setZoom(ImVec2 zoom);
    ImVec2 getPan() const;
    ImVec2 getZoom() const;

    void setCurrentFrame(int frame);
    /// First and last frame of playback.
    void setPlaybackRange(int first, int last);
    /// Kept for the caller; not drawn.
    void setSelectionRange(int first, int last);
    /// The frame under the pointer at the last draw that was hovered or
    /// active.
    int getHoveredFrame() const;

    /// Packed 0xAABBGGRR; a role outside TimelineColor throws
    /// std::out_of_range "unordered_map::at: key not found".
    unsigned int getColor(TimelineColor role) const;
    void setColor(TimelineColor role, unsigned int color);

private:
    std::unique_ptr<Internal> internal_;

    void paint() const;
    void paintTicks(ImDrawList* list, const ImRect& rect) const;
    void paintMarks(ImDrawList* list, const ImRect& rect) const;
    /// The x of a frame's left edge.
    float frameX(const ImRect& rect, int frame) const;
};

}  // namespace UI
