#include "gl_context/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstddef>
#include <sstream>
#include <utility>

namespace HeadlessGL {

struct Context::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

std::string eglFailure(const char* call) {
    std::ostringstream text;
    text << call << " failed (EGL error 0x" << std::hex << eglGetError() << ")";
    return text.str();
}

/// The surfaceless platform's display, initialised; EGL_NO_DISPLAY when EGL
/// offers no such platform or cannot start it.
EGLDisplay openDisplay(std::string& error) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL has no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        error = eglFailure("eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA)");
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        error = eglFailure("eglInitialize");
        return EGL_NO_DISPLAY;
    }
    return display;
}

}  // namespace

Context::Context(const Settings& settings, std::unique_ptr<Handles> handles)
    : settings_(settings), handles_(std::move(handles)) {}

Context::~Context() {
    release();
    if (handles_->context != EGL_NO_CONTEXT)
        eglDestroyContext(handles_->display, handles_->context);
    if (handles_->surface != EGL_NO_SURFACE)
        eglDestroySurface(handles_->display, handles_->surface);
    // The display stays initialised for the process (EGL keeps one per
    // platform, and a later context reuses it): terminating it unloads the
    // driver, whose one-time allocations leak checkers would then report.
}

Creation Context::create(const Settings& settings) {
    Creation result;
    auto handles = std::make_unique<Handles>();
    handles->display = openDisplay(result.error);
    if (handles->display == EGL_NO_DISPLAY) {
        result.noDevice = true;
        return result;
    }
    // Adopted at once, so that a later failure releases what exists.
    std::unique_ptr<Context> context(new Context(settings, std::move(handles)));
    result.error = context->open();
    if (result.error.empty()) result.context = std::move(context);
    return result;
}

std::string Context::open() {
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       settings_.depthBits,
                                       EGL_STENCIL_SIZE,
                                       settings_.stencilBits,
                                       EGL_NONE};
    Handles& h = *handles_;
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (!eglChooseConfig(h.display, configAttributes, &config, 1, &configCount) || configCount == 0)
        return "no EGL configuration with a pbuffer and the asked depth and stencil bits";
    const EGLint surfaceAttributes[] = {EGL_WIDTH, settings_.width, EGL_HEIGHT, settings_.height,
                                        EGL_NONE};
    h.surface = eglCreatePbufferSurface(h.display, config, surfaceAttributes);
    if (h.surface == EGL_NO_SURFACE) return eglFailure("eglCreatePbufferSurface");
    if (!eglBindAPI(EGL_OPENGL_API)) return eglFailure("eglBindAPI(EGL_OPENGL_API)");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        4,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        5,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    h.context = eglCreateContext(h.display, config, EGL_NO_CONTEXT, contextAttributes);
    if (h.context == EGL_NO_CONTEXT) return eglFailure("eglCreateContext(OpenGL 4.5 core)");
    if (!makeCurrent()) return eglFailure("eglMakeCurrent");
    return {};
}

bool Context::makeCurrent() {
    return eglMakeCurrent(handles_->display, handles_->surface, handles_->surface,
                          handles_->context) == EGL_TRUE;
}

void Context::release() {
    eglMakeCurrent(handles_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

std::string Context::readPixels() const {
    // Looked up rather than linked: the helper links EGL only.
    constexpr unsigned kFramebuffer = 0x8CA9;  // GL_READ_FRAMEBUFFER
    constexpr unsigned kPackAlignment = 0x0D05;
    constexpr unsigned kRgb = 0x1907;
    constexpr unsigned kUnsignedByte = 0x1401;
    using Bind = void (*)(unsigned, unsigned);
    using Store = void (*)(unsigned, int);
    using Read = void (*)(int, int, int, int, unsigned, unsigned, void*);
    const auto bind = reinterpret_cast<Bind>(getProcAddress("glBindFramebuffer"));
    const auto store = reinterpret_cast<Store>(getProcAddress("glPixelStorei"));
    const auto read = reinterpret_cast<Read>(getProcAddress("glReadPixels"));
    if (!bind || !store || !read) return {};
    const std::size_t row = std::size_t(settings_.width) * 3;
    std::string bottomUp(row * std::size_t(settings_.height), '\0');
    bind(kFramebuffer, 0);
    store(kPackAlignment, 1);
    read(0, 0, settings_.width, settings_.height, kRgb, kUnsignedByte, bottomUp.data());
    std::string rows(bottomUp.size(), '\0');
    for (int y = 0; y < settings_.height; ++y)
        rows.replace(std::size_t(settings_.height - 1 - y) * row, row, bottomUp,
                     std::size_t(y) * row, row);
    return rows;
}

void* Context::getProcAddress(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

}  // namespace HeadlessGL
