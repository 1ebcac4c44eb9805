# Runs `elements` once for a CTest entry (cmake -P, so no shell is involved): in a data folder made
# fresh for the run, which is also the working folder (relative screenshot names land there), then
# checks the exit code and, when given, a pattern in the output.
#   -D ELEMENTS=<executable>  -D DATA_DIR=<folder>  -D ARGS=<arguments, separated by |>
#   -D EXPECT_EXIT=<code, default 0>  -D EXPECT_OUTPUT=<regular expression>
#   -D LAUNCHER=<program and arguments before elements, separated by |> (xvfb-run for the window)
#   -D KEEP_DATA=1            run on the data folder as an earlier run left it (a relaunch)
#   -D SEED_DIR=<folder>      files copied into the fresh data folder first (settings files)
#   -D EXPECT_FILE=<files in the data folder> -D EXPECT_FILE_REGEX=<patterns their text, blanks
#                             removed, must contain>; several are separated by @@, in the same order
if(NOT KEEP_DATA)
  file(REMOVE_RECURSE "${DATA_DIR}")
endif()
file(MAKE_DIRECTORY "${DATA_DIR}")
if(DEFINED SEED_DIR AND NOT KEEP_DATA)
  file(COPY "${SEED_DIR}/" DESTINATION "${DATA_DIR}")
endif()
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" launcher "${LAUNCHER}")
# xvfb-run removes its own temporary folder while its X server still runs, and fails the run with
# code 5 when that races with the server; an authority file of ours leaves it no folder to remove.
if(launcher)
  list(GET launcher 0 first)
  get_filename_component(first "${first}" NAME)
  if(first STREQUAL "xvfb-run")
    file(REMOVE "${DATA_DIR}.Xauthority")
    list(INSERT launcher 1 -f "${DATA_DIR}.Xauthority")
  endif()
endif()
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()
execute_process(COMMAND ${launcher} "${ELEMENTS}" --data-dir "${DATA_DIR}" ${args}
                WORKING_DIRECTORY "${DATA_DIR}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "elements exited with ${code}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${EXPECT_OUTPUT}")
endif()
if(DEFINED EXPECT_FILE)
  string(REPLACE "@@" ";" files "${EXPECT_FILE}")
  string(REPLACE "@@" ";" patterns "${EXPECT_FILE_REGEX}")
  foreach(name pattern IN ZIP_LISTS files patterns)
    if(NOT EXISTS "${DATA_DIR}/${name}")
      message(FATAL_ERROR "no ${name} in the data folder")
    endif()
    file(READ "${DATA_DIR}/${name}" text)
    string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "${name} does not match ${pattern}")
    endif()
  endforeach()
endif()
