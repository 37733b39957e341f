# Shared build rules: warnings are errors, every library is a folder of the house.
find_program(TJ_CCACHE ccache)
if(TJ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TJ_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${TJ_CCACHE})
endif()
find_program(TJ_MOLD mold)
if(TJ_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(TJ_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TJ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

add_library(tj_warnings INTERFACE)
target_compile_options(tj_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# tj_library(NAME folder SOURCES ... DEPS ...): one library for one folder of the house.
function(tj_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE tj_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# tj_tests(NAME SOURCES ... DEPS ...): one test program; each test case is a CTest test.
include(GoogleTest)
function(tj_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main tj_warnings)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TJ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
