# Paths are hashed relative to the checkout, so that every clone on a machine shares one cache.
find_program(PENNANT_CCACHE ccache)
if(PENNANT_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${PENNANT_CCACHE})
endif()
