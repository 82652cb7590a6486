/*
 * Checks when reply bytes reach the editor on a simulated serial line. The first tests call pace
 * directly and inspect its chunks; the others drive a Rig, whose virtual clock moves when the host
 * sleeps, and read the arrival times it recorded. Replies share one line, so a second reply starts
 * after the first has left it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/sim/sim_rig.h"

namespace z9k::sim {
namespace {

using namespace std::chrono_literals;
using test::Arrival;
using test::Rig;

// No chunk may hold a byte that is not yet off the line, and chunks come in order.
void expectCausal(const std::vector<Chunk>& chunks, std::chrono::nanoseconds start,
                  std::chrono::nanoseconds byteTime) {
  std::int64_t delivered = 0;
  std::uint32_t last = 0;
  for (const Chunk& c : chunks) {
    delivered += static_cast<std::int64_t>(c.bytes.size());
    // The last byte of a chunk leaves the line at start plus byteTime times the bytes so far. With
    // 10 bytes of 3 ms from 2.5 ms that is 32.5 ms, so delivery at 33 passes and at 32 fails.
    EXPECT_LE(start + byteTime * delivered, std::chrono::milliseconds(c.atMs));
    EXPECT_GE(c.atMs, last);
    last = c.atMs;
  }
}

TEST(LinePacer, AProgramDumpTakesAbout695MsInManyChunks) {
  Bytes dump(668);
  for (std::size_t i = 0; i < dump.size(); ++i) dump[i] = static_cast<std::uint8_t>(i);
  const LineTiming line;
  PacedBytes paced = pace(dump, 0ns, line);
  ASSERT_GT(paced.chunks.size(), 100u);
  // At ten bits a byte and 9600 baud, 668 bytes take 695.8 ms. Chunk times are whole milliseconds
  // and must round up, or a byte would arrive early.
  EXPECT_EQ(paced.chunks.back().atMs, 696u);
  EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(paced.end), 696ms);
  Bytes joined;
  for (const Chunk& c : paced.chunks) {
    joined.insert(joined.end(), c.bytes.begin(), c.bytes.end());
    EXPECT_LE(c.bytes.size(), 5u);  // a 5 ms chunk holds at most five bytes at 9600 baud
  }
  EXPECT_EQ(joined, dump);
  expectCausal(paced.chunks, 0ns, line.byteTime);
}

TEST(LinePacer, StartOffsetSlowLineAndWholeDelivery) {
  const Bytes bytes(10, 0xAA);
  LineTiming slow{3ms, 4};
  PacedBytes paced = pace(bytes, 2500us, slow);
  EXPECT_EQ(paced.end, 32500us);
  EXPECT_EQ(paced.chunks.back().atMs, 33u);
  expectCausal(paced.chunks, 2500us, slow.byteTime);

  // With the last argument true the bytes come as one chunk, at the time the final byte is off the
  // line.
  PacedBytes whole = pace(bytes, 2500us, slow, true);
  ASSERT_EQ(whole.chunks.size(), 1u);
  EXPECT_EQ(whole.chunks[0].atMs, 33u);
  EXPECT_EQ(whole.chunks[0].bytes, bytes);
  EXPECT_TRUE(pace(Bytes{}, 0ns, slow).chunks.empty());
}

TEST(Pacing, RepliesArriveAtLineSpeedOneAfterAnother) {
  Rig rig;
  const Tick t0 = rig.clock.now();
  rig.request(cmd::kProgramRequest);
  rig.request(cmd::kMeterPoll);  // queued behind the dump
  rig.host.sleepMs(2000);
  std::size_t total = 0;
  for (const Arrival& a : rig.arrivals) total += a.bytes.size();
  EXPECT_EQ(total, 668u + 28u);
  ASSERT_GT(rig.arrivals.size(), 100u);
  EXPECT_LE(rig.arrivals.front().at - t0, 5u);
  // The dump's last byte at 695.8 ms, the meter reply's 28 bytes after it.
  std::size_t seen = 0;
  for (const Arrival& a : rig.arrivals) {
    seen += a.bytes.size();
    if (seen == 668u) {
      EXPECT_EQ(a.at - t0, 696u);
    }
  }
  EXPECT_EQ(rig.arrivals.back().at - t0, 726u);
}

TEST(Pacing, PerByteTimeIsAParameter) {
  Rig rig(LineTiming{2ms, 10});
  const Tick t0 = rig.clock.now();
  rig.request(cmd::kIdentity);
  rig.host.sleepMs(1000);
  // Six pickups of five bytes at 10 to 60 ms leave two bytes, which come at 64 ms when the line is
  // done, not at 70.
  ASSERT_EQ(rig.arrivals.size(), 7u);  // 32 bytes in 64 ms, picked up every 10 ms
  EXPECT_EQ(rig.arrivals.front().at - t0, 10u);
  EXPECT_EQ(rig.arrivals.front().bytes.size(), 5u);
  EXPECT_EQ(rig.arrivals.back().at - t0, 64u);
}

TEST(Pacing, FramesAreRecordedWithTheirVirtualTime) {
  Rig rig;
  const Bytes poll = frame(0, cmd::kMeterPoll);
  rig.sim.receive(std::span(poll).first(3));
  rig.host.sleepMs(40);
  rig.sim.receive(std::span(poll).subspan(3));
  ASSERT_EQ(rig.sim.frames().size(), 1u);
  // The Rig's clock starts at 5000, and the first three bytes arrive before any sleep.
  EXPECT_EQ(rig.sim.frames()[0].startedAt, 5000u);
  EXPECT_EQ(rig.sim.frames()[0].at, 5040u);
  EXPECT_EQ(rig.sim.frames()[0].bytes, poll);
}

TEST(Pacing, TheLineKeepsCountingAcrossTheTickWrap) {
  Rig rig;
  rig.clock.set(0xFFFFFFF0u);
  rig.request(cmd::kIdentity);
  rig.host.sleepMs(100);
  ASSERT_FALSE(rig.arrivals.empty());
  // The clock was set 16 ticks before the wrap, so this unsigned sum wraps too and comes to 18.
  EXPECT_EQ(rig.arrivals.back().at, 0xFFFFFFF0u + 34u);
  // collect empties the arrivals, so it has to come after the checks that read them.
  EXPECT_EQ(rig.collect().size(), 32u);
}

}  // namespace
}  // namespace z9k::sim
