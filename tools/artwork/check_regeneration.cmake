# Draws the pictures into a fresh folder and compares them with the committed
# ones: the same file names, byte for byte the same contents.
# cmake -DGENERATOR=<draw_artwork> -DEXPECTED_DIR=<assets> -DOUTPUT_DIR=<scratch> -P check_regeneration.cmake

cmake_minimum_required(VERSION 3.16)

set(picture_count 121)

file(REMOVE_RECURSE "${OUTPUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}" RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "draw_artwork failed (${exit_code})")
endif()

file(GLOB drawn RELATIVE "${OUTPUT_DIR}" "${OUTPUT_DIR}/*.bmp")
file(GLOB committed RELATIVE "${EXPECTED_DIR}" "${EXPECTED_DIR}/*.bmp")

set(problems "")
list(LENGTH drawn drawn_count)
if(NOT drawn_count EQUAL picture_count)
  string(APPEND problems "\n  drew ${drawn_count} pictures, the window has ${picture_count}")
endif()
foreach(name IN LISTS drawn)
  if(NOT name IN_LIST committed)
    string(APPEND problems "\n  not committed: ${name}")
    continue()
  endif()
  file(SHA256 "${OUTPUT_DIR}/${name}" drawn_hash)
  file(SHA256 "${EXPECTED_DIR}/${name}" committed_hash)
  if(NOT drawn_hash STREQUAL committed_hash)
    string(APPEND problems "\n  differs: ${name}")
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST drawn)
    string(APPEND problems "\n  committed but no longer drawn: ${name}")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "assets/ does not match draw_artwork's output:${problems}\n"
                      "Rebuild them with the regenerate_artwork target.")
endif()
message(STATUS "all ${drawn_count} pictures regenerate identically")
