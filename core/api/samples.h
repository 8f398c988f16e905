#pragma once

#include "core/buffers/sample_types.h"
#include "core/ecs/entity.h"
#include "core/export.h"

// The samples a solver's buffers show now: each the sample at the buffer's
// current index, or its last sample when the index lies beyond it, as a
// pointer into the buffer that stays valid until the buffer grows or is
// cleared. The entity must be a solver; an empty buffer throws
// std::out_of_range.

TM_API Tumbra::TmOutputSample* TmCurrentOutputSample(Tumbra::ecs::entity solver);
TM_API Tumbra::TmAnimationSample* TmCurrentAnimationSample(Tumbra::ecs::entity solver);
TM_API Tumbra::TmSimulationSample* TmCurrentSimulationSample(Tumbra::ecs::entity solver);
