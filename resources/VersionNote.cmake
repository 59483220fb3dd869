# SPDX-License-Identifier: GPL-3.0-or-later
# tumblewick_embed_version(<target> [VERSION a.b.c.d] [PRODUCT_VERSION a.b.c.d] [NAME name])
#
# Embeds the version resource in an executable as the freedesktop package-metadata ELF note
# (.note.package), written by the linker from the JSON in version-note.json.in:
#   fixed file version   VERSION (default: the project version)
#   fixed product version PRODUCT_VERSION (default: VERSION)
#   string FileVersion   VERSION; string ProductVersion "1.0.0.0"; the other eight empty
#   translation 0x0413 / code page 1252; file OS 32-bit Windows, type application.
# The JSON reaches ld through a response file holding `-Xlinker '--package-metadata=...'`:
# a -Wl, list would split it at its commas, and the response file keeps every quote intact.
set(TUMBLEWICK_PRODUCT_VERSION_STRING "1.0.0.0" CACHE STRING "ProductVersion string of the version resource")

function(_tumblewick_check_version what value)
  if(NOT value MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "${what} '${value}' is not of the form a.b.c.d")
  endif()
  foreach(i 1 2 3 4)
    if(CMAKE_MATCH_${i} GREATER 65535)
      message(FATAL_ERROR "${what} '${value}': each part must be 0..65535")
    endif()
  endforeach()
endfunction()

function(tumblewick_embed_version target)
  cmake_parse_arguments(ARG "" "VERSION;PRODUCT_VERSION;NAME" "" ${ARGN})
  if(NOT ARG_VERSION)
    set(ARG_VERSION "${PROJECT_VERSION}")
  endif()
  if(NOT ARG_PRODUCT_VERSION)
    set(ARG_PRODUCT_VERSION "${ARG_VERSION}")
  endif()
  if(NOT ARG_NAME)
    set(ARG_NAME "${target}")
  endif()
  _tumblewick_check_version("VERSION" "${ARG_VERSION}")
  _tumblewick_check_version("PRODUCT_VERSION" "${ARG_PRODUCT_VERSION}")

  set(TW_NAME "${ARG_NAME}")
  set(TW_VERSION "${ARG_VERSION}")
  set(TW_PRODUCT_VERSION "${ARG_PRODUCT_VERSION}")
  set(TW_FILE_VERSION_STRING "${ARG_VERSION}")
  set(TW_PRODUCT_VERSION_STRING "${TUMBLEWICK_PRODUCT_VERSION_STRING}")
  set(TW_ARCHITECTURE "${CMAKE_SYSTEM_PROCESSOR}")

  set(json_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.version-note.json")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version-note.json.in" "${json_file}" @ONLY)
  file(READ "${json_file}" json)
  # One line: the note is read by readelf -n and by the program, not by people editing it.
  string(REGEX REPLACE "\n *" "" json "${json}")
  if(json MATCHES "['\\\\]")
    message(FATAL_ERROR "version resource of ${target}: no ' or \\ allowed in its values")
  endif()

  set(rsp "${CMAKE_CURRENT_BINARY_DIR}/${target}.version-note.rsp")
  # Written through a copy that only touches the file when it changes, so a re-configure
  # does not relink.
  file(WRITE "${rsp}.new" "-Xlinker '--package-metadata=${json}'\n")
  configure_file("${rsp}.new" "${rsp}" COPYONLY)
  target_link_options(${target} PRIVATE "@${rsp}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${rsp}")
endfunction()
