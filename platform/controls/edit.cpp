#include "platform/controls/edit.h"

#include <algorithm>

#include "platform/controls/utf8.h"

namespace z9k {

int Edit::length() const {
  return int(utf8::length(text_));
}

void Edit::setText(std::string_view s) {
  s = utf8::untilNul(s);
  if (s == text_ && selStart_ == 0 && selLength_ == 0) return;
  text_ = s;
  selStart_ = selLength_ = 0;
  notifyView();
}

std::string Edit::selectedText() const {
  std::string_view t = text_;
  const std::size_t from = utf8::offsetOf(t, std::size_t(selStart_));
  return std::string(utf8::prefix(t.substr(from), std::size_t(selLength_)));
}

void Edit::setSelection(int start, int length) {
  const int n = this->length();
  start = std::clamp(start, 0, n);
  length = std::clamp(length, 0, n - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  notifyView();
}

void Edit::selectAll() {
  setSelection(0, length());
}

void Edit::setMaxLength(int n) {
  n = std::max(n, 0);
  if (n == maxLength_) return;
  maxLength_ = n;
  notifyView();
}

void Edit::setPasswordChar(char c) {
  if (c == passwordChar_) return;
  passwordChar_ = c;
  notifyView();
}

void Edit::setAlignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  notifyView();
}

void Edit::replaceSelection(std::string_view with) {
  const std::size_t from = utf8::offsetOf(text_, std::size_t(selStart_));
  const std::size_t to = utf8::offsetOf(text_, std::size_t(selStart_ + selLength_));
  text_.replace(from, to - from, with);
  selStart_ += int(utf8::length(with));
  selLength_ = 0;
  notifyView();
}

char Edit::userKey(char key) {
  if (!reachable()) return 0;
  if (KeyHandler h = onKeyPress) h(this, key);
  if (key == 0) return 0;
  const auto byte = static_cast<unsigned char>(key);
  if (byte == '\b') {
    if (selLength_ == 0 && selStart_ > 0) {
      --selStart_;
      selLength_ = 1;
    }
    if (selLength_ > 0) replaceSelection({});
  } else if (byte >= 0x20 && byte != 0x7F) {
    // A full field refuses the character rather than losing another one.
    if (maxLength_ == 0 || length() - selLength_ < maxLength_) {
      replaceSelection(utf8::fromLatin1(byte));
    }
  }
  return key;
}

void Edit::userEdit(std::string_view text, int caret) {
  if (!reachable()) return;
  text = utf8::untilNul(text);
  if (maxLength_ > 0) text = utf8::prefix(text, std::size_t(maxLength_));
  text_ = text;
  selStart_ = std::clamp(caret, 0, length());
  selLength_ = 0;
  notifyView();
}

void Edit::userRelease() {
  if (reachable()) runHandler(onClick, this);
}

}  // namespace z9k
