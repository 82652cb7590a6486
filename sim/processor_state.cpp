#include "sim/processor_state.h"

#include <algorithm>

namespace z9k::sim {
namespace {

// Messages that copy their payload into one entry of an image field.
struct EntryMessage {
  std::uint8_t command;
  Field field;
  // Bytes copied after the entry number. Each equals the field's stride in the image layout; a
  // wider copy would spill into the next entry.
  std::size_t width;
};

constexpr EntryMessage kEntryMessages[] = {
    {cmd::kGain, Field::Gain, 2},       {cmd::kEqBand, Field::EqBand, 6},
    {cmd::kDelay, Field::Delay, 3},     {cmd::kCrossover, Field::Crossover, 3},
    {cmd::kLimiter, Field::Limiter, 4},
};

// Must match the offset of Field::kLocked: the band enables before it end at 640 + 12 = 652.
constexpr std::size_t kTail = 652;  // lock byte, program number, password

// Checks no bounds, so callers must keep `at` plus the length within kImageSize.
void copyInto(ProgramImage& image, std::size_t at, std::span<const std::uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

// The current program takes everything of `next` but the tail: the device keeps
// its lock byte, program number and password.
void replaceProgram(ProgramImage& program, std::span<const std::uint8_t> next) {
  copyInto(program, 0, next.first(kTail));
}

void recall(ProcessorState& state, std::uint8_t slot, bool muteOutputs) {
  ProgramImage& program = state.program;
  replaceProgram(program, state.stored[slot]);
  program[offsetOf(Field::PresetNumber)] = static_cast<std::uint8_t>(slot + 1);
  if (muteOutputs)  // bits 3..0 of each mask are the outputs
    for (int m = 0; m < 2; ++m) program[offsetOf(Field::MuteMask, m)] |= 0x0F;
}

}  // namespace

std::array<ProgramImage, kStoredPrograms> defaultStoredPrograms() {
  std::array<ProgramImage, kStoredPrograms> stored;
  for (int s = 0; s < kStoredPrograms; ++s) stored[s] = defaultStoredProgram(s);
  return stored;
}

bool ProcessorState::locked() const {
  return program[offsetOf(Field::Locked)] == 1;
}

std::array<std::uint8_t, 6> ProcessorState::password() const {
  std::array<std::uint8_t, 6> pw;
  std::copy_n(program.begin() + offsetOf(Field::Password), 6, pw.begin());
  return pw;
}

void applyMessage(ProcessorState& state, std::span<const std::uint8_t> frame) {
  if (!isWellFormedRequest(frame)) return;
  const std::uint8_t command = frame[6];
  const auto payload = frame.subspan(7, frame.size() - 8);
  ProgramImage& program = state.program;

  for (const EntryMessage& m : kEntryMessages) {
    if (m.command != command) continue;
    if (payload[0] < layoutOf(m.field).count)
      copyInto(program, offsetOf(m.field, payload[0]), payload.subspan(1, m.width));
    return;
  }
  switch (command) {
    case cmd::kRoute:  // the four reserved bytes of the message are not stored
      copyInto(program, offsetOf(Field::RouteSource), payload.first(8));
      copyInto(program, offsetOf(Field::PolarityMask), payload.subspan(12, 4));
      break;
    case cmd::kBandEnable:
      copyInto(program, offsetOf(Field::BandEnable), payload.first(12));
      break;
    case cmd::kStore:
      if (payload[0] < kStoredPrograms) {
        ProgramImage& slot = state.stored[payload[0]];
        slot = program;
        copyInto(slot, offsetOf(Field::Name), payload.subspan(1, 20));
        program[offsetOf(Field::PresetNumber)] = static_cast<std::uint8_t>(payload[0] + 1);
      }
      break;
    case cmd::kRecall:
      if (payload[0] < kStoredPrograms) recall(state, payload[0], payload[1] == 1);
      break;
    case cmd::kProgramWrite:
      replaceProgram(program, payload);
      break;
    case cmd::kPresetWrite:
      if (payload[0] < kStoredPrograms)
        copyInto(state.stored[payload[0]], 0, payload.subspan(1, kImageSize));
      break;
    case cmd::kLock:
      copyInto(program, offsetOf(Field::Password), payload.first(6));
      program[offsetOf(Field::Locked)] = 1;
      break;
    case cmd::kPasswordChange:
      copyInto(program, offsetOf(Field::Password), payload.first(6));
      break;
    default:
      break;
  }
}

bool tryUnlock(ProcessorState& state, std::span<const std::uint8_t, 6> password) {
  if (!std::equal(password.begin(), password.end(),
                  state.program.begin() + offsetOf(Field::Password)))
    return false;
  state.program[offsetOf(Field::Locked)] = 0;
  return true;
}

}  // namespace z9k::sim
