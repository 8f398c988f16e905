#pragma once

/// A tag on a link's entity: masked from Live Mode, its body held kinematic.
struct TmMaskedComponent {};
