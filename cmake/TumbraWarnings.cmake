# Warnings are errors in the GCC build, which the tests run on; the clang
# build (fuzzing) reports its own warnings without stopping.
function(tumbra_enable_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wno-missing-field-initializers>
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU>>:-Werror>)
endfunction()
