#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/layout_node/layout_callbacks.h"

// A measure callback for tests: a text of a given unwrapped width in lines
// of kLineHeight, wrapped at the offered width. Every call is recorded.

struct MeasureCall {
    float width;
    int widthMode;
    float height;
    int heightMode;
};

class WrappingText : public Yoga::MeasureCallback {
public:
    static constexpr double kLineHeight = 10.0;

    explicit WrappingText(double textWidth, std::vector<MeasureCall>* calls = nullptr)
        : textWidth_(textWidth), calls_(calls) {}

    Yoga::Size measure(float width, int widthMode, float height, int heightMode) override {
        if (calls_) calls_->push_back({width, widthMode, height, heightMode});
        if (widthMode == 0 || width >= textWidth_) return {textWidth_, kLineHeight};
        const double lineWidth = std::max<double>(width, 1.0);
        return {lineWidth, std::ceil(textWidth_ / lineWidth) * kLineHeight};
    }

private:
    double textWidth_;
    std::vector<MeasureCall>* calls_;
};
