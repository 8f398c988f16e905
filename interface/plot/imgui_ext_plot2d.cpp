#include "interface/plot/imgui_ext_plot2d.h"

#include "interface/plot/plot2d.h"

namespace ImGuiExt {

void Plot2D() {
    Tumbra::Plot2D::plot();
}

}  // namespace ImGuiExt
