#include "sim/processor.h"

#include <algorithm>
#include <utility>

namespace z9k::sim {
namespace {

Bytes concat(const Bytes& a, const Bytes& b, const Bytes& c) {
  Bytes out = a;
  out.insert(out.end(), b.begin(), b.end());
  out.insert(out.end(), c.begin(), c.end());
  return out;
}

const Bytes& bytesFor(const std::map<std::uint8_t, Bytes>& map, std::uint8_t command) {
  static const Bytes kNone;
  auto it = map.find(command);
  return it == map.end() ? kNone : it->second;
}

}  // namespace

Processor::Processor(const Clock& clock, Scheduler schedule, Sink sink, LineTiming line)
    : clock_(clock),
      schedule_(std::move(schedule)),
      sink_(std::move(sink)),
      line_(line),
      lastTick_(clock.now()) {}

Processor::~Processor() = default;

void Processor::receive(std::span<const std::uint8_t> bytes) {
  if (hungUp_) return;
  for (ReceivedFrame& f : reader_.feed(bytes, clock_.now())) {
    frames_.push_back(std::move(f));
    handle(frames_.back());
  }
}

void Processor::handle(const ReceivedFrame& frame) {
  std::span<const std::uint8_t> f = frame.bytes;
  // Malformed frames stay in frames_ but neither change the state nor get an answer.
  if (!isWellFormedRequest(f)) return;
  lastId_ = f[5];
  applyMessage(state_, f);
  // Built before shouldAnswer() is asked, because an unlock takes effect inside answer() even when
  // its reply is then withheld.
  std::optional<Bytes> reply = answer(f);
  const std::uint8_t command = f[6];
  // A command with no reply stops at the first test, so it does not use up its ignoreOnce entry.
  if (!reply || !shouldAnswer(command)) return;
  const Bytes& glued = bytesFor(script_.glueBehind, command);
  Bytes piece = concat(bytesFor(script_.inFront, command), *reply, glued);
  // Looks at the reply's command, not the request's, since both kProgramRequest and kRecall are
  // answered by program().
  if (reply->at(6) == cmd::kProgramReply && script_.splitProgram)
    transmitSplit(piece, *script_.splitProgram);
  else
    transmit(piece, !glued.empty() || script_.inOneRead.contains(command));
}

bool Processor::shouldAnswer(std::uint8_t command) {
  if (script_.silent || script_.unanswered.contains(command)) return false;
  // Erasing reports whether the command was listed: the first request goes unanswered, the next
  // one is answered.
  return script_.ignoreOnce.erase(command) == 0;
}

std::optional<Bytes> Processor::answer(std::span<const std::uint8_t> r) {
  const std::uint8_t id = r[5];
  auto program = [&] {
    ProgramImage image = state_.program;
    if (script_.lockedProgram) image[offsetOf(Field::Locked)] = 1;
    return programReply(id, image);
  };
  switch (r[6]) {
    case cmd::kIdentity:
      return identityReply(id, state_.model, state_.version);
    case cmd::kMeterPoll:
      return meterReply(id, state_.meters);
    case cmd::kProgramRequest:
      return program();
    case cmd::kRecall:
      if (r[7] < kStoredPrograms) return program();
      return std::nullopt;
    case cmd::kNamesRequest:
      return namesReply(id, state_.stored);
    case cmd::kDumpRequest:
      if (r[7] < kStoredPrograms) return presetDumpReply(id, r[7], state_.stored[r[7]]);
      return std::nullopt;
    case cmd::kLock:
      return lockReply(id);
    case cmd::kUnlock: {
      bool accepted = !script_.refuseUnlock && tryUnlock(state_, r.subspan<7, 6>());
      return unlockReply(id, accepted ? 0 : 1);
    }
    case cmd::kPasswordChange:
      return passwordChangeReply(id);
    default:
      return std::nullopt;
  }
}

void Processor::send(Bytes bytes) {
  transmit(bytes, false);
}

void Processor::sendIdentity() {
  transmit(identityReply(lastId_, state_.model, state_.version), false);
}

void Processor::sendPasswordChangeReply() {
  transmit(passwordChangeReply(lastId_), false);
}

void Processor::hangUp() {
  if (hungUp_) return;
  // Set before the handler runs, so a handler that calls hangUp() again returns at once.
  hungUp_ = true;
  if (onHangUp_) onHangUp_();
}

std::chrono::nanoseconds Processor::now() {
  Tick tick = clock_.now();
  // The cast keeps the difference within Tick, which carries it over one wrap; longer gaps between
  // calls would lose whole tick ranges.
  elapsedMs_ += static_cast<Tick>(tick - lastTick_);
  lastTick_ = tick;
  return std::chrono::milliseconds(elapsedMs_);
}

void Processor::transmit(const Bytes& bytes, bool whole) {
  if (hungUp_ || bytes.empty()) return;
  const std::chrono::nanoseconds t = now();
  LineTiming line = line_;
  line.byteTime *= std::max<std::uint32_t>(script_.rateDivisor, 1);
  PacedBytes paced = pace(bytes, std::max(lineFreeAt_, t) - t, line, whole);
  lineFreeAt_ = t + paced.end;
  for (Chunk& chunk : paced.chunks) {
    schedule_(chunk.atMs, [this, alive = std::weak_ptr<bool>(alive_), b = std::move(chunk.bytes)] {
      if (alive.lock() && !hungUp_) sink_(b);
    });
  }
}

void Processor::transmitSplit(const Bytes& bytes, const Script::Split& split) {
  const auto first = static_cast<std::ptrdiff_t>(std::min(split.firstBytes, bytes.size()));
  transmit(Bytes(bytes.begin(), bytes.begin() + first), false);
  // Without a delay the rest is never sent, which leaves the reply cut short.
  if (!split.restAfterMs) return;
  // The pause is booked on the line itself, so later output also waits behind the remainder.
  lineFreeAt_ = std::max(lineFreeAt_, now()) + std::chrono::milliseconds(*split.restAfterMs);
  transmit(Bytes(bytes.begin() + first, bytes.end()), false);
}

}  // namespace z9k::sim
