# SPDX-License-Identifier: GPL-3.0-or-later
# pulse_recorder: records a sound server's source (a null sink's monitor), for the audio tests
# and the speech benchmark; included by tests/support and by bench/ (which may be built
# without the tests).
if(NOT TARGET pulse_recorder)
  add_library(pulse_recorder STATIC ${CMAKE_CURRENT_LIST_DIR}/pulse_recorder.cpp ${CMAKE_CURRENT_LIST_DIR}/pulse_recorder.h)
  target_include_directories(pulse_recorder PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(pulse_recorder PUBLIC PkgConfig::PULSE Threads::Threads PRIVATE tumblewick_warnings)
endif()
