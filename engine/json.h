#pragma once
// A small JSON writer with repeatable number formatting (shortest round-trip form).
#include <string>

namespace eng {

class JsonWriter {
 public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  void key(const std::string& k);
  void value(double v);
  void value(const std::string& s);
  void value_bool(bool b);
  void null();
  const std::string& str() const { return out_; }

 private:
  void sep();
  std::string out_;
  bool need_comma_ = false;
  bool after_key_ = false;
};

std::string json_escape(const std::string& s);
std::string json_number(double v);

}  // namespace eng
