#pragma once

#include "core/host/host_interface.h"

/// A benchmark's host that keeps the current frame itself, so that frames
/// the library sets are the frames it reads back.
class FrameOwningHost : public Tumbra::Host::Interface {
public:
    void setAbsoluteFrame(int frame) override { frame_ = frame; }
    int getAbsoluteFrame() override { return frame_; }

private:
    int frame_ = 0;
};
