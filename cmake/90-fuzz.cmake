# libFuzzer targets for the readers of outside files (configure with clang and -DZORBO_FUZZ=ON):
#   CXX=clang++ CC=clang cmake -S . -B build-fuzz -DZORBO_FUZZ=ON && cmake --build build-fuzz
#   build-fuzz/fuzz_ini tests/fuzz/corpus/ini
# The same targets run over the corpus as ordinary tests in every build (test_fuzz).
option(ZORBO_FUZZ "Build libFuzzer targets" OFF)
if(ZORBO_FUZZ)
  foreach(t ini keys mobile_config touchconfig touchconfig_button best_time)
    add_executable(fuzz_${t} ${CMAKE_SOURCE_DIR}/tests/fuzz/libfuzzer/${t}.cpp)
    target_compile_options(fuzz_${t} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${t} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${t} PRIVATE app)
  endforeach()
endif()
