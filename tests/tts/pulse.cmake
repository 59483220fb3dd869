# SPDX-License-Identifier: GPL-3.0-or-later
# The sound-device destination against a private PulseAudio with a null sink, started by
# each test program through scripts/test-sound-server; no server of the machine's is used.
# pulse_test_support: the recorder of the null sink's monitor (tests/support) and the
# ThreadSanitizer suppressions for libpulse (an object library, so every program gets the
# suppressions).
add_library(pulse_test_support OBJECT pulse_tsan.cpp)
target_include_directories(pulse_test_support PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(pulse_test_support PUBLIC pulse_recorder test_support PkgConfig::PULSE Threads::Threads PRIVATE tumblewick_warnings)

tumblewick_add_test(pulse_output_test SOURCES pulse_output_test.cpp
  LIBS platform_tts pulse_test_support GTest::gtest_main LABELS tsan)
tumblewick_add_test(sound_device_test SOURCES sound_device_test.cpp
  LIBS platform_tts pulse_test_support GTest::gtest_main LABELS tsan)
tumblewick_add_test(sound_device_engine_test SOURCES sound_device_engine_test.cpp
  LIBS platform_tts pulse_test_support tts_test_support GTest::gtest_main LABELS tsan)
# Not under ThreadSanitizer: the client library forks to start the server on demand, and a
# child forked from a ThreadSanitizer process can trip the sanitizer allocator's own check and
# hang, with the parent waiting on it (about one run in three on two cores). The
# AddressSanitizer suite runs it.
tumblewick_add_test(dispatcher_engine_test SOURCES dispatcher_engine_test.cpp
  LIBS platform_tts pulse_test_support tts_test_support PkgConfig::SPEECHD GTest::gtest_main)
# speech-dispatcher 0.11 can stall a text for good on a starved machine (its audio thread stops
# between two chunks): run alone, with the machine to itself.
set_tests_properties(dispatcher_engine_test PROPERTIES RUN_SERIAL TRUE)
# Its case of a server that cannot start meets the client library's leak (tests/lsan.supp),
# whose stack needs the slow unwinder to reach the library's frame.
set_property(TEST dispatcher_engine_test APPEND PROPERTY ENVIRONMENT_MODIFICATION
  "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
