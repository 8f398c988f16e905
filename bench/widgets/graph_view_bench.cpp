#include <benchmark/benchmark.h>

#include <imgui.h>

#include <vector>

#include "core/api/lifecycle.h"
#include "core/context/registry.h"
#include "core/host/host_interface.h"
#include "host/character.h"
#include "scene/graph/dependency_graph.h"
#include "widgets/graph_view/graph_2d.h"
#include "widgets/layout_node/layout_node.h"

// The dependency-graph view of 1, 10 and 50 sample characters: one frame that
// lays the graph out and draws it, and one that only draws it. Dear ImGui
// frames without a renderer: the draw lists are built, not rasterised.

namespace {

/// Starts the library once, then keeps `count` characters in the scene.
void characters(int count) {
    static Tumbra::Host::Interface host;
    static std::vector<Sample::Character> made = [] {
        (void)TmInit(&host, TmContextState::kIdle);  // kSuccess once
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {1280, 720};
        io.Fonts->Build();
        return std::vector<Sample::Character>{};
    }();
    while (int(made.size()) < count) made.push_back(Sample::buildCharacter());
    TmGlobals->get<TmDependencyGraph>().pollEvents();
}

/// One interface frame drawing the view into a full-display node.
void frame(Yoga::Node& root, bool relayout) {
    ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Graph", nullptr, ImGuiWindowFlags_NoDecoration);
    root.calculateLayout(1280, 720, YGDirection::kLTR);
    Tumbra::Renderer2D::renderDependencyGraph(&root);
    if (relayout)
        TmGlobals->get<Tumbra::Renderer2D::Graph2DViews>().dependency->canvas().setDirty();
    ImGui::End();
    ImGui::EndFrame();
}

void run(benchmark::State& state, bool relayout) {
    characters(int(state.range(0)));
    Yoga::Node root(nullptr);
    root.setWidth(1280);
    root.setHeight(720);
    // The first call makes the view; the next lays out the scene as it is now.
    if (!TmGlobals->find<Tumbra::Renderer2D::Graph2DViews>()) frame(root, false);
    frame(root, true);
    for (auto _ : state) frame(root, relayout);
    const auto& view = TmGlobals->get<Tumbra::Renderer2D::Graph2DViews>().dependency->canvas();
    state.counters["nodes"] = double(view.state.layout->nodes().size());
    state.counters["paths"] = double(view.state.layout->paths().size());
}

// Arguments: characters, and 1 to lay out in every frame or 0 to draw only;
// in ascending numbers of characters, as the scene only grows.
void BM_DependencyGraphView(benchmark::State& state) {
    run(state, state.range(1) != 0);
}
BENCHMARK(BM_DependencyGraphView)
    ->ArgNames({"characters", "layout"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({10, 1})
    ->Args({10, 0})
    ->Args({50, 1})
    ->Args({50, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
