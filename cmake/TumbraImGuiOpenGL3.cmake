# Dear ImGui's OpenGL 3 renderer back end, compiled into TARGET from the
# example source Debian installs (not copied), with its GL calls going through
# the renderer's own function table. The prebuilt copy in libimgui.a loads GL
# through GLX and is never linked: these objects define its symbols first.
set(TUMBRA_IMGUI_OPENGL3_SOURCE
  /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_opengl3.cpp
  CACHE FILEPATH "Dear ImGui's OpenGL 3 back end source (Debian's libimgui-dev)")

function(tumbra_add_imgui_opengl3 target)
  if(NOT EXISTS ${TUMBRA_IMGUI_OPENGL3_SOURCE})
    message(FATAL_ERROR "Missing ${TUMBRA_IMGUI_OPENGL3_SOURCE} (Debian's libimgui-dev)")
  endif()
  target_sources(${target} PRIVATE ${TUMBRA_IMGUI_OPENGL3_SOURCE})
  target_include_directories(${target} PRIVATE /usr/include/imgui/backends)
  set_source_files_properties(${TUMBRA_IMGUI_OPENGL3_SOURCE} TARGET_DIRECTORY ${target} PROPERTIES
    COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_LOADER_CUSTOM
    COMPILE_OPTIONS "-include;${PROJECT_SOURCE_DIR}/render/opengl/imgui_gl_loader.h;-w")
endfunction()
