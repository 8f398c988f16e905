# Warnings are errors in the GCC build, which the tests run on; the clang
# build (fuzzing) reports its own warnings without stopping.
function(tumbra_enable_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wno-missing-field-initializers>
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-Werror>)
  # GCC 12 at -O3 reports overlaps that are not there (-Wrestrict) inside
  # the standard library's string concatenation: in release builds these
  # stay warnings.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-error=restrict>)
endfunction()
