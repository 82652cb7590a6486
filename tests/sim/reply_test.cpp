/*
 * Sends command frames to a simulated processor and compares its answers byte for byte. Each
 * request goes through the rig, and collect lets virtual time pass, then returns and clears what
 * arrived, so one answer cannot mix with the next. Replies are built from the processor's state,
 * which the tests change directly beforehand. Requests that deserve no answer are still recorded
 * as frames.
 */
#include <gtest/gtest.h>

#include "tests/sim/sim_rig.h"

namespace z9k::sim {
namespace {

using test::Rig;

// Takes ints so that characters and numbers can share one brace list without narrowing errors;
// each is converted to a byte.
Bytes hex(std::initializer_list<int> values) {
  return Bytes(values.begin(), values.end());
}

Bytes withImage(Bytes head, const ProgramImage& image) {
  head.insert(head.end(), image.begin(), image.end());
  head.push_back(0xF7);
  return head;
}

TEST(Replies, IdentityMetersAndLockRepliesByteForByte) {
  Rig rig;
  rig.request(cmd::kIdentity, {}, 0xC8);
  EXPECT_EQ(rig.collect(),
            hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0xC8, 0xA0,  // header, id, command
                 'M',  'O',  'R',  'V',  'E',  'N',  'Z',  '9', 'K', '1', '.', '0', '5',
                 ' ',  '2',  '0',  '2',  '3',  '-',  '1',  '1', '-', '2', '0', 0xF7}));

  // The reply carries these twelve values followed by eight zero bytes.
  rig.sim.state().meters = {0, 1, 7, 19, 25, 31, 37, 43, 49, 56, 127, 2};
  rig.request(cmd::kMeterPoll, {}, 0xFE);
  EXPECT_EQ(rig.collect(),
            hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0xFE, 0x00, 0, 1, 7, 19, 25, 31, 37,
                 43,   49,   56,   127,  2,    0,    0,    0, 0, 0, 0,  0,  0,  0xF7}));

  const Bytes password = hex({'a', 'B', '3', '4', '5', '6', 0, 0});
  rig.request(cmd::kLock, password);
  EXPECT_EQ(rig.collect(),
            hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x16, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
  // Differs from the password set by the lock only in the case of one letter, and is refused with
  // 0x01; the exact bytes that follow get 0x00. The lock request must come first, as it sets what
  // is compared.
  rig.request(cmd::kUnlock, hex({'a', 'b', '3', '4', '5', '6', 0, 0}));
  EXPECT_EQ(rig.collect(), hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x17, 0x01, 0xF7}));
  rig.request(cmd::kUnlock, password);
  EXPECT_EQ(rig.collect(), hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x17, 0x00, 0xF7}));
  rig.request(cmd::kPasswordChange, hex({'z', 'z', 'z', 'z', 'z', 'z', 0, 0}), 0x07);
  EXPECT_EQ(rig.collect(),
            hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x07, 0x19, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
}

TEST(Replies, ProgramNamesAndStoredDumpsComeFromTheState) {
  Rig rig;
  ProgramImage& program = rig.sim.state().program;
  setGainCode(program, 3, 7800);
  program[offsetOf(Field::Locked)] = 2;  // any lock byte travels as it is
  rig.request(cmd::kProgramRequest, {}, 0x80);
  Bytes dump = rig.collect();
  EXPECT_EQ(dump, withImage(hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0x80, 0x02}), program));
  // Seven bytes up to the command, 660 of image and the end byte.
  EXPECT_EQ(dump.size(), 668u);

  setName(rig.sim.state().stored[29], "Last one");
  rig.request(cmd::kNamesRequest);
  Bytes names = rig.collect();
  // 7 + 30 * 20 + 1: each name takes a fixed 20 bytes, so slot 29 starts at 7 + 580 = 587.
  ASSERT_EQ(names.size(), 608u);
  EXPECT_EQ(Bytes(names.begin(), names.begin() + 7), hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0, 0x04}));
  EXPECT_EQ(std::string(names.begin() + 7, names.begin() + 16), "Program 1");
  EXPECT_EQ(names[16], 0);
  EXPECT_EQ(std::string(names.begin() + 7 + 20 * 29, names.begin() + 15 + 20 * 29), "Last one");
  EXPECT_EQ(names.back(), 0xF7);

  rig.request(cmd::kDumpRequest, {5});
  // A stored dump has the slot index between the command and the image, which the current
  // program's dump lacks.
  EXPECT_EQ(rig.collect(),
            withImage(hex({0xF0, 0x00, 0x01, 0x2A, 0x03, 0, 0x7F, 5}), rig.sim.state().stored[5]));
}

TEST(Replies, MessagesWithoutAnAnswerAndBadRequestsStayUnanswered) {
  Rig rig;
  const Bytes nothing;
  const std::uint8_t gain[] = {0, 0x40, 0};
  rig.sim.receive(frame(0, cmd::kGain, gain));
  // Slots run from 0 to 29, so 30 is the first index out of range, here and in the recall.
  rig.request(cmd::kDumpRequest, {30});
  rig.request(cmd::kRecall, {30, 0});
  rig.request(cmd::kProgramRequest, {0x00});  // one byte too long
  Bytes noEnd = frame(0, cmd::kIdentity);
  noEnd.back() = 0x00;
  rig.sim.receive(noEnd);
  Bytes otherHeader = frame(0, cmd::kIdentity);
  otherHeader[4] = 0x04;
  rig.sim.receive(otherHeader);
  EXPECT_EQ(rig.collect(), nothing);
  EXPECT_EQ(rig.sim.frames().size(), 6u);  // recorded all the same
}

}  // namespace
}  // namespace z9k::sim
