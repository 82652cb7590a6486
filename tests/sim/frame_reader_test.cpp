/*
 * Feeds byte streams to a FrameReader and compares the frames that come out with those put in.
 * Helpers build requests full of misleading F0 and F7 bytes, join them into one stream and reduce
 * the results to plain bytes. The reader keeps an unfinished frame between calls to feed, so the
 * tests cut streams in different places, pass a time with the calls, and then try junk, unknown
 * commands and overlong input.
 */
#include "sim/frame_reader.h"

#include <gtest/gtest.h>

#include <random>

namespace z9k::sim {
namespace {

std::vector<Bytes> bytesOf(const std::vector<ReceivedFrame>& frames) {
  std::vector<Bytes> out;
  for (const ReceivedFrame& f : frames) out.push_back(f.bytes);
  return out;
}

Bytes join(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Requests whose payload or device id holds F0 or F7, and an upload whose image does.
std::vector<Bytes> awkwardRequests() {
  Bytes image(660, 0xF7);
  image[10] = 0xF0;
  // 7 header bytes, 660 image bytes and the closing F7 make 668. A reader that stopped at the
  // first F7 would end this frame at its eighth byte.
  Bytes upload = join({Bytes{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x05}, image, Bytes{0xF7}});
  Bytes name(21, 0xF7);  // slot 0xF7, then a name of F7 bytes
  name[5] = 0xF0;
  const std::uint8_t gain[] = {0x00, 0x40, 0x00};
  return {frame(0xF7, cmd::kIdentity), frame(0xF0, cmd::kGain, gain),
          frame(0x00, cmd::kStore, name), upload, frame(0x05, cmd::kMeterPoll)};
}

TEST(FrameReader, AnyChunkingGivesTheSameFrames) {
  const std::vector<Bytes> sent = awkwardRequests();
  const Bytes stream = join(sent);
  {
    FrameReader reader;
    EXPECT_EQ(bytesOf(reader.feed(stream, 0)), sent);
  }
  {
    FrameReader reader;
    std::vector<ReceivedFrame> got;
    for (std::uint8_t b : stream)
      for (ReceivedFrame& f : reader.feed(std::span(&b, 1), 0)) got.push_back(std::move(f));
    EXPECT_EQ(bytesOf(got), sent);
  }
  // The seed is fixed, so a failing round fails again with the same cuts. Chunks are 1 to 40 bytes
  // long, the last one clipped to what is left.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    FrameReader reader;
    std::vector<ReceivedFrame> got;
    for (std::size_t at = 0; at < stream.size();) {
      std::size_t n = std::min<std::size_t>(1 + rng() % 40, stream.size() - at);
      for (ReceivedFrame& f : reader.feed(std::span(stream).subspan(at, n), 0))
        got.push_back(std::move(f));
      at += n;
    }
    EXPECT_EQ(bytesOf(got), sent) << "round " << round;
  }
}

TEST(FrameReader, UploadInTwoWritesIsOneFrameWithBothTimes) {
  FrameReader reader;
  const Bytes header{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x7F, 0x04};
  Bytes rest(660, 0xF0);
  rest.push_back(0xF7);
  EXPECT_TRUE(reader.feed(header, 100).empty());
  auto frames = reader.feed(rest, 150);
  ASSERT_EQ(frames.size(), 1u);
  // The slot byte makes the header 8 bytes long: 8 + 660 + 1 = 669. The image is full of F0, which
  // must not count as a new start.
  EXPECT_EQ(frames[0].bytes.size(), 669u);
  EXPECT_EQ(frames[0].startedAt, 100u);
  EXPECT_EQ(frames[0].at, 150u);
}

TEST(FrameReader, StrayBytesAndFramesOfUnknownLength) {
  FrameReader reader;
  const Bytes foreign{0xF0, 0x00, 0x01, 0x2A, 0x52, 0x00, 0x21, 0xF7};
  const Bytes unknownCommand{0xF0, 0x00, 0x01, 0x2A, 0x03, 0x00, 0x44, 0x01, 0xF7};
  const Bytes poll = frame(0, cmd::kMeterPoll);
  // Stray bytes, a frame cut short by a new start, then whole frames.
  Bytes stream = join({Bytes{0x12, 0xF7, 0x00}, Bytes{0xF0, 0x00, 0x01, 0x2A, 0x52, 0x33}, foreign,
                       unknownCommand, Bytes{0x55}, poll});
  EXPECT_EQ(bytesOf(reader.feed(stream, 0)), (std::vector<Bytes>{foreign, unknownCommand, poll}));

  // No F7 ever closes this frame. It must yield nothing, and must not swallow the poll that
  // follows.
  Bytes endless{0xF0, 0x11};
  endless.resize(FrameReader::kMaxUnknownLength + 10, 0x22);
  EXPECT_TRUE(reader.feed(endless, 0).empty());
  EXPECT_EQ(bytesOf(reader.feed(poll, 0)), (std::vector<Bytes>{poll}));
}

}  // namespace
}  // namespace z9k::sim
