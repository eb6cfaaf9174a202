# Gives a target every source file in and below a folder, and the standard library precompiled.
function(add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <sstream> <string>
        <variant> <vector>)
endfunction()

# A program that a player or a developer starts, with the resources beside it.
function(add_program target folder)
    add_executable(${target})
    add_sources(${target} "${folder}")
    add_dependencies(${target} resources)
    add_dependencies(programs ${target})
endfunction()
