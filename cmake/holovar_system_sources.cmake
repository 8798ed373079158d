# holovar_system_sources(TARGET SERVICE...): adds each service's half for the system being built,
# SERVICE_win32.cpp or SERVICE_posix.cpp, to TARGET. The one place that picks a system's sources.
function(holovar_system_sources target)
    if(WIN32)
        set(system win32)
    else()
        set(system posix)
    endif()
    foreach(service IN LISTS ARGN)
        target_sources(${target} PRIVATE ${service}_${system}.cpp)
    endforeach()
endfunction()
