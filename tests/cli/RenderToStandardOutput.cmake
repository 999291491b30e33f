# SPDX-License-Identifier: GPL-3.0-or-later
# zevoc render FILE --out - -q: standard output holds the PNG and nothing else, marked with the
# grid's 46 pixels per centimetre at the designed drawing area (4600 dots per metre); the status line goes to standard error.
#   -DZEVOC=program -DWORKDIR=dir -DOUT=file that receives standard output
set(runtime_dir "${OUT}.runtime")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")
execute_process(
  COMMAND ${ZEVOC} render trace/square.zvo --out - -q
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_FILE ${OUT}
  ERROR_VARIABLE status
  RESULT_VARIABLE exit)
if(NOT exit STREQUAL 0 OR NOT status STREQUAL "ok\n")
  message(FATAL_ERROR "exit status ${exit}, standard error '${status}'")
endif()
file(READ ${OUT} bytes HEX)
# The PNG signature, then the pHYs chunk: dots per metre across and down, in metres (unit 1).
string(REGEX MATCH "^89504e470d0a1a0a" signature "${bytes}")
if(NOT signature)
  message(FATAL_ERROR "standard output does not start as a PNG")
endif()
if(NOT bytes MATCHES "70485973(........)(........)01")
  message(FATAL_ERROR "the PNG has no resolution")
endif()
set(across ${CMAKE_MATCH_1})
set(down ${CMAKE_MATCH_2})
if(NOT across STREQUAL down OR NOT bytes MATCHES "49454e44ae426082$")
  message(FATAL_ERROR "resolution ${across} x ${down}, or something follows the PNG's end")
endif()
math(EXPR dots "0x${across}" OUTPUT_FORMAT DECIMAL)
if(NOT dots EQUAL 4600)
  message(FATAL_ERROR "${dots} dots per metre, not the grid's 4600")
endif()
