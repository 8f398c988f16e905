#include "simulation/bullet/conversions.h"

namespace Tumbra::Physics {

btTransform toBt(const Math::Matrix4d& m) {
    // Column c of the matrix is m[c]; Bullet's basis takes rows.
    const btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2],
                            m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

Math::Matrix4d toTm(const btTransform& t) {
    const btMatrix3x3& basis = t.getBasis();
    Math::Matrix4d m(1.0);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m[column][row] = basis[row][column];
    const btVector3& origin = t.getOrigin();
    m[3] = Math::Vector4d(origin.x(), origin.y(), origin.z(), 1.0);
    return m;
}

}  // namespace Tumbra::Physics
