# Embeds every sprite text under assets/sprites into the game as string literals.
file(GLOB_RECURSE ZORBO_SPRITE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*.spr)
list(SORT ZORBO_SPRITE_FILES)
set(ZORBO_SPRITE_CPP ${ZORBO_GEN_DIR}/sprite_sources.cpp)
# A list would be split into several arguments of the command; "|" keeps it one.
string(JOIN "|" ZORBO_SPRITE_LIST ${ZORBO_SPRITE_FILES})
add_custom_command(
  OUTPUT ${ZORBO_SPRITE_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUT=${ZORBO_SPRITE_CPP} "-DFILES=${ZORBO_SPRITE_LIST}" -P ${CMAKE_SOURCE_DIR}/tools/embed_texts.cmake
  DEPENDS ${ZORBO_SPRITE_FILES} ${CMAKE_SOURCE_DIR}/tools/embed_texts.cmake
  COMMENT "Embedding sprite sources"
  VERBATIM)
list(APPEND ZORBO_GENERATED ${ZORBO_SPRITE_CPP})
