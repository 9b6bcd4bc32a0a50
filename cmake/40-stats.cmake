# The default stats file in the play folder, written from the same table the game reads with,
# so a first start finds every key at its default and shows no error box. A player's edits
# survive rebuilds; only a change of the defaults writes the file again.
add_executable(stats_defaults tools/stats_defaults.cpp engine/ini.cpp engine/files.cpp)
target_include_directories(stats_defaults PRIVATE ${CMAKE_SOURCE_DIR})

set(ZORBO_STATS_FILE ${ZORBO_PLAY_DIR}/config/zorbo_config.ini)
file(MAKE_DIRECTORY ${ZORBO_PLAY_DIR}/config)
add_custom_command(
  OUTPUT ${ZORBO_STATS_FILE}
  COMMAND stats_defaults ${ZORBO_STATS_FILE}
  DEPENDS stats_defaults ${CMAKE_SOURCE_DIR}/core/stats/stats_file.h
  COMMENT "Writing the default stats file"
  VERBATIM)
add_custom_target(stats_file ALL DEPENDS ${ZORBO_STATS_FILE})
list(APPEND ZORBO_PLAY_DEPS stats_file)
