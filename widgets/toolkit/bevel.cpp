#include "widgets/toolkit/bevel.h"

namespace UI::Bevel {

namespace {

constexpr ImU32 kClear = 0x00ffffff;
constexpr ImU32 kGloss = 0x22ffffff;

}  // namespace

void innerLines(ImDrawList* list, const ImRect& rect, ImU32 top, ImU32 left, ImU32 bottom) {
    const ImVec2 topLeft = rect.Min + ImVec2(1, 1);
    const ImVec2 topRight(rect.Max.x - 1, rect.Min.y + 1);
    const ImVec2 bottomLeft(rect.Min.x + 1, rect.Max.y - 1);
    const ImVec2 bottomRight = rect.Max - ImVec2(1, 1);
    list->AddLine(topLeft, topRight, top, 1.0f);
    list->AddLine(topLeft, bottomLeft, left, 1.0f);
    list->AddLine(bottomLeft, bottomRight, bottom, 1.0f);
}

void bottomGloss(ImDrawList* list, const ImRect& rect) {
    list->AddRectFilledMultiColor({rect.Min.x + 1 + rect.GetWidth() / 2, rect.Max.y + 1},
                                  rect.Max + ImVec2(1, 2), kClear, kGloss, kGloss, kClear);
}

void rightGloss(ImDrawList* list, const ImRect& rect) {
    list->AddRectFilledMultiColor({rect.Max.x + 1, rect.Min.y + 1 + rect.GetHeight() / 2},
                                  rect.Max + ImVec2(2, 2), kClear, kClear, kGloss, kGloss);
}

}  // namespace UI::Bevel
