# The tags that layouts name, as one header for each layout source: assets/league/rows.xml gives
# generated/layouts/league/rows.h. Every header is listed, so that a source that includes one waits for it and is
# compiled again when it changes; the compiler rewrites only those that change.
set(PENNANT_GENERATED ${CMAKE_BINARY_DIR}/generated)
include_directories(${PENNANT_GENERATED})

if(PENNANT_ONLY_LIBRARY)
    # A cross build cannot run what it builds: it takes the layout compiler of a desktop build.
    set(PENNANT_LAYOUT_COMPILER "" CACHE FILEPATH "pennant-layoutc from a desktop build of the same sources")
    if(NOT PENNANT_LAYOUT_COMPILER)
        message(FATAL_ERROR "A library-only build needs PENNANT_LAYOUT_COMPILER: a desktop build's bin/pennant-layoutc")
    endif()
    set(layout_compiler ${PENNANT_LAYOUT_COMPILER})
else()
    set(layout_compiler pennant-layoutc)
endif()

file(GLOB_RECURSE layout_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.xml)
set(tag_headers)
foreach(source ${layout_sources})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR}/assets OUTPUT_VARIABLE header)
    cmake_path(REPLACE_EXTENSION header .h)
    list(APPEND tag_headers ${PENNANT_GENERATED}/layouts/${header})
endforeach()
add_custom_command(OUTPUT ${tag_headers}
    COMMAND ${layout_compiler} ${CMAKE_SOURCE_DIR}/assets --icons /usr/share/fonts-font-awesome/scss/_variables.scss
            --tags ${PENNANT_GENERATED}/layouts
    DEPENDS ${layout_sources} ${layout_compiler}
    COMMENT "Naming the tags of layouts"
    VERBATIM)
add_custom_target(layout_tags DEPENDS ${tag_headers})
