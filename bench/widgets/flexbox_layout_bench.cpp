#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/widgets/fresh_layout.h"
#include "widgets/flexbox/flexbox.h"

// A panel-like tree of 10,001 nodes: a column of 100 rows, each of 9 growing
// columns holding 10 text-like leaves that wrap to the width they get.

namespace {

using namespace Tumbra::Flex;

constexpr int kRows = 100;
constexpr int kColumns = 9;
constexpr int kLeaves = 10;
constexpr float kCharWidth = 7.0f;
constexpr float kLineHeight = 14.0f;

/// Text of a length (in characters, kept as the node's context) in lines
/// no wider than the offered width.
Size measureText(Node& node, float width, MeasureMode widthMode, float, MeasureMode) {
    const float full = static_cast<float>(*static_cast<int*>(node.context())) * kCharWidth;
    if (widthMode == MeasureMode::kUndefined || width >= full) return {full, kLineHeight};
    const float lineWidth = std::max(width, kCharWidth);
    return {widthMode == MeasureMode::kExactly ? width : lineWidth,
            std::ceil(full / lineWidth) * kLineHeight};
}

struct Panel {
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<int> lengths;
    Node* root = nullptr;

    Panel() {
        lengths.reserve(kRows * kColumns * kLeaves);
        root = make();
        root->setPadding(Edge::kAll, Value::points(4));
        for (int r = 0; r < kRows; ++r) {
            Node* row = make(root);
            row->setFlexDirection(FlexDirection::kRow);
            row->setGap(Gutter::kColumn, Value::points(2));
            for (int c = 0; c < kColumns; ++c) {
                Node* column = make(row);
                column->setFlexGrow(1);
                column->setFlexBasis(Value::points(0));
                column->setPadding(Edge::kAll, Value::points(2));
                for (int l = 0; l < kLeaves; ++l) {
                    Node* leaf = make(column);
                    lengths.push_back(5 + (r * 7 + c * 3 + l * 11) % 23);
                    leaf->setContext(&lengths.back());
                    leaf->setMeasureFunc(measureText);
                }
            }
        }
    }

    Node* make(Node* parent = nullptr) {
        nodes.push_back(std::make_unique<Node>());
        if (parent) parent->appendChild(nodes.back().get());
        return nodes.back().get();
    }

    void layout() { calculateLayout(*root, 1200.0f, kUndefined, Direction::kLTR); }
};

void BM_FlexboxColdLayout(benchmark::State& state) {
    timeFirstLayouts<Panel>(state);
    state.counters["nodes"] = 1 + kRows * (1 + kColumns * (1 + kLeaves));
}
BENCHMARK(BM_FlexboxColdLayout)->Unit(benchmark::kMillisecond);

void BM_FlexboxOneLeafChanged(benchmark::State& state) {
    Panel panel;
    panel.layout();
    // A leaf half way down: the rows below it move when it changes height.
    Node* leaf = panel.nodes[panel.nodes.size() / 2].get();
    while (!leaf->hasMeasureFunc()) leaf = leaf->child(0);
    int& length = *static_cast<int*>(leaf->context());
    for (auto _ : state) {
        length = length == 40 ? 8 : 40;
        leaf->markDirty();
        panel.layout();
    }
}
BENCHMARK(BM_FlexboxOneLeafChanged)->Unit(benchmark::kMicrosecond);

void BM_FlexboxUnchanged(benchmark::State& state) {
    Panel panel;
    panel.layout();
    for (auto _ : state) panel.layout();
}
BENCHMARK(BM_FlexboxUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
