#pragma once

#include <string>
#include <vector>

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/camera_target.h"
#include "core/shared/color.h"
#include "core/shared/enums.h"
#include "core/shared/euler_rotation.h"
#include "core/shared/mesh.h"

namespace Tumbra::Host {

/// What the library asks of its host application. Every hook has a default,
/// and the defaults make the library complete on its own: a host overrides the
/// hooks whose answers it owns. Defaults that call other hooks call them
/// through this object, so overrides take effect inside them. The order of the
/// virtual functions is fixed.
class TM_API Interface {
public:
    using Matrix4d = Math::Matrix4d;
    using Vector3d = Math::Vector3d;

    virtual ~Interface();

    virtual std::string getName();
    virtual ecs::entity newScene(bool force);
    virtual ecs::entity openScene(std::string fname);
    virtual TmStatus saveScene(std::string fname);
    virtual std::vector<ecs::entity> ls();
    virtual TmStatus clear();
    virtual TmStatus requestFile(std::string& fname, bool existing);
    virtual bool hasOwnership(ecs::entity entity);
    virtual bool undo();
    virtual bool redo();
    /// Logs the text unchanged on the "Host" logger at the level (kInfo for kOff and unknown levels).
    virtual void message(std::string message, TmLoggingLevel level);
    virtual void userEvent(std::string eventName);
    /// Playback starts or stops: the default sets the application state's
    /// `isPlaying`; a host that overrides them calls these too.
    virtual void play();
    virtual void pause();
    /// Stores the animation range [startFrame, endFrame], the end at least one
    /// frame after the start, and the playback range [minFrame, maxFrame]
    /// inside it. kInvalid, and nothing stored, when the playback range would
    /// end before it starts.
    virtual TmStatus setPlaybackRange(int minFrame, int maxFrame, int startFrame, int endFrame);
    /// minFrame, maxFrame, startFrame, endFrame.
    virtual std::vector<int> getPlaybackRange() const;
    virtual TmStatus setPlaybackRate(int hz);
    virtual int getPlaybackRate() const;
    virtual TmStatus redraw(bool currentViewOnly);
    virtual TmStatus touch(ecs::entity entity);
    /// Called once per frame by `TmMainNextFrame`.
    virtual TmStatus flush();
    virtual TmStatus select(ecs::entity entity, bool append);
    virtual std::vector<ecs::entity> getSelection();
    virtual TmStatus setSelection(const std::vector<ecs::entity>& selection);
    virtual TmCameraTarget getCamera();
    virtual void setCamera(TmCameraTarget camera);
    virtual void setAbsoluteFrame(int frame);
    virtual int getAbsoluteFrame();
    /// Negative frames count back from the end of the playback range (-1 is
    /// its last frame), others from its start.
    virtual void setRelativeFrame(int frame);
    virtual int getRelativeFrame();
    /// s
    virtual double getAbsoluteTime() const;
    virtual TmStatus copy();
    virtual TmStatus paste(bool keyframe);
    virtual void quit(bool force);
    virtual ecs::entity create(TmArchetype arch, const std::string& name, ecs::entity parent);
    virtual ecs::entity duplicate(ecs::entity entity);
    virtual TmStatus remove(ecs::entity entity);
    /// Tumbra::Scene::setParent: kInvalid, changing nothing, for a parent in the child's own branch.
    virtual TmStatus setParent(ecs::entity child, ecs::entity parent);
    /// Makes member a member of `of`: connect(member, "startState", of, "inputStart").
    virtual TmStatus assign(ecs::entity member, ecs::entity of);
    virtual TmStatus connect(ecs::entity src, const std::string& srcProperty, ecs::entity dst,
                             const std::string& dstProperty);
    virtual TmStatus disconnect(ecs::entity src, const std::string& srcProperty, ecs::entity dst,
                                const std::string& dstProperty);
    /// kFailure when the entity has no property block.
    virtual TmStatus addProperty(ecs::entity entity, const std::string& name, TmPropertyType type);
    /// False when the entity has no property block.
    virtual bool hasProperty(ecs::entity entity, const std::string& name);

