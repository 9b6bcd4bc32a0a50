#pragma once
#include <string>
#include <vector>

// The template with every "~1" replaced by args[0], then every "~2" by args[1], and so on.
std::string get_subst_string(const std::string& templ, const std::vector<std::string>& args);
