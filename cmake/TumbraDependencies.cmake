# Every third-party library comes from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(RapidJSON REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(embree 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
# GL links to the renderer alone (GLVND's libOpenGL), EGL to the headless
# context of the tests and the sample host.
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)

# Debian's own interpreter and libpython: another Python 3.11 without a shared
# library may stand first on PATH.
if(EXISTS /usr/bin/python3.11 AND NOT Python3_EXECUTABLE)
  set(Python3_EXECUTABLE /usr/bin/python3.11 CACHE FILEPATH "Python 3.11 interpreter")
endif()
find_package(Python3 3.11 EXACT REQUIRED COMPONENTS Interpreter Development.Embed)
set(pybind11_FIND_QUIETLY ON)
find_package(pybind11 REQUIRED CONFIG)

# The embedded runtime: libpython, with the home (the prefix below which its
# standard library lies) and the program name of the interpreter found above.
cmake_path(GET Python3_STDLIB PARENT_PATH python_libdir)
cmake_path(GET python_libdir PARENT_PATH python_home)
add_library(tumbra_python_runtime INTERFACE)
add_library(tumbra::python_runtime ALIAS tumbra_python_runtime)
target_link_libraries(tumbra_python_runtime INTERFACE Python3::Python)
target_compile_definitions(tumbra_python_runtime INTERFACE
  TUMBRA_PYTHON_HOME="${python_home}" TUMBRA_PYTHON_PROGRAM="${Python3_EXECUTABLE}")

# The HACD convex decomposition of Bullet's extras, double precision.
find_library(HACD_LIBRARY NAMES HACD-float64 REQUIRED)

# What the core layer's headers expose to every layer above: the math types,
# logging and JSON (one set of definitions for every translation unit).
add_library(tumbra_core_dependencies INTERFACE)
add_library(tumbra::core_dependencies ALIAS tumbra_core_dependencies)
target_include_directories(tumbra_core_dependencies SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
target_compile_definitions(tumbra_core_dependencies INTERFACE
  GLM_FORCE_CXX17 GLM_ENABLE_EXPERIMENTAL RAPIDJSON_HAS_STDSTRING=1)
target_link_libraries(tumbra_core_dependencies INTERFACE
  spdlog::spdlog fmt::fmt glm::glm Threads::Threads ${CMAKE_DL_LIBS})

# Every dependency, for the tests, benchmarks and tools, which may use any.
add_library(tumbra_dependencies INTERFACE)
add_library(tumbra::dependencies ALIAS tumbra_dependencies)
target_include_directories(tumbra_dependencies SYSTEM INTERFACE
  /usr/include/stb /usr/include/bullet/HACD)
target_link_libraries(tumbra_dependencies INTERFACE
  tumbra::core_dependencies PkgConfig::BULLET PkgConfig::IMGUI PkgConfig::MINIZIP
  Eigen3::Eigen tinyobjloader::tinyobjloader embree CURL::libcurl ZLIB::ZLIB
  OpenGL::OpenGL OpenGL::EGL tumbra::python_runtime pybind11::headers ${HACD_LIBRARY})

# MuJoCo, an independent reference for the tests and benchmarks of the
# multibody library; never linked into the library. Found by hand: the
# package's CMake config names qhull headers that nothing here needs.
function(tumbra_link_mujoco target)
  find_library(MUJOCO_LIBRARY NAMES mujoco REQUIRED)
  find_path(MUJOCO_INCLUDE_DIR mujoco/mujoco.h REQUIRED)
  target_include_directories(${target} SYSTEM PRIVATE ${MUJOCO_INCLUDE_DIR})
  target_link_libraries(${target} PRIVATE ${MUJOCO_LIBRARY})
endfunction()
