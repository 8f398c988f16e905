#pragma once

#include <pybind11/pybind11.h>

// The testing module's renderer on a headless OpenGL context (EGL
// surfaceless, a pbuffer as framebuffer 0), started and stopped by the tests.
void defineRendererProbes(pybind11::module_& module);
