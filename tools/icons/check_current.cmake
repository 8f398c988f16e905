# Runs PROGRAM to write the icon atlases into MADE and fails unless each
# equals its committed copy in COMMITTED byte for byte.
file(MAKE_DIRECTORY ${MADE})
execute_process(COMMAND ${PROGRAM} ${MADE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
foreach(name icons_96dpi.png icons_192dpi.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${MADE}/${name} ${COMMITTED}/${name}
    RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${COMMITTED}/${name} is out of date: run ${PROGRAM} and copy the files it writes")
  endif()
endforeach()
