# SPDX-License-Identifier: GPL-3.0-or-later
# readelf -n on FILE shows the freedesktop package note carrying file version VERSION.
execute_process(COMMAND ${READELF} -n ${FILE} OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf failed: ${rc}")
endif()
foreach(expected ".note.package" "FDO_PACKAGING_METADATA" "\"fileVersion\":\"${VERSION}\""
        "\"ProductVersion\":\"1.0.0.0\"" "\"translation\":{\"language\":1043,\"codePage\":1252}")
  string(FIND "${notes}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "readelf -n ${FILE}: no ${expected} in\n${notes}")
  endif()
endforeach()
