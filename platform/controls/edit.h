// A single-line edit field: text, selection, length limit, password character,
// and the character filter its onKeyPress applies before the field sees a key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/controls/control.h"

namespace z9k {

// What a field's characters weigh against its maxLength, and which of them the
// user may type or paste. Without one, every character weighs one and any goes.
struct EditCharset {
  std::function<int(std::string_view character)> weight;
  std::function<bool(std::string_view character)> takes;
};

class Edit final : public Control {
 public:
  static constexpr ControlKind kKind = ControlKind::Edit;
  explicit Edit(const ControlInit& init) : Control(init, kKind) {}

  const std::string& text() const { return text_; }
  // From code: runs no handler; the text ends at its first zero byte; the caret
  // goes to the start with nothing selected. maxLength limits only the user.
  void setText(std::string_view s);

  // In characters.
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  std::string selectedText() const;
  void setSelection(int start, int length);
  void selectAll();

  // In the charset's weights; 0 means no limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);
  void setCharset(EditCharset charset) { charset_ = std::move(charset); }
  char passwordChar() const { return passwordChar_; }  // 0: the text shows as it is
  void setPasswordChar(char c);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);

  Handler onClick;  // the end of a mouse click into the field
  KeyHandler onKeyPress;

  // One typed character (printable Latin-1, 8 Backspace, 13 Enter, 27 Esc,
  // 1..26 Ctrl+letter): onKeyPress first, then a printable character replaces
  // the selection and Backspace deletes. Returns the character that reached
  // the field, 0 when it was dropped: the view then also cancels the
  // keystroke's copy, paste, cut or undo, and performs them otherwise.
  char userKey(char key);
  // Text typed whole rather than as one character: a key beyond Latin-1, or
  // an input method's commit. It replaces the selection as a paste would,
  // within the charset and the limit, where takesTypedText() holds.
  void userText(std::string_view text);
  // onKeyPress sees one-byte characters only, so a field with a key filter
  // takes no typed text; nor does a password field, which shows none.
  bool takesTypedText() const { return !onKeyPress && passwordChar_ == 0; }
  // An edit the view made itself (paste, cut, undo, Delete): runs no handler.
  void userEdit(std::string_view text, int caret);
  void userRelease() override;  // onClick

 private:
  int length() const;
  int weight(std::string_view text) const;
  bool takes(std::string_view text) const;
  // The longest front of `text`, in whole characters, that weighs at most room.
  std::string_view fitting(std::string_view text, int room) const;
  // What of `inserted` may replace `removed` bytes at byte `from`: none when
  // the charset refuses a character of it or nothing of it fits the limit.
  std::optional<std::string_view> admitted(std::size_t from, std::size_t removed,
                                           std::string_view inserted) const;
  // Replaces the selection with what of `typed` is admitted.
  void typeOver(std::string_view typed);
  void replaceSelection(std::string_view with);

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  Alignment alignment_ = Alignment::Left;
  EditCharset charset_;
};

}  // namespace z9k
