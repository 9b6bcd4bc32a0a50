# Renders every music file of "mus/" from its score (assets/music/tracks.txt) with the
# project's own renderer, one command per file so they render in parallel.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

add_executable(zorbo_music tools/music/main.cpp tools/music/score.cpp engine/audio_synth.cpp)
target_include_directories(zorbo_music PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(zorbo_music PRIVATE PkgConfig::VORBISENC)

set(ZORBO_MUSIC_DIR ${ZORBO_PLAY_DIR}/mus)
file(MAKE_DIRECTORY ${ZORBO_MUSIC_DIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/tracks.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/assets/music/tracks.txt ZORBO_TRACK_LINES REGEX "^[^#]")
set(ZORBO_MUSIC_FILES "")
foreach(line ${ZORBO_TRACK_LINES})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(LENGTH fields n)
  if(n LESS 2)
    continue()
  endif()
  list(GET fields 0 out)
  list(GET fields 1 score)
  set(variant "")
  if(n GREATER 2)
    list(GET fields 2 variant)
  endif()
  add_custom_command(
    OUTPUT ${ZORBO_MUSIC_DIR}/${out}
    COMMAND zorbo_music ${CMAKE_SOURCE_DIR}/assets/music/${score} ${ZORBO_MUSIC_DIR}/${out} ${variant}
    DEPENDS zorbo_music ${CMAKE_SOURCE_DIR}/assets/music/${score}
    COMMENT "Rendering music ${out}"
    VERBATIM)
  list(APPEND ZORBO_MUSIC_FILES ${ZORBO_MUSIC_DIR}/${out})
endforeach()
add_custom_target(music ALL DEPENDS ${ZORBO_MUSIC_FILES})
list(APPEND ZORBO_PLAY_DEPS music)
