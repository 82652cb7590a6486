/*
 * Checks how requests change the processor's state, looking at raw image offsets rather than
 * replies alone. Parameter messages go into the current program; store, recall and uploads move
 * whole images between it and the thirty slots; lock messages change the lock byte and password at
 * its end. Tests hold references into the live state, so they see changes as soon as receive
 * returns, while replies need collect.
 */
#include <gtest/gtest.h>

#include "tests/sim/sim_rig.h"

namespace z9k::sim {
namespace {

using test::Rig;

Bytes bytesAt(const ProgramImage& image, std::size_t at, std::size_t n) {
  return Bytes(image.begin() + at, image.begin() + at + n);
}

TEST(ParameterMessages, EachLandsInItsImageBytes) {
  struct Case {
    const char* what;
    std::uint8_t command;
    Bytes payload;
    std::size_t at;  // image offset, from the layout
    Bytes expected;
  };
  // In messages for a single entry, the first payload byte is the index and the rest is stored
  // unchanged. Gain index 2 lands at 36 + 2 * 2 = 40, and limiter index 4, the first output after
  // four inputs, at 76 + 4 * 4 = 92. The route and band-enable messages have no index.
  const Case cases[] = {
      {"gain In C", cmd::kGain, {2, 0x41, 0x16}, 40, {0x41, 0x16}},
      {"gain Out 8", cmd::kGain, {11, 0x3C, 0x70}, 58, {0x3C, 0x70}},
      {"EQ band 71",
       cmd::kEqBand,
       {71, 0x49, 0x40, 78, 0x41, 0x16, 4},
       634,
       {0x49, 0x40, 78, 0x41, 0x16, 4}},
      {"delay Out 8", cmd::kDelay, {11, 0x02, 0x77, 0x00}, 157, {0x02, 0x77, 0x00}},
      {"crossover 15", cmd::kCrossover, {15, 0x7F, 0x40, 9}, 205, {0x7F, 0x40, 9}},
      {"limiter Out 1", cmd::kLimiter, {4, 84, 0x9A, 6, 5}, 92, {84, 0x9A, 6, 5}},
      {"route and masks",
       cmd::kRoute,
       {7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0x21, 0x12, 0x3F, 0x01},
       20,
       {7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0x21, 0x12, 0x3F, 0x01}},
      {"band enables",
       cmd::kBandEnable,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x7F, 0xC0},
       640,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x7F, 0xC0}},
  };
  for (const Case& c : cases) {
    // A new Rig for each case keeps one message's changes out of the next comparison.
    Rig rig;
    ProgramImage before = rig.sim.state().program;
    rig.request(c.command, c.payload);
    ProgramImage after = rig.sim.state().program;
    EXPECT_EQ(bytesAt(after, c.at, c.expected.size()), c.expected) << c.what;
    // Puts the old bytes back over the changed entry; whatever still differs was written outside
    // it.
    std::copy_n(before.begin() + c.at, c.expected.size(), after.begin() + c.at);
    EXPECT_EQ(after, before) << c.what << ": bytes outside the entry changed";
  }
}

TEST(ParameterMessages, AGainFrameReadsBackAsTheEditorsCode) {
  Rig rig;
  // The frame is spelled out here so that the check does not depend on the frame helper.
  rig.sim.receive(Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x06, 0x05, 0x3C, 0x70, 0xF7});
  EXPECT_EQ(gainCode(rig.sim.state().program, 5), 7792);
  // The route's reserved bytes are not written by the route message.
  rig.sim.state().program[28] = 0x55;
  rig.request(cmd::kRoute, Bytes(16, 0));
  EXPECT_EQ(rig.sim.state().program[28], 0x55);
}

TEST(ParameterMessages, BadIndexOrBadFrameChangesNothing) {
  Rig rig;
  const ProgramImage before = rig.sim.state().program;
  // 12, 72 and 16 are each one past the last valid index, where a missing check would write into
  // the next field.
  rig.request(cmd::kGain, {12, 0x41, 0x16});
  rig.request(cmd::kEqBand, {72, 1, 2, 3, 4, 5, 6});
  rig.request(cmd::kCrossover, {16, 1, 2, 3});
  Bytes noEnd = frame(0, cmd::kGain, Bytes{0, 0x41, 0x16});
  noEnd.back() = 0x00;
  rig.sim.receive(noEnd);
  EXPECT_EQ(rig.sim.state().program, before);
}

