// What a key press types for the model's key filter: Enter 13, Backspace 8,
// Esc 27, Ctrl+letter 1..26, printable Latin-1; or text no one byte holds; or nothing.
#pragma once

class QKeyEvent;

namespace z9k::qt {

struct KeyChar {
  enum class Kind {
    None,  // no character: the widget handles the key itself
    Char,  // ch goes through the filter
    Text,  // the key's text, typed whole: no filter's character holds it
  };
  Kind kind = Kind::None;
  char ch = 0;
};

KeyChar keyCharOf(const QKeyEvent& e);

}  // namespace z9k::qt
