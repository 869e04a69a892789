# Compiler settings, and the functions that every target of the project is made with.

option(CELLBLOCK_WERROR "Treat warnings as errors" OFF)
option(CELLBLOCK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(CELLBLOCK_FUZZ "Build the fuzzer, which needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# A run is a pure function of seed and input, so no build may fuse floating-point operations on its own.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(CELLBLOCK_WERROR)
    add_compile_options(-Werror)
endif()

if(CELLBLOCK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CELLBLOCK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()

# Collects the source files in and below the given folders.
function(cellblock_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Tells a target where the source tree's content and the baked atlas are.
function(cellblock_use_content target)
    target_compile_definitions(${target} PRIVATE
        CELLBLOCK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content" CELLBLOCK_BAKED_DIR="${CELLBLOCK_BAKED_DIR}")
    add_dependencies(${target} cellblock-baked)
endfunction()

# Precompiles the library headers that nearly every file includes, and any further ones given.
function(cellblock_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
