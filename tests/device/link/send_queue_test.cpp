/*
 * Runs SendQueue on virtual time and records what it writes and when. A builder turns model values
 * into the frame of its slot and marks the slot pending. The scan picks the lowest pending slot
 * that may go, frameWrite sends its frame 200 ms later, and a pause of 300 ms follows before the
 * next pick. Meter polls use the same port and hold back while slots wait their turn. The tests
 * set the model first, then call a builder, then run the pump, since a frame holds the values of
 * the moment it was built.
 */
#include "device/link/send_queue.h"

#include <gtest/gtest.h>

#include "testing/time_fixture.h"
#include "tests/device/link/hex_bytes.h"

namespace z9k {
namespace {

using test::hexBytes;

struct Sent {
  std::uint64_t at;  // ms since the fixture began
  Bytes bytes;
};

// The queue is declared last because its constructor takes the model and timers, and its callback
// uses sent and vt.
struct SendQueueTest : ::testing::Test {
  test::VirtualTime vt;
  Model model;
  LinkTimers timers{vt.timers};
  std::vector<Sent> sent;
  SendQueue queue{model, timers, [this] {
                    // The time is noted before the sleep, so the gap to the next frame includes
                    // this one's bytes: 11 ms for a gain frame.
                    sent.push_back({vt.timers.elapsed(), model.link.transmitFrame});
                    // The port takes about a millisecond a byte.
                    vt.pump.sleepMs(std::uint32_t(model.link.transmitFrame.size()));
                  }};

