// The two uploads' image write against the simulated processor: the header the
// System page writes, then sendProgramImage's 661 bytes.
#include <gtest/gtest.h>

#include "device/files/program_upload.h"
#include "device/link/message_builders.h"
#include "sim/program_image.h"
#include "sim/wire.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {
namespace {

struct Upload : LinkFixture {
  void SetUp() override {
    LinkFixture::SetUp();
    connect();
    ASSERT_TRUE(link().portOpen);
    timers().meterPoll.stop();
    timers().replyWatchdog.stop();
  }
  void writeHeader(const Bytes& header, int pauseMs) {
    link().transmitFrame = header;
    window->link().serial().writeTransmitFrame();
    window->link().serial().pauseWithMessages(pauseMs);
  }
  bool send() {
    return sendProgramImage(model(), window->link().serial(), window->systemTimers().loadAllUpload);
  }
  static sim::ProgramImage anImage(const char* name) {
    sim::ProgramImage im = sim::defaultProgram();
    sim::setName(im, name);
    sim::setGainCode(im, 7, 7900);
    im[sim::offsetOf(sim::Field::Locked)] = 1;  // sent as it stands
    return im;
  }
};

TEST_F(Upload, ASingleProgramFileBecomesTheProcessorsProgram) {
  const sim::ProgramImage im = anImage("From a file");
  // Saved from a processor with another id: the id is not looked at.
  model().transfer.loadedImageHex = hexOf(sim::programReply(9, im));
  model().transfer.presetUploadIndex = 0;
  writeHeader(messages::programWriteHeader(model().settings.deviceId), 100);
  EXPECT_TRUE(send());
  vt.pump.runFor(0);
  // Every byte goes out, the lock byte, number and password included ...
  const Bytes& frame = sim().frames().back().bytes;
  ASSERT_EQ(frame.size(), 7u + 661u);
  EXPECT_TRUE(std::equal(im.begin(), im.end(), frame.begin() + 7));
  EXPECT_EQ(frame.back(), 0xF7);
  // ... and the processor keeps its own tail of them.
  const std::size_t tail = sim::offsetOf(sim::Field::Locked);
  EXPECT_TRUE(std::equal(im.begin(), im.begin() + long(tail), sim().state().program.begin()));
  EXPECT_FALSE(window->systemTimers().loadAllUpload.enabled());
}

TEST_F(Upload, AnAllProgramsRecordGoesToTheSlotTheChainNames) {
  const sim::ProgramImage im = anImage("Record 3");
  // Record k = 2 of the file, whose slot byte says 5; from its third character on.
  const std::string record = hexOf(sim::presetDumpReply(0, 5, im));
  model().transfer.loadedImageHex = record.substr(2);
  model().transfer.presetUploadIndex = 3;
  writeHeader(messages::presetWriteHeader(model().settings.deviceId, 2), 50);
  EXPECT_TRUE(send());
  vt.pump.runFor(0);
  EXPECT_EQ(sim().state().stored[2], im);
  EXPECT_NE(sim().state().stored[5], im);
  EXPECT_TRUE(window->systemTimers().loadAllUpload.enabled());
}

}  // namespace
}  // namespace z9k::test
