#include "core/api/interface.h"

#include <imgui.h>

bool TmUIIsAnyItemHovered() {
    return ImGui::GetIO().WantCaptureMouse;
}

int TmUIGetMouseCursor() {
    return ImGui::GetMouseCursor();
}
