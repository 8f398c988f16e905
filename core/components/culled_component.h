#pragma once

/// Present on a marker while its solver's level of detail leaves it out.
struct TmCulledComponent {
    bool value = true;
};
