# Runs `elements` once for a CTest entry (cmake -P, so no shell is involved): in a data folder made
# fresh for the run, which is also the working folder (relative screenshot names land there), then
# checks the exit code and, when given, a pattern in the output.
#   -D ELEMENTS=<executable>  -D DATA_DIR=<folder>  -D ARGS=<arguments, separated by |>
#   -D EXPECT_EXIT=<code, default 0>  -D EXPECT_OUTPUT=<regular expression>
#   -D LAUNCHER=<program and arguments before elements, separated by |> (xvfb-run for the window)
#   -D KEEP_DATA=1            run on the data folder as an earlier run left it (a relaunch)
#   -D SEED_DIR=<folder>      files copied into the fresh data folder first (settings files)
#   -D EXPECT_FILE=<file in the data folder> -D EXPECT_FILE_REGEX=<pattern its text, blanks removed,
#                             must contain>
if(NOT KEEP_DATA)
  file(REMOVE_RECURSE "${DATA_DIR}")
endif()
file(MAKE_DIRECTORY "${DATA_DIR}")
if(DEFINED SEED_DIR AND NOT KEEP_DATA)
  file(COPY "${SEED_DIR}/" DESTINATION "${DATA_DIR}")
endif()
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" launcher "${LAUNCHER}")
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
  if(NOT EXISTS "${DATA_DIR}/${EXPECT_FILE}")
    message(FATAL_ERROR "no ${EXPECT_FILE} in the data folder")
  endif()
  file(READ "${DATA_DIR}/${EXPECT_FILE}" text)
  string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
  if(NOT text MATCHES "${EXPECT_FILE_REGEX}")
    message(FATAL_ERROR "${EXPECT_FILE} does not match ${EXPECT_FILE_REGEX}:\n${text}")
  endif()
endif()
