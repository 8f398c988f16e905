#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/backend/driver.h"

namespace BackendTest {

using Tumbra::Renderer3D::LineVertex;
using Tumbra::Renderer3D::Vertex;

/// A driver made from the command list: each command records its name and
/// answers with a value-initialised result.
class CommandRecorder : public Tumbra::Renderer3D::Backend::Driver {
public:
#define TM_DRIVER_COMMAND(result, name, parameters, arguments)                                     \
    result name parameters override {                                                              \
        calls.push_back(#name);                                                                    \
        ignore arguments;                                                                          \
        return result();                                                                           \
    }
#include "render/backend/driver_api.inc"
#undef TM_DRIVER_COMMAND

    std::vector<std::string> calls;  ///< command names in order

private:
    template <typename... Arguments>
    static void ignore(const Arguments&...) {}
};

/// The recorder standing in for a GPU: a context exists, stand-alone meshes
/// get indices as the graphics layer gives them, uploads are kept, and the
/// read-back is a gradient the test can recognise.
class RecordingDriver final : public CommandRecorder {
public:
    bool loadFunctions() override {
        calls.push_back("loadFunctions");
        return true;
    }

    int init() override {
        calls.push_back("init");
        return initResult;
    }

    void updateGlobalVertexBuffer(const std::vector<Vertex>& vertices,
                                  const std::vector<std::uint32_t>& indices,
                                  std::int64_t firstVertex, std::int64_t firstIndex) override {
        calls.push_back("updateGlobalVertexBuffer");
        shared = {vertices, indices, firstVertex, firstIndex};
    }

    void updateDetachedMesh(int& meshIndex, const std::vector<Vertex>& vertices,
                            const std::vector<std::uint32_t>& indices) override {
        calls.push_back("updateDetachedMesh");
        if (vertices.empty() || indices.empty()) return;
        if (meshIndex == -1) meshIndex = detachedCount++;
    }

    void uploadGrid(const std::vector<LineVertex>& vertices) override {
        calls.push_back("uploadGrid");
        grid = vertices;
    }

    std::vector<unsigned char> saveFramebufferToChar(std::int32_t width,
                                                     std::int32_t height) override {
        calls.push_back("saveFramebufferToChar");
        std::vector<unsigned char> bytes(std::size_t(width * height * 3));
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i);
        return bytes;
    }

    /// How many times a command was given.
    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const std::string& call : calls) n += call == name;
        return n;
    }

    struct SharedUpload {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::int64_t firstVertex = -1;
        std::int64_t firstIndex = -1;
    };

    int initResult = 0;
    int detachedCount = 0;
    SharedUpload shared;
    std::vector<LineVertex> grid;
};

}  // namespace BackendTest
