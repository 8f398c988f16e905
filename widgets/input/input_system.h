#pragma once

// The lifetime of the input device records in the registry context.
namespace Tumbra::InputSystem {

/// Creates the mouse, keyboard and script devices (and the mouse's last
/// hover hit) in the registry context; 0. Start-up, after evaluation.
int init();

/// Erases them; 0. Shutdown, after the renderers.
int destroy();

}  // namespace Tumbra::InputSystem
