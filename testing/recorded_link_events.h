// A window stand-in for the device link: records every report as one line of
// text, in order, and answers the link's questions from plain fields.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "device/link/link_events.h"

namespace z9k::test {

// Turns each report from the link into a line of text, so that a test can compare a whole
// exchange, order included, as a list of strings. Questions are answered from public fields the
// test may set, and the port and preset names last received are kept beside the lines. Taking the
// reports empties the list, which lets a test check one step at a time.
class RecordedLinkEvents final : public LinkEvents {
 public:
  std::vector<std::string> reports;
  int chosen = 0;                                   // what chosenPort() answers
  std::vector<std::string> listedPorts;             // the names last listed
  std::array<std::string, kPresets> presetNames{};  // the names last received

  void linkStateChanged(bool open) override { add(open ? "link open" : "link closed"); }
  void linkChoiceEnabled(bool enabled) override {
    add(enabled ? "choice enabled" : "choice disabled");
  }
  void portStateSampled(bool portOpen) override { add(portOpen ? "lamp open" : "lamp closed"); }
  void portsListed(const std::optional<std::vector<std::string>>& names) override {
    // A missing list is reported but leaves the last listed names in place, so later checks still
    // compare with them.
    if (names) listedPorts = *names;
    add("ports listed " + joined(names));
  }
  bool portsChanged(const std::optional<std::vector<std::string>>& names) override {
    add("ports checked " + joined(names));
    // A missing list counts as no change. The new names are not stored, so the answer stays true
    // on each check until portsListed brings them.
    return names && *names != listedPorts;
  }
  int chosenPort() const override { return chosen; }

  void waitStarted(bool withLinkChoice) override {
    add(withLinkChoice ? "wait all" : "wait pages");
  }
  void waitEnded(bool withLinkChoice) override {
    add(withLinkChoice ? "wait all ended" : "wait pages ended");
  }
  void progressChanged(int percent) override { add("progress " + std::to_string(percent)); }
  void endProgram() override { add("end program"); }

  void versionReceived(const std::string& version) override { add("version " + version); }
  void levelsReceived(const std::array<int, kChannels>& levels) override {
    // The values follow in channel order, each behind a blank, as in "levels 3 0 12".
    std::string line = "levels";
    for (int level : levels) line += " " + std::to_string(level);
    add(line);
  }
  void deviceLocked() override { add("locked"); }
  void deviceUnlocked() override { add("unlocked"); }

  void programDecoded() override { add("program decoded"); }
  void programCodesJoined() override { add("program joined"); }
  void lastProgramChanged(const std::string& caption) override { add("last " + caption); }
  void presetNamesReceived(const std::array<std::string, kPresets>& names) override {
    presetNames = names;
    add("names");
  }

  void programForFileReceived(const std::string& replyHex) override {
    // The number counts characters of the hex text, not the bytes it describes.
    add("program for file " + std::to_string(replyHex.size()));
  }
  void programDumpReceived(std::string_view dump) override {
    add("dump " + std::to_string(dump.size()));
  }
  void allProgramsReceived() override { add("all programs"); }

  // The reports since the last call.
  std::vector<std::string> take() { return std::exchange(reports, {}); }

 private:
  void add(std::string line) { reports.push_back(std::move(line)); }
  static std::string joined(const std::optional<std::vector<std::string>>& names) {
    // A missing list reads "(none)" and an empty one gives no text, so a test can tell them apart;
    // the names A and B give "A,B".
    if (!names) return "(none)";
    std::string out;
    for (const std::string& n : *names) out += (out.empty() ? "" : ",") + n;
    return out;
  }
};

}  // namespace z9k::test
