#include "core/api/ui_plot.h"

#include "core/api/guarded.h"
#include "interface/2d_gui/imgui_ext.h"

void TmUIPlot2D() {
    Tumbra::Api::guarded("TmUIPlot2D", 0, [] {
        ImGuiExt::Plot2D();
        return 0;
    });
}
