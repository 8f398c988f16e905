// The sample host: loads the library and drives it as a host application
// would. It builds a character of fifteen markers above a ground under one
// solver, plays 120 frames and writes every marker's output pose per frame to
// frames.csv, with one summary line per 30 frames; it jumps back to frame 40,
// plays to 120 again and checks the replay equals the first run. Then it
// prints its entities, writes the scene file and both graphs as DOT files into
// the output folder (default: out), and reads the scene file back through the
// library's read interface. Last it draws the default perspective viewport at
// frames 0 and 120 on a headless OpenGL context of its own and writes both
// pictures beside the other files. It keeps its own
// time, advanced by the library's per-frame flush, and opens "tumbra-1.0"
// scene files itself (scene_file.h); with --default-host it
// passes no interface and the library's defaults serve. The library logs to
// standard output too.
#include <cerrno>
#include <chrono>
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

#include "application.h"
#include "character.h"
#include "core/api/context.h"
#include "core/api/dot.h"
#include "core/api/hierarchy.h"
#include "core/api/host.h"
#include "core/api/lifecycle.h"
#include "core/api/scene.h"
#include "core/api/scene_transforms.h"
#include "core/api/serialise.h"
#include "files.h"
#include "pictures.h"
#include "scene/io/json_registry.h"
#include "scene_file.h"

using Tumbra::ecs::entity;

namespace {

constexpr int kRate = 30;  ///< frames per second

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
    double getAbsoluteTime() const override { return frame_ / static_cast<double>(kRate); }

    entity openScene(std::string fname) override { return Sample::openSceneFile(*this, fname); }

private:
    int frame_ = 0;
};

/// What the command line asks for.
struct Options {
    bool help = false;
    bool defaultHost = false;
    std::filesystem::path output = "out";
};

constexpr int kFrames = 120;       ///< frames played
constexpr int kReplayFrom = 40;    ///< the frame jumped back to
constexpr int kSummaryEvery = 30;  ///< frames between summary lines

void printUsage(std::ostream& out, const char* program) {
    out << "usage: " << program << " [--default-host] [output folder]\n"
        << "  Plays a character and writes frames.csv, scene.json, dependencies.dot,\n"
        << "  scenegraph.dot, viewport-0000.png and viewport-0120.png into the output\n"
        << "  folder (default: out); then runs the application's interface with a short\n"
        << "  scripted session and writes interface-01.png ... after each step.\n"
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

/// Every entity, the defaults first, in the order they were made, with its
/// parent; then the markers' masses as read.
void printEntities(const Sample::Character& chain) {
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

/// The rows of every frame played, frame by frame.
using Rows = std::vector<std::vector<std::string>>;

/// The highest and lowest marker of the frame, as one line.
void printSummary(const Sample::Character& character, int frame) {
    entity highest = character.markers.front(), lowest = highest;
    auto height = [&](entity marker) {
        return TmSceneGetOutputMatrix(marker, character.solver)[3].y;
    };
    for (const entity marker : character.markers) {
        if (height(marker) > height(highest)) highest = marker;
        if (height(marker) < height(lowest)) lowest = marker;
    }
    std::cout << "frame " << frame << ": highest " << TmSceneGetName(highest) << " at "
              << height(highest) << " cm, lowest " << TmSceneGetName(lowest) << " at "
              << height(lowest) << " cm\n";
}

/// Plays frames first to last, one library frame each, into the rows.
void play(const Sample::Character& character, int first, int last, Rows& rows, bool summarise) {
    for (int frame = first; frame <= last; ++frame) {
        if (frame > first) (void)TmMainNextFrame();
        Sample::showFrame(character, frame);
        rows[static_cast<std::size_t>(frame)] = Sample::frameRows(character, frame);
        if (summarise && frame % kSummaryEvery == 0) printSummary(character, frame);
    }
}

/// Writes frames.csv; the system's reason when it cannot.
std::optional<std::string> writeFrames(const std::filesystem::path& path, const Rows& rows) {
    std::string text = "frame,marker,tx,ty,tz,qw,qx,qy,qz\n";
    for (const auto& frame : rows)
        for (const std::string& row : frame) text += row + '\n';
    return Sample::writeFile(path, text);
}

/// Plays the character into the rows, jumps back and replays; false, said,
/// when the replay differs or the character does not rest inside its limits.
bool playCharacter(const Sample::Character& character, Rows& first) {
    const auto started = std::chrono::steady_clock::now();
    Rows again(kFrames + 1);
    first.assign(kFrames + 1, {});
    play(character, 0, kFrames, first, true);
    const bool rests = Sample::restsInsideLimits(character);
    play(character, kReplayFrom, kFrames, again, false);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();
    bool same = true;
    for (int frame = kReplayFrom; frame <= kFrames; ++frame)
        same = same &&
               again[static_cast<std::size_t>(frame)] == first[static_cast<std::size_t>(frame)];
    std::cout << "replayed frames " << kReplayFrom << " to " << kFrames << ": "
              << (same ? "equal to the first run" : "DIFFERENT from the first run") << '\n'
              << "played " << (2 * kFrames - kReplayFrom + 2) << " frames of "
              << character.markers.size() << " markers in " << ms << " ms\n";
    if (!same) std::cerr << "the replay differs from the first run\n";
    if (!rests) std::cerr << "the character does not rest inside its limits\n";
    return same && rests;
}

/// Writes the scene file and both graphs; false, saying which were written and
/// which not, when one could not be written.
bool writeOutputs(const std::filesystem::path& folder, const Rows& frames) {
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
    report("frames.csv", writeFrames(folder / "frames.csv", frames));
    report("scene.json",
           Sample::writeFile(folder / "scene.json", TmSerialiseToJson(false, false, false)));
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
bool readBack(const std::filesystem::path& file, const Sample::Character& chain) {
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

/// Draws the first and the last frame into the folder; false, said, when
/// a picture could not be made.
bool drawPictures(const Sample::Character& character, const std::filesystem::path& folder) {
    std::vector<std::string> written;
    const bool drawn = Sample::writePictures(character, {0, kFrames}, folder, written);
    if (!written.empty()) std::cout << "wrote " << listed(written) << '\n';
    return drawn;
}

/// Runs the application's interface and its scripted session into the
/// folder; false, said, when a step failed.
bool runInterface(const std::filesystem::path& folder) {
    std::vector<std::string> written;
    const bool passed = Sample::runApplication(folder, written);
    if (!written.empty()) std::cout << "wrote " << listed(written) << '\n';
    return passed;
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

    (void)host->setPlaybackRate(kRate);
    const Sample::Character character = Sample::buildCharacter();
    const bool built = !character.markers.empty();
    Rows frames;
    const bool played = built && playCharacter(character, frames);
    std::cout << "frame " << host->getAbsoluteFrame() << " at " << host->getAbsoluteTime()
              << " s\n";
    if (built) printEntities(character);
    const bool completed = played && writeOutputs(options->output, frames) &&
                           readBack(options->output / "scene.json", character) &&
                           drawPictures(character, options->output) &&
                           runInterface(options->output);

    if (TmDestroy() != TmStatus::kSuccess) return 1;
    std::cout << "destroyed\n";
    return outputDelivered() && completed ? 0 : 1;
}
