#pragma once

#include "core/ecs/entity.h"
#include "core/export.h"
#include "core/math/types.h"
#include "core/shared/enums.h"

// The exported transform and scale functions of the scene family. Each
// forwards to the Tumbra::Scene function of its name without "TmScene"
// (first letter lower-case), with the same arguments, and returns its result.

TM_API Tumbra::Math::Vector3d TmSceneGetPivot(Tumbra::ecs::entity entity);
TM_API Tumbra::Math::Vector3d TmSceneToRenderScale(const Tumbra::Math::Vector3d& v,
                                                   Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneToRenderScale(const Tumbra::Math::Matrix4d& m,
                                                   Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Vector3d TmSceneToPhysicalScale(const Tumbra::Math::Vector3d& v,
                                                     Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneToPhysicalScale(const Tumbra::Math::Matrix4d& m,
                                                     Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneMapToPhysics(const Tumbra::Math::Matrix4d& m,
                                                  Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneMapToRender(const Tumbra::Math::Matrix4d& m,
                                                 Tumbra::ecs::entity scene);

/// Tumbra::Scene::originMatrix and scaleMatrix without a status.
TM_API Tumbra::Math::Matrix4d TmSceneGetOriginMatrix(Tumbra::ecs::entity entity);
TM_API Tumbra::Math::Matrix4d TmSceneGetScaleMatrix(Tumbra::ecs::entity entity);

/// Tumbra::Scene::animationMatrix, simulationMatrix and outputMatrix, the
/// matrix copied.
TM_API Tumbra::Math::Matrix4d TmSceneGetAnimationMatrix(Tumbra::ecs::entity entity,
                                                        Tumbra::ecs::entity solver,
                                                        TmStatus* status = nullptr);
TM_API Tumbra::Math::Matrix4d TmSceneGetSimulationMatrix(Tumbra::ecs::entity entity,
                                                         Tumbra::ecs::entity solver,
                                                         TmStatus* status = nullptr);
TM_API Tumbra::Math::Matrix4d TmSceneGetOutputMatrix(Tumbra::ecs::entity entity,
                                                     Tumbra::ecs::entity solver,
                                                     TmStatus* status = nullptr);
/// Tumbra::Scene::animationMatrix: the reference into the animation sample,
/// valid until that sample changes.
TM_API const Tumbra::Math::Matrix4d& TmAnimationGetMatrix(Tumbra::ecs::entity entity,
                                                          Tumbra::ecs::entity solver,
                                                          TmStatus* status = nullptr);

/// Tumbra::Scene::finalMatrix, both.
TM_API Tumbra::Math::Matrix4d TmSceneGetFinalMatrix(Tumbra::ecs::entity entity,
                                                    TmStatus* status = nullptr);
TM_API Tumbra::Math::Matrix4d TmRigidOutputMatrix(Tumbra::ecs::entity entity,
                                                  TmStatus* status = nullptr);

/// Tumbra::Scene::restMatrix (copied), scaledRestMatrix and shapeMatrix
/// without a status.
TM_API Tumbra::Math::Matrix4d TmSceneGetRestMatrix(Tumbra::ecs::entity entity,
                                                   Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneGetScaledRestMatrix(Tumbra::ecs::entity entity,
                                                         Tumbra::ecs::entity scene);
TM_API Tumbra::Math::Matrix4d TmSceneGetShapeMatrix(Tumbra::ecs::entity entity,
                                                    Tumbra::ecs::entity scene);
