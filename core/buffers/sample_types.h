#pragma once

#include <vector>

#include "core/buffers/entity_map.h"
#include "core/components/com_component.h"
#include "core/components/contact_point_info.h"
#include "core/components/distance_joint_component.h"
#include "core/components/drive_component.h"
#include "core/components/field_component.h"
#include "core/components/fixed_joint_component.h"
#include "core/components/joint_animation.h"
#include "core/components/limit_component.h"
#include "core/components/rigid_component.h"
#include "core/components/rigid_state_component.h"
#include "core/components/transform_component.h"
#include "core/ecs/entity.h"
#include "core/shared/enums.h"

// The per-frame samples of a solver's buffers. Samples are plain values:
// a copy is independent of its source, though it shares the storage of each
// map until one of the two changes it (TmEntityMap).
namespace Tumbra {

/// The part of a sample that belongs to one cluster.
struct TmClusterTransformSample {
    /// One per piece, in the cluster's piece order.
    std::vector<TmTransformComponent> transforms;
    /// One per glue constraint of the cluster, in constraint order.
    std::vector<bool> brokenConstraints;
};

/// The base of all samples.
struct TmBufferSample {
    TmSampleState state = TmSampleState::kInitialised;
    TmEntityMap<TmTransformComponent> transforms;  ///< of each marker and piece
};

/// The blended output of one frame.
struct TmOutputSample : TmBufferSample {
    TmEntityMap<TmClusterTransformSample> clusterTransforms;
};

/// What the members should do in one frame according to the animation.
struct TmAnimationSample : TmBufferSample {
    TmEntityMap<TmRigidComponent> rigids;
    TmEntityMap<TmDriveComponent> drives;
    TmEntityMap<TmLimitComponent> limits;
    TmEntityMap<TmFixedJointComponent> fixedJoints;
    TmEntityMap<TmDistanceJointComponent> distanceJoints;
    TmEntityMap<TmFieldComponent> fields;
    TmEntityMap<TmJointAnimation> jointAnimations;
    TmEntityMap<TmClusterTransformSample> clusterTransforms;
};

/// The simulation result of one frame.
struct TmSimulationSample : TmBufferSample {
    TmEntityMap<TmRigidStateComponent> rigidStates;
    /// The contacts of one marker in that frame.
    TmEntityMap<std::vector<TmContactPointInfo>> contacts;
    TmEntityMap<TmComComponent> coms;  ///< centre of mass of each character
    TmEntityMap<TmClusterTransformSample> clusterTransforms;
};

}  // namespace Tumbra
