#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/api/host.h"
#include "core/context/registry.h"
#include "core/host/host_fixture.h"

using Tumbra::ecs::entity;

class HostInterfaceDefaults : public HostDefaults {};

TEST_F(HostInterfaceDefaults, PlainHooksAnswerWithoutActing) {
    EXPECT_EQ(host.getName(), "Core");
    EXPECT_EQ(host.openScene("scene.json"), entity{Tumbra::ecs::null});
    std::string file = "kept";
    EXPECT_EQ(host.requestFile(file, true), TmStatus::kIgnored);
    EXPECT_EQ(file, "kept");
    EXPECT_FALSE(host.hasOwnership(TmRegistry.create()));
    EXPECT_FALSE(host.undo());
    EXPECT_FALSE(host.redo());
    EXPECT_EQ(host.redraw(true), TmStatus::kIgnored);
    EXPECT_EQ(host.touch(Tumbra::ecs::null), TmStatus::kIgnored);
    EXPECT_EQ(host.flush(), TmStatus::kIgnored);
    EXPECT_EQ(host.copy(), TmStatus::kIgnored);
    EXPECT_EQ(host.paste(false), TmStatus::kIgnored);
    host.setClipboardText("text");
    EXPECT_EQ(host.getClipboardText(), "");
    EXPECT_EQ(host.getReference(Tumbra::ecs::null, "any"), "Not implemented");
    EXPECT_EQ(host.setReference(Tumbra::ecs::null, "any", "value", false), TmStatus::kIgnored);

    const TmCameraTarget camera = host.getCamera();
    EXPECT_EQ(camera.speed, 0.1);
    EXPECT_EQ(camera.distance, 70.0);
    EXPECT_EQ(camera.epsilon, 0.05);
    EXPECT_EQ(camera.position, Tumbra::Math::Vector3d(0.0, 10.0, 0.0));
    EXPECT_EQ(camera.easeFactor, 0.4);
    EXPECT_EQ(camera.pitch + camera.yaw + camera.roll, 0.0);
}

TEST_F(HostInterfaceDefaults, MessagesLogUnchangedOnTheHostLogger) {
    host.message("trace {}", TmLoggingLevel::kTrace);  // below the logger's level
    host.message("careful {}", TmLoggingLevel::kWarning);
    host.message("broken", TmLoggingLevel::kError);
    host.message("plain", TmLoggingLevel::kOff);
    host.message("odd", static_cast<TmLoggingLevel>(42));
    EXPECT_EQ(records(), "[Host] [warning] careful {}\n"
                         "[Host] [error] broken\n"
                         "[Host] [info] plain\n"
                         "[Host] [info] odd\n");
}

TEST_F(HostInterfaceDefaults, TypedPropertyHooksRefuseInvalidEntities) {
    const entity gone = TmRegistry.create();
    TmRegistry.destroy(gone);
    using Hook = std::function<void(Tumbra::Host::Interface&, entity)>;
    const std::vector<Hook> hooks{
        [](auto& h, entity e) { h.getType(e, "p"); },
        [](auto& h, entity e) { h.getBoolean(e, "p"); },
        [](auto& h, entity e) { h.getMatrix(e, "p"); },
        [](auto& h, entity e) { h.getAngular(e, "p"); },
        [](auto& h, entity e) { h.getEntity(e, "p"); },
        [](auto& h, entity e) { h.getField(e, "p"); },
        [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setInteger(e, "p", 1, false)); },
        [](auto& h, entity e) {
            EXPECT_EQ(TmStatus::kSuccess, h.setMesh(e, "p", TmMesh{}, false));
        },
        [](auto& h, entity e) {
            EXPECT_EQ(TmStatus::kSuccess, h.setAngular3(e, "p", TmEulerRotation{}, true));
        },
        [](auto& h, entity e) { EXPECT_EQ(TmStatus::kSuccess, h.setEntity(e, "p", e, false)); },
        [](auto& h, entity e) {
            EXPECT_EQ(TmStatus::kSuccess, h.setField(e, "p", "label", false));
        },
    };
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        for (const entity e : {gone, entity{Tumbra::ecs::null}}) {
            try {
                hooks[i](host, e);
                ADD_FAILURE() << "hook " << i << " did not throw";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Invalid entity") << "hook " << i;
            }
        }
    }
}

TEST_F(HostInterfaceDefaults, HooksWithoutTheirSceneOperationFailLoudly) {
    EXPECT_THROW((void)host.clear(), std::logic_error);
    EXPECT_THROW(host.duplicate(TmRegistry.create()), std::logic_error);
}

TEST_F(HostInterfaceDefaults, AssignConnectsThroughTheHostsOwnConnect) {
    struct Recording : Tumbra::Host::Interface {
        std::vector<std::string> calls;
        TmStatus connect(entity, const std::string& src, entity, const std::string& dst) override {
            calls.push_back(src + ">" + dst);
            return TmStatus::kSuccess;
        }
    } recording;
    EXPECT_EQ(recording.assign(TmRegistry.create(), TmRegistry.create()), TmStatus::kSuccess);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"startState>inputStart"}));
}

TEST_F(HostInterfaceDefaults, TheCurrentInterfaceIsWhatWasSet) {
    EXPECT_EQ(TmGetHostInterface(), nullptr);
    TmSetHostInterface(&host);
    EXPECT_EQ(TmGetHostInterface(), &host);
    EXPECT_EQ(Tumbra::Host::getInterface(), &host);
}
