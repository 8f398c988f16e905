#pragma once

// Interface-scaled pixel sizes: a size in logical pixels times the
// application's dpi scale and resolution scale (TmApplicationStateComponent
// of the registry context, which must exist), in double precision, rounded
// to float once. Host thread.
namespace Tumbra::Util2D {

float px(unsigned value);
float px(int value);
float px(float value);
float px(double value);

}  // namespace Tumbra::Util2D
