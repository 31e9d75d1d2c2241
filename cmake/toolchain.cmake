if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles coroutines: it destroys the temporaries of a "
    "co_await twice. Use clang 19, as `cmake --preset release` does.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Options structs are filled with designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-designated-field-initializers)

if(HARROWMERE_SANITIZERS)
  add_compile_options(-fsanitize=${HARROWMERE_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -gline-tables-only)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${HARROWMERE_SANITIZERS})
endif()

# Every library is instrumented for coverage, so the fuzzers are guided through the game's code;
# only the fuzz targets link libFuzzer's main.
if(HARROWMERE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(HARROWMERE_DEVELOPMENT)
  add_compile_definitions(HARROWMERE_DEVELOPMENT)
endif()
