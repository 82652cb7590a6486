// The protocol every value field follows: the remembered text, the key filter
// of each field kind, Enter and exit, the common apply frame and the forced
// apply by which other code sets a field.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/controls/edit.h"
#include "ui/shared/display_state.h"

namespace z9k {

enum class FieldKind { ChannelGain, ChannelDelay, EqFreq, EqGain, EqQ, CrossoverFreq };

// Markers that other code puts into the remembered text before a forced apply.
inline constexpr std::string_view kProgramMarker = "dfadadffd";
inline constexpr std::string_view kCopyMarker = "ads";

// Whether a typed character reaches a field of this kind (Enter included).
bool keyPasses(FieldKind kind, char key);

// The text without the first of the kind's unit suffixes that ends it.
std::string_view stripUnitSuffix(FieldKind kind, std::string_view text);

struct FieldBinding {
  FieldKind kind = FieldKind::ChannelGain;
  // The kind's conversion, after the number has been read: code into the model,
  // canonical text into the field, picture, message.
  std::function<void(Edit& field, double value)> convert;
  // EQ and crossover fields make their band or filter the current one here.
  std::function<void()> select;
};

class EditFields {
 public:
  explicit EditFields(DisplayState& display) : display_(display) {}
  EditFields(const EditFields&) = delete;
  EditFields& operator=(const EditFields&) = delete;

  // Binds the shared click and enter handlers, the kind's key filter and the
  // exit handler; the field's current text counts as its last canonical text.
  void bind(Edit& field, FieldBinding binding);

  // The shared handlers, for every kind.
  void click(Control* sender);
  void enter(Control* sender);
  // The field's exit handler; also the commit other code calls.
  void exit(Edit& field);

  // Writes text into the field, makes the remembered text the marker and runs
  // the field's exit handler, which therefore always applies.
  void forcedApply(Edit& field, std::string_view text, std::string_view marker);

  // Pages that write a canonical text outside an apply (a drag, the unit
  // switch) record it, so a restore after a forced apply shows it.
  void noteShown(Edit& field);

 private:
  struct Field {
    FieldBinding binding;
    std::string lastShown;
  };
  Field& field(Edit& e);
  void keyPress(Edit& e, char& key);
  // The common frame; false when the text was not a number and was restored.
  bool apply(Edit& e, Field& f);

  DisplayState& display_;
  std::map<const Edit*, Field> fields_;
  // The remembered text is a caller's marker, not any field's text.
  bool snapshotIsMarker_ = false;
};

}  // namespace z9k
