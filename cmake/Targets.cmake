include(GoogleTest)

set(VELMORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <vector> <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp>)

# A static library of every source below `folder`, except a main.cpp. The rest is passed to target_link_libraries.
function(velmora_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC Boost::headers fmt::fmt glm::glm ${ARGN})
    target_precompile_headers(${name} PRIVATE ${VELMORA_COMMON_HEADERS})
endfunction()

# A test program of every source below tests/`folder`, linked with the libraries that follow.
function(velmora_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    target_link_libraries(${folder}_tests PRIVATE test_support ${ARGN} GTest::gmock_main)
    target_precompile_headers(${folder}_tests PRIVATE ${VELMORA_COMMON_HEADERS} <gmock/gmock.h>)
    gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
