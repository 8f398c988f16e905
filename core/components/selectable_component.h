#pragma once

/// Whether the interface lets the entity be selected.
struct TmSelectableComponent {
    bool value = true;
};
