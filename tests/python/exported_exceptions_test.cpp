#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/api/host.h"
#include "core/api/scene.h"
#include "core/api/selection.h"
#include "core/api/serialise.h"
#include "python_host.h"

// The frame, selection and document exports forward without catching: an
// exception raised in Python while they run reaches the C++ host that called
// them, and the library goes on once the cause is gone.

namespace {

class ExportedExceptions : public PythonHost {};

constexpr const char* kRaisingHost = R"(import tumbrac
class Refusing(tumbrac.host.Interface):
    refuse = True
    def flush(self):
        if Refusing.refuse:
            raise ValueError("flush refused")
        return tumbrac.kSuccess
tumbrac.host.setInterface(Refusing())
)";

/// The message of what `call` throws; empty when it throws nothing.
template <typename Call>
std::string thrownBy(Call&& call) {
    try {
        (void)call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST_F(ExportedExceptions, APythonErrorInTheFrameReachesTheHost) {
    ASSERT_EQ(TmExecutePython(kRaisingHost), TmStatus::kSuccess);
    for (auto* frame : {&TmMainNextFrame, &TmTick})
        EXPECT_NE(thrownBy(frame).find("ValueError: flush refused"), std::string::npos);
    EXPECT_EQ(out.str().find("flush refused"), std::string::npos);  // nothing logged

    ASSERT_EQ(TmExecutePython("Refusing.refuse = False"), TmStatus::kSuccess);
    EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(TmTick(), TmStatus::kSuccess);
}

constexpr const char* kRaisingHandlers = R"(import tumbrac
def refuse(*args):
    raise ValueError("handler refused")
tumbrac.handlers.selectionChanged.append(refuse)
tumbrac.handlers.preExport.append(refuse)
)";

TEST_F(ExportedExceptions, AHandlerThatPassesItsErrorOnReachesTheHost) {
    ASSERT_EQ(TmExecutePython(kRaisingHandlers), TmStatus::kSuccess);
    const Tumbra::ecs::entity scene = TmGetCurrentScene();
    (void)TmSceneCreate(TmArchetype::kGroup, "exported", scene);  // a group is told before export
    for (const std::string& message : {thrownBy([&] { return TmSelect(scene, false); }),
                                       thrownBy([&] { return TmDeselect(scene); }),
                                       thrownBy([&] { return TmSceneSetSelection({scene}); }),
                                       thrownBy([] { return TmDeselectAll(); }), thrownBy([] {
                                           return TmSerialiseToJson(false, false, false);
                                       })})
        EXPECT_NE(message.find("ValueError: handler refused"), std::string::npos) << message;
}

}  // namespace
