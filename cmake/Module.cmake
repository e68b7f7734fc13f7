# tavrin_module(<target> DEPS <targets...> [LIBS <libs...>])
#
# Builds every *.cpp of the calling folder (tests/ excluded) into a static
# library named <target>, and every tests/*_test.cpp into one test program
# <target>_tests registered with CTest. Sources are globbed so that adding a
# file needs no edit here.
function(tavrin_module target)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} ${scope} ${M_DEPS} ${M_LIBS} Threads::Threads)

  if(TAVRIN_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tests)
      add_executable(${target}_tests ${tests})
      target_link_libraries(${target}_tests PRIVATE ${target} ${M_TEST_LIBS} GTest::gtest GTest::gtest_main)
      # The tests' tables of cases make large functions that an optimiser
      # takes long over (three times the compile time at -O1): the test
      # programs compile at -O0, the code under test keeps its level.
      target_compile_options(${target}_tests PRIVATE -O0)
      # The tests that read data/sl find it through TAVRIN_SOURCE_DIR: a
      # compiler cache may hand the compiler relative paths, so __FILE__ does
      # not always name the source tree.
      gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST
                           PROPERTIES ENVIRONMENT "TAVRIN_TEST=1"
                           ENVIRONMENT_MODIFICATION "TAVRIN_SOURCE_DIR=set:${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()
