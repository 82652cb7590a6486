// What the simulated processor knows: its current program, the 30 stored
// programs, identity, meters, lock and password, and how each message changes them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "sim/program_image.h"
#include "sim/wire.h"

namespace z9k::sim {

std::array<ProgramImage, kStoredPrograms> defaultStoredPrograms();

// The lock byte, program number and password live in the current program's
// tail (image bytes 652..659), which is how the processor reports them.
struct ProcessorState {
  ProgramImage program = defaultProgram();
  std::array<ProgramImage, kStoredPrograms> stored = defaultStoredPrograms();
  std::string model = "MORVENZ9K";
  std::string version = "1.05 2023-11-20";  // 15 characters
  MeterLevels meters{};

  bool locked() const;
  std::array<std::uint8_t, 6> password() const;
};

// Applies a complete, well-formed frame from the editor: parameter messages,
// store, recall, uploads, lock and password change. Other frames change nothing.
// Uploads and recalls keep the device's lock byte and password; recall and
// store set the program number.
void applyMessage(ProcessorState& state, std::span<const std::uint8_t> frame);

// Unlocks when the six characters match the password.
bool tryUnlock(ProcessorState& state, std::span<const std::uint8_t, 6> password);

}  // namespace z9k::sim
