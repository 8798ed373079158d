# holovar_add_test(NAME [UNPRIVILEGED] SOURCES... LIBRARIES...): one GoogleTest program,
# registered with ctest. When cross-building, ctest runs it through CMAKE_CROSSCOMPILING_EMULATOR
# (Wine). An UNPRIVILEGED program tries what file permissions stop; Wine run by root ignores them,
# so under Wine it runs as a user whom they stop (scripts/wine_as_test_user.sh).
function(holovar_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UNPRIVILEGED" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE holovar_settings ${arg_LIBRARIES} GTest::gtest_main)
    if(arg_UNPRIVILEGED AND CMAKE_CROSSCOMPILING)
        add_test(NAME ${name}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine_as_test_user.sh $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
endfunction()
