/*
 * Turns the text of a value field into a number and passes it to that field's own conversion. The
 * fields share one remembered text in the display state: leaving a field arms it, the next enter
 * takes it, and exit compares the text with it. A text that is no number is put back instead of
 * being converted.
 */
#include "ui/shared/edit_fields.h"

#include <array>
#include <stdexcept>

#include "device/codec/number_text.h"

namespace z9k {

namespace {

struct KindRules {
  bool minus;                                // "-" passes
  bool enterAlwaysApplies;                   // else only a changed text
  std::array<std::string_view, 6> suffixes;  // tried in this order; empty ones end the list
};

const KindRules& rules(FieldKind kind) {
  static const KindRules kGain{true, true, {" dB", "dB"}};
  static const KindRules kDelay{false, true, {" mS", "mS", " Mt", "Mt", " Ft", "Ft"}};
  static const KindRules kPlain{false, false, {}};
  static const KindRules kEqGain{true, false, {}};
  switch (kind) {
    case FieldKind::ChannelGain:
      return kGain;
    case FieldKind::ChannelDelay:
      return kDelay;
    case FieldKind::EqGain:
      return kEqGain;
    case FieldKind::EqFreq:
    case FieldKind::EqQ:
    case FieldKind::CrossoverFreq:
      break;
  }
  return kPlain;
}

}  // namespace

bool keyPasses(FieldKind kind, char key) {
  if (key == '\b' || key == '\r' || key == '.' || (key >= '0' && key <= '9')) return true;
  return key == '-' && rules(kind).minus;
}

// The spaced form has to stand before the bare one: "3.5 dB" loses " dB" and becomes "3.5", while
// "dB" first would leave a space at the end.
std::string_view stripUnitSuffix(FieldKind kind, std::string_view text) {
  for (std::string_view s : rules(kind).suffixes) {
    if (s.empty()) break;
    if (text.ends_with(s)) return text.substr(0, text.size() - s.size());
  }
  return text;
}

void EditFields::bind(Edit& e, FieldBinding binding) {
  fields_[&e] = Field{std::move(binding), e.text()};
  e.onClick = [this](Control* s) { click(s); };
  e.onEnter = [this](Control* s) { enter(s); };
  e.onKeyPress = [this, &e](Control*, char& key) { keyPress(e, key); };
  e.onExit = [this, &e](Control*) { exit(e); };
}

EditFields::Field& EditFields::field(Edit& e) {
  auto it = fields_.find(&e);
  if (it == fields_.end()) throw std::logic_error("edit field not bound: " + e.name());
  return it->second;
}

void EditFields::click(Control* sender) {
  if (auto* e = dynamic_cast<Edit*>(sender)) e->selectAll();
}

void EditFields::enter(Control* sender) {
  auto* e = dynamic_cast<Edit*>(sender);
  // Only the first enter after an exit records the text; a later one could take a half-typed text
  // for the original.
  if (!e || !display_.snapshotArmed) return;
  display_.editTextSnapshot = e->text();
  display_.snapshotArmed = false;
  snapshotIsMarker_ = false;
}

void EditFields::keyPress(Edit& e, char& key) {
  Field& f = field(e);
  if (!keyPasses(f.binding.kind, key)) {
    key = 0;
    return;
  }
  if (key != '\r') return;
  key = 0;
  // The band or filter becomes current even when the text is unchanged and not applied.
  if (f.binding.select) f.binding.select();
  if (!rules(f.binding.kind).enterAlwaysApplies && e.text() == display_.editTextSnapshot) return;
  if (apply(e, f)) {
    // The converted text is remembered, so leaving the field next does not apply it a second time.
    display_.editTextSnapshot = e.text();
    snapshotIsMarker_ = false;
  }
}

void EditFields::exit(Edit& e) {
  Field& f = field(e);
  // Armed before the early return, so the next field entered records its own text whether or not
  // this one changed.
  display_.snapshotArmed = true;
  if (f.binding.select) f.binding.select();
  if (e.text() == display_.editTextSnapshot) return;
  apply(e, f);
}

bool EditFields::apply(Edit& e, Field& f) {
  const std::string_view stripped = stripUnitSuffix(f.binding.kind, e.text());
  if (stripped.size() != e.text().size()) e.setText(std::string(stripped));
  const std::optional<double> value = codec::textToNumber(e.text());
  if (!value) {
    // A marker is nobody's text: the field gets back what it last showed.
    e.setText(snapshotIsMarker_ ? f.lastShown : display_.editTextSnapshot);
    return false;
  }
  // The conversion may rewrite the field, so the last shown text is read only afterwards.
  f.binding.convert(e, *value);
  f.lastShown = e.text();
  return true;
}

void EditFields::forcedApply(Edit& e, std::string_view text, std::string_view marker) {
  e.setText(text);
  display_.editTextSnapshot = marker;
  // Set before exit runs, because a failed apply must then restore lastShown and not the marker.
  snapshotIsMarker_ = true;
  exit(e);
}

void EditFields::noteShown(Edit& e) {
  field(e).lastShown = e.text();
}

}  // namespace z9k
