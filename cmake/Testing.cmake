include(GoogleTest)

# tf_add_test(name SOURCES ... LIBS ...): one GoogleTest program, its cases
# registered with ctest one by one.
function(tf_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  tf_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} source_fonts GTest::gtest GTest::gtest_main
    GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endfunction()

# Tests and benchmarks read the source tree's assets; the game finds its own
# beside the executable. source_fonts sets the fonts for code that draws or
# measures text without a runtime.
function(tf_source_assets)
  add_compile_definitions(TF_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
  if(NOT TARGET source_fonts)
    add_library(source_fonts OBJECT ${CMAKE_SOURCE_DIR}/tests/support/source_fonts.cpp)
    target_compile_definitions(source_fonts PRIVATE TF_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
    target_link_libraries(source_fonts PUBLIC engine_render)
    tf_warnings(source_fonts)
  endif()
endfunction()
