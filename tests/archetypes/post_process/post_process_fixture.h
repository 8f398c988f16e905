#pragma once

#include "archetypes/marker_fixture.h"
#include "archetypes/solver/post_process/post_process.h"
#include "core/buffers/buffer_component.h"
#include "core/math/transform.h"

/// A solver with members, their rest poses recorded for its first frame.
class PostProcessFixture : public MarkerFixture {
protected:
    using Vector3d = Tumbra::Math::Vector3d;
    using Matrix4d = Tumbra::Math::Matrix4d;

    /// The entity's rest matrix for the solver.
    void rest(entity e, const Matrix4d& matrix) const {
        auto& buffer = get<Tumbra::TmAnimationBufferComponent>(solver);
        if (buffer.samples.empty()) buffer.samples.resize(1);
        buffer.samples[0].transforms[e].matrix = matrix;
        buffer.samples[0].state = TmSampleState::kActive;
    }

    /// A group member of the solver with the marker in it.
    entity group(const std::string& name, entity member) const {
        const entity g = make(TmArchetype::kGroup, name);
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(g, solver));
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(member, g));
        return g;
    }

    static Matrix4d at(const Vector3d& p) { return Tumbra::Math::translationMatrix(p); }
};
