#pragma once
// Takes apart JSON text the state dump wrote, without building a tree: the members of an
// object and the elements of an array, each as its raw text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// The end of the value that starts at `p` (after leading blanks); npos when it is malformed.
size_t json_value_end(std::string_view t, size_t p);

// Members of an object in order, keys unescaped; empty when `t` is not an object.
std::vector<std::pair<std::string, std::string_view>> json_members(std::string_view t);
// Elements of an array in order; empty when `t` is not an array.
std::vector<std::string_view> json_elements(std::string_view t);

}  // namespace app