  void SetUp() override {
    model.setStartValues();
    model.link.portOpen = true;
  }
  std::uint64_t now() { return vt.timers.elapsed(); }
  // Until this starts both timers nothing is sent; a builder alone just fills and marks its slot.
  void poll() {
    timers.meterPoll.start();
    timers.sendScan.start();
  }
  // Sets the model before the builder reads it. The gain array holds channel c at c + 1, while the
  // queue counts from 0.
  void setGain(int channel, int code) {
    model.settings.channelGainCode[std::size_t(channel + 1)] = code;
    queue.queueGainMessage(channel);
  }
  // A poll is 8 bytes long with 0 at index 6, where the slot frames carry a nonzero kind such as
  // 0x06 for a gain.
  static bool isPoll(const Sent& s) { return s.bytes.size() == 8 && s.bytes[6] == 0x00; }
  std::vector<Sent> queued() const {
    std::vector<Sent> out;
    for (const Sent& s : sent) {
      if (!isPoll(s)) out.push_back(s);
    }
    return out;
  }
};

// Code 147 goes out as 147 >> 1 = 0x49 with the odd flag 0x40, and 8342 as 0x41 0x16, with 7 bits
// in the low byte. Limiter 8 reads channel index 11, three above its own number.
TEST_F(SendQueueTest, BuildersFillTheirSlotsFromTheModel) {
  DeviceSettings& s = model.settings;
  s.deviceId = 200;
  s.delaySamples[12] = 128;
  s.limiterThreshold[11] = 7;
  s.limiterOpaqueByte[11] = 0xAB;
  s.crossoverFreqCode[3] = 147;
  s.crossoverType[3] = 9;
  s.eqFreqCode[20] = 10;
  s.eqGainCode[20] = 7792;
  s.eqQIndex[20] = 78;
  s.eqBandType[20] = 2;
  s.routeSource[6] = 3;
  s.routeSource[7] = 3;

  setGain(0, 8342);
  queue.queueDelayMessage(11);
  queue.queueLimiterMessage(8);
  queue.queueCrossoverMessage(3);
  queue.queueEqBandMessage(20);
  queue.queueRouteMessage();
  queue.queueBandEnableMessage();

  EXPECT_EQ(queue.slotFrame(gainSlot(0)), hexBytes("F0 00 01 2A 03 C8 06 00 41 16 F7"));
  EXPECT_EQ(queue.slotFrame(delaySlot(11)), hexBytes("F0 00 01 2A 03 C8 08 0B 00 01 00 F7"));
  EXPECT_EQ(queue.slotFrame(limiterSlot(8)), hexBytes("F0 00 01 2A 03 C8 0A 0B 07 AB 00 00 F7"));
  EXPECT_EQ(queue.slotFrame(crossoverSlot(3)), hexBytes("F0 00 01 2A 03 C8 09 03 49 40 09 F7"));
  EXPECT_EQ(queue.slotFrame(eqBandSlot(20)),
            hexBytes("F0 00 01 2A 03 C8 07 14 05 00 4E 3C 70 02 F7"));
  EXPECT_EQ(queue.slotFrame(kRouteSlot),
            hexBytes("F0 00 01 2A 03 C8 0B 00 00 00 00 00 00 03 03 00 00 00 00 00 00 00 00 F7"));
  EXPECT_EQ(queue.slotFrame(kBandEnableSlot),
            hexBytes("F0 00 01 2A 03 C8 18 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F 3F F7"));

  // Each family's builder ran once, so exactly one slot in each range may hold a frame.
  for (const SlotRange& r : kSlotRanges) {
    int built = 0;
    for (int slot = r.firstSlot; slot < r.firstSlot + r.count; ++slot) {
      if (queue.slotFrame(slot).empty()) continue;
      ++built;
      EXPECT_TRUE(model.link.pendingSend[std::size_t(slot)]) << slot;
      EXPECT_EQ(queue.slotFrame(slot).size(), r.frameBytes) << slot;
    }
    EXPECT_EQ(built, 1) << r.firstSlot;
  }
  // Counts the whole array, so a mark outside the slot ranges would show too.
  int marked = 0;
  for (bool flag : model.link.pendingSend) marked += flag ? 1 : 0;
  EXPECT_EQ(marked, 7);
}

// The halves are still kept up to date: 255 splits into 0x7F and 0x40, and 7792 into 0x3C and
// 0x70.
TEST_F(SendQueueTest, WithThePortClosedBuildersSplitButNeitherBuildNorMark) {
  model.link.portOpen = false;
  setGain(4, 7792);
  model.settings.delaySamples[3] = 127;
  queue.queueDelayMessage(2);
  model.settings.eqFreqCode[7] = 255;
  model.settings.eqGainCode[7] = 8342;
  queue.queueEqBandMessage(7);
  model.settings.crossoverFreqCode[15] = 10;
  queue.queueCrossoverMessage(15);
  queue.queueRouteMessage();

  EXPECT_EQ(queue.codeGroups().gainHigh[4], 0x3C);
  EXPECT_EQ(queue.codeGroups().gainLow[4], 0x70);
  EXPECT_EQ(queue.codeGroups().delayLow[2], 0x7F);
  EXPECT_EQ(model.settings.eqFreqHigh[7], 0x7F);
  EXPECT_EQ(model.settings.eqFreqOddFlag[7], 0x40);
  EXPECT_EQ(model.settings.eqGainHigh[7], 0x41);
  EXPECT_EQ(model.settings.eqGainLow[7], 0x16);
  EXPECT_EQ(queue.codeGroups().crossoverFreqHigh[15], 0x05);
  EXPECT_EQ(queue.codeGroups().crossoverFreqOddFlag[15], 0);
  // Slots count from 1.
  for (int k = 1; k <= kPendingSlots; ++k) {
    EXPECT_FALSE(model.link.pendingSend[std::size_t(k)]);
    EXPECT_TRUE(queue.slotFrame(k).empty());
  }
}

// Bands run from 0 to 71 and crossovers from 0 to 15; these are the nearest indexes outside.
TEST_F(SendQueueTest, IndexDispatchersIgnoreIndexesOutsideTheirFamilies) {
  for (int band : {-1, 72}) queue.queueEqBandMessage(band);
  for (int x : {-1, 16}) queue.queueCrossoverMessage(x);
  for (bool flag : model.link.pendingSend) EXPECT_FALSE(flag);
}

// What a frame does with a kept byte of 0x80 or more.
enum class HighByte { Waits, GoesOff, GoesBack };

// A value the processor gave that no list shows, as the model keeps it.
struct KeptField {
  const char* name;
  int slot;
  // Index in the whole frame, with the opening F0 at 0.
  std::size_t frameByte;
  void (*set)(Model& m, int value);
  void (*build)(SendQueue& q);
  HighByte highByte;
};

const KeptField kKeptFields[] = {
    {"RouteSource", kRouteSlot, 9,
     [](Model& m, int v) {
       // With -1 as the route, the frame takes its byte from receivedRouteSource.
       m.settings.routeSource[2] = -1;
       m.settings.receivedRouteSource[2] = v;
     },
     [](SendQueue& q) { q.queueRouteMessage(); }, HighByte::GoesOff},
    {"CrossoverType", crossoverSlot(0), 10,
     [](Model& m, int v) { m.settings.crossoverType[0] = v; },
     [](SendQueue& q) { q.queueCrossoverMessage(0); }, HighByte::Waits},
    {"EqBandType", eqBandSlot(30), 13, [](Model& m, int v) { m.settings.eqBandType[30] = v; },
     [](SendQueue& q) { q.queueEqBandMessage(30); }, HighByte::Waits},
    {"LimiterThreshold", limiterSlot(2), 8,
     [](Model& m, int v) { m.settings.limiterThreshold[5] = v; },
     [](SendQueue& q) { q.queueLimiterMessage(2); }, HighByte::Waits},
    {"LimiterAttack", limiterSlot(2), 10, [](Model& m, int v) { m.settings.limiterAttack[5] = v; },
     [](SendQueue& q) { q.queueLimiterMessage(2); }, HighByte::Waits},
    {"LimiterRelease", limiterSlot(2), 11,
     [](Model& m, int v) { m.settings.limiterRelease[5] = v; },
     [](SendQueue& q) { q.queueLimiterMessage(2); }, HighByte::Waits},
    {"LimiterOpaqueByte", limiterSlot(2), 9,
     [](Model& m, int v) { m.settings.limiterOpaqueByte[5] = v; },
     [](SendQueue& q) { q.queueLimiterMessage(2); }, HighByte::GoesBack},
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise a failing case
// would show the struct as raw bytes.
void PrintTo(const KeptField& f, std::ostream* os) {
  *os << f.name;
}

struct KeptValues : SendQueueTest, ::testing::WithParamInterface<std::tuple<KeptField, int>> {};

// 0x7F still goes out as it is; from 0x80 on the outcome depends on highByte. The extra frame for
// crossover 15 shows that a waiting slot does not block the slots after it.
TEST_P(KeptValues, FromByte0x80OnAFrameWaitsOrGoesOffUnlessTheByteIsOpaque) {
  const auto& [f, kept] = GetParam();
  const bool high = kept >= 0x80;
  const bool waits = high && f.highByte == HighByte::Waits;
  const bool goesOff = high && f.highByte == HighByte::GoesOff;
  poll();
  f.set(model, kept);
  f.build(queue);
  queue.queueCrossoverMessage(15);  // a slot the scan reaches later
  // Leaves room for two cycles of a little over 500 ms: up to 10 for the pick, 200 for the wait,
  // the bytes, then 300 of pause.
  vt.pump.runFor(1500);
  std::vector<Sent> frames = queued();
  ASSERT_EQ(frames.size(), waits ? 1u : 2u);
  EXPECT_EQ(frames.back().bytes, queue.slotFrame(crossoverSlot(15)));
  if (!waits) {
    EXPECT_EQ(frames.front().bytes.at(f.frameByte), goesOff ? kRouteOff : kept);
  }
  if (goesOff) {
    EXPECT_EQ(model.settings.routeSource[2], kRouteOff);
    EXPECT_EQ(model.settings.receivedRouteSource[2], kRouteOff);
  }
  EXPECT_EQ(model.link.pendingSend[std::size_t(f.slot)], waits);

  // A value below 0x80 releases a waiting slot once its frame is built again.
  f.set(model, 3);
  f.build(queue);
  vt.pump.runFor(1500);
  frames = queued();
  EXPECT_EQ(frames.back().bytes.at(f.frameByte), 3);
  for (bool flag : model.link.pendingSend) EXPECT_FALSE(flag);
}

INSTANTIATE_TEST_SUITE_P(SendQueue, KeptValues,
                         ::testing::Combine(::testing::ValuesIn(kKeptFields),
                                            ::testing::Values(0x7F, 0x80, 0xF7)),
                         [](const auto& info) {
                           // Gives names such as RouteSource_128. GoogleTest needs them unique and
                           // made of letters, digits and underscores.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

// The bytes count at the write as well as at the pick: the slot is picked with a sendable frame,
// rebuilt with 0xF7, and then stays pending.
TEST_F(SendQueueTest, AFrameGivenAByteOf0x80OrMoreAfterItsPickIsNotWritten) {
  poll();
  vt.pump.runFor(25);
  queue.queueCrossoverMessage(4);
  // Longer than one 10 ms scan and shorter than the 200 ms wait, so the slot is picked but not yet
  // written.
  vt.pump.runFor(20);
  ASSERT_TRUE(timers.frameWrite.enabled());
  model.settings.crossoverType[4] = 0xF7;
  queue.queueCrossoverMessage(4);
  vt.pump.runFor(1500);
  EXPECT_TRUE(queued().empty());
  EXPECT_TRUE(model.link.pendingSend[std::size_t(crossoverSlot(4))]);
  EXPECT_FALSE(sent.empty());  // the polls go on
}

// The pick takes up to 10 ms and the write follows 200 ms later. The ten offsets cover every
// millisecond of the scan's period.
TEST_F(SendQueueTest, TheFirstWriteComes200To210MsAfterTheChangeAndThePollAboutASecondAfter) {
  // Whatever the scan's phase when the change comes.
  for (std::uint32_t offset = 0; offset < 10; ++offset) {
    poll();
    vt.pump.runFor(30 + offset);
    sent.clear();
    const std::uint64_t changed = now();
    setGain(0, 8192 + int(offset));
    vt.pump.runFor(1100);
    std::vector<Sent> frames = queued();
    ASSERT_EQ(frames.size(), 1u) << offset;
    EXPECT_GE(frames[0].at, changed + 200) << offset;
    EXPECT_LE(frames[0].at, changed + 210) << offset;
    ASSERT_TRUE(isPoll(sent.back()));
    // Pick, 200 ms, the write, 300 ms, 500 ms.
    EXPECT_EQ(sent.back().at - frames[0].at, 11u + 300 + 500) << offset;
    // Stops the timers of this round, so that the next one starts them afresh; the watchdog's 4000
    // ms would otherwise outlast it.
    timers.meterPoll.stop();
    timers.sendScan.stop();
    timers.replyWatchdog.stop();
  }
}

// The second change comes after the pick but before the write, so the first write already carries
// 8100 = 63 * 128 + 36, or 0x3F 0x24. It also marks the slot again, hence the second write.
TEST_F(SendQueueTest, TwoChangesOfOneGainGoOutAsTheNewestFrameTwice) {
  poll();
  vt.pump.runFor(25);
  sent.clear();
  setGain(2, 8000);
  vt.pump.runFor(50);
  setGain(2, 8100);
  vt.pump.runFor(1200);
  std::vector<Sent> frames = queued();
  ASSERT_EQ(frames.size(), 2u);
  const Bytes newest = hexBytes("F0 00 01 2A 03 00 06 02 3F 24 F7");
  EXPECT_EQ(frames[0].bytes, newest);
  EXPECT_EQ(frames[1].bytes, newest);
  // Byte time, pause, next scan and the wait before the write.
  EXPECT_EQ(frames[1].at - frames[0].at, 11u + 300 + 10 + 200);
}

// The 19 band changes take 380 ms and fall inside the first gain's cycle, so they leave a single
// frame with the last code: 191 gives 95 and the flag 0x40.
TEST_F(SendQueueTest, DuringASendCycleChangesCoalesceAndTheLowestSlotGoesFirst) {
  poll();
  vt.pump.runFor(25);
  setGain(5, 8000);
  vt.pump.runFor(20);  // picked: frameWrite runs
  ASSERT_TRUE(timers.frameWrite.enabled());
  for (int code = 11; code <= 200; code += 10) {
    model.settings.eqFreqCode[28] = code;  // Out 1, band 5
    queue.queueEqBandMessage(28);
    vt.pump.runFor(20);
  }
  setGain(0, 8300);  // the gain's lower slot overtakes the older band change
  vt.pump.runFor(2000);
  std::vector<Sent> frames = queued();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].bytes[6], 0x06);
  EXPECT_EQ(frames[0].bytes[7], 5);
  EXPECT_EQ(frames[1].bytes, hexBytes("F0 00 01 2A 03 00 06 00 40 6C F7"));
  EXPECT_EQ(frames[2].bytes[7], 28);
  EXPECT_EQ(frames[2].bytes[8], 191 >> 1);  // the newest code, 191
  EXPECT_EQ(frames[2].bytes[9], 0x40);
}

// New values come faster than a cycle of about 521 ms, so the slot is pending again when each
// cycle ends and no poll gets a turn until the drag is over.
TEST_F(SendQueueTest, PollsWaitWhileSlotsArePendingAndResume800MsAfterTheLastFrame) {
  poll();
  vt.pump.runFor(600);
  sent.clear();
  // A fader drag: a new value every 100 ms for 3 s.
  for (int i = 0; i < 30; ++i) {
    setGain(1, 7800 + i);
    vt.pump.runFor(100);
  }
  vt.pump.runFor(2000);
  std::vector<Sent> frames = queued();
  ASSERT_GE(frames.size(), 6u);
  std::uint64_t lastFrame = frames.back().at;
  std::vector<std::uint64_t> polls;
  for (const Sent& s : sent) {
    if (isPoll(s)) polls.push_back(s.at);
  }
  ASSERT_FALSE(polls.empty());
  // The list was cleared before the drag, so this shows that no poll went out in the middle of it.
  EXPECT_GT(polls.front(), lastFrame);
  EXPECT_EQ(polls.front() - lastFrame, 11u + 300 + 500);
  EXPECT_EQ(frames.back().bytes[9], (7800 + 29) & 0x7F);
}

// The id is put in when a frame is built, so the change to 254 (0xFE) reaches the next poll but
// not the gain frame already queued.
TEST_F(SendQueueTest, AQueuedFrameKeepsTheDeviceIdItWasBuiltWith) {
  setGain(0, 8192);
  model.settings.deviceId = 254;
  poll();
  vt.pump.runFor(300);
  ASSERT_EQ(queued().size(), 1u);
  EXPECT_EQ(queued()[0].bytes[5], 0x00);
  vt.pump.runFor(800);
  EXPECT_EQ(sent.back().bytes, hexBytes("F0 00 01 2A 03 FE 00 F7"));  // the poll is built anew
}

// While the flag is clear, frameWrite stays enabled and the slot stays picked, so the frame goes
// out within 200 ms of the flag being set again.
TEST_F(SendQueueTest, TheSendDoesNothingAtAllWhileThePortFlagIsClear) {
  setGain(0, 8192);
  poll();
  vt.pump.runFor(15);
  ASSERT_TRUE(timers.frameWrite.enabled());
  model.link.portOpen = false;
  vt.pump.runFor(1000);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(timers.frameWrite.enabled());
  // Slot 1 is the gain of channel 0; a value of 0 means that no slot is picked.
  EXPECT_EQ(model.link.sendingSlot, 1);
  model.link.portOpen = true;
  vt.pump.runFor(200);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(model.link.sendingSlot, 0);
}

TEST_F(SendQueueTest, TheMeterPollEmptiesBothBuffersAndArmsTheWatchdogOnce) {
  model.link.receiveHexBuffer = "F000012A";
  poll();
  vt.pump.runFor(500);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].bytes, hexBytes("F0 00 01 2A 03 00 00 F7"));
  EXPECT_TRUE(model.link.receiveHexBuffer.empty());
  EXPECT_TRUE(timers.replyWatchdog.enabled());
  std::vector<std::uint64_t> fired;
  timers.replyWatchdog.onTimer = [&] {
    fired.push_back(now());
    timers.replyWatchdog.stop();
  };
  const std::uint64_t armed = now();
  // Long enough for the firing at 4000 ms; a watchdog armed anew after that would fire too late to
  // be counted.
  vt.pump.runFor(5000);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], armed + 4000);  // later polls did not push it back
}

}  // namespace
}  // namespace z9k
