#pragma once

#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/host/host_interface.h"
#include "python/bindings/casters.h"
#include "python/embedded/interpreter_lock.h"

namespace Tumbra::Bindings {

/// The host interface of a Python subclass of `tumbrac.host.Interface`: 81
/// of the interface's operations call the Python method of the same name,
/// with the arguments as Python values and the result converted back (an
/// `int` is taken for a Status). A method the class does not define fails
/// with std::runtime_error "tried to call a pure virtual function"; there is
/// no fallback to the base. saveScene, hasOwnership, userEvent, touch,
/// getAbsoluteTime and the clipboard keep the base behaviour. Python errors
/// reach the native caller as exceptions.
class PythonHostInterface final : public Host::Interface {
public:
    using Matrix4d = Math::Matrix4d;
    using Vector3d = Math::Vector3d;
    using entity = ecs::entity;

    std::string getName() override { return call<std::string>("getName"); }
    entity newScene(bool force) override { return call<entity>("newScene", force); }
    entity openScene(std::string fname) override { return call<entity>("openScene", fname); }
    std::vector<entity> ls() override { return call<std::vector<entity>>("ls"); }
    TmStatus clear() override { return call<TmStatus>("clear"); }
    /// The method answers a Status, or the chosen path (success unless it is
    /// empty). Success without a path counts as cancelled (kIgnored).
    TmStatus requestFile(std::string& fname, bool existing) override;
    bool undo() override { return call<bool>("undo"); }
    bool redo() override { return call<bool>("redo"); }
    void message(std::string text, TmLoggingLevel level) override {
        call<void>("message", text, level);
    }
    void play() override { call<void>("play"); }
    void pause() override { call<void>("pause"); }
    TmStatus setPlaybackRange(int minFrame, int maxFrame, int startFrame, int endFrame) override {
        return call<TmStatus>("setPlaybackRange", minFrame, maxFrame, startFrame, endFrame);
    }
    std::vector<int> getPlaybackRange() const override {
        return call<std::vector<int>>("getPlaybackRange");
    }
    TmStatus setPlaybackRate(int hz) override { return call<TmStatus>("setPlaybackRate", hz); }
    int getPlaybackRate() const override { return call<int>("getPlaybackRate"); }
    TmStatus redraw(bool currentViewOnly) override {
        return call<TmStatus>("redraw", currentViewOnly);
    }
    TmStatus flush() override { return call<TmStatus>("flush"); }
    TmStatus select(entity e, bool append) override { return call<TmStatus>("select", e, append); }
    std::vector<entity> getSelection() override {
        return call<std::vector<entity>>("getSelection");
    }
    TmStatus setSelection(const std::vector<entity>& selection) override {
        return call<TmStatus>("setSelection", selection);
    }
    TmCameraTarget getCamera() override { return call<TmCameraTarget>("getCamera"); }
    void setCamera(TmCameraTarget camera) override { call<void>("setCamera", camera); }
    void setAbsoluteFrame(int frame) override { call<void>("setAbsoluteFrame", frame); }
    int getAbsoluteFrame() override { return call<int>("getAbsoluteFrame"); }
    void setRelativeFrame(int frame) override { call<void>("setRelativeFrame", frame); }
    int getRelativeFrame() override { return call<int>("getRelativeFrame"); }
    TmStatus copy() override { return call<TmStatus>("copy"); }
    TmStatus paste(bool keyframe) override { return call<TmStatus>("paste", keyframe); }
    void quit(bool force) override { call<void>("quit", force); }
    entity create(TmArchetype arch, const std::string& name, entity parent) override {
        return call<entity>("create", arch, name, parent);
    }
    entity duplicate(entity e) override { return call<entity>("duplicate", e); }
    TmStatus remove(entity e) override { return call<TmStatus>("remove", e); }
    TmStatus setParent(entity child, entity parent) override {
        return call<TmStatus>("setParent", child, parent);
    }
    TmStatus assign(entity member, entity of) override {
        return call<TmStatus>("assign", member, of);
    }
    TmStatus connect(entity src, const std::string& srcProperty, entity dst,
                     const std::string& dstProperty) override {
        return call<TmStatus>("connect", src, srcProperty, dst, dstProperty);
    }
    TmStatus disconnect(entity src, const std::string& srcProperty, entity dst,
                        const std::string& dstProperty) override {
        return call<TmStatus>("disconnect", src, srcProperty, dst, dstProperty);
    }
    TmStatus addProperty(entity e, const std::string& name, TmPropertyType type) override {
        return call<TmStatus>("addProperty", e, name, type);
    }
    bool hasProperty(entity e, const std::string& name) override {
        return call<bool>("hasProperty", e, name);
    }

