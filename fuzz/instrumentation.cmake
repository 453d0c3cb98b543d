# The fuzz build instruments every library for libFuzzer's coverage and runs
# it under AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the
# first report. libFuzzer comes with clang only.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DAYWISE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
