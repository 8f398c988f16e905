# Runs PROGRAM to write MADE and fails unless MADE equals COMMITTED byte for byte.
execute_process(COMMAND ${PROGRAM} ${MADE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${MADE} ${COMMITTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is out of date: run ${PROGRAM} ${COMMITTED}")
endif()
