#!/usr/bin/env bash
# Third-party headers only in the layer that owns them: Bullet in simulation/bullet/,
# Eigen in wbc/, GL and EGL in render/, Python and pybind11 in python/. The
# include paths already keep most of them out; GL and pybind11 live in the
# system's own include folder, which every layer sees.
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
exit $status
