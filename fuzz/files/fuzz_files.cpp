// Fuzzes both program-file loads through their buttons: arbitrary file bytes
// read as lines, joined, measured and checked pair by pair, and for the
// all-programs file sliced into thirty records. What goes out on the line is
// checked against the file format worked out here on its own.
#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/fake_serial_port.h"
#include "testing/scripted_dialogs.h"
#include "testing/time_fixture.h"
#include "ui/main/main_window.h"
#include "ui/system/pc_files.h"

namespace {

using namespace z9k;

constexpr std::size_t kLineRead = 4096;
constexpr std::size_t kRecords = 30;
constexpr std::size_t kImageBytes = 660;
constexpr std::size_t kProgramText = 1336;
constexpr std::size_t kRecordText = 1338;
// Where record k's image starts in the joined text, and the one file's image.
constexpr std::size_t kRecordImageAt = 16;
constexpr std::size_t kProgramImageAt = 14;

void check(bool ok) {
  if (!ok) std::abort();
}

// What both loads make of a file: the text before any zero byte, with the line
// breaks (CR LF, CR, LF) dropped and every line cut to 4096 bytes.
std::string joinedText(std::string_view file) {
  file = file.substr(0, file.find('\0'));
  std::string joined;
  for (;;) {
    const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
    joined.append(file.substr(0, std::min(end, kLineRead)));
    if (end == file.size()) return joined;
    const bool crlf = file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n';
    file.remove_prefix(end + (crlf ? 2 : 1));
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a text of hex pairs, or nothing when a pair is not hex.
std::optional<Bytes> pairBytes(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = hexValue(text[i]);
    const int lo = hexValue(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(std::uint8_t(hi * 16 + lo));
  }
  return bytes;
}

Bytes imageFrame(std::string_view joined, std::size_t at) {
  Bytes frame = *pairBytes(joined.substr(at, 2 * kImageBytes));
  frame.push_back(0xF7);
  return frame;
}

// The window connected to the simulated processor on the virtual clock.
struct Rig {
  test::VirtualTime vt;
  ScriptedDialogs dialogs{&vt.pump};
  sim::FakeLine line{vt.host};
  sim::FakeSerialPort* port = nullptr;
  std::unique_ptr<MainWindow> window;

  Rig() {
    const std::vector<PortEntry> ports{{"ttyUSB0", sim::FakeSerialPort::kDefaultPath}};
    window = std::make_unique<MainWindow>(
        vt.pump, dialogs, [ports] { return std::optional<std::vector<PortEntry>>(ports); },
        [this](SerialPort::NotifySink sink) {
          auto p = std::make_unique<sim::FakeSerialPort>(line, std::move(sink));
          port = p.get();
          return p;
        });
    window->prepareFirstShow();
    window->shell().connectButton.userClick();
    vt.pump.runFor(3000);
    check(window->model().link.portOpen && window->link().timers().meterPoll.enabled());
    window->showPage(window->shell().systemPage);
  }

  // Connected, polling and showing the pages: ready for the next load.
  bool ready() {
    return window->model().link.portOpen && window->link().timers().meterPoll.enabled() &&
           window->shell().pageControl.visible() && window->shell().pageControl.enabled();
  }

  // Runs the clock until `count` uploads are out from the write numbered `from`
  // on and the window is ready again, for at most a minute.
  void runUntilUploaded(std::size_t from, std::size_t count) {
    constexpr std::uint32_t kStepMs = 100;
    for (std::uint32_t ms = 0; ms < 60000; ms += kStepMs) {
      if (ready() && uploads(from).size() == count) return;
      vt.pump.runFor(kStepMs);
    }
  }

  // What the port wrote from the write numbered `from` on: upload headers and images.
  std::vector<Bytes> uploads(std::size_t from) const {
    std::vector<Bytes> out;
    const auto& writes = port->writes();
    for (std::size_t i = from; i < writes.size(); ++i) {
      const Bytes& w = writes[i].bytes;
      const bool header = (w.size() == 7 && w[6] == 0x05) || (w.size() == 8 && w[6] == 0x7F);
      if (header || w.size() == kImageBytes + 1) out.push_back(w);
    }
    return out;
  }
};

// One window serves every input while it stays ready: building one costs far
// more than a load.
std::unique_ptr<Rig> kept;

// The file the dialog picks, kept in memory: on a disk, truncating it each
// input can wait on the device.
int fileFd() {
  static const int kFd = ::memfd_create("fuzz_files", MFD_CLOEXEC);
  return kFd;
}

std::string filePath() {
  return "/proc/self/fd/" + std::to_string(fileFd());
}

void writeFile(std::string_view bytes) {
  check(::ftruncate(fileFd(), 0) == 0 &&
        ::pwrite(fileFd(), bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()));
}

void checkProgramLoad(Rig& rig, const std::string& joined) {
  const std::size_t from = rig.port->writes().size();
  rig.window->form().get<Button>("loadFromPcButton").userClick();
  const auto& messages = rig.dialogs.messages();
  const std::vector<Bytes> sent = rig.uploads(from);
  if (joined.empty()) {
    check(messages.empty() && sent.empty());
  } else if (joined.size() != kProgramText) {
    check(messages == std::vector<std::string>{kFileDamaged} && sent.empty());
  } else if (!pairBytes(joined)) {
    check(messages == std::vector<std::string>{kFileDamagedPair} && sent.empty());
  } else {
    check(messages.empty() && sent.size() == 2);
    check(sent[0] == Bytes({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x05}));
    check(sent[1] == imageFrame(joined, kProgramImageAt));
  }
}

void checkAllProgramsLoad(Rig& rig, const std::string& joined) {
  const std::size_t from = rig.port->writes().size();
  rig.window->form().get<Button>("loadAllFromPcButton").userClick();
  const bool accepted = joined.size() == kRecords * kRecordText && pairBytes(joined);
  if (accepted) rig.runUntilUploaded(from, 2 * kRecords);
  const auto& messages = rig.dialogs.messages();
  const std::vector<Bytes> sent = rig.uploads(from);
  if (joined.empty()) {
    check(messages.empty() && sent.empty());
  } else if (!accepted) {
    check(messages == std::vector<std::string>{kAllFileDamaged} && sent.empty());
  } else {
    // Record k goes to slot k, whatever slot byte it carries.
    check(sent.size() == 2 * kRecords);
    for (std::size_t k = 0; k < kRecords; ++k) {
      check(sent[2 * k] == Bytes({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x7F, std::uint8_t(k)}));
      check(sent[2 * k + 1] == imageFrame(joined, k * kRecordText + kRecordImageAt));
    }
  }
}

// The kept window holds on to what each input leaves, such as the file's lines
// and the frames sent, until the next input. libFuzzer's leak check after an
// input takes that for a leak: it runs the input again and scans the heap,
// which triples the cost of a load. Leaks are still looked for when the process
// ends. The flags are read after this; one given on the command line comes
// later and wins.
void checkLeaksAtExitOnly(int* argc, char*** argv) {
  static std::vector<char*> args(*argv, *argv + *argc);
  static char flag[] = "-detect_leaks=0";
  args.insert(args.begin() + 1, flag);
  args.push_back(nullptr);
  *argc = int(args.size()) - 1;
  *argv = args.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  checkLeaksAtExitOnly(argc, argv);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  check(fileFd() >= 0);
  // Text on the canvas needs the fonts of a QGuiApplication.
  static QGuiApplication app(*argc, *argv);
  // The first window loads the fonts, which stay cached for the process.
  kept = std::make_unique<Rig>();
  return 0;
}

// The first byte picks the load; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  writeFile(file);
  if (!kept->ready()) kept = std::make_unique<Rig>();
  Rig& rig = *kept;
  // The last input's frames are checked; kept, they would add up over the run.
  rig.port->forgetWrites();
  rig.line.processor().forgetFrames();
  // A locked program from an earlier input must not come back as the answer.
  rig.line.processor().state().program = sim::defaultProgram();
  rig.dialogs.clear();
  rig.dialogs.answerNext({filePath()});
  const std::string joined = joinedText(file);
  if ((data[0] & 1) == 0) {
    checkProgramLoad(rig, joined);
  } else {
    checkAllProgramsLoad(rig, joined);
  }
  return 0;
}
