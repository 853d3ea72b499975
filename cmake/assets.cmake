# The art build decides for itself what to redraw; this only starts it when one of its sources has changed.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/art/*.py" "${PROJECT_SOURCE_DIR}/art/*.html" "${PROJECT_SOURCE_DIR}/sound/recordings/*.mp3")

# The list is rewritten only when it changes, which is how a deleted source is noticed.
set(asset_list "${PROJECT_BINARY_DIR}/asset-sources.txt")
file(CONFIGURE OUTPUT "${asset_list}" CONTENT "@asset_sources@" @ONLY)

# Ninja cannot name every file that a voice line is called, so the recordings are watched through their folders.
set(watched ${asset_sources})
list(TRANSFORM watched REPLACE "/[^/]*\\.mp3$" "")
list(REMOVE_DUPLICATES watched)

set(asset_stamp "${WEDDING_ASSET_DIR}/.built")
add_custom_command(
  OUTPUT "${asset_stamp}"
  COMMAND Python3::Interpreter -m art.build --out "${WEDDING_ASSET_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${asset_stamp}"
  DEPENDS ${watched} "${asset_list}"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Drawing the art"
  USES_TERMINAL VERBATIM)
add_custom_target(assets ALL DEPENDS "${asset_stamp}")

# The programs look for their assets beside themselves.
if(NOT EXISTS "${PROJECT_BINARY_DIR}/assets" AND NOT WEDDING_ASSET_DIR STREQUAL "${PROJECT_BINARY_DIR}/assets")
  file(CREATE_LINK "${WEDDING_ASSET_DIR}" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)
endif()
