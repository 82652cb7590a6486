// Taking a program image into the model: the stores of the decode, the joins and
// clamps between the refresh's two halves, and the tail of lock flag, number, password.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "device/image/image_bytes.h"
#include "device/settings_model.h"

namespace z9k {

// A received image carries the program number and password and may show the lock
// screen; a file image gives only its lock byte.
enum class ImageSource { Processor, File };

// What the tail asks of the screen; the caller owns the lock screen and the label.
struct ImageTailEffects {
  bool showLockScreen = false;
  std::optional<std::string> presetLabel;  // the last program's new caption
};

// Clears link.portOpen first, so no handler of the refresh queues a frame, then
// stores bytes 0..651: raw fields as they are, gains, delays and crossover
// frequencies joined, EQ frequency and gain still in halves. Nothing clamped.
void decodeProgramImage(Model& model, const ProgramImageBytes& image);

// Rebuilds eqFreqCode and eqGainCode from their halves, then pulls the crossover
// frequencies and each band's frequency, Q, gain and type into range.
void normaliseProgramImage(Model& model);

// Bytes 652..659: the lock byte always; the program number and password only from
// the processor, where a lock byte of exactly 1 also shows the lock screen.
ImageTailEffects decodeImageTail(Model& model, const ProgramImageBytes& image, ImageSource source);

// The order both callers share: decode, refreshDecoded, normalise,
// refreshNormalised, tail. link.portOpen stays clear; setting it again is the caller's.
ImageTailEffects takeInProgramImage(Model& model, const ProgramImageBytes& image,
                                    ImageSource source, const std::function<void()>& refreshDecoded,
                                    const std::function<void()>& refreshNormalised);

}  // namespace z9k
