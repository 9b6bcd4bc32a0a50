# cmake -DOUT=file.cpp -DFILES="a|b|c" -P embed_texts.cmake
# Writes the files' contents as raw string literals: assets::sprite_sources[] / sprite_source_count.
set(body "// Generated from assets/sprites. Do not edit.\n#include <cstddef>\nnamespace assets {\nextern const char* const sprite_sources[];\nextern const size_t sprite_source_count;\nconst char* const sprite_sources[] = {\n")
string(REPLACE "|" ";" FILES "${FILES}")
set(n 0)
foreach(f ${FILES})
  file(READ ${f} content)
  string(APPEND body "R\"SPRITE(${content})SPRITE\",\n")
  math(EXPR n "${n} + 1")
endforeach()
string(APPEND body "nullptr};\nconst size_t sprite_source_count = ${n};\n}\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
