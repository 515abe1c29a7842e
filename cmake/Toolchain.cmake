# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# No build defines NDEBUG: assertions stay on everywhere.
set(CMAKE_CXX_FLAGS_DEV "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Without -ffp-contract=off a fused multiply-add would make a seeded game play differently on another processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 reports these inside the standard library's own inlined code.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND CMAKE_CXX_FLAGS_RELEASE " -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds")
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

set(VINTRAL_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(VINTRAL_SANITIZE)
    set(sanitizers ${VINTRAL_SANITIZE})
    # GCC leaves a fraction that is too large for its integer out of "undefined"; remote and saved numbers can be.
    if(sanitizers MATCHES "undefined")
        string(APPEND sanitizers ",float-cast-overflow")
    endif()
    # The server's networking library fences its atomics, which the thread sanitizer cannot follow; it warns of them
    # in every file that includes it. Its locks and queues are what the sanitizer watches.
    if(sanitizers MATCHES "thread")
        add_compile_options(-Wno-tsan)
    endif()
    add_compile_options(-fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The sanitizers' builds are optimised a little, as their checks are meant to run: at -O0 the month's scenario took
    # more than twice as long.
    set(CMAKE_CXX_FLAGS_DEV "-O1 -g1")
    # So optimised, GCC 12 gives the standard library's inlined strings under the thread sanitizer the false warnings
    # of the release build.
    if(sanitizers MATCHES "thread" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        string(APPEND CMAKE_CXX_FLAGS_DEV " -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds")
    endif()
    add_link_options(-fsanitize=${sanitizers})
    add_library(sanitizer-defaults OBJECT cmake/SanitizerDefaults.cpp)
    link_libraries(sanitizer-defaults)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(VINTRAL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every .cpp below the folders, so that a new file needs no line here.
function(vintral_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${VINTRAL_COMMON_HEADERS})
endfunction()
