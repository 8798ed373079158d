# holovar_add_test(NAME SOURCES... LIBRARIES...): one GoogleTest program, registered with ctest.
# When cross-building, ctest runs it through CMAKE_CROSSCOMPILING_EMULATOR (Wine).
function(holovar_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE holovar_settings ${arg_LIBRARIES} GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
endfunction()
