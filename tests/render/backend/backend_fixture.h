#pragma once

#include <gtest/gtest.h>

#include "core/context/registry.h"
#include "core/context/render_state.h"
#include "core/main/singletons.h"
#include "core/options/option_cache.h"
#include "render/backend/driver.h"
#include "render/backend/frame.h"
#include "render/backend/recording_driver.h"
#include "render/backend/render_item.h"

namespace BackendTest {

using DrawAPI = TmRenderStateComponent::DrawAPI;
using Tumbra::Renderer3D::RenderItem;

/// The singletons of start-up with the recording driver in place of the GPU;
/// each test runs in a process of its own.
class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Tumbra::Context::createSingletons();
        Tumbra::Renderer3D::Backend::setDriver(&driver);
    }

    void TearDown() override { Tumbra::Renderer3D::Backend::setDriver(nullptr); }

    /// Starts the back end on a DrawAPI and forgets the start's commands.
    void start(DrawAPI api) {
        state().api = api;
        ASSERT_EQ(Tumbra::Renderer3D::Backend::init(nullptr), TmStatus::kSuccess);
        driver.calls.clear();
    }

    static TmRenderStateComponent& state() { return TmGlobals->get<TmRenderStateComponent>(); }
    static TmOptionCache& options() { return TmGlobals->get<TmOptionCache>(); }

    RecordingDriver driver;
};

/// An item of a mesh and layer.
inline RenderItem item(int mesh, TmRenderLayer layer = TmRenderLayer::kInside) {
    RenderItem i;
    i.meshIndex = mesh;
    i.layer = layer;
    return i;
}

}  // namespace BackendTest
