#pragma once
// Catalogue tables are arrays of rows keyed by `id`; a lookup is a search, so an id from a
// file or a computation (negative, fractional, huge) finds nothing rather than reading past.
// Ids compare with the game's tolerance, like every other number.
#include <cstddef>
#include <span>
#include <string>

#include "engine/system.h"

namespace core {

// The blank text of an empty answer.
inline const std::string kBlank = " ";

template <class Row>
const Row* find_row(std::span<const Row> rows, double id) {
  for (const Row& r : rows)
    if (eng::approx_eq(r.id, id)) return &r;
  return nullptr;
}

}  // namespace core
