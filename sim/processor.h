// The simulated processor: takes the editor's bytes in any chunking, records and
// applies every frame, and answers at the serial line's pace through a scheduler.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/time/clock.h"
#include "sim/frame_reader.h"
#include "sim/line_pacer.h"
#include "sim/processor_state.h"
#include "sim/script.h"
#include "sim/wire.h"

namespace z9k::sim {

class Processor {
 public:
  // Runs the action delayMs from now: VirtualHost::schedule in tests, a
  // real-time loop on a pseudo-terminal.
  using Scheduler = std::function<void(std::uint32_t delayMs, std::function<void()>)>;
  // Takes the bytes that reach the editor's side of the line.
  using Sink = std::function<void(std::span<const std::uint8_t>)>;

  Processor(const Clock& clock, Scheduler schedule, Sink sink, LineTiming line = {});
  ~Processor();
  Processor(const Processor&) = delete;
  Processor& operator=(const Processor&) = delete;

  // Bytes the editor wrote; ignored after a hang-up.
  void receive(std::span<const std::uint8_t> bytes);

  ProcessorState& state() { return state_; }
  const ProcessorState& state() const { return state_; }
  Script& script() { return script_; }
  const std::vector<ReceivedFrame>& frames() const { return frames_; }
  // Drops the frames recorded so far, for a caller that has read them and runs
  // on; what they did to the state stays.
  void forgetFrames() { frames_.clear(); }

  // Unasked output, queued on the line behind whatever is being sent; answers
  // and unasked frames carry the device id of the last request (0 before any).
  void send(Bytes bytes);
  void sendIdentity();
  void sendPasswordChangeReply();

  // The line goes dead: nothing more is sent or taken in, output still on its
  // way is dropped, and the handler (the transport adapter's) runs once.
  void hangUp();
  bool hungUp() const { return hungUp_; }
  void setHangUpHandler(std::function<void()> handler) { onHangUp_ = std::move(handler); }

 private:
  void handle(const ReceivedFrame& frame);
  std::optional<Bytes> answer(std::span<const std::uint8_t> request);
  bool shouldAnswer(std::uint8_t command);
  void transmit(const Bytes& bytes, bool whole);
  void transmitSplit(const Bytes& bytes, const Script::Split& split);
  std::chrono::nanoseconds now();

  const Clock& clock_;
  Scheduler schedule_;
  Sink sink_;
  LineTiming line_;
  ProcessorState state_;
  Script script_;
  FrameReader reader_;
  std::vector<ReceivedFrame> frames_;
  std::uint8_t lastId_ = 0;

  // Milliseconds since construction, counted across the tick's wrap.
  Tick lastTick_;
  std::uint64_t elapsedMs_ = 0;
  std::chrono::nanoseconds lineFreeAt_{0};

  bool hungUp_ = false;
  std::function<void()> onHangUp_;
  // Scheduled deliveries check this, so they may outlive the processor.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace z9k::sim