    TmPropertyType getType(entity e, const std::string& name) const override {
        return call<TmPropertyType>("getType", e, name);
    }
    bool getBoolean(entity e, const std::string& name) const override {
        return call<bool>("getBoolean", e, name);
    }
    int getInteger(entity e, const std::string& name) const override {
        return call<int>("getInteger", e, name);
    }
    short getEnum(entity e, const std::string& name) const override {
        return call<short>("getEnum", e, name);
    }
    TmColor getColor(entity e, const std::string& name) const override {
        return call<TmColor>("getColor", e, name);
    }
    Matrix4d getMatrix(entity e, const std::string& name) const override {
        return call<Matrix4d>("getMatrix", e, name);
    }
    TmMesh getMesh(entity e, const std::string& name) const override {
        return call<TmMesh>("getMesh", e, name);
    }
    double getScalar(entity e, const std::string& name) const override {
        return call<double>("getScalar", e, name);
    }
    Vector3d getScalar3(entity e, const std::string& name) const override {
        return call<Vector3d>("getScalar3", e, name);
    }
    double getLinear(entity e, const std::string& name) const override {
        return call<double>("getLinear", e, name);
    }
    Vector3d getLinear3(entity e, const std::string& name) const override {
        return call<Vector3d>("getLinear3", e, name);
    }
    TmEulerRotation getAngular3(entity e, const std::string& name) const override {
        return call<TmEulerRotation>("getAngular3", e, name);
    }
    Math::Radd getAngular(entity e, const std::string& name) const override {
        return call<Math::Radd>("getAngular", e, name);
    }
    std::string getString(entity e, const std::string& name) const override {
        return call<std::string>("getString", e, name);
    }
    double getTime(entity e, const std::string& name) const override {
        return call<double>("getTime", e, name);
    }
    entity getEntity(entity e, const std::string& name) const override {
        return call<entity>("getEntity", e, name);
    }
    std::string getReference(entity e, const std::string& name) const override {
        return call<std::string>("getReference", e, name);
    }
    TmStatus setBoolean(entity e, const std::string& name, bool value, bool undoable) override {
        return call<TmStatus>("setBoolean", e, name, value, undoable);
    }
    TmStatus setMatrix(entity e, const std::string& name, Matrix4d value, bool undoable) override {
        return call<TmStatus>("setMatrix", e, name, value, undoable);
    }
    TmStatus setMesh(entity e, const std::string& name, TmMesh value, bool undoable) override {
        return call<TmStatus>("setMesh", e, name, value, undoable);
    }
    TmStatus setInteger(entity e, const std::string& name, int value, bool undoable) override {
        return call<TmStatus>("setInteger", e, name, value, undoable);
    }
    TmStatus setEnum(entity e, const std::string& name, short value, bool undoable) override {
        return call<TmStatus>("setEnum", e, name, value, undoable);
    }
    TmStatus setColor(entity e, const std::string& name, TmColor value, bool undoable) override {
        return call<TmStatus>("setColor", e, name, value, undoable);
    }
    TmStatus setScalar(entity e, const std::string& name, double value, bool undoable) override {
        return call<TmStatus>("setScalar", e, name, value, undoable);
    }
    TmStatus setScalar3(entity e, const std::string& name, Vector3d value, bool undoable) override {
        return call<TmStatus>("setScalar3", e, name, value, undoable);
    }
    TmStatus setLinear(entity e, const std::string& name, double value, bool undoable) override {
        return call<TmStatus>("setLinear", e, name, value, undoable);
    }
    TmStatus setLinear3(entity e, const std::string& name, Vector3d value, bool undoable) override {
        return call<TmStatus>("setLinear3", e, name, value, undoable);
    }
    TmStatus setAngular(entity e, const std::string& name, Math::Radd value,
                        bool undoable) override {
        return call<TmStatus>("setAngular", e, name, value, undoable);
    }
    TmStatus setAngular3(entity e, const std::string& name, TmEulerRotation value,
                         bool undoable) override {
        return call<TmStatus>("setAngular3", e, name, value, undoable);
    }
    TmStatus setString(entity e, const std::string& name, std::string value,
                       bool undoable) override {
        return call<TmStatus>("setString", e, name, value, undoable);
    }
    TmStatus setTime(entity e, const std::string& name, double value, bool undoable) override {
        return call<TmStatus>("setTime", e, name, value, undoable);
    }
    TmStatus setEntity(entity e, const std::string& name, entity value, bool undoable) override {
        return call<TmStatus>("setEntity", e, name, value, undoable);
    }
    TmStatus setReference(entity e, const std::string& name, std::string value,
                          bool undoable) override {
        return call<TmStatus>("setReference", e, name, value, undoable);
    }
    TmStatus setField(entity e, const std::string& name, const std::string& value,
                      bool undoable) override {
        return call<TmStatus>("setField", e, name, value, undoable);
    }
    std::string getField(entity e, const std::string& name) const override {
        return call<std::string>("getField", e, name);
    }

    int getIntegerOption(const std::string& name, int defaultValue) const override {
        return call<int>("getIntegerOption", name, defaultValue);
    }
    double getScalarOption(const std::string& name, double defaultValue) const override {
        return call<double>("getScalarOption", name, defaultValue);
    }
    bool getBooleanOption(const std::string& name, bool defaultValue) const override {
        return call<bool>("getBooleanOption", name, defaultValue);
    }
    std::string getStringOption(const std::string& name, std::string defaultValue) const override {
        return call<std::string>("getStringOption", name, defaultValue);
    }
    void setIntegerOption(const std::string& name, int value) override {
        call<void>("setIntegerOption", name, value);
    }
    void setScalarOption(const std::string& name, double value) override {
        call<void>("setScalarOption", name, value);
    }
    void setBooleanOption(const std::string& name, bool value) override {
        call<void>("setBooleanOption", name, value);
    }
    void setStringOption(const std::string& name, std::string value) override {
        call<void>("setStringOption", name, value);
    }

private:
    /// The Python method of that name called with the arguments; its result
    /// converted to R (dropped for void).
    template <typename R, typename... Args>
    R call(const char* name, const Args&... args) const {
        const PythonRAII::InterpreterLock lock;
        pybind11::object result = callMethod(name, args...);
        if constexpr (!std::is_void_v<R>) return result.template cast<R>();
    }

    template <typename... Args>
    pybind11::object callMethod(const char* name, const Args&... args) const {
        const pybind11::function method =
            pybind11::get_override(static_cast<const Host::Interface*>(this), name);
        if (!method) throw std::runtime_error("tried to call a pure virtual function");
        return method(args...);
    }
};

}  // namespace Tumbra::Bindings
