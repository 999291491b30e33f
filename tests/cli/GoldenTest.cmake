# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one zevoc command line and compares its standard output, standard error and exit status
# with the expected files. With ZEVO_UPDATE_GOLDEN=1 in the environment it writes them instead.
#   -DZEVOC=program -DARGS=arg@@arg... -DWORKDIR=dir -DEXPECTED=path/prefix -DEXIT=status
#   -DLOCALE=locale -DLOCALES=folder of the made locales [-DINPUT=file for standard input]
string(REPLACE "@@" ";" arguments "${ARGS}")
# zevoc prints the same in every locale. A locale that is missing would fall back to C without a
# word and prove nothing, so it must exist where LOCPATH leads the C library.
if(NOT LOCALE STREQUAL "C")
  if(NOT EXISTS "${LOCALES}/${LOCALE}/LC_MESSAGES")
    message(FATAL_ERROR "the locale ${LOCALE} is missing from ${LOCALES}: zevoc.german-locale makes it")
  endif()
  set(ENV{LOCPATH} "${LOCALES}")
endif()
set(ENV{LC_ALL})
set(ENV{LANGUAGE})
set(ENV{LANG} "${LOCALE}")
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
# The commands that paint start a Qt GUI application, which warns on standard error when the
# session has no runtime directory; each run gets a private one, so the output is the same anywhere.
string(MAKE_C_IDENTIFIER "${EXPECTED}" run_name)
set(runtime_dir "${CMAKE_CURRENT_BINARY_DIR}/runtime-${run_name}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")
execute_process(
  COMMAND ${ZEVOC} ${arguments}
  WORKING_DIRECTORY ${WORKDIR}
  ${input_option}
  OUTPUT_VARIABLE actual_stdout
  ERROR_VARIABLE actual_stderr
  RESULT_VARIABLE actual_exit)

if("$ENV{ZEVO_UPDATE_GOLDEN}" STREQUAL "1")
  file(WRITE ${EXPECTED}.stdout "${actual_stdout}")
  file(WRITE ${EXPECTED}.stderr "${actual_stderr}")
  message(STATUS "wrote ${EXPECTED}.stdout and .stderr (exit status ${actual_exit})")
  return()
endif()

set(failed FALSE)
foreach(stream stdout stderr)
  file(READ ${EXPECTED}.${stream} expected)
  if(NOT actual_${stream} STREQUAL expected)
    message("${stream} differs from ${EXPECTED}.${stream}\n--- expected\n${expected}--- actual\n${actual_${stream}}---")
    set(failed TRUE)
  endif()
endforeach()
if(NOT actual_exit STREQUAL EXIT)
  message("exit status ${actual_exit}, expected ${EXIT}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "zevoc ${arguments}: output differs")
endif()
