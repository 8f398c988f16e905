// The sample host: loads the library and drives it as a host application
// would. It builds a small scene, a solver with a chain of markers, prints its
// entities and a few evaluated properties, writes the scene file and both
// graphs as DOT files into the output folder (default: out), and reads the
// scene file back through the library's read interface. It keeps its own
// time, advanced by the library's per-frame flush; with --default-host it
// passes no interface and the library's defaults serve. The library logs to
// standard output too.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/api/context.h"
#include "core/api/dot.h"
#include "core/api/hierarchy.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/api/serialise.h"
#include "scene/io/json_registry.h"

using Tumbra::ecs::entity;

namespace {

/// A host that owns its time: one frame per flush, at 30 frames per second.
class SampleHost : public Tumbra::Host::Interface {
public:
    std::string getName() override { return "Sample host"; }

    TmStatus flush() override {
        ++frame_;
        return TmStatus::kSuccess;
    }

    void setAbsoluteFrame(int frame) override { frame_ = frame; }
    int getAbsoluteFrame() override { return frame_; }
    double getAbsoluteTime() const override { return frame_ / kRate; }

private:
    static constexpr double kRate = 30.0;  ///< frames per second
    int frame_ = 0;
};

/// What the command line asks for.
struct Options {
    bool help = false;
    bool defaultHost = false;
    std::filesystem::path output = "out";
};

constexpr int kFrames = 3;
constexpr double kHipMass = 2.5;  ///< kg, set on the first marker
const std::vector<std::string> kChain = {"hip", "spine", "head"};

void printUsage(std::ostream& out, const char* program) {
    out << "usage: " << program << " [--default-host] [output folder]\n"
        << "  Builds a small scene and writes scene.json, dependencies.dot and\n"
        << "  scenegraph.dot into the output folder (default: out).\n"
        << "  --default-host  use the library's default host interface\n"
        << "  -h, --help      print this and exit\n";
}

/// The options, or nothing, having named the argument, when one is not understood.
std::optional<Options> parseArguments(int argc, char** argv) {
    Options options;
    bool haveOutput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            options.help = true;
        } else if (argument == "--default-host" && !options.defaultHost) {
            options.defaultHost = true;
        } else if (!argument.empty() && argument[0] != '-' && !haveOutput) {
            options.output = argument;
            haveOutput = true;
        } else {
            const char* what = argument == "--default-host"             ? "repeated option"
                               : argument.empty() || argument[0] == '-' ? "unknown option"
                                                                        : "second folder";
            std::cerr << argv[0] << ": " << what << " '" << argument << "'\n";
            return std::nullopt;
        }
    }
    return options;
}

/// The scene the host builds.
struct Chain {
    entity solver{Tumbra::ecs::null};
    std::vector<entity> markers;
};

/// True for kSuccess; otherwise says what failed.
bool succeeded(TmStatus status, const std::string& what) {
    if (status == TmStatus::kSuccess) return true;
    std::cerr << what << " failed with status " << static_cast<int>(status) << '\n';
    return false;
}

/// A solver with a chain of markers below it and among its members, each the
/// child of the one before, their masses connected down the chain; nothing
/// when a step fails.
std::optional<Chain> buildChain() {
    Chain chain{TmSceneCreate(TmArchetype::kSolver, "solver", Tumbra::ecs::null), {}};
    entity parent = chain.solver;
    for (const std::string& name : kChain) {
        const entity marker = TmSceneCreate(TmArchetype::kMarker, name, parent);
        if (!succeeded(TmSceneSetParent(marker, parent), "parenting " + name) ||
            !succeeded(TmSceneAssign(marker, chain.solver), "assigning " + name))
            return std::nullopt;
        if (!chain.markers.empty() &&
            !succeeded(TmSceneConnect(chain.markers.back(), "mass", marker, "mass"),
                       "connecting " + name))
            return std::nullopt;
        chain.markers.push_back(marker);
        parent = marker;
    }
    if (!succeeded(TmGetHostInterface()->setScalar(chain.markers.front(), "mass", kHipMass, false),
                   "setting the mass"))
        return std::nullopt;
    return chain;
}

/// Every entity, the defaults first, in the order they were made, with its
/// parent; then the markers' masses as read.
void printEntities(const Chain& chain) {
    std::cout << "entities:\n";
    const std::vector<entity> newestFirst = TmSceneLs(TmArchetype::kAny, true);
    for (auto e = newestFirst.rbegin(); e != newestFirst.rend(); ++e) {
        std::cout << "  " << TmSceneGetPath(*e) << " (" << TmGetArchetypeName(*e) << ")";
        if (!TmSceneIsRoot(*e)) std::cout << " under " << TmSceneGetName(TmSceneGetParent(*e));
        std::cout << '\n';
    }
    Tumbra::Host::Interface* host = TmGetHostInterface();
    std::cout << "evaluated:\n";
    for (entity marker : chain.markers) {
        std::cout << "  " << TmSceneGetName(marker) << ".mass = " << host->getScalar(marker, "mass")
                  << '\n';
    }
}

