# GoogleTest and its matchers (GoogleMock) from Debian's source package, built with the
# project's own compiler, so that the same test sources build natively and for Windows.
set(HOLOVAR_GOOGLETEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${HOLOVAR_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${HOLOVAR_GOOGLETEST_SOURCE}; run 'make test', which installs Debian's googletest package")
endif()
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${HOLOVAR_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
