// What the device link and the transfers report to the window, in the
// processor's terms. The window turns each report into captions, enabled
// states, meter positions and list items; the link never sees a control.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/settings_model.h"

namespace z9k {

class LinkEvents {
 public:
  virtual ~LinkEvents() = default;

  // The link state: open from a connect attempt until the link closes.
  virtual void linkStateChanged(bool open) = 0;
  // The port and the device id can be chosen only while no link is up.
  virtual void linkChoiceEnabled(bool enabled) = 0;
  // The periodic look at the port flag.
  virtual void portStateSampled(bool portOpen) = 0;
  // The machine's serial ports by name, nothing when they could not be
  // listed; the last one becomes the chosen one.
  virtual void portsListed(const std::optional<std::vector<std::string>>& names) = 0;
  // A new listing of the ports while no link is up: true when it differs from
  // the ports last listed.
  virtual bool portsChanged(const std::optional<std::vector<std::string>>& names) = 0;
  // The index of the chosen port among those listed, -1 for none.
  virtual int chosenPort() const = 0;

  // A wait for the processor begins or ends; withLinkChoice holds the
  // connect button, the port and the device id too.
  virtual void waitStarted(bool withLinkChoice) = 0;
  virtual void waitEnded(bool withLinkChoice) = 0;
  // How far the handshake is, 0..100.
  virtual void progressChanged(int percent) = 0;
  // Ends the program; nothing is shown after it.
  virtual void endProgram() = 0;

  virtual void versionReceived(const std::string& version) = 0;
  // A meter reply's level bytes, by channel.
  virtual void levelsReceived(const std::array<int, kChannels>& levels) = 0;
  virtual void deviceLocked() = 0;
  virtual void deviceUnlocked() = 0;

  // A program taken in, before and after its EQ and crossover codes are
  // joined and clamped; the port flag is clear meanwhile.
  virtual void programDecoded() = 0;
  virtual void programCodesJoined() = 0;
  // The caption of the program the processor last loaded.
  virtual void lastProgramChanged(const std::string& caption) = 0;
  // The stored programs' names, decoded, up to the first zero byte each.
  virtual void presetNamesReceived(const std::array<std::string, kPresets>& names) = 0;

  // "Save To PC": the program reply's text, to be offered as the single-program
  // file once the receive handler has returned.
  virtual void programForFileReceived(const std::string& replyHex) = 0;
  // "Save All Group": one stored program's dump, then, after the last, the
  // whole set for the all-programs file.
  virtual void programDumpReceived(std::string_view dump) = 0;
  virtual void allProgramsReceived() = 0;
};

}  // namespace z9k
