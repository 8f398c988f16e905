#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/marker_drawables.h"
#include "core/components/mesh_index_components.h"
#include "core/context/registry.h"
#include "core/math/transform.h"
#include "render/backend/immediate/immediate.h"
#include "render/backend/render_lists.h"
#include "scene/states/states_fixture.h"

namespace DrawableQueue {

using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::translationMatrix;
using Tumbra::Math::Vector3d;
using Tumbra::Renderer3D::ImmediateCommand;
using Type = Tumbra::Renderer3D::RenderItem::PrimitiveType;

inline std::string str(const TmColor& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

inline std::string str(const Vector3d& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

inline bool near(const TmColor& a, const TmColor& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
           std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
}

inline bool near(const Vector3d& a, const Vector3d& b, double tolerance = 1e-6) {
    return Tumbra::Math::length(a - b) < tolerance;
}

/// The queued commands.
inline const std::vector<ImmediateCommand>& queue() {
    return Tumbra::Renderer3D::Immediate::queue();
}

/// The centre of a queued primitive (its model matrix's origin).
inline Vector3d centre(const ImmediateCommand& command) {
    return Vector3d(command.item.modelMatrix[3]);
}

/// The radius of a queued sphere (its model matrix's X scale).
inline double radius(const ImmediateCommand& command) {
    return Tumbra::Math::length(Vector3d(command.item.modelMatrix[0]));
}

/// Point `i` of a queued line.
inline Vector3d point(const ImmediateCommand& command, std::size_t i) {
    const auto& p = command.data.vertices.at(i).position;
    return Vector3d(p[0], p[1], p[2]);
}

/// The solver and its marker "hip", with an empty immediate queue and empty
/// frame lists before and after each test.
class Fixture : public StatesFixture {
protected:
    void SetUp() override {
        StatesFixture::SetUp();
        Tumbra::Renderer3D::Immediate::clear();
        Tumbra::Renderer3D::Backend::clearRenderLists();
    }
    void TearDown() override {
        Tumbra::Renderer3D::Immediate::clear();
        Tumbra::Renderer3D::Backend::clearRenderLists();
        StatesFixture::TearDown();
    }

    /// Gives the body a solid mesh index and this frame's drawing flags.
    static void drawn(Tumbra::ecs::entity body, std::int32_t mesh, bool visible = true,
                      bool selected = false) {
        TmRegistry.emplace_or_replace<Tumbra::SolidMeshIndexComponent>(body, mesh, -1, -1);
        auto& flags = TmRegistry.emplace_or_replace<Tumbra::TmRenderDrawableComponent>(body);
        flags.visible = visible;
        flags.selected = selected;
    }
};

}  // namespace DrawableQueue
