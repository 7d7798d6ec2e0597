if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The libraries land side by side at the top of the build folder.
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add, so that every processor gives the same digits; nobody here reads errno after sqrt.
add_compile_options(-Wall -Wextra -Wshadow -ffp-contract=off -fno-math-errno)

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Plain doubles as on every other target, not the x87's wider ones; a host aligns its stack to 4 bytes only.
    add_compile_options(-msse2 -mfpmath=sse -mincoming-stack-boundary=2)
    add_link_options(-mincoming-stack-boundary=2)
endif()

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    # The property functions are small and called from everywhere, so they gain much from being inlined.
    include(CheckIPOSupported)
    check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION LANGUAGES CXX)
elseif(BUILD_TESTING OR ZUV_FUZZ)
    add_compile_definitions(ZUV_CHECK_BOUNDS _GLIBCXX_ASSERTIONS)
endif()

if(ZUV_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(ZUV_FUZZ)
    # Tracing comparisons costs most of the speed, and tells nothing about doubles.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()
