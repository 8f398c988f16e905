#include <gtest/gtest.h>

#include "core/api/host.h"
#include "python/embedded/python_embedded.h"
#include "python_host.h"

// A host interface written in Python lives as long as the library: the
// library keeps it after the script lets it go, and `TmDestroy` installs the
// host given to `TmInit` again before the interpreter ends.

namespace {

class PythonHostLifetime : public PythonHost {};

constexpr const char* kInstall = R"(import tumbrac
class Counting(tumbrac.host.Interface):
    flushes = 0
    def flush(self):
        Counting.flushes += 1
        return tumbrac.kSuccess
    def getName(self):
        return "counting"
tumbrac.host.setInterface(Counting())
import gc
gc.collect()
)";

TEST_F(PythonHostLifetime, ADroppedPythonHostServesUntilTheLibraryEnds) {
    ASSERT_EQ(TmExecutePython(kInstall), TmStatus::kSuccess);
    ASSERT_NE(TmGetHostInterface(), &host);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(TmMainNextFrame(), TmStatus::kSuccess);
    EXPECT_EQ(TmGetHostInterface()->getName(), "counting");
    EXPECT_EQ(TmEvalPython("Counting.flushes", ""), "3");
    EXPECT_TRUE(host.flushStates.empty());

    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_FALSE(Tumbra::PythonEmbedded::isRunning());
    EXPECT_EQ(TmGetHostInterface(), &host);
    EXPECT_EQ(TmGetHostInterface()->getName(), "Core");
}

}  // namespace
