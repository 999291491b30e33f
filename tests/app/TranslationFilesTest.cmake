# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation file holds every text that the sources mark, each one translated: lupdate runs
# over the sources into a copy of the file, which must gain nothing and keep no unfinished text.
#   -DLUPDATE=program -DOPTIONS=option@@option... -DSOURCES=folder -DTS=file -DCOPY=scratch file
string(REPLACE "@@" ";" options "${OPTIONS}")
file(COPY_FILE "${TS}" "${COPY}")
execute_process(
  COMMAND "${LUPDATE}" ${options} -extensions h,cpp "${SOURCES}" -ts "${COPY}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}${errors}")
endif()
file(READ "${TS}" before)
file(READ "${COPY}" after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "${TS} is not in step with the sources (new or removed texts):\n${output}"
    "run: cmake --build BUILD --target update_translations, then translate what is new")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>\n[ ]*<translation type=\"unfinished\"" unfinished
  "${after}")
if(unfinished)
  string(REPLACE ";" "\n" unfinished "${unfinished}")
  message(FATAL_ERROR "${TS} leaves texts untranslated:\n${unfinished}")
endif()
