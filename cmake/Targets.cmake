# Adds each of the named sub-folders that has a CMakeLists.txt; with no names, all that have one.
function(pennant_add_folders)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns *)
    endif()
    foreach(pattern ${patterns})
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# An empty library whose precompiled header the other targets reuse.
function(pennant_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_compile_options(${name} PRIVATE -fPIC)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric> <optional>
        <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
pennant_precompiled_header(pch)

# What libraries and programs share:
#   SOURCES    files or patterns; by default every .cpp in this folder and below
#   USES       targets to link, ours or imported
#   PACKAGES   pkg-config modules to link
#   OPTIMIZED  optimised in every build: for inner loops that would make unoptimised test runs crawl
#   PCH        another precompiled header than the common one
function(pennant_set_up_target name)
    cmake_parse_arguments(arg "OPTIMIZED" "PCH" "SOURCES;USES;PACKAGES" ${ARGN})
    if(arg_SOURCES)
        file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/pch.cpp)
    endif()
    target_sources(${name} PRIVATE ${sources})
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES})
    foreach(package ${arg_PACKAGES})
        pkg_check_modules(pc_${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_link_libraries(${name} PRIVATE PkgConfig::pc_${package})
    endforeach()

    # Above the widgets, sources may include the headers of layout tags; the layout compiler itself is below them.
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/(src/(shell|player|screens|app)|tests)(/|$)")
        add_dependencies(${name} layout_tags)
    endif()

    if(arg_OPTIMIZED)
        target_compile_options(${name} PRIVATE -O2)
    else()
        if(NOT arg_PCH)
            set(arg_PCH pch)
        endif()
        set_target_properties(${name} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${arg_PCH})
    endif()
endfunction()

function(pennant_library name)
    add_library(${name} STATIC)
    pennant_set_up_target(${name} ${ARGN})
endfunction()

function(pennant_program name)
    add_executable(${name})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${name} PRIVATE -fPIC) # As the precompiled header was built.
    pennant_set_up_target(${name} ${ARGN})
    if(PENNANT_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/sanitize/LeakChecking.cpp)
    endif()
endfunction()

# A package's own flags can rule a precompiled header out; such a file compiles without it.
set(CMAKE_PCH_WARN_INVALID OFF)
