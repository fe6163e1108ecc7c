# Splits a merged stack listing of the run-time library in two: the
# functions that ROUTINES names go to IF_OUT, the others to LIB_OUT; each
# output opens with its own library source line and is written under a
# work name, then renamed.
#   cmake -DMERGED=... -DROUTINES=... -DIF_OUT=... -DLIB_OUT=... -P split.cmake
cmake_minimum_required(VERSION 3.25)
set(function_line "^[0-9]+\\+?[ \t]+[A-Z][A-Z*?]*[ \t]+([^ \t]+)")
file(STRINGS ${ROUTINES} routine_lines REGEX "${function_line}")
set(routines)
foreach(line IN LISTS routine_lines)
  string(REGEX REPLACE "${function_line}.*" "\\1" name "${line}")
  list(APPEND routines "${name}")
endforeach()

file(STRINGS ${MERGED} merged_lines)
foreach(out IF_OUT LIB_OUT)
  get_filename_component(stem ${${out}} NAME_WE)
  set(${out}_text "@${stem}.lib\n")
endforeach()
foreach(line IN LISTS merged_lines)
  if(NOT line MATCHES "${function_line}")
    continue()
  endif()
  string(REGEX REPLACE "${function_line}.*" "\\1" name "${line}")
  if(name IN_LIST routines)
    string(APPEND IF_OUT_text "${line}\n")
  else()
    string(APPEND LIB_OUT_text "${line}\n")
  endif()
endforeach()
foreach(out IF_OUT LIB_OUT)
  file(WRITE ${${out}}.part "${${out}_text}")
  file(RENAME ${${out}}.part ${${out}})
endforeach()
