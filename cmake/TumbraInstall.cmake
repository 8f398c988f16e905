# cmake --install puts the shared library, its public headers and a package
# configuration (find_package(Tumbra) gives Tumbra::tumbra) and a pkg-config
# file (tumbra.pc) into the prefix.
include(GNUInstallDirs)

# The public headers: each header that declares an exported function or class
# (TM_API), and each header of ours that these include, however deep.
function(tumbra_public_headers out)
  set(headers)
  foreach(folder IN ITEMS core scene geometry archetypes simulation wbc render interface widgets python)
    file(GLOB_RECURSE found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  set(pending)
  foreach(header IN LISTS headers)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} exported REGEX "TM_API")
    if(exported)
      list(APPEND pending ${header})
    endif()
  endforeach()
  set(public)
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST public)
      continue()
    endif()
    list(APPEND public ${header})
    file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${line}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/${included})
        list(APPEND pending ${included})
      endif()
    endforeach()
  endwhile()
  list(SORT public)
  set(${out} ${public} PARENT_SCOPE)
endfunction()

tumbra_public_headers(TUMBRA_PUBLIC_HEADERS)
set(TUMBRA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tumbra)
foreach(header IN LISTS TUMBRA_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${TUMBRA_INSTALL_INCLUDEDIR}/${folder})
endforeach()

install(TARGETS tumbra LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# What the public headers need of their users' builds: the math, formatting
# and JSON headers, with the definitions the library was built with.
set(TUMBRA_PUBLIC_DEFINITIONS GLM_FORCE_CXX17 GLM_ENABLE_EXPERIMENTAL RAPIDJSON_HAS_STDSTRING=1)

include(CMakePackageConfigHelpers)
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tumbra)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/install/TumbraConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TumbraConfig.cmake
  INSTALL_DESTINATION ${config_dir}
  PATH_VARS TUMBRA_INSTALL_INCLUDEDIR CMAKE_INSTALL_LIBDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TumbraConfigVersion.cmake
  COMPATIBILITY ExactVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TumbraConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/TumbraConfigVersion.cmake DESTINATION ${config_dir})

# The prefix as seen from the pkg-config folder, so that the file moves with it.
file(RELATIVE_PATH TUMBRA_PC_PREFIX_FROM_PCDIR /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" TUMBRA_PC_PREFIX_FROM_PCDIR "${TUMBRA_PC_PREFIX_FROM_PCDIR}")
list(TRANSFORM TUMBRA_PUBLIC_DEFINITIONS PREPEND "-D" OUTPUT_VARIABLE pc_definitions)
list(JOIN pc_definitions " " TUMBRA_PC_DEFINITIONS)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install/tumbra.pc.in
  ${CMAKE_CURRENT_BINARY_DIR}/tumbra.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tumbra.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
