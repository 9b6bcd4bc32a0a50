# libFuzzer targets for the readers of outside files (configure with clang and -DZORBO_FUZZ=ON):
#   CXX=clang++ CC=clang cmake -S . -B build-fuzz -DZORBO_FUZZ=ON && cmake --build build-fuzz --target fuzz_keys
#   build-fuzz/fuzz_keys tests/fuzz/corpus/keys
# The same targets run over the corpus as ordinary tests in every build (test_fuzz).
option(ZORBO_FUZZ "Build libFuzzer targets" OFF)
if(ZORBO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZORBO_FUZZ needs clang (CXX=clang++ CC=clang)")
  endif()
  # Every library is instrumented, not only the targets' own files: the readers being fuzzed live
  # in the libraries, and coverage of them is what guides the fuzzer. This fragment runs before
  # the libraries are defined, so the options reach all of them.
  set(ZORBO_FUZZ_SAN address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=fuzzer-no-link,${ZORBO_FUZZ_SAN} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZORBO_FUZZ_SAN})
  foreach(t ini keys mobile_config touchconfig touchconfig_button best_time)
    add_executable(fuzz_${t} ${CMAKE_SOURCE_DIR}/tests/fuzz/libfuzzer/${t}.cpp)
    target_link_options(fuzz_${t} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${t} PRIVATE app zorbo_tree)
  endforeach()
endif()
