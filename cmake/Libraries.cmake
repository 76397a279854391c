# halvora_precompiled(<name> HEADERS <header>... [USES <library>...])
# A precompiled header that libraries share. A change to one of its headers rebuilds them all.
function(halvora_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})

    # The compiled header holds this checkout's paths. It is never cached itself, and ccache knows
    # it by what went into it, so that checkouts share their object files.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
         CONTENT "${ARG_HEADERS} ${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${Boost_VERSION} ${fmt_VERSION}")
endfunction()

# halvora_sources(<target> <folder> [EXCEPT <regex>])
# Adds every source below the folder: a new file needs no entry anywhere.
function(halvora_sources target folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# halvora_reuse(<target> <precompiled header>)
function(halvora_reuse target precompiled)
    target_link_libraries(${target} PRIVATE ${precompiled})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# halvora_library(<name> <folder> [PRECOMPILED <name>] [EXCEPT <regex>] [MOC] [USES <library>...])
# An object library: nothing refers to a view but its registration, which an archive would drop.
# MOC is for folders whose headers declare Q_OBJECT classes.
function(halvora_library name folder)
    cmake_parse_arguments(ARG "MOC" "PRECOMPILED;EXCEPT" "USES" ${ARGN})
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED pch_standard)
    endif()
    add_library(${name} OBJECT)
    halvora_sources(${name} ${folder} EXCEPT "${ARG_EXCEPT}")
    halvora_reuse(${name} ${ARG_PRECOMPILED})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    if(ARG_MOC)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # Or a source added to an existing build would not be scanned.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()
