# Runs one zevoc command line and compares its standard output, standard error and exit status
# with the expected files. With ZEVO_UPDATE_GOLDEN=1 in the environment it writes them instead.
#   -DZEVOC=program -DARGS=arg@@arg... -DWORKDIR=dir -DEXPECTED=path/prefix -DEXIT=status
#   [-DINPUT=file for standard input]
string(REPLACE "@@" ";" arguments "${ARGS}")
set(input_option)
if(INPUT)
  set(input_option INPUT_FILE ${INPUT})
endif()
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
