#include "core/api/scene_transforms.h"

#include "scene/transforms/buffer_matrices.h"
#include "scene/transforms/final_matrix.h"
#include "scene/transforms/matrix_queries.h"
#include "scene/transforms/scale_mapping.h"

using Tumbra::ecs::entity;
using Tumbra::Math::Matrix4d;
using Tumbra::Math::Vector3d;

Vector3d TmSceneGetPivot(entity e) {
    return Tumbra::Scene::pivot(e);
}

Vector3d TmSceneToRenderScale(const Vector3d& v, entity scene) {
    return Tumbra::Scene::toRenderScale(v, scene);
}

Matrix4d TmSceneToRenderScale(const Matrix4d& m, entity scene) {
    return Tumbra::Scene::toRenderScale(m, scene);
}

Vector3d TmSceneToPhysicalScale(const Vector3d& v, entity scene) {
    return Tumbra::Scene::toPhysicalScale(v, scene);
}

Matrix4d TmSceneToPhysicalScale(const Matrix4d& m, entity scene) {
    return Tumbra::Scene::toPhysicalScale(m, scene);
}

Matrix4d TmSceneMapToPhysics(const Matrix4d& m, entity scene) {
    return Tumbra::Scene::mapToPhysics(m, scene);
}

Matrix4d TmSceneMapToRender(const Matrix4d& m, entity scene) {
    return Tumbra::Scene::mapToRender(m, scene);
}

Matrix4d TmSceneGetOriginMatrix(entity e) {
    return Tumbra::Scene::originMatrix(e, nullptr);
}

Matrix4d TmSceneGetScaleMatrix(entity e) {
    return Tumbra::Scene::scaleMatrix(e, nullptr);
}

Matrix4d TmSceneGetAnimationMatrix(entity e, entity solver, TmStatus* status) {
    return Tumbra::Scene::animationMatrix(e, solver, status);
}

Matrix4d TmSceneGetSimulationMatrix(entity e, entity solver, TmStatus* status) {
    return Tumbra::Scene::simulationMatrix(e, solver, status);
}

Matrix4d TmSceneGetOutputMatrix(entity e, entity solver, TmStatus* status) {
    return Tumbra::Scene::outputMatrix(e, solver, status);
}

const Matrix4d& TmAnimationGetMatrix(entity e, entity solver, TmStatus* status) {
    return Tumbra::Scene::animationMatrix(e, solver, status);
}

Matrix4d TmSceneGetFinalMatrix(entity e, TmStatus* status) {
    return Tumbra::Scene::finalMatrix(e, status);
}

Matrix4d TmRigidOutputMatrix(entity e, TmStatus* status) {
    return Tumbra::Scene::finalMatrix(e, status);
}

Matrix4d TmSceneGetRestMatrix(entity e, entity scene) {
    return Tumbra::Scene::restMatrix(e, scene, nullptr);
}

Matrix4d TmSceneGetScaledRestMatrix(entity e, entity scene) {
    return Tumbra::Scene::scaledRestMatrix(e, scene, nullptr);
}

Matrix4d TmSceneGetShapeMatrix(entity e, entity scene) {
    return Tumbra::Scene::shapeMatrix(e, scene, nullptr);
}
