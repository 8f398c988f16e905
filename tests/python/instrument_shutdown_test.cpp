#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "archetypes/instrument/instrument_registry.h"
#include "core/context/registry.h"
#include "python/embedded/python_embedded.h"
#include "python_host.h"

// An instrument registered from Python and never unregistered is let go while
// the interpreter ends: the native registry forgets its name and the Python
// object (with the native instrument inside) is destroyed.

namespace {

class InstrumentShutdown : public PythonHost {};

/// Registers two instruments; the first writes the file `released` when it is destroyed.
std::string registration(const std::filesystem::path& released) {
    return R"(import tumbrac
class Kept(tumbrac.instrument.Instrument):
    def noteOn(self, event):
        return tumbrac.kSuccess
    def __del__(self):
        open(")" +
           released.string() + R"(", "w").close()
tumbrac.instrument.register("kept", Kept())
tumbrac.instrument.register("plain", tumbrac.instrument.Instrument())
)";
}

TEST_F(InstrumentShutdown, RegisteredInstrumentsAreGoneOnceTheLibraryEnds) {
    const std::filesystem::path released =
        std::filesystem::path(::testing::TempDir()) / "kept_instrument_released";
    std::filesystem::remove(released);
    // The script package's own instruments, registered at start-up.
    const TmInstrumentRegistry& registry = TmGlobals->get<TmInstrumentRegistry>();
    const std::size_t before = registry.ls().size();
    ASSERT_EQ(TmExecutePython(registration(released)), TmStatus::kSuccess);
    ASSERT_EQ(registry.ls().size(), before + 2);
    EXPECT_EQ(TmEvalPython("len(tumbrac.instrument.ls())", ""), std::to_string(before + 2));
    EXPECT_FALSE(std::filesystem::exists(released));

    EXPECT_EQ(TmDestroy(), TmStatus::kSuccess);
    EXPECT_FALSE(Tumbra::PythonEmbedded::isRunning());
    EXPECT_TRUE(registry.ls().empty());
    EXPECT_EQ(registry.get("kept"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(released));
    std::filesystem::remove(released);
}

}  // namespace
