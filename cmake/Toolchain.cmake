# Compiler settings shared by every target of the project.
add_library(tessary_options INTERFACE)
target_compile_options(tessary_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Without assertions GCC 12 inlines deeper into std::string and reports bounds it cannot prove (false
# "array-bounds", "restrict" and "stringop-overflow" findings inside <string>); the release build drops those three.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(tessary_options INTERFACE
        $<$<CONFIG:Release>:-Wno-array-bounds -Wno-restrict -Wno-stringop-overflow>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache turns away every unit built on a precompiled header, which is nearly all
    # of them; the header itself is still hashed with each unit. No source uses __DATE__ or __TIME__.
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()

# mold links the test binary several times faster than ld, which matters on every edit-build-test turn.
find_program(MOLD mold)
if(MOLD)
    target_link_options(tessary_options INTERFACE -fuse-ld=mold)
endif()

if(TESSARY_SANITIZE)
    # UBSan traps on the first finding instead of printing and going on, so that CI fails on it.
    # GCC 12 reports false "may be used uninitialized" inside <regex> and <functional> once the sanitizers
    # instrument them; the normal build keeps the warning.
    target_compile_options(tessary_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    target_link_options(tessary_options INTERFACE -fsanitize=address,undefined)
endif()
