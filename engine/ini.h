#pragma once
// INI files: a tolerant reader (UTF-8 BOM, CRLF or CR line ends, stray NUL bytes, a truncated
// last line, duplicate keys where the last wins) and atomic writes (temporary file + rename).
// A value that is not a number reads as the key's default.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files.h"

namespace eng {

class IniFile {
 public:
  static IniFile parse(std::string_view bytes);
  // False when the file is missing or unreadable; a folder, a pipe or a device counts as
  // missing, with a line on stderr.
  bool load(const std::string& path);
  bool has_section(const std::string& section) const;
  bool has(const std::string& section, const std::string& key) const;
  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key, const std::string& def) const;
  void write_real(const std::string& section, const std::string& key, double v);
  void write_string(const std::string& section, const std::string& key, const std::string& v);
  std::string serialize() const;
  bool save(const std::string& path) const;  // atomic

 private:
  // Sections and keys keep the file's order; the indexes keep a file of many keys fast.
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
    std::map<std::string, size_t> index;
    const std::string* find(const std::string& key) const;
    void set(const std::string& key, std::string value);
  };
  Section* section(const std::string& name, bool make);
  const Section* section(const std::string& name) const;
  std::vector<Section> sections_;
  std::map<std::string, size_t> section_index_;
};

// Parses a whole number or decimal (optional sign, optional exponent, surrounding blanks);
// false for anything else, including values that do not fit a finite double.
bool parse_number(std::string_view s, double& out);

// A path from outside (a file name in a setting) made safe: relative, no "..", no empty or
// absolute parts. Returns "" when it cannot be made safe.
std::string safe_relative_path(const std::string& p);

// The open-read-write-close form the game scripts use: one file open at a time.
void ini_open(const std::string& path);
double ini_read_real(const std::string& section, const std::string& key, double def);
std::string ini_read_string(const std::string& section, const std::string& key, const std::string& def);
void ini_write_real(const std::string& section, const std::string& key, double v);
void ini_write_string(const std::string& section, const std::string& key, const std::string& v);
bool ini_section_exists(const std::string& section);
bool ini_key_exists(const std::string& section, const std::string& key);
void ini_close();  // writes the file back when something was written

}  // namespace eng
