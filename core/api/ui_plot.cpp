#include "core/api/ui_plot.h"

#include "core/api/guarded.h"
#include "interface/plot/imgui_ext_plot2d.h"

void TmUIPlot2D() {
    Tumbra::Api::guarded("TmUIPlot2D", 0, [] {
        ImGuiExt::Plot2D();
        return 0;
    });
}
