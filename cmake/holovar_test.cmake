# holovar_add_test(NAME [UNPRIVILEGED] SOURCES... LIBRARIES... [HELPERS...]): one GoogleTest
# program, registered with ctest. When cross-building, ctest runs it through
# CMAKE_CROSSCOMPILING_EMULATOR (Wine). An UNPRIVILEGED program tries what file permissions stop;
# Wine run by root ignores them, so under Wine it runs as a user whom they stop
# (scripts/wine_as_test_user.sh). HELPERS are the programs of this folder that the test starts:
# built before it, and found beside it, wherever it runs, as HOLOVAR_HELPER_<NAME> names them.
function(holovar_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UNPRIVILEGED" "" "SOURCES;LIBRARIES;HELPERS")
    add_executable(${name} ${arg_SOURCES})
    # GoogleTest with its matchers, for EXPECT_THAT.
    target_link_libraries(${name} PRIVATE holovar_settings ${arg_LIBRARIES} GTest::gmock
                          GTest::gtest_main)
    set(helper_files)
    foreach(helper IN LISTS arg_HELPERS)
        add_dependencies(${name} ${helper})
        string(TOUPPER "HOLOVAR_HELPER_${helper}" macro)
        target_compile_definitions(${name} PRIVATE ${macro}="$<TARGET_FILE_NAME:${helper}>")
        list(APPEND helper_files $<TARGET_FILE:${helper}>)
    endforeach()
    if(arg_UNPRIVILEGED AND CMAKE_CROSSCOMPILING)
        add_test(NAME ${name}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine_as_test_user.sh $<TARGET_FILE:${name}>
                    ${helper_files})
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
endfunction()
