#include "platform/controls/edit.h"

#include <algorithm>

#include "platform/controls/text_change.h"
#include "platform/text/utf8.h"

namespace z9k {

int Edit::length() const {
  return int(utf8::length(text_));
}

namespace {

// Calls f with each character of text until f returns false; false then.
template <class F>
bool eachCharacter(std::string_view text, F f) {
  for (std::size_t at = 0; at < text.size();) {
    // The offset of the second character is the byte length of the first.
    const std::size_t n = utf8::offsetOf(text.substr(at), 1);
    if (!f(text.substr(at, n))) return false;
    at += n;
  }
  return true;
}

}  // namespace

int Edit::weight(std::string_view text) const {
  if (!charset_.weight) return int(utf8::length(text));
  int sum = 0;
  eachCharacter(text, [&](std::string_view c) {
    sum += charset_.weight(c);
    return true;
  });
  return sum;
}

bool Edit::takes(std::string_view text) const {
  return !charset_.takes || eachCharacter(text, charset_.takes);
}

// Stops at the first character that is too heavy and does not try lighter ones after it. With
// every weight 1 and room 3, "hello" gives "hel"; a negative room gives nothing.
std::string_view Edit::fitting(std::string_view text, int room) const {
  std::size_t end = 0;
  eachCharacter(text, [&](std::string_view c) {
    room -= weight(c);
    if (room < 0) return false;
    end += c.size();
    return true;
  });
  return text.substr(0, end);
}

std::optional<std::string_view> Edit::admitted(std::size_t from, std::size_t removed,
                                               std::string_view inserted) const {
  if (!takes(inserted)) return std::nullopt;
  if (maxLength_ == 0) return inserted;
  const int room =
      maxLength_ - weight(text_) + weight(std::string_view(text_).substr(from, removed));
  const std::string_view fits = fitting(inserted, room);
  // A full field refuses what is typed or pasted rather than losing another character.
  if (fits.empty() && !inserted.empty()) return std::nullopt;
  return fits;
}

void Edit::setText(std::string_view s) {
  s = utf8::untilNul(s);
  // The caret counts too: setting the same text again must still bring a moved caret back to the
  // start.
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
  // Limited by what is left after start: in a text of 5 characters, (3, 10) becomes (3, 2).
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

void Edit::typeOver(std::string_view typed) {
  const std::size_t from = utf8::offsetOf(text_, std::size_t(selStart_));
  const std::size_t to = utf8::offsetOf(text_, std::size_t(selStart_ + selLength_));
  const std::optional<std::string_view> taken = admitted(from, to - from, typed);
  if (taken && !taken->empty()) replaceSelection(*taken);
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
    typeOver(utf8::fromLatin1(byte));
  }
  return key;
}

void Edit::userText(std::string_view text) {
  if (reachable() && takesTypedText()) typeOver(utf8::untilNul(text));
}

void Edit::userEdit(std::string_view text, int caret) {
  if (!reachable()) return;
  text = utf8::untilNul(text);
  const TextChange change =
      changeBetween(text_, text, utf8::offsetOf(text, std::size_t(std::max(caret, 0))));
  const std::optional<std::string_view> inserted =
      admitted(change.from, change.removed, change.inserted);
  if (!inserted) return;
  if (inserted->size() < change.inserted.size()) {
    caret = int(utf8::length(text.substr(0, change.from)) + utf8::length(*inserted));
  }
  text_ = text_.substr(0, change.from) + std::string(*inserted) +
          text_.substr(change.from + change.removed);
  selStart_ = std::clamp(caret, 0, length());
  selLength_ = 0;
  notifyView();
}

void Edit::userRelease() {
  if (reachable()) runHandler(onClick, this);
}

}  // namespace z9k
