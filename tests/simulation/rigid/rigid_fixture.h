#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/buffers/buffer_component.h"
#include "core/components/geometry_description_component.h"
#include "core/components/mesh_component.h"
#include "core/components/rest_component.h"
#include "core/components/rigid_component.h"
#include "core/math/transform.h"
#include "simulation/bullet/cooking/triangle_mesh.h"
#include "simulation/physics_fixture.h"
#include "simulation/world/rigid_bodies.h"

/// A solver whose markers have rest poses and whose environments have
/// cooked grounds; bodies are built by the rigid builders.
class RigidFixture : public PhysicsFixture {
protected:
    using Vector3d = Tumbra::Math::Vector3d;
    using Matrix4d = Tumbra::Math::Matrix4d;

    /// A member marker resting at the matrix, as a box of the full extents.
    entity boxMarker(const std::string& name, const Matrix4d& rest, const Vector3d& extents) {
        const entity marker = member(name);
        record(marker, rest);
        auto& d = TmRegistry.get<TmGeometryDescriptionComponent>(marker);
        d.type = TmGeometryType::kBox;
        d.extents = Tumbra::Math::Vector3f(extents);
        TmRegistry.get<TmRigidComponent>(marker).restitution = 0.0f;
        return marker;
    }

    /// The marker's rest matrix: recorded for the solver's first frame.
    void record(entity marker, const Matrix4d& rest) const {
        auto& buffer = TmRegistry.get<Tumbra::TmAnimationBufferComponent>(solver);
        if (buffer.samples.empty()) buffer.samples.resize(1);
        buffer.samples[0].transforms[marker].matrix = rest;
        buffer.samples[0].state = TmSampleState::kActive;
    }

    /// An environment member: a square of half size `half` through the origin
    /// turned by the rotation, as a cooked triangle mesh.
    entity ground(const std::string& name, double half,
                  const Tumbra::Math::Quaterniond& turn = {1, 0, 0, 0}) const {
        const entity e = environment(name);
        TmMeshComponent mesh;
        for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            mesh.vertices.push_back(turn * Vector3d(x * half, 0, z * half));
        mesh.indices = {0, 2, 1, 0, 3, 2};
        TmRegistry.get<Tumbra::Physics::TriangleMeshSlot>(e) = Tumbra::Physics::TriangleMeshSlot(
            Tumbra::geometry::createTriangleMesh(mesh, Vector3d(1)));
        TmRegistry.emplace_or_replace<TmRigidComponent>(e).restitution = 0.0f;
        TmRegistry.emplace_or_replace<TmRestComponent>(e);
        return e;
    }

    Body& body(entity marker) const {
        return *TmRegistry.get<Tumbra::Physics::DynamicBodySlot>(marker);
    }

    /// n steps of h seconds under gravity along -y, units/s².
    void step(int n, double h = 1.0 / 240.0, double gravity = 981.0) const {
        scene().world().setGravity(btVector3(0, -gravity, 0));
        for (int i = 0; i < n; ++i) scene().world().stepSimulation(h, 0, h);
    }

    static Matrix4d at(const Vector3d& p) { return Tumbra::Math::translationMatrix(p); }
};
