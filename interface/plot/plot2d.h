#pragma once

// The velocity and acceleration plot of the selected marker.
namespace Tumbra::Plot2D {

/// Inside a window: when the selection's lead entity is a marker, a plot
/// "##Rolling" of 600 x 150 with the series "Velocity" (how far the marker
/// moved from the previous frame, per sample of its solver's animation
/// buffer) and "Acceleration" (its change from sample to sample), x over
/// [0, samples] and y over [0, the largest velocity] of the first time it
/// is shown. Nothing for any other selection or a marker without a solver.
/// Throws std::out_of_range when a sample lacks
/// the marker, before anything is drawn.
void plot();

}  // namespace Tumbra::Plot2D
