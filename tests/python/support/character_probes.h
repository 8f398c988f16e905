#pragma once

#include <pybind11/pybind11.h>

// The sample host's character (host/character.h) built into the scene, and
// the graphs' once-a-frame notifications, for the scripts that show it.
void defineCharacterProbes(pybind11::module_& module);
