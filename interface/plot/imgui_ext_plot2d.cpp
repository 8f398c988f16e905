#include "interface/2d_gui/imgui_ext.h"

#include "interface/plot/plot2d.h"

namespace ImGuiExt {

void Plot2D() {
    Tumbra::Plot2D::plot();
}

}  // namespace ImGuiExt
