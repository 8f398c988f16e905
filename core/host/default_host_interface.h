#pragma once

#include "core/host/host_interface.h"

namespace Tumbra::Host {

/// The interface `TmInit` installs when the host passes none: every hook
/// keeps its default.
class DefaultHostInterface final : public Interface {
public:
    ~DefaultHostInterface() override;
};

/// The one default interface of the process, made on first use; never freed.
Interface* defaultInterface();

}  // namespace Tumbra::Host
