#pragma once

#include <memory>
#include <string>

// A headless OpenGL context for programs that stand in for a host application
// (the tests and the sample host): OpenGL 4.5 core on EGL's surfaceless
// platform (Mesa's llvmpipe on a machine without a display), drawing into a
// pbuffer surface, so that the default framebuffer 0 exists. The library never
// makes contexts; it draws into whatever context is current.
namespace HeadlessGL {

/// What the context and its pbuffer are made with.
struct Settings {
    int width = 64;       ///< pbuffer width, pixels
    int height = 64;      ///< pbuffer height, pixels
    int depthBits = 24;   ///< depth bits of the default framebuffer
    int stencilBits = 8;  ///< stencil bits of the default framebuffer
};

class Context;

/// The outcome of `Context::create`.
struct Creation {
    std::unique_ptr<Context> context;  ///< current on this thread; null on failure
    std::string error;                 ///< why it failed, empty on success
    bool noDevice = false;             ///< failed because EGL has no usable display
};

/// A pbuffer surface and a context on EGL's display; current on the creating
/// thread until released or destroyed. The display itself stays initialised
/// for the process.
class Context {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    /// Makes a context with its surface and makes both current.
    static Creation create(const Settings& settings = {});

    /// Makes the context current again; false when EGL refuses.
    bool makeCurrent();
    /// Leaves this thread without a current context.
    void release();

    const Settings& settings() const { return settings_; }

    /// The default framebuffer as RGB rows from the top (width x height x 3
    /// bytes); empty when the read function cannot be found.
    std::string readPixels() const;

    /// A GL or EGL function by name (eglGetProcAddress), for test-side checks
    /// that need functions the library does not look up; null when unknown.
    static void* getProcAddress(const char* name);

private:
    struct Handles;
    Context(const Settings& settings, std::unique_ptr<Handles> handles);
    /// Makes surface and context on the open display and makes them current;
    /// the failed step, or empty.
    std::string open();

    Settings settings_;
    std::unique_ptr<Handles> handles_;
};

}  // namespace HeadlessGL
