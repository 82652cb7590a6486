/*
 * Checks the sending of a loaded program to the processor. The hex text is turned into the image's
 * bytes and written to a scripted serial port in one go, closed by F7. A successful send may start
 * the timer that carries on an upload of several programs, depending on the record index; a failed
 * one must leave it stopped.
 */
#include "device/files/program_upload.h"

#include <gtest/gtest.h>

#include <cctype>

#include "testing/scripted_port.h"
#include "testing/time_fixture.h"

namespace z9k {
namespace {

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  appendHex(s, bytes.data(), bytes.size());
  return s;
}

// Image byte k is k * 7 + 3: every value 0..255 turns up, 0x80 and above included.
std::vector<std::uint8_t> anImage() {
  // Multiplying by 7 visits all byte values within 256 steps, as 7 and 256 share no factor.
  std::vector<std::uint8_t> image(660);
  for (std::size_t k = 0; k < image.size(); ++k) image[k] = std::uint8_t(k * 7 + 3);
  return image;
}

// The link is built from the model's link state and the message pump, so both must be declared
// before it.
struct ProgramUploadTest : ::testing::Test {
  test::VirtualTime vt;
  Model model;
  test::ScriptedPort* port = nullptr;
  SerialLink serial{model.link, vt.pump, [this](SerialPort::NotifySink sink) {
                      auto p =
                          std::make_unique<test::ScriptedPort>(std::move(sink), vt.host, vt.timers);
                      // The link takes ownership of the port, so the fixture keeps only a plain
                      // pointer for looking at the writes.
                      port = p.get();
                      return p;
                    }};
  Timer nextUpload{vt.timers, "nextUpload", 1000};

  // The port comes from the factory, so the link has to be opened before a test uses the pointer.
  void SetUp() override {
    model.link.portPath = "/dev/ttyUSB0";
    serial.openCommPort();
    ASSERT_TRUE(model.link.portOpen);
  }
  // A single-program file's text: header with id 03, command 02, image, F7.
  static std::string programText() { return "F000012A030302" + hexOf(anImage()) + "F7"; }
};

// Dropping two characters from the record leaves 14 ahead of the image, as many as in a
// single-program text. The header itself is not sent.
TEST_F(ProgramUploadTest, OneWriteOfTheImagePairsAndF7) {
  // The all-programs record from its third character lines up the same way.
  const std::string record = "F000012A03007F05" + hexOf(anImage()) + "F7";
  std::string lower = programText();
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& text : {programText(), record.substr(2), lower}) {
    port->writes.clear();
    model.transfer.loadedImageHex = text;
    EXPECT_TRUE(sendProgramImage(model, serial, nextUpload));
    ASSERT_EQ(port->writes.size(), 1u);
    std::vector<std::uint8_t> want = anImage();
    want.push_back(0xF7);
    EXPECT_EQ(port->writes[0].bytes, want);
    EXPECT_EQ(model.link.transmitFrame, want);
    EXPECT_EQ(model.transfer.loadedImageHex, text);
  }
}

// The index is only read here; the send must leave it as it was.
TEST_F(ProgramUploadTest, OnlyRecordsOneToTwentyNineKeepTheChainGoing) {
  const std::pair<int, bool> cases[] = {
      {0, false}, {1, true}, {29, true}, {30, false}, {-1, false}};
  model.transfer.loadedImageHex = programText();
  for (auto [index, chained] : cases) {
    // A timer left running by the case before would hide a send that fails to start it.
    nextUpload.stop();
    model.transfer.presetUploadIndex = index;
    sendProgramImage(model, serial, nextUpload);
    EXPECT_EQ(nextUpload.enabled(), chained) << index;
    EXPECT_EQ(model.transfer.presetUploadIndex, index);
  }
}

TEST_F(ProgramUploadTest, AClosedPortOrABadTextWritesNothingAndEndsTheChain) {
  // Record 5 would keep the chain going after a good send, so a stopped timer at the end is down
  // to the failures.
  model.transfer.presetUploadIndex = 5;
  std::string badPair = programText();
  // This spoils the second digit of image byte 400, past the 14 header characters and 400 whole
  // pairs.
  badPair[14 + 2 * 400 + 1] = 'G';
  // The image ends at 14 + 2 * 660 = 1334 characters, so this text lacks its last digit.
  const std::string shortText = programText().substr(0, 1333);
  for (const std::string& text : {badPair, shortText}) {
    model.transfer.loadedImageHex = text;
    EXPECT_FALSE(sendProgramImage(model, serial, nextUpload));
  }
  model.transfer.loadedImageHex = programText();
  model.link.portOpen = false;
  sendProgramImage(model, serial, nextUpload);
  EXPECT_TRUE(port->writes.empty());
  EXPECT_FALSE(nextUpload.enabled());
}

}  // namespace
}  // namespace z9k
