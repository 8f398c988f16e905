#!/usr/bin/env bash
# Third-party headers only in the layer that owns them: Bullet in
# simulation/bullet/, Eigen in wbc/, GL, EGL and Embree in render/, Python and
# pybind11 in python/, libcurl in python/https/. The include paths already keep
# most of them out; GL, Embree, pybind11 and libcurl live in the system's own
# include folder, which every layer sees. The render back end (render/backend/)
# stays free of GL: it reaches the graphics layer through its driver.
set -euo pipefail
cd "$1"
status=0
check() {  # check PATTERN FOLDER
    local found
    found=$(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.c' ':!tests' ':!bench' ':!tools' ':!host' ':!fuzz' \
        | grep -v "^$2/" | xargs -r grep -nE "^\s*#\s*include\s*[<\"]($1)" || true)
    if [ -n "$found" ]; then
        echo "outside $2/:"
        echo "$found"
        status=1
    fi
}
check 'btBullet|Bullet[A-Za-z0-9]*/|LinearMath/|HACD|hacd' simulation/bullet
check 'Eigen/|unsupported/Eigen' wbc
check 'GL/|GLES[0-9]*/|EGL/|KHR/|epoxy/|glad/' render
check 'Python\.h|pybind11/' python
check 'embree3/' render
found=$(git ls-files -- 'render/backend/*' | xargs -r grep -nE "^\s*#\s*include\s*[<\"](GL/|GLES[0-9]*/|EGL/|KHR/|render/opengl/)" || true)
if [ -n "$found" ]; then
    echo "GL in render/backend/:"
    echo "$found"
    status=1
fi
check 'curl/' python/https
exit $status
