// A line buffer with the memo's rules: lines never wrap, and reading a line
// yields at most its first 4096 characters. Reading and writing files is the
// file code's: it fills the buffer with clear() and add(), and writes lines().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/control.h"

namespace z9k {

class Memo final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Memo;
  static constexpr int kMaxLineRead = 4096;
  explicit Memo(const ControlInit& init) : Control(init, kKind) {}

  void clear();
  void add(std::string_view line);  // ends at its first zero byte
  int count() const { return int(lines_.size()); }
  // At most the first 4096 characters; throws std::out_of_range outside the lines.
  std::string line(int i) const;
  // Whole lines, for saving.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace z9k
