#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/buffers/sampler.h"
#include "core/components/drawable_component.h"
#include "core/components/solver_component.h"
#include "core/math/transform.h"
#include "core/options/option_cache.h"
#include "core/shared/mesh.h"
#include "interface/renderer5d/renderer5d.h"
#include "render/scene/picture_fixture.h"
#include "simulation/world/physx_system.h"

namespace {

using Tumbra::Math::Vector2d;

/// The picture fixture with the physics world running, so that the solver
/// simulates its marker when a frame is shown.
class ContactPicture : public PictureFixture {
protected:
    void beforeRendererStarts() override { Tumbra::PhysXSystem::init(); }
    void TearDown() override {
        PictureFixture::TearDown();
        Tumbra::PhysXSystem::destroy();
    }

    /// The solver evaluated at the frame (24 a second), half a frame in.
    void show(int frame) {
        (void)host.setTime(solver, "currentTime", (frame + 0.5) / 24.0, false);
        (void)host.getInteger(solver, "startState");
    }

    /// A static ground square under the solver: half size `half`, at height y.
    void ground(double half, double y) {
        const auto e = make(TmArchetype::kEnvironment, "ground");
        EXPECT_EQ(TmStatus::kSuccess, Tumbra::Scene::assign(e, solver));
        TmMesh mesh;
        for (const auto& [x, z] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            mesh.vertices.emplace_back(x * half, y, z * half);
        mesh.indices = {0, 2, 1, 0, 3, 2};
        (void)host.setMesh(e, "inputGeometry", mesh, false);
    }

    const std::vector<TmContactPointInfo>* contacts() {
        auto& buffer = get<Tumbra::TmSimulationBufferComponent>(solver);
        if (buffer.empty()) return nullptr;
        const auto& sample = Tumbra::Sampler::at(buffer, buffer.currentIndex);
        const auto found = sample.contacts.find(marker);
        return found == sample.contacts.end() || found->second.empty() ? nullptr : &found->second;
    }

    static bool contactColoured(const std::array<int, 3>& p) {
        // (0xee, 0xee, 0xdd): a contact with the static ground.
        return p[0] > 170 && p[1] > 170 && p[2] > 150 && std::abs(p[0] - p[1]) < 30;
    }
};

TEST_F(ContactPicture, AContactDuringTheLandingDrawsALineAlongTheContactNormal) {
    (void)host.setBoolean(solver, "drawContacts", true, false);
    (void)host.setField(marker, "shapeType", "Sphere", false);
    (void)host.setLinear(marker, "shapeRadius", 2.0, false);
    (void)host.setMatrix(marker, "inputMatrix",
                         Tumbra::Math::translationMatrix(Tumbra::Math::Vector3d(0, 4, 0)), false);
    ground(50, -2);
    int frame = 0;
    show(frame);
    while (!contacts() && frame < 48) show(++frame);
    ASSERT_NE(contacts(), nullptr) << "the sphere never landed";
    const TmContactPointInfo contact = contacts()->front();
    SCOPED_TRACE("landed at frame " + std::to_string(frame));

    // Mechanics first: a straight drop meets the ground at the sphere's
    // lowest point, the impulse pushing back along the normal.
    EXPECT_NEAR(contact.position.y, -2.0, 0.1);
    EXPECT_NEAR(contact.position.x, 0.0, 0.05);
    EXPECT_NEAR(contact.normal.y, 1.0, 1e-3);
    const double impulse = Tumbra::Math::length(contact.impulse);
    ASSERT_GT(impulse, 0.0);
    EXPECT_GT(Tumbra::Math::dot(contact.impulse / impulse, contact.normal), 0.999);
    EXPECT_EQ(contact.flags, 9u) << "a contact, one side static";

    // The line is drawForceScale x cbrt(|v|) long: scaled to 3 units here.
    const std::uint32_t substeps = get<TmSolverComponent>(solver).substeps;
    const double v = impulse * substeps / 1000.0;
    TmGlobals->get<TmOptionCache>().drawForceScale = 3.0 / std::cbrt(v);
    // Selected, so that its contacts show, in the wireframe style, which
    // draws contacts and leaves the sphere's faces empty. The frames shown
    // evaluated the camera from its properties: it is placed again.
    get<TmDrawableComponent>(marker).flag = true;
    get<TmMeshChangedComponent>(marker).render = true;
    get<TmSceneRenderComponent>(solver).value = true;
    lookFrom(20.0);
    get<TmViewportComponent>(viewport).drawShaded = false;
    ASSERT_EQ(Tumbra::Renderer5D::renderScene(viewport), TmStatus::kSuccess);
    const Pixels image = readBack();
    savePng("contact_landing", image);

    const Tumbra::Math::Vector3d p = contact.position;
    const Tumbra::Math::Vector3d tip = p + 3.0 * contact.normal;
    int along = 0, on = 0;
    for (double s = 0.15; s <= 0.85; s += 0.05, ++along) {
        const Vector2d q = project(p + s * (tip - p));
        bool hit = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                hit = hit || contactColoured(at(image, int(q.x) + dx, int(q.y) + dy));
        on += hit;
        // Beside the line, half a sphere radius and more away, nothing of it.
        for (int dx : {-8, 8})
            EXPECT_FALSE(contactColoured(at(image, int(q.x) + dx, int(q.y))))
                << "at " << s << " of the line, " << dx << " px beside it";
    }
    EXPECT_EQ(on, along) << "the line runs from the contact along the normal";
    const Vector2d above = project(p + 4.0 * contact.normal);
    EXPECT_FALSE(contactColoured(at(image, int(above.x), int(above.y))))
        << "the line ends at its length";
}

}  // namespace
