# The interface's fonts come from Debian's font packages
# (scripts/install-deps.sh) and are compiled in under the names the 2D
# renderer loads them by. Sets TUMBRA_FONT_RESOURCES to NAME=PATH pairs for
# tumbra_embed_resources(FILES ...).
set(TUMBRA_FONT_ROOT /usr/share/fonts CACHE PATH "Where Debian's font packages install their files")

# NAME, file below the font root, package.
set(_tumbra_fonts
  "OpenSans-Regular.ttf" truetype/open-sans/OpenSans-Regular.ttf fonts-open-sans
  "OpenSans-Bold.ttf" truetype/open-sans/OpenSans-Bold.ttf fonts-open-sans
  # Karla's static files: Dear ImGui 1.86 reads no variable fonts.
  "Karla-Regular.ttf" truetype/karla/Karla-Regular.otf fonts-karla
  "Karla-Bold.ttf" truetype/karla/Karla-Bold.otf fonts-karla
  "Sora-Regular.ttf" opentype/sora/Sora-Regular.otf fonts-sora
  # The monospace face, and a bold sans for the small bold labels.
  "SourceCodePro-Regular.ttf" truetype/hack/Hack-Regular.ttf fonts-hack
  "Ruda-Bold.ttf" opentype/sora/Sora-Bold.otf fonts-sora)

set(TUMBRA_FONT_RESOURCES)
list(LENGTH _tumbra_fonts _count)
math(EXPR _last "${_count} - 1")
foreach(i RANGE 0 ${_last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET _tumbra_fonts ${i} _name)
  list(GET _tumbra_fonts ${j} _file)
  list(GET _tumbra_fonts ${k} _package)
  if(NOT EXISTS ${TUMBRA_FONT_ROOT}/${_file})
    message(FATAL_ERROR "Missing font ${TUMBRA_FONT_ROOT}/${_file} (Debian's ${_package}: "
      "scripts/install-deps.sh installs it)")
  endif()
  list(APPEND TUMBRA_FONT_RESOURCES "${_name}=${TUMBRA_FONT_ROOT}/${_file}")
endforeach()
