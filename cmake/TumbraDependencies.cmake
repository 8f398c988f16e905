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
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)

# Debian's own interpreter and libpython: another Python 3.11 without a shared
# library may stand first on PATH.
if(EXISTS /usr/bin/python3.11 AND NOT Python3_EXECUTABLE)
  set(Python3_EXECUTABLE /usr/bin/python3.11 CACHE FILEPATH "Python 3.11 interpreter")
endif()
find_package(Python3 3.11 EXACT REQUIRED COMPONENTS Interpreter Development.Embed)
set(pybind11_FIND_QUIETLY ON)
find_package(pybind11 REQUIRED CONFIG)

# The HACD convex decomposition of Bullet's extras, double precision.
find_library(HACD_LIBRARY NAMES HACD-float64 REQUIRED)

add_library(tumbra_dependencies INTERFACE)
add_library(tumbra::dependencies ALIAS tumbra_dependencies)
target_include_directories(tumbra_dependencies SYSTEM INTERFACE
  ${RAPIDJSON_INCLUDE_DIRS} /usr/include/stb /usr/include/bullet/HACD)
target_compile_definitions(tumbra_dependencies INTERFACE
  GLM_FORCE_CXX17 GLM_ENABLE_EXPERIMENTAL
  RAPIDJSON_HAS_STDSTRING=1)
target_link_libraries(tumbra_dependencies INTERFACE
  PkgConfig::BULLET PkgConfig::IMGUI PkgConfig::MINIZIP
  spdlog::spdlog fmt::fmt glm::glm Eigen3::Eigen
  tinyobjloader::tinyobjloader embree CURL::libcurl ZLIB::ZLIB
  OpenGL::GL OpenGL::EGL ${CMAKE_DL_LIBS}
  Python3::Python pybind11::headers ${HACD_LIBRARY} Threads::Threads)

# The embedded interpreter's home (the prefix below which its standard library
# lies) and program name: those of the interpreter found above.
cmake_path(GET Python3_STDLIB PARENT_PATH python_libdir)
cmake_path(GET python_libdir PARENT_PATH python_home)
target_compile_definitions(tumbra_dependencies INTERFACE
  TUMBRA_PYTHON_HOME="${python_home}" TUMBRA_PYTHON_PROGRAM="${Python3_EXECUTABLE}")
