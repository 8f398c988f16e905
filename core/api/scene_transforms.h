#pragma once

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"

// The exported transform and scale functions of the scene family. Each
// forwards to the Tumbra::Scene function of its name without "TmScene"
// (first letter lower-case), with the same arguments, and returns its result.

TM_API Tumbra::Math::Vector3d TmSceneGetPivot(Tumbra::ecs::entity entity);
TM_API Tumbra::Math::Vector3d TmSceneToRenderScale(const Tumbra::Math::Vector3d& v, Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneToRenderScale(const Tumbra::Math::Matrix4d& m, Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Vector3d TmSceneToPhysicalScale(const Tumbra::Math::Vector3d& v, Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneToPhysicalScale(const Tumbra::Math::Matrix4d& m, Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneMapToPhysics(const Tumbra::Math::Matrix4d& m, Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneMapToRender(const Tumbra::Math::Matrix4d& m, Tumbra::ecs::entity scene);

/// Tumbra::Scene::originMatrix and scaleMatrix without a status.
TM_API Tumbra::Math::Matrix4d TmSceneGetOriginMatrix(Tumbra::ecs::entity entity);
TM_API Tumbra::Math::Matrix4d TmSceneGetScaleMatrix(Tumbra::ecs::entity entity);
