/*
 * Exercises the Script switches that make the simulated processor misbehave on purpose: silence,
 * missing, split or glued replies, junk in front, false lock reports and a hang-up. Tests change
 * the script through a reference into the running processor, so a change applies to requests sent
 * afterwards. Virtual time passes in sleepMs or collect, and replies appear there, not in request.
 */
#include <gtest/gtest.h>

#include "tests/sim/sim_rig.h"

namespace z9k::sim {
namespace {

using test::Arrival;
using test::Rig;

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(Script, SilentAnswersNothingButStillListens) {
  Rig rig;
  rig.sim.script().silent = true;
  for (std::uint8_t c : {cmd::kIdentity, cmd::kMeterPoll, cmd::kProgramRequest, cmd::kNamesRequest})
    rig.request(c);
  rig.request(cmd::kGain, {0, 0x3C, 0x70});
  EXPECT_TRUE(rig.collect().empty());
  EXPECT_EQ(rig.sim.frames().size(), 5u);
  // Silence affects replies, not effects: the gain change is still carried out, with 3C 70 read as
  // 60 * 128 + 112 = 7792.
  EXPECT_EQ(gainCode(rig.sim.state().program, 0), 7792);
}

TEST(Script, UnansweredPollsAndRequestsIgnoredOnce) {
  Rig rig;
  Script& script = rig.sim.script();
  // An unanswered command stays unanswered until it is cleared, while an ignoreOnce entry is used
  // up by the first matching request.
  script.unanswered = {cmd::kMeterPoll};
  script.ignoreOnce = {cmd::kProgramRequest, cmd::kNamesRequest};
  rig.request(cmd::kMeterPoll);
  rig.request(cmd::kMeterPoll);
  EXPECT_TRUE(rig.collect().empty());
  rig.request(cmd::kIdentity);
  EXPECT_EQ(rig.collect().size(), 32u);

  rig.request(cmd::kProgramRequest);
  EXPECT_TRUE(rig.collect().empty());
  rig.request(cmd::kProgramRequest);
  EXPECT_EQ(rig.collect().size(), 668u);
  rig.request(cmd::kProgramRequest);
  EXPECT_EQ(rig.collect().size(), 668u);
  // The program request removed its own entry and left the one for names, which no request has
  // touched yet.
  EXPECT_EQ(script.ignoreOnce, (std::set<std::uint8_t>{cmd::kNamesRequest}));
  rig.request(cmd::kNamesRequest);
  EXPECT_TRUE(rig.collect().empty());
  rig.request(cmd::kNamesRequest);
  EXPECT_EQ(rig.collect().size(), 608u);

  script.unanswered.clear();
  rig.request(cmd::kMeterPoll);
  EXPECT_EQ(rig.collect().size(), 28u);
}

TEST(Script, AnotherModelIsNamedInTheIdentity) {
  Rig rig;
  rig.sim.state().model = "MORVENZ8K";
  rig.request(cmd::kIdentity);
  Bytes reply = rig.collect();
  EXPECT_EQ(std::string(reply.begin() + 7, reply.begin() + 16), "MORVENZ8K");
  rig.sim.state().model = "OTHER";  // short names are zero-filled
  rig.request(cmd::kIdentity);
  reply = rig.collect();
  EXPECT_EQ(Bytes(reply.begin() + 7, reply.begin() + 16),
            Bytes({'O', 'T', 'H', 'E', 'R', 0, 0, 0, 0}));
  EXPECT_EQ(reply.size(), 32u);
}

TEST(Script, ProgramDumpInTwoPiecesFarApart) {
  Rig rig;
  const Tick t0 = rig.clock.now();
  rig.sim.script().splitProgram = Script::Split{100, 3000};
  rig.request(cmd::kProgramRequest);
  rig.host.sleepMs(5000);
  std::size_t firstPiece = 0;
  Tick lastOfFirst = 0, firstOfRest = 0;
  for (const Arrival& a : rig.arrivals) {
    // Counts arrivals up to the split, then notes the next one. The sum must land on exactly 100,
    // which shows that no chunk straddles the gap.
    if (firstPiece < 100) {
      firstPiece += a.bytes.size();
      // Zero can stand for "not seen yet" because the Rig's clock starts at 5000.
      lastOfFirst = a.at;
    } else if (firstOfRest == 0) {
      firstOfRest = a.at;
    }
  }
  EXPECT_EQ(firstPiece, 100u);
  EXPECT_EQ(lastOfFirst - t0, 105u);  // 100 bytes at 1.04 ms
  // The 3000 ms pause runs from the end of the first piece, at about 104.2 ms, and not from the
  // request.
  EXPECT_GE(firstOfRest - t0, 3104u);
  EXPECT_LE(firstOfRest - t0, 3110u);
  // Collecting for 0 ms gathers what has already arrived; the pieces must join to the unsplit
  // reply.
  Bytes all = rig.collect(0);
  EXPECT_EQ(all, programReply(0, rig.sim.state().program));

  // A dump that starts and never completes; the line is free again after its start.
  rig.sim.script().splitProgram = Script::Split{30, std::nullopt};
  rig.request(cmd::kProgramRequest);
  rig.request(cmd::kMeterPoll);
  Bytes cut = rig.collect(10000);
  // The 30 bytes of the dump come first and the full meter reply follows, so the missing remainder
  // does not hold up the queue.
  ASSERT_EQ(cut.size(), 30u + 28u);
  EXPECT_EQ(Bytes(cut.begin() + 30, cut.end()), meterReply(0, {}));
}

TEST(Script, GluedRepliesArriveInOneChunk) {
  Rig rig;
  const Bytes second = meterReply(0, {});
  rig.sim.script().glueBehind[cmd::kMeterPoll] = second;
  const Tick t0 = rig.clock.now();
  rig.request(cmd::kMeterPoll);
  rig.host.sleepMs(1000);
  ASSERT_EQ(rig.arrivals.size(), 1u);
  EXPECT_EQ(rig.arrivals[0].bytes, join({meterReply(0, {}), second}));
  // 56 bytes at about 1.04 ms take 58.3 ms, so the joined chunk is delivered at 59, when its last
  // byte is in.
  EXPECT_EQ(rig.arrivals[0].at - t0, 59u);  // 56 bytes on the line
}

TEST(Script, ForeignFramesAndStrayBytesInFront) {
  Rig rig;
  const Bytes front = join({Bytes{0x13, 0x37}, foreignFrame(2), foreignFrame(4)});
  rig.sim.script().inFront[cmd::kProgramRequest] = front;
  rig.request(cmd::kProgramRequest);
  EXPECT_EQ(rig.collect(), join({front, programReply(0, rig.sim.state().program)}));
  // The extra bytes are tied to the program request, so the meter reply comes without them.
  rig.request(cmd::kMeterPoll);
  EXPECT_EQ(rig.collect(), meterReply(0, {}));

  const std::size_t lengths[kForeignKinds] = {32, 20, 20, 12, 12};
  // These strings contain zero bytes, so they are compared by a fixed length of six; treating them
  // as C strings would cut them at the second byte.
  const char* heads[kForeignKinds] = {"\x52\x00\x2B\x00\x00\x14", "\x52\x00\x21\x00\x00\x08",
                                      "\x52\x00\x2B\x00\x00\x08", "\x51\x00\x21\x00\x00\x00",
                                      "\x51\x00\x00\x00\x00\x00"};
  for (int k = 0; k < kForeignKinds; ++k) {
    Bytes f = foreignFrame(k);
    ASSERT_EQ(f.size(), lengths[k]) << k;
    EXPECT_EQ(f.front(), 0xF0);
    EXPECT_EQ(f.back(), 0xF7);
    EXPECT_EQ(Bytes(f.begin() + 4, f.begin() + 10), Bytes(heads[k], heads[k] + 6)) << k;
  }
}

TEST(Script, LockedProgramAndRefusedUnlock) {
  Rig rig;
  rig.sim.script().lockedProgram = true;
  rig.request(cmd::kProgramRequest);
  Bytes dump = rig.collect();
  // Offset 652 of the image is the lock byte, and 7 header bytes precede it. The script changes
  // what the dump says while the real state stays unlocked.
  EXPECT_EQ(dump.at(7 + 652), 1);
  EXPECT_FALSE(rig.sim.state().locked());

  rig.sim.script().refuseUnlock = true;
  Bytes pw{'0', '0', '0', '0', '0', '0', 0, 0};  // the default password
  rig.request(cmd::kLock, pw);
  rig.collect();
  rig.request(cmd::kUnlock, pw);
  // The password is the right one, so the 1 comes from the script, and the processor must really
  // stay locked.
  EXPECT_EQ(rig.collect(), unlockReply(0, 1));
  EXPECT_TRUE(rig.sim.state().locked());
}

TEST(Script, UnaskedReplies) {
  Rig rig;
  rig.sim.sendIdentity();
  EXPECT_EQ(rig.collect(), identityReply(0, "MORVENZ9K", "1.05 2023-11-20"));
  rig.request(cmd::kMeterPoll, {}, 0x21);
  rig.sim.sendPasswordChangeReply();
  // The unasked reply carries device id 0x21 from the request before it; the identity sent before
  // any request used 0.
  EXPECT_EQ(rig.collect(), join({meterReply(0x21, {}), passwordChangeReply(0x21)}));
  rig.sim.send({0x01, 0x02});
  EXPECT_EQ(rig.collect(), (Bytes{0x01, 0x02}));
}

TEST(Script, HangUpDropsOutputInFlightAndStopsListening) {
  Rig rig;
  int handled = 0;
  rig.sim.setHangUpHandler([&] { ++handled; });
  rig.request(cmd::kProgramRequest);
  rig.host.sleepMs(100);
  const std::size_t before = rig.collect(0).size();
  // After 100 ms about 96 of the 668 bytes are through, so the hang-up hits a dump in progress.
  EXPECT_GT(before, 0u);
  EXPECT_LT(before, 668u);
  rig.sim.hangUp();
  // A second hang-up must not call the handler again.
  rig.sim.hangUp();
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(rig.sim.hungUp());
  rig.request(cmd::kIdentity);
  rig.sim.sendIdentity();
  EXPECT_TRUE(rig.collect().empty());
  // Just the program request is recorded; the identity request came after the hang-up.
  EXPECT_EQ(rig.sim.frames().size(), 1u);
}

TEST(Script, DeliveriesStillScheduledOutliveTheProcessor) {
  VirtualClock clock;
  VirtualHost host(clock);
  int delivered = 0;
  {
    Processor sim(
        clock, [&](std::uint32_t ms, std::function<void()> a) { host.schedule(ms, std::move(a)); },
        [&](std::span<const std::uint8_t>) { ++delivered; });
    sim.receive(frame(0, cmd::kProgramRequest));
  }
  // The processor is gone but the host still holds its scheduled actions. Running them must
  // neither touch the destroyed object nor deliver anything.
  host.sleepMs(1000);
  EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace z9k::sim