TEST(StoredPrograms, StoreRecallAndUploads) {
  Rig rig;
  ProcessorState& s = rig.sim.state();
  setGainCode(s.program, 0, 8000);
  Bytes store{4};
  for (char ch : std::string("Club")) store.push_back(static_cast<std::uint8_t>(ch));
  // Slot byte plus a zero-filled name of 20 bytes.
  store.resize(21, 0);
  rig.request(cmd::kStore, store);
  EXPECT_EQ(nameOf(s.stored[4]), "Club");
  EXPECT_EQ(gainCode(s.stored[4], 0), 8000);
  // Byte 653 holds the slot counted from one, so storing to slot 4 gives 5.
  EXPECT_EQ(s.program[653], 5);
  rig.request(cmd::kNamesRequest);
  Bytes names = rig.collect();
  // Slot 4 begins at 7 + 4 * 20 = 87. This also relies on the store request sending no reply in
  // front of the names.
  EXPECT_EQ(std::string(names.begin() + 87, names.begin() + 91), "Club");

  // Recall with all outputs muted: the stored program, the device's lock and
  // password kept, the slot's number.
  ProgramImage slot2 = s.stored[2];
  setDelaySamples(slot2, 1, 300);
  // The slot gets a lock byte and a password character that differ from the device's, so the
  // checks below can tell which of them survived the recall.
  slot2[652] = 1;
  slot2[654] = 'x';
  s.stored[2] = slot2;
  s.program[654] = 'q';
  rig.request(cmd::kRecall, {2, 1});
  EXPECT_EQ(delaySamples(s.program, 1), 300);
  EXPECT_EQ(nameOf(s.program), "Program 3");
  EXPECT_EQ(s.program[652], 0);
  EXPECT_EQ(s.program[654], 'q');
  EXPECT_EQ(s.program[653], 3);
  // The low four bits of the two mute bytes are the outputs; the second payload byte of the
  // recall, 1, asked for them to be muted.
  EXPECT_EQ(s.program[34] & 0x0F, 0x0F);
  EXPECT_EQ(s.program[35] & 0x0F, 0x0F);
  EXPECT_EQ(s.program[34] & 0x30, slot2[34] & 0x30);  // inputs untouched
  Bytes reply = rig.collect();
  ASSERT_EQ(reply.size(), 668u);
  EXPECT_EQ(Bytes(reply.begin() + 7, reply.end() - 1), Bytes(s.program.begin(), s.program.end()));

  // Program upload: header first, the image 100 ms later.
  Bytes image(660);
  // The pattern gives 212, 219 and 226 at offsets 652 to 654, so the values expected there below
  // cannot have come from the upload.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
  rig.sim.receive(Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x05});
  rig.host.sleepMs(100);
  Bytes rest = image;
  rest.push_back(0xF7);
  rig.sim.receive(rest);
  // An upload to the current program replaces the first 652 bytes and keeps the lock byte, preset
  // number and password behind them.
  EXPECT_EQ(bytesAt(s.program, 0, 652), Bytes(image.begin(), image.begin() + 652));
  EXPECT_EQ(s.program[652], 0);
  EXPECT_EQ(s.program[653], 3);
  EXPECT_EQ(s.program[654], 'q');
  EXPECT_EQ(rig.sim.frames().back().at - rig.sim.frames().back().startedAt, 100u);

  // Stored-program upload: the whole image, tail included, into its slot.
  rig.sim.receive(Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x7F, 29});
  rig.sim.receive(rest);
  EXPECT_EQ(Bytes(s.stored[29].begin(), s.stored[29].end()), image);
  rig.request(cmd::kDumpRequest, {29});
  Bytes dump = rig.collect();
  // The slot byte in the header makes this 8 + 660 + 1 = 669, and the image starts at byte 8.
  ASSERT_EQ(dump.size(), 669u);
  EXPECT_EQ(Bytes(dump.begin() + 8, dump.end() - 1), image);
}

TEST(Lock, LockUnlockAndPasswordChange) {
  Rig rig;
  ProcessorState& s = rig.sim.state();
  auto pw = [](const char* six) {
    Bytes b(six, six + 6);
    b.resize(8, 0);
    return b;
  };
  auto unlockResult = [&](const char* six) {
    rig.request(cmd::kUnlock, pw(six));
    // Byte 7 is the result, 0 for accepted and 1 for refused. If no reply came, at throws instead
    // of reading past the end.
    return rig.collect().at(7);
  };
  // Locking takes over the password sent with it; the default one does not have to be given first.
  rig.request(cmd::kLock, pw("Abc123"));
  rig.collect();
  EXPECT_TRUE(s.locked());
  EXPECT_EQ(s.program[652], 1);
  EXPECT_EQ(unlockResult("abc123"), 1);  // case matters
  EXPECT_TRUE(s.locked());
  EXPECT_EQ(unlockResult("Abc123"), 0);
  EXPECT_FALSE(s.locked());

  rig.request(cmd::kPasswordChange, pw("999999"));
  rig.collect();
  rig.request(cmd::kLock, pw("999999"));
  rig.collect();
  EXPECT_EQ(unlockResult("Abc123"), 1);
  EXPECT_EQ(unlockResult("999999"), 0);
  // The program dump reports the lock byte and password.
  rig.request(cmd::kLock, pw("QWERTY"));
  // Clears the lock reply, so that the offsets below count from the start of the dump.
  rig.collect();
  rig.request(cmd::kProgramRequest);
  Bytes dump = rig.collect();
  EXPECT_EQ(dump.at(7 + 652), 1);
  EXPECT_EQ(std::string(dump.begin() + 7 + 654, dump.begin() + 7 + 660), "QWERTY");
}

}  // namespace
}  // namespace z9k::sim