    // Typed property access through the entity's property block, whose errors
    // pass unchanged; std::runtime_error "Invalid entity" for an entity that
    // is not valid.
    virtual TmPropertyType getType(ecs::entity entity, const std::string& name) const;
    virtual bool getBoolean(ecs::entity entity, const std::string& name) const;
    virtual int getInteger(ecs::entity entity, const std::string& name) const;
    virtual short getEnum(ecs::entity entity, const std::string& name) const;
    virtual TmColor getColor(ecs::entity entity, const std::string& name) const;
    virtual Matrix4d getMatrix(ecs::entity entity, const std::string& name) const;
    virtual TmMesh getMesh(ecs::entity entity, const std::string& name) const;
    virtual double getScalar(ecs::entity entity, const std::string& name) const;
    virtual Vector3d getScalar3(ecs::entity entity, const std::string& name) const;
    virtual double getLinear(ecs::entity entity, const std::string& name) const;
    virtual Vector3d getLinear3(ecs::entity entity, const std::string& name) const;
    virtual TmEulerRotation getAngular3(ecs::entity entity, const std::string& name) const;
    virtual Math::Radd getAngular(ecs::entity entity, const std::string& name) const;
    virtual std::string getString(ecs::entity entity, const std::string& name) const;
    virtual double getTime(ecs::entity entity, const std::string& name) const;
    virtual ecs::entity getEntity(ecs::entity entity, const std::string& name) const;
    /// "Not implemented", whatever the arguments.
    virtual std::string getReference(ecs::entity entity, const std::string& name) const;
    virtual TmStatus setBoolean(ecs::entity entity, const std::string& name, bool value,
                                bool undoable);
    virtual TmStatus setMatrix(ecs::entity entity, const std::string& name, Matrix4d value,
                               bool undoable);
    virtual TmStatus setMesh(ecs::entity entity, const std::string& name, TmMesh value,
                             bool undoable);
    virtual TmStatus setInteger(ecs::entity entity, const std::string& name, int value,
                                bool undoable);
    virtual TmStatus setEnum(ecs::entity entity, const std::string& name, short value,
                             bool undoable);
    virtual TmStatus setColor(ecs::entity entity, const std::string& name, TmColor value,
                              bool undoable);
    virtual TmStatus setScalar(ecs::entity entity, const std::string& name, double value,
                               bool undoable);
    virtual TmStatus setScalar3(ecs::entity entity, const std::string& name, Vector3d value,
                                bool undoable);
    virtual TmStatus setLinear(ecs::entity entity, const std::string& name, double value,
                               bool undoable);
    virtual TmStatus setLinear3(ecs::entity entity, const std::string& name, Vector3d value,
                                bool undoable);
    virtual TmStatus setAngular(ecs::entity entity, const std::string& name, Math::Radd value,
                                bool undoable);
    virtual TmStatus setAngular3(ecs::entity entity, const std::string& name, TmEulerRotation value,
                                 bool undoable);
    virtual TmStatus setString(ecs::entity entity, const std::string& name, std::string value,
                               bool undoable);
    virtual TmStatus setTime(ecs::entity entity, const std::string& name, double value,
                             bool undoable);
    virtual TmStatus setEntity(ecs::entity entity, const std::string& name, ecs::entity value,
                               bool undoable);
    /// kIgnored; nothing is stored.
    virtual TmStatus setReference(ecs::entity entity, const std::string& name, std::string value,
                                  bool undoable);
    /// setEnum with the value the enum property gives the label (0 for an unknown label).
    virtual TmStatus setField(ecs::entity entity, const std::string& name, const std::string& value,
                              bool undoable);
    virtual std::string getField(ecs::entity entity, const std::string& name) const;

    // Options, kept in `TmOptionCache`. Reads of a key the cache does not know
    // give the default; writes of one log "<key> did not exist" as a warning.
    virtual int getIntegerOption(const std::string& name, int defaultValue) const;
    virtual double getScalarOption(const std::string& name, double defaultValue) const;
    virtual bool getBooleanOption(const std::string& name, bool defaultValue) const;
    virtual std::string getStringOption(const std::string& name, std::string defaultValue) const;
    virtual void setIntegerOption(const std::string& name, int value);
    virtual void setScalarOption(const std::string& name, double value);
    virtual void setBooleanOption(const std::string& name, bool value);
    virtual void setStringOption(const std::string& name, std::string value);

    virtual std::string getClipboardText() const;
    virtual void setClipboardText(const std::string& text);
};

/// Makes the object current; only stores the pointer. The object must stay
/// valid until `TmDestroy`: several users keep the pointer they first get.
TM_API void setInterface(Interface* host);

/// The current object; null before the first `setInterface`.
TM_API Interface* getInterface();

/// Applies an option that other singletons mirror, marks the viewport grid
/// for rebuilding after a grid option ("drawGrid", "gridSubdivisions",
/// "gridSpacing", "gridColorR", "gridColorG", "gridColorB"), then emits
/// `TmOptionSetEvent`. Defined with the default hooks, beside the renderer.
void onOptionChanged(const std::string& key);

}  // namespace Tumbra::Host
