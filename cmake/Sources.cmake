# Gives a target every source file in and below a folder but main.cpp, and the standard library precompiled.
function(add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A Java/ folder builds a library of its own.
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(.*/)?Java/")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <sstream> <string>
        <variant> <vector>)
endfunction()

# A program that a player or a developer starts, with the resources beside it.
function(add_program target)
    add_executable(${target} ${ARGN})
    add_dependencies(${target} resources)
    add_dependencies(programs ${target})
endfunction()
