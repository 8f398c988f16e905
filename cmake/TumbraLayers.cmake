# The library is built from one object library per layer, linked one way:
# each layer sees its own headers and those of the layers it names below it
# (BELOW, not theirs in turn), and an include of any other layer does not
# compile. BELOW states the layer's real dependencies: what its files
# include.
#
# A layer's headers are reached through an include root of its own in the
# build tree, which links the layer's folders under their usual names
# (build/layers/scene/scene -> scene/). A layer's include path holds its root
# and the roots of the layers below, never the source tree itself.

set(TUMBRA_LAYERS_ROOT ${CMAKE_BINARY_DIR}/layers)

# Links SOURCE_DIR/PATH as ROOT/PATH: a folder, or, with EXCEPT, a real folder
# holding a link per entry of SOURCE_DIR/PATH except those named.
function(_tumbra_layer_link root path)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/${path})
  if(NOT ARG_EXCEPT)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${root}/${path})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source} ${source}/*)
  foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST ARG_EXCEPT)
      file(CREATE_LINK ${source}/${entry} ${root}/${path}/${entry} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# tumbra_layer(NAME
#   FOLDERS folder...          folders whose sources and headers the layer holds
#   [CORE_FOLDERS sub...]      folders of core/ the layer holds (the entry target)
#   [EXCLUDE folder...]        sub-folders of FOLDERS that belong to another layer
#   [BELOW layer...]           the layers whose headers its files include
#   [PUBLIC_LIBS lib...]       third-party libraries its headers expose
#   [PRIVATE_LIBS lib...])     third-party libraries only its sources use
# defines the object library tumbra_<NAME>.
function(tumbra_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;CORE_FOLDERS;EXCLUDE;BELOW;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  set(root ${TUMBRA_LAYERS_ROOT}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})

  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS ARG_CORE_FOLDERS)
    if(folder IN_LIST ARG_CORE_FOLDERS)
      set(path core/${folder})
    else()
      set(path ${folder})
    endif()
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${path})
      continue()
    endif()
    if(ARG_EXCLUDE)
      _tumbra_layer_link(${root} ${path} EXCEPT ${ARG_EXCLUDE})
    else()
      _tumbra_layer_link(${root} ${path})
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${path}/*.cpp ${PROJECT_SOURCE_DIR}/${path}/*.c)
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${path}/${excluded}/")
    endforeach()
    list(APPEND sources ${found})
  endforeach()

  if(NOT sources)
    # A layer that holds nothing yet still has a place in the chain.
    set(sources ${root}/../${name}_empty.cpp)
    file(WRITE ${sources} "// The ${name} layer holds no sources yet.\n")
  endif()
  set(target tumbra_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_compile_definitions(${target} PUBLIC TUMBRA_BUILDING_LIBRARY)
  list(TRANSFORM ARG_BELOW PREPEND tumbra_)
  # Private: a layer above sees only what it names itself.
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_BELOW} ${ARG_PRIVATE_LIBS})
  tumbra_enable_warnings(${target})
  set_property(GLOBAL APPEND PROPERTY TUMBRA_LAYER_TARGETS ${target})
  set_property(GLOBAL PROPERTY TUMBRA_LAYER_ROOT_${name} ${root})
endfunction()

# A test that compiles a probe with the include path LAYER itself compiles
# with: SEEN_HEADER (of the layer or one it names below it) must be found,
# UNSEEN_HEADER (of any other layer) must not.
function(tumbra_test_layers_apart layer seen_header unseen_header)
  string(MAKE_C_IDENTIFIER "${unseen_header}" unseen)
  set(probe ${CMAKE_BINARY_DIR}/layer_checks/${layer}_${unseen}.cpp)
  file(WRITE ${probe}
    "#if !__has_include(\"${seen_header}\")\n#error \"${seen_header} not found\"\n#endif\n"
    "#if __has_include(\"${unseen_header}\")\n#error \"${unseen_header} reached\"\n#endif\n")
  set(includes $<TARGET_PROPERTY:tumbra_${layer},INCLUDE_DIRECTORIES>)
  add_test(NAME layers.${layer}_cannot_include_${unseen}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only "-I$<JOIN:${includes},;-I>" ${probe}
    COMMAND_EXPAND_LISTS)
endfunction()
