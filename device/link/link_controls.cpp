/*
 * Looks up every control by its layout name while the struct is built, so the form must be
 * complete beforehand and its controls must outlive these references.
 */
#include "device/link/link_controls.h"

#include <string>

namespace z9k {

LinkControls::LinkControls(Form& form)
    : RzButton25(form.get<Button>("RzButton25")),
      RzComboBox1(form.get<ComboBox>("RzComboBox1")),
      RzComboBox2(form.get<ComboBox>("RzComboBox2")),
      RzComboBox133(form.get<ComboBox>("RzComboBox133")),
      RzGroupBox56(form.get<GroupBox>("RzGroupBox56")),
      RzPageControl1(form.get<PageControl>("RzPageControl1")),
      RzPanel1(form.get<Panel>("RzPanel1")),
      RzProgressBar2(form.get<ProgressBar>("RzProgressBar2")),
      Label5(form.get<Label>("Label5")),
      Label2(form.get<Label>("Label2")),
      RzMemo1(form.get<Memo>("RzMemo1")),
      RzComboBox131(form.get<ComboBox>("storeList")),
      RzComboBox132(form.get<ComboBox>("recallList")),
      lbl2(form.get<Label>("lastProgramLabel")) {
  for (int i = 0; i < kLevelMeters; ++i) {
    // The order is turned by four: i = 0..7 take levelMeters[4] to [11], and i = 8..11 wrap round
    // to levelMeters[0] to [3].
    iLedBar[std::size_t(i)] =
        &form.get<LedBar>("levelMeters[" + std::to_string((i + 4) % 12) + "]");
  }
}

}  // namespace z9k
