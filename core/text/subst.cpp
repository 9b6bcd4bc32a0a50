/*
 * Fills numbered markers in a template, one full pass per argument.
 */
#include "core/text/subst.h"

std::string get_subst_string(const std::string& templ, const std::vector<std::string>& args) {
  std::string s = templ;
  for (size_t k = 0; k < args.size(); ++k) {
    std::string marker(1, '~');
    marker += std::to_string(k + 1);
    std::string out;
    size_t from = 0;
    // The search goes on in the old string, so an argument holding its own marker cannot loop.
    for (size_t at; (at = s.find(marker, from)) != std::string::npos; from = at + marker.size()) {
      out.append(s, from, at - from);
      out += args[k];
    }
    out.append(s, from, std::string::npos);
    s = std::move(out);
  }
  return s;
}
