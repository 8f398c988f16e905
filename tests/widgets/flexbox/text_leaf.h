#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/flexbox/node.h"

// A text-like leaf for tests: its context is a TextLeaf holding the text's
// unwrapped width; lines of kLineHeight wrap at the offered width. Every
// call is recorded.

namespace FlexTest {

struct MeasureCall {
    float width;
    Tumbra::Flex::MeasureMode widthMode;
    float height;
    Tumbra::Flex::MeasureMode heightMode;
};

struct TextLeaf {
    static constexpr float kLineHeight = 10.0f;
    float textWidth = 100.0f;
    std::vector<MeasureCall> calls;

    static Tumbra::Flex::Size measure(Tumbra::Flex::Node& node, float width,
                                      Tumbra::Flex::MeasureMode widthMode, float height,
                                      Tumbra::Flex::MeasureMode heightMode) {
        auto& self = *static_cast<TextLeaf*>(node.context());
        self.calls.push_back({width, widthMode, height, heightMode});
        if (widthMode == Tumbra::Flex::MeasureMode::kUndefined || width >= self.textWidth)
            return {self.textWidth, kLineHeight};
        const float lineWidth = std::max(width, 1.0f);
        return {lineWidth, std::ceil(self.textWidth / lineWidth) * kLineHeight};
    }

    void attach(Tumbra::Flex::Node& node) {
        node.setContext(this);
        node.setMeasureFunc(measure);
    }
};

}  // namespace FlexTest
