#pragma once

/// A tag on a link's entity: frozen in Live Mode, its body held kinematic.
struct TmFrozenComponent {};
