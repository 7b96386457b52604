# libFuzzer targets of the settings parser and of the evening's reader. They
# need clang; a short run of each is registered as a test with its own corpus
# directory in the build tree, so the seed directories in the sources are only
# read.
option(WYLICZAK_FUZZ "Build the libFuzzer targets of the file readers (clang only)" OFF)

if(WYLICZAK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(WARNING "WYLICZAK_FUZZ needs clang; the fuzz target is not built")
    else()
        # The parser is fuzzed where it lives, in the model library, which is
        # instrumented for coverage in this build.
        target_compile_options(wyliczak_model PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
        add_executable(fuzz_plik_ustawien ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_plik_ustawien.cpp)
        target_compile_options(fuzz_plik_ustawien PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(fuzz_plik_ustawien PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(fuzz_plik_ustawien PRIVATE wyliczak_model)

        set(WYLICZAK_FUZZ_CZAS 20 CACHE STRING "Seconds of the short fuzzing run registered as a test")
        set(korpus ${CMAKE_CURRENT_BINARY_DIR}/korpus_plik_ustawien)
        file(MAKE_DIRECTORY ${korpus})
        add_test(NAME fuzz_plik_ustawien
            COMMAND fuzz_plik_ustawien -max_total_time=${WYLICZAK_FUZZ_CZAS} -max_len=4096
                    ${korpus} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/korpus)
        set_tests_properties(fuzz_plik_ustawien PROPERTIES TIMEOUT 600)

        add_executable(fuzz_plik_imprezy ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_plik_imprezy.cpp)
        target_compile_options(fuzz_plik_imprezy PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_options(fuzz_plik_imprezy PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(fuzz_plik_imprezy PRIVATE wyliczak_model)
        set(korpus_imprezy ${CMAKE_CURRENT_BINARY_DIR}/korpus_plik_imprezy)
        file(MAKE_DIRECTORY ${korpus_imprezy})
        add_test(NAME fuzz_plik_imprezy
            COMMAND fuzz_plik_imprezy -max_total_time=${WYLICZAK_FUZZ_CZAS} -max_len=20000
                    ${korpus_imprezy} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/korpus_impreza)
        set_tests_properties(fuzz_plik_imprezy PROPERTIES TIMEOUT 600)
    endif()
endif()
