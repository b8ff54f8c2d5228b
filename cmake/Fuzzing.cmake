# FUZZ=ON (clang only): every target is built with the fuzzer's coverage hooks, AddressSanitizer and
# UndefinedBehaviorSanitizer; the programs under fuzz/ link libFuzzer's driver. `make fuzz` uses it.
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZ=ON needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
