#pragma once

#include "core/export.h"
#include "core/host/host_interface.h"

/// Makes the host's interface current; it must stay valid until TmDestroy.
TM_API void TmSetHostInterface(Tumbra::Host::Interface* host);
/// The current host interface.
TM_API Tumbra::Host::Interface* TmGetHostInterface();
