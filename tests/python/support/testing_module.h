#pragma once

// The built-in module "tumbra_testing" of the pytest driver: native entry
// points the Python tests call to reach what no binding module offers yet
// (typed arguments for the casters, events without a source, native calls of
// the host interface). Register it before the library starts.
void registerTestingModule();
