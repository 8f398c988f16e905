# Runs PROGRAM to write the textures into MADE and fails unless each equals
# its committed copy below RESOURCES byte for byte.
file(MAKE_DIRECTORY ${MADE})
execute_process(COMMAND ${PROGRAM} ${MADE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
set(committed ${RESOURCES}/textures/BlueNoise256.png ${RESOURCES}/textures/newport_loft.hdr
  ${RESOURCES}/textures/newport_loft_low.hdr)
foreach(i RANGE 1 32)
  list(APPEND committed ${RESOURCES}/matcaps/${i}.png)
endforeach()
foreach(file IN LISTS committed)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${MADE}/${name} ${file}
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${file} is out of date: run ${PROGRAM} and copy the files it writes")
  endif()
endforeach()
