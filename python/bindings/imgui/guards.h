#pragma once

// Dear ImGui stops the process on misuse (its assertions are on in Debian's
// build): the bindings check first and raise RuntimeError instead.
namespace Tumbra::Bindings::ImGuiModule {

/// Throws std::runtime_error "No Dear ImGui context exists" without one.
void requireContext();

/// Throws std::runtime_error "No Dear ImGui frame is open" outside
/// NewFrame/Render (or without a context), where there is no window to draw in.
void requireFrame();

/// Before an End of the current window: throws unless a window of the
/// script's own is current (not the frame's implicit one), its flags hold
/// every bit of `required` and none of `refused`, and every stack Dear ImGui
/// checks at End (ids, colours, style variables, fonts, groups, popups,
/// item flags) is back where it was at the window's Begin. `what` names the
/// End call in the message.
void requireEndable(const char* what, int required, int refused);

/// Throws std::runtime_error(`message`) unless `holds`.
void require(bool holds, const char* message);

/// A condition of SetNextWindow* (ImGuiCond_): none or exactly one bit.
int condition(int cond);

/// `function` behind the check `Require` (requireContext or requireFrame).
template <void (*Require)(), typename R, typename... A>
auto checked(R (*function)(A...)) {
    return [function](A... args) -> R {
        Require();
        return function(args...);
    };
}

/// `function` behind requireContext, for functions of the context's state.
template <typename R, typename... A>
auto withContext(R (*function)(A...)) {
    return checked<requireContext>(function);
}

/// `function` behind requireFrame, for functions that read or change the
/// current window.
template <typename R, typename... A>
auto framed(R (*function)(A...)) {
    return checked<requireFrame>(function);
}

}  // namespace Tumbra::Bindings::ImGuiModule
