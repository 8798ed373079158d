# Makes the icon afresh from its drawing and fails unless it equals the committed one.
execute_process(COMMAND python3 ${SCRIPT} ${REGENERATED} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${REGENERATED}
    RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is not what ${SCRIPT} makes; run the script and commit its icon")
endif()
