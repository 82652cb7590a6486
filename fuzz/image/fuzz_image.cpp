// Fuzzes taking a program image in: arbitrary text through the hex reader, and
// arbitrary image bytes through decode, normalise and tail, checking every clamp.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "device/codec/tables.h"
#include "device/image/image_bytes.h"
#include "device/program_image.h"

namespace {

using namespace z9k;

void check(bool ok) {
  if (!ok) std::abort();
}

bool inRange(int v, int lo, int hi) {
  return v >= lo && v <= hi;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Whatever the text, the reader either refuses it or gives the value of each pair.
void checkReader(std::string_view text) {
  const std::optional<ProgramImageBytes> image = readProgramImageHex(text);
  if (!image) return;
  check(text.size() >= kImageHexEnd);
  for (std::size_t d = 0; d < kProgramImageSize; ++d) {
    const int hi = hexDigit(text[kImageHexFirst + 2 * d]);
    const int lo = hexDigit(text[kImageHexFirst + 2 * d + 1]);
    check(hi >= 0 && lo >= 0 && (*image)[d] == hi * 16 + lo);
  }
}

// The image as a reply text, each digit's case picked by a bit of the image itself.
std::string replyText(const ProgramImageBytes& image) {
  static constexpr char kUpper[] = "0123456789ABCDEF";
  static constexpr char kLower[] = "0123456789abcdef";
  std::string text = "F000012A030002";
  for (std::size_t d = 0; d < image.size(); ++d) {
    const char* digits = (image[(d * 31) % image.size()] & 1) != 0 ? kLower : kUpper;
    text += digits[image[d] >> 4];
    text += digits[image[d] & 0xF];
  }
  return text + "F7";
}

void checkTakeIn(const ProgramImageBytes& image, ImageSource source) {
  const std::optional<ProgramImageBytes> read = readProgramImageHex(replyText(image));
  check(read && *read == image);

  Model m;
  m.setStartValues();
  m.link.portOpen = true;
  m.settings.presetNumber = -5;
  const ImageTailEffects effects = takeInProgramImage(m, image, source, nullptr, nullptr);
  const DeviceSettings& s = m.settings;

  check(!m.link.portOpen);
  check(s.programName.size() == 20);
  for (int k = 0; k < kCrossovers; ++k)
    check(inRange(s.crossoverFreqCode[k], codec::kFrequencyCodeFirst, codec::kFrequencyCodeLast));
  for (int b = 0; b < kBands; ++b) {
    check(inRange(s.eqFreqCode[b], codec::kEqFreqCodeMin, codec::kEqFreqCodeMax));
    check(inRange(s.eqQIndex[b], 0, codec::kQIndexMax));
    check(inRange(s.eqGainCode[b], codec::kEqGainCodeMin, codec::kEqGainCodeMax));
    check(inRange(s.eqBandType[b], 0, 255));
  }
  // Unclamped joins stay within what their groups can carry.
  for (int c = 1; c <= kChannels; ++c) {
    check(inRange(s.channelGainCode[c], 0, 0x7FFF));
    check(inRange(s.delaySamples[c], 0, 0x3FFFFF));
  }
  check(s.deviceLocked == image[652]);
  check(effects.showLockScreen == (source == ImageSource::Processor && image[652] == 1));
  check(effects.presetLabel.has_value() == (source == ImageSource::Processor));
  check(s.presetNumber == (source == ImageSource::Processor ? image[653] : -5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkReader(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size == 0) return 0;

  ProgramImageBytes image{};
  std::memcpy(image.data(), data + 1, std::min(size - 1, image.size()));
  checkTakeIn(image, (data[0] & 1) != 0 ? ImageSource::File : ImageSource::Processor);
  return 0;
}
