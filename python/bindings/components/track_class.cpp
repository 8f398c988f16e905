#include "python/bindings/components/component_classes.h"
#include "python/bindings/components/field_binder.h"

namespace Tumbra::Bindings::components {

namespace py = pybind11;

void defineTrack(py::class_<TmTrackComponent>& cls) {
    using C = TmTrackComponent;
    {
        using E = C::LoopMode;
        defineEnum<E>(cls, "LoopMode",
                      {{"kNone", E::kNone},
                       {"kRepeat", E::kRepeat},
                       {"kPingPong", E::kPingPong},
                       {"kHold", E::kHold}});
    }
    {
        using E = C::Interpolation;
        defineEnum<E>(cls, "Interpolation", {{"kStepped", E::kStepped}, {"kLinear", E::kLinear}});
    }
    bindFields<&C::monitor, &C::muted, &C::soloed, &C::kinematic, &C::instrument, &C::index,
               &C::loopMode, &C::interpolation, &C::uiHeight>(cls);
}

}  // namespace Tumbra::Bindings::components
