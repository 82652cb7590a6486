/*
 * Drives the whole main window on a virtual clock through connecting, polling, gain changes, port
 * list refreshes and closing, and checks both ends of the link. A test acts through clicks and
 * list selections, or writes to the model and queues a message, then runs the pump so that timers
 * and the fake line get their turn. Results are read from the controls, the model and the frames
 * the simulated processor recorded, where byte 5 is the device id and byte 6 the command.
 * Simulator state and scripted silence have to be set before the step that depends on them.
 */
#include <gtest/gtest.h>

#include "device/program_image.h"
#include "sim/program_image.h"
#include "tests/e2e/link_fixture.h"

namespace z9k::test {
namespace {

using sim::Field;
using sim::offsetOf;

// A program whose bytes lie outside their ranges where the decode joins or clamps.
sim::ProgramImage outOfRangeProgram() {
  sim::ProgramImage im = sim::defaultProgram();
  // The hex escape ends at the space, so the name is eight bytes: three letters, 0xE9, a space and
  // three letters.
  sim::setName(im, "Odd\xE9 one");
  // index counts from 0 in the image, while the model's channelGainCode and delaySamples count
  // channels from 1: Gain 0 is checked below as channelGainCode[1], Delay 1 as delaySamples[2].
  auto put = [&](Field f, int index, std::size_t within, std::uint8_t v) {
    im[offsetOf(f, index) + within] = v;
  };
  // The first byte is shifted up by 7 and OR'ed with the second, bit 7 included: 0x7F80 | 0xFF =
  // 0x7FFF.
  put(Field::Gain, 0, 0, 0xFF);  // joins to 32767, left for the refresh
  put(Field::Gain, 0, 1, 0xFF);
  // Three 7-bit groups, highest first: 2 * 16384 + 0x77 * 128 + 0 = 32768 + 15232 = 48000. Bit 7
  // of 0xF7, if kept, would add another 16384.
  put(Field::Delay, 1, 0, 0x02);  // 48000: the lower groups lose bit 7
  put(Field::Delay, 1, 1, 0xF7);
  put(Field::Delay, 1, 2, 0x80);
  put(Field::Crossover, 0, 0, 0x00);  // code 0, clamped to 10
  put(Field::Crossover, 0, 1, 0x00);
  // The first byte counts double and 0x40 in the second adds one: 4 * 2 + 1 = 9, just below the
  // lowest code the clamp lets through.
  put(Field::Crossover, 1, 0, 0x04);  // code 9, clamped to 10
  put(Field::Crossover, 1, 1, 0x40);
  put(Field::EqBand, 0, 0, 0x7F);  // 254: a flag of 0x41 is not odd
  put(Field::EqBand, 0, 1, 0x41);
  put(Field::EqBand, 1, 3, 0xFF);  // gain 32767, clamped to 8342
  put(Field::EqBand, 1, 4, 0xFF);
  // 0x3D * 128 = 7808 tests the lower gain limit, as band 1 tests the upper one.
  put(Field::EqBand, 2, 3, 0x3D);  // gain 7808, clamped to 7892
  put(Field::EqBand, 2, 4, 0x00);
  put(Field::EqBand, 3, 0, 0x00);  // code 0 or 1, clamped to 11
  put(Field::EqBand, 3, 1, 0x40);
  put(Field::EqBand, 4, sim::eq::kQIndex, 200);
  put(Field::EqBand, 5, sim::eq::kType, 9);
  put(Field::Limiter, 4, sim::limiter::kAux, 0xC3);
  put(Field::RouteSource, 0, 0, 9);
  put(Field::PresetNumber, 0, 0, 17);
  return im;
}

TEST_F(LinkFixture, AClickRunsTheHandshakeAndPollingFollowsEvery500Ms) {
  // The image has to be in place before the click, because the handshake reads it.
  sim().state().program = outOfRangeProgram();
  connect(3000);
  const std::vector<int> cmds = commands();
  // Stops here on a short list, since begin() + 3 would run past its end. The fourth frame shows
  // that traffic goes on after the handshake.
  ASSERT_GE(cmds.size(), 4u);
  EXPECT_EQ(std::vector<int>(cmds.begin(), cmds.begin() + 3), (std::vector<int>{0xA0, 0x01, 0x03}));
  std::vector<Tick> polls;
  for (const auto& f : sim().frames()) {
    if (f.bytes[6] == 0x00) polls.push_back(f.at);
  }
  ASSERT_GE(polls.size(), 3u);
  for (std::size_t i = 1; i < polls.size(); ++i) {
    EXPECT_NEAR(double(polls[i] - polls[i - 1]), 500.0, 10.0) << i;
  }

  EXPECT_EQ(shell().versionLabel.caption(), "Z9K Version 1.05 2023-11-20");
  // The caption names the state of the link, not what a click would do: Connect while connected,
  // Disconnect once closed. linkClosed() depends on this.
  EXPECT_EQ(shell().connectButton.caption(), "Connect");
  EXPECT_FALSE(shell().waitPanel.visible());
  EXPECT_TRUE(shell().topBar.enabled());
  EXPECT_TRUE(shell().pageControl.enabled());
  EXPECT_FALSE(shell().portList.enabled());
  EXPECT_FALSE(shell().deviceIdList.enabled());
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_EQ(shell().waitProgress.percent() % 5, 0);

  // The model holds what decode and normalise make of the image, field by field.
  Model expected;
  expected.setStartValues();
  ProgramImageBytes bytes;
  std::copy(sim().state().program.begin(), sim().state().program.end(), bytes.begin());
  // Normalise clamps what the decode has joined, so it has to come second. The two values set by
  // hand follow all three calls, so that no decoding step can overwrite them.
  decodeProgramImage(expected, bytes);
  normaliseProgramImage(expected);
  decodeImageTail(expected, bytes, ImageSource::Processor);
  // What the refresh's gain field and route handler make of the values past their ranges.
  expected.settings.channelGainCode[1] = 8312;
  expected.settings.routeSource[0] = -1;
  const DeviceSettings& got = model().settings;
  const DeviceSettings& want = expected.settings;
  EXPECT_EQ(got.programName, want.programName);
  // This form of std::equal takes its length from got alone, so want must have at least as many
  // elements.
  EXPECT_TRUE(std::equal(got.channelGainCode.begin(), got.channelGainCode.end(),
                         want.channelGainCode.begin()));
  EXPECT_TRUE(
      std::equal(got.delaySamples.begin(), got.delaySamples.end(), want.delaySamples.begin()));
  EXPECT_EQ(got.routeSource, want.routeSource);
  EXPECT_EQ(got.muteMask, want.muteMask);
  EXPECT_EQ(got.polarityMask, want.polarityMask);
  EXPECT_EQ(got.limiterThreshold, want.limiterThreshold);
  EXPECT_EQ(got.limiterOpaqueByte, want.limiterOpaqueByte);
  EXPECT_EQ(got.limiterAttack, want.limiterAttack);
  EXPECT_EQ(got.limiterRelease, want.limiterRelease);
  EXPECT_EQ(got.crossoverFreqCode, want.crossoverFreqCode);
  EXPECT_EQ(got.crossoverType, want.crossoverType);
  EXPECT_EQ(got.eqFreqCode, want.eqFreqCode);
  EXPECT_EQ(got.eqGainCode, want.eqGainCode);
  EXPECT_EQ(got.eqQIndex, want.eqQIndex);
  EXPECT_EQ(got.eqBandType, want.eqBandType);
  EXPECT_EQ(got.bandEnableMask, want.bandEnableMask);
  EXPECT_EQ(got.deviceLocked, want.deviceLocked);
  EXPECT_EQ(got.presetNumber, want.presetNumber);
  EXPECT_EQ(got.devicePassword, want.devicePassword);
  // ... and those are the joins and clamps the image was built to need.
  EXPECT_EQ(got.channelGainCode[1], 8312);  // 32767 joined, then +12.0 dB in the field
  EXPECT_EQ(got.delaySamples[2], 48000);
  EXPECT_EQ(got.crossoverFreqCode[0], 10);
  EXPECT_EQ(got.crossoverFreqCode[1], 10);
  EXPECT_EQ(got.eqFreqCode[0], 254);
  EXPECT_EQ(got.eqGainCode[1], 8342);
  EXPECT_EQ(got.eqGainCode[2], 7892);
  EXPECT_EQ(got.eqFreqCode[3], 11);
  EXPECT_EQ(got.limiterOpaqueByte[4], 0xC3);
  EXPECT_EQ(got.routeSource[0], -1);  // 9 leaves the list without a selection
  EXPECT_EQ(got.programName.substr(0, 8), "Odd\xE9 one");
  EXPECT_EQ(window->system().lastProgramLabel.caption(), "User define 17");

  for (int k = 0; k < kPresets; ++k) {
    const std::string name = "Program " + std::to_string(k + 1);
    // Names keep their full 20 bytes: "Program 1" is 9 characters and 11 NULs. The recall list and
    // the name field show them without the fill.
    EXPECT_EQ(got.presetName[std::size_t(k)], name + std::string(20 - name.size(), '\0')) << k;
  }
  EXPECT_EQ(window->system().recallList.count(), 30);
  EXPECT_EQ(window->system().recallList.item(29), "User define 30:Program 30");
  EXPECT_EQ(window->system().recallList.itemIndex(), 0);
  EXPECT_EQ(window->system().presetNameField.text(), "Program 1");

  // A second click disconnects; the lists come back, the version label stays.
  shell().connectButton.userClick();
  vt.pump.runFor(100);
  EXPECT_TRUE(linkClosed());
  EXPECT_TRUE(shell().portList.enabled());
  EXPECT_TRUE(shell().deviceIdList.enabled());
  EXPECT_EQ(shell().versionLabel.caption(), "Z9K Version 1.05 2023-11-20");
  // Counted after the 100 ms run, so that frames from the disconnect itself are included. The 5000
  // ms that follow would hold ten polls.
  const std::size_t frames = sim().frames().size();
  vt.pump.runFor(5000);
  EXPECT_EQ(sim().frames().size(), frames);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(LinkFixture, TheMetersFollowThePollsAndKeepTheirPlaceAfterADisconnect) {
  connect();
  // Puts In C's meter at 42 first, so that the later reading of 2 can be seen to leave it there.
  sim().state().meters = {0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  vt.pump.runFor(1000);
  // In A..D, then Out 1..8; 2 is not in the map and leaves In C's meter alone.
  sim().state().meters = {127, 56, 2, 0, 1, 7, 19, 25, 31, 37, 43, 49};
  vt.pump.runFor(1000);
  // Readings map to positions by steps, not in proportion: 1 gives 8, 25 gives 42, 56 gives 90 and
  // 127 gives 100.
  const std::vector<int> want = {100, 90, 42, 0, 8, 20, 28, 42, 50, 62, 70, 82};
  for (int ch = 0; ch < kChannels; ++ch) {
    EXPECT_EQ(window->form().get<LedBar>("levelMeters[" + std::to_string(ch) + "]").position(),
              want[std::size_t(ch)])
        << ch;
  }
  shell().connectButton.userClick();
  vt.pump.runFor(100);
  EXPECT_EQ(window->form().get<LedBar>("levelMeters[0]").position(), 100);
}

TEST_F(LinkFixture, AGainChangeReachesTheProcessorAsItsElevenByteFrame) {
  connect();
  model().settings.deviceId = 200;  // the frame carries the id it is built with
  // Element 5 is the channel that the queue and the simulator call 4.
  model().settings.channelGainCode[5] = 8312;
  window->link().queue().queueGainMessage(4);
  vt.pump.runFor(600);
  const auto& frames = sim().frames();
  // The handshake and the polls are recorded too, so the gain frame is looked up by its command
  // byte.
  auto gain =
      std::find_if(frames.begin(), frames.end(), [](auto& f) { return f.bytes[6] == 0x06; });
  ASSERT_NE(gain, frames.end());
  // C8 is id 200, 06 the command and 04 the channel. The code follows in 7-bit halves: 0x40 * 128
  // + 0x78 = 8192 + 120 = 8312.
  EXPECT_EQ(hexOf(gain->bytes), "F000012A03C806044078F7");
  EXPECT_EQ(sim::gainCode(sim().state().program, 4), 8312);
}

TEST_F(LinkFixture, TheDeviceIdListChoosesTheIdOfEveryFrame) {
  shell().deviceIdList.userSelect(254);
  EXPECT_EQ(model().settings.deviceId, 254);
  connect();
  // With no frames the loop below would pass without checking anything.
  ASSERT_FALSE(sim().frames().empty());
  for (const auto& f : sim().frames()) EXPECT_EQ(f.bytes[5], 0xFE);
  // The replies carry that id too, and are taken whatever id they carry.
  EXPECT_TRUE(timers().meterPoll.enabled());
}

TEST_F(LinkFixture, ClosingTheWindowWhileConnectedClosesThePort) {
  connect();
  ASSERT_TRUE(port->isOpen());
  window->close();
  // The window owns the port and the fixture holds only a raw pointer, so this has to be read
  // before window.reset().
  EXPECT_FALSE(port->isOpen());
  const std::size_t frames = sim().frames().size();
  vt.pump.runFor(5000);
  EXPECT_EQ(sim().frames().size(), frames);
  window.reset();
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(LinkFixture, TheProgressBarAddsFivePercentATickAndStopsAtTwenty) {
  // Leaving the names request unanswered holds the handshake open while the bar runs to its end.
  sim().script().unanswered = {sim::cmd::kNamesRequest};
  click();
  vt.pump.runFor(1000);
  // Three ticks fit into the first second, 3 * 5 = 15. By 6100 ms all twenty have come and the
  // timer has stopped itself.
  EXPECT_EQ(shell().waitProgress.percent(), 15);
  vt.pump.runFor(5100);
  EXPECT_EQ(shell().waitProgress.percent(), 100);
  EXPECT_EQ(model().transfer.progressTicks, 20);
  EXPECT_FALSE(timers().connectProgress.enabled());
}

TEST_F(LinkFixture, TheHiddenLampFollowsThePortFlag) {
  Label& lamp = window->form().get<Label>("portLamp");
  EXPECT_FALSE(lamp.visible());
  vt.pump.runFor(500);
  EXPECT_EQ(lamp.font().color, rgb(255, 0, 0));
  connect();
  EXPECT_EQ(lamp.font().color, rgb(0, 125, 0));
}

TEST_F(LinkFixture, APortListRefreshFollowsTheSetOfPortsOnlyWhileNoPortIsOpen) {
  shell().portList.userSelect(0);
  // The window's port source copies this vector at each call, so the added entries appear at the
  // next refresh.
  ports.push_back({"ttyUSB1", "/dev/ttyUSB1"});
  ports.push_back({"ttyACM0", "/dev/ttyACM0"});
  vt.pump.runFor(2000);
  EXPECT_EQ(shell().portList.count(), 3);
  EXPECT_EQ(shell().portList.itemIndex(), 2);  // the last
  EXPECT_EQ(link().portPaths.back(), "/dev/ttyACM0");
  shell().portList.userSelect(0);
  vt.pump.runFor(4000);
  EXPECT_EQ(shell().portList.itemIndex(), 0);  // unchanged set: the choice stays
  connect();
  // The set changes while the port is open, so the list has to keep its three entries.
  ports.pop_back();
  vt.pump.runFor(4000);
  EXPECT_EQ(shell().portList.count(), 3);
}

}  // namespace
}  // namespace z9k::test
