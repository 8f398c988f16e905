#pragma once

// The rigid-body simulation's object types, declared for the headers that
// only hold or pass them. The public headers of simulation/ name only these
// and the shared types of core/ and scene/; the Bullet objects are defined in
// simulation/bullet/, the one folder that includes Bullet.
namespace Tumbra::Physics {

class Scene;              ///< one solver's dynamics world
class Body;               ///< a dynamic or static rigid body
struct Material;          ///< friction and restitution with their combine modes
class ShapeList;          ///< a body's collision shapes
struct CookedConvexMesh;  ///< one cooked convex mesh
class TriangleMesh;       ///< one cooked triangle mesh
class Joint;              ///< a constraint between two bodies, or a body and the world
class Aggregate;          ///< a group's collection of bodies

}  // namespace Tumbra::Physics
