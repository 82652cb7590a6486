# Shared compile settings and helpers for the project's targets.

# Floating-point results of the value codec depend on exact IEEE behaviour:
# no contraction into fused multiply-add, never fast-math.
set(Z9K_COMMON_FLAGS -Wall -Wextra -Wpedantic -ffp-contract=off)
if(Z9K_WERROR)
  list(APPEND Z9K_COMMON_FLAGS -Werror)
endif()
if(Z9K_SANITIZE)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  list(APPEND Z9K_COMMON_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(Z9K_FUZZ)
  # As in the sanitizer build, the first undefined behaviour ends the run. Every
  # executable links the same sanitizers; the fuzz targets add libFuzzer.
  list(APPEND Z9K_COMMON_FLAGS -fsanitize=fuzzer-no-link,address,undefined
       -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()
add_compile_options(${Z9K_COMMON_FLAGS})

# z9k_library(name SOURCES ... [DEPS ...]): a static library whose headers are
# included by their path from the repository root ("platform/time/clock.h").
function(z9k_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# z9k_test(name SOURCES ... [DEPS ...] [QT]): one GoogleTest binary, discovered
# before the test run (not at build time). QT marks tests that need the
# offscreen platform plugin.
function(z9k_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(props TIMEOUT 120)
  if(ARG_QT)
    list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