/// Writes the text to the file; the system's reason when it cannot.
std::optional<std::string> writeFile(const std::filesystem::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool wrote = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int writeError = errno;
    if (std::fclose(file) != 0 || !wrote) return std::strerror(wrote ? errno : writeError);
    return std::nullopt;
}

/// Why the library could not write a file: the system's reason for the file,
/// or else for its folder, or else that the writing itself failed.
std::string whyNotWritten(const std::filesystem::path& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "r+b")) {
        std::fclose(file);
        return "the library could not write it";
    }
    if (errno != ENOENT) return std::strerror(errno);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return std::filesystem::is_directory(folder) ? std::strerror(EACCES) : std::strerror(ENOENT);
}

/// Joins names as "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

/// Writes the scene file and both graphs; false, saying which were written and
/// which not, when one could not be written.
bool writeOutputs(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot make the folder " << folder.string() << ": " << error.message()
                  << '\n';
        return false;
    }
    std::vector<std::string> written, failed;
    auto report = [&](const std::string& name, const std::optional<std::string>& reason) {
        if (!reason) return written.push_back(name);
        std::cerr << "cannot write " << (folder / name).string() << ": " << *reason << '\n';
        failed.push_back(name);
    };
    report("scene.json", writeFile(folder / "scene.json", TmSerialiseToJson(false, false, false)));
    for (const auto& [name, graph] : {std::pair{"dependencies.dot", TmGraphType::kDependencyGraph},
                                      std::pair{"scenegraph.dot", TmGraphType::kSceneGraph}}) {
        const std::filesystem::path path = folder / name;
        report(name, TmSceneToDot(path, graph) == TmStatus::kSuccess
                         ? std::nullopt
                         : std::optional<std::string>(whyNotWritten(path)));
    }
    if (failed.empty()) {
        std::cout << "wrote " << listed(written) << '\n';
        return true;
    }
    std::cerr << (written.empty() ? "wrote nothing" : "wrote " + listed(written))
              << "; not written: " << listed(failed) << '\n';
    return false;
}

/// Whether standard output took everything written to it; says so when not.
bool outputDelivered() {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::cerr << "cannot write to standard output: " << std::strerror(errno) << '\n';
    return false;
}

/// Reads the scene file back and names the markers found in it as members of
/// the solver; false, with a message, when the file does not say so.
bool readBack(const std::filesystem::path& file, const Chain& chain) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    rapidjson::Document document;
    document.Parse(text.c_str());
    const Tumbra::IO::JsonRegistry registry(document);
    const std::string solver = std::to_string(static_cast<std::uint32_t>(chain.solver));
    if (document.HasParseError() || !registry.has(solver, "SolverComponent")) {
        std::cerr << "the scene file has no solver\n";
        return false;
    }
    std::cout << "read back:";
    for (const entity marker : chain.markers) {
        const std::string scene = registry.get(marker, "SceneComponent").getEntity("entity");
        if (scene != solver) {
            std::cerr << "\n" << TmSceneGetName(marker) << " is not in the solver's scene file\n";
            return false;
        }
        std::cout << ' ' << registry.get(marker, "NameComponent").getString("value", "");
    }
    std::cout << " in " << registry.get(solver, "NameComponent").getString("value", "") << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseArguments(argc, argv);
    if (!options) {
        printUsage(std::cerr, argv[0]);
        return 2;
    }
    if (options->help) {
        printUsage(std::cout, argv[0]);
        return outputDelivered() ? 0 : 1;
    }
    std::cout << TmVersionString() << '\n';
    SampleHost own;
    if (TmInit(options->defaultHost ? nullptr : &own, TmContextState::kIdle) !=
        TmStatus::kSuccess) {
        std::cerr << "start-up failed\n";
        return 1;
    }
    Tumbra::Host::Interface* host = TmGetHostInterface();
    std::cout << "host: " << host->getName() << '\n';

    const std::optional<Chain> chain = buildChain();
    bool framed = true;
    for (int i = 0; i < kFrames && framed; ++i) framed = TmMainNextFrame() == TmStatus::kSuccess;
    std::cout << "frame " << host->getAbsoluteFrame() << " at " << host->getAbsoluteTime()
              << " s\n";
    if (chain) printEntities(*chain);
    if (!framed) std::cerr << "host: a frame failed\n";
    const bool completed = framed && chain && writeOutputs(options->output) &&
                           readBack(options->output / "scene.json", *chain);

    if (TmDestroy() != TmStatus::kSuccess) return 1;
    std::cout << "destroyed\n";
    return outputDelivered() && completed ? 0 : 1;
}
