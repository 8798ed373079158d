# cmake -DNM=... -DPROGRAM=... -P check_no_file_faults.cmake: fails when the program contains
# the test programs' failing file calls, which must never ship.
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
if(NOT symbols MATCHES "holovar::platform::file_calls::")
    message(FATAL_ERROR "${PROGRAM} has no file calls at all: the check looks at the wrong names")
endif()
if(symbols MATCHES "holovar::platform::file_faults::")
    message(FATAL_ERROR "${PROGRAM} contains the failing file calls of the test programs")
endif()
