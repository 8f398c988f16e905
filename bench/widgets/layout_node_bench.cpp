#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/widgets/fresh_layout.h"
#include "widgets/layout_node/layout_node.h"

// A widget tree of 1,000 layout nodes as the outliner builds it: a panel of
// 9 sections, each a header text and 12 rows of indent, toggle, icon, name
// (a growing container around a padded text of the name's size), colour
// swatch and two toggles, 5 apart and centred.

namespace {

using Yoga::Node;

constexpr int kSections = 9;
constexpr int kRows = 12;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Panel {
    std::vector<std::unique_ptr<Node>> nodes;
    Node* root = nullptr;
    std::vector<Node*> names;

    Panel() {
        root = make(nullptr);
        root->setPadding(4, YGEdge::kAll);
        for (int s = 0; s < kSections; ++s) {
            Node* section = make(root);
            section->setPadding(2, YGEdge::kAll);
            text(make(section), 60 + 7 * s);
            for (int r = 0; r < kRows; ++r) row(section, s * kRows + r);
        }
    }

    Node* make(Node* parent) {
        nodes.push_back(std::make_unique<Node>(parent));
        return nodes.back().get();
    }

    /// A text widget: an inner node as large as the text, padded.
    Node* text(Node* outer, float width) {
        outer->setJustifyContent(YGJustify::kCenter);
        Node* inner = make(outer);
        inner->setPadding(5, YGEdge::kAll);
        inner->setMinWidth(width);
        inner->setMinHeight(14);
        return inner;
    }

    Node* icon(Node* parent, float size) {
        Node* node = make(parent);
        node->setWidth(size);
        node->setHeight(size);
        return node;
    }

    void row(Node* section, int index) {
        Node* row = make(section);
        row->setFlexDirection(YGFlexDirection::kRow);
        row->setGap(5, YGGutter::kAll);
        row->setAlignItems(YGAlign::kCenter);
        row->setMinHeight(20);
        icon(row, static_cast<float>(8 * (index % 4)));
        icon(row, 16);
        icon(row, 16);
        Node* name = make(row);
        name->setFlexGrow(1);
        names.push_back(text(name, static_cast<float>(40 + (index * 13) % 50)));
        make(row)->setAspectRatio(1);
        icon(row, 16);
        icon(row, 16);
    }

    void layout() { root->calculateLayout(400, kNaN, YGDirection::kLTR); }
};

void BM_LayoutNodeFromScratch(benchmark::State& state) {
    timeFirstLayouts<Panel>(state);
    state.counters["nodes"] = static_cast<double>(Panel().nodes.size());
}
BENCHMARK(BM_LayoutNodeFromScratch)->Unit(benchmark::kMicrosecond);

/// A laid-out panel whose name half way down is renamed on every change:
/// its text changes width, and the rows below it stay where they were.
struct RenamedPanel {
    Panel panel;
    Node* name = panel.names[panel.names.size() / 2];

    RenamedPanel() { panel.layout(); }
    void renameAndLayout() {
        name->setMinWidth(name->getMinWidth() == 120 ? 45 : 120);
        panel.layout();
    }
};

void BM_LayoutNodeOneLeafChanged(benchmark::State& state) {
    RenamedPanel renamed;
    for (auto _ : state) renamed.renameAndLayout();
}
BENCHMARK(BM_LayoutNodeOneLeafChanged)->Unit(benchmark::kMicrosecond);

/// The same, then every widget reads its rectangle, as drawing does.
void BM_LayoutNodeOneLeafChangedThenRects(benchmark::State& state) {
    RenamedPanel renamed;
    for (auto _ : state) {
        renamed.renameAndLayout();
        for (const auto& node : renamed.panel.nodes) benchmark::DoNotOptimize(node->getRect());
    }
}
BENCHMARK(BM_LayoutNodeOneLeafChangedThenRects)->Unit(benchmark::kMicrosecond);

}  // namespace
