#pragma once

/// Marks an entity as an environment for the scripts, which look the record
/// up by name.
struct TmEnvironmentUIComponent {
    bool value = true;
};
