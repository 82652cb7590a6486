/*
 * Decodes the loaded hex text into one frame closed by F7 and writes it. The frame is built in a
 * local buffer first, so a bad pair or short text leaves transmitFrame as it was.
 */
#include "device/files/program_upload.h"

#include <string_view>

#include "device/codec/hex_text.h"
#include "device/image/image_bytes.h"

namespace z9k {

namespace {
constexpr std::uint8_t kFrameEnd = 0xF7;
constexpr int kLastChainedRecord = 29;
}  // namespace

bool sendProgramImage(Model& model, SerialLink& serial, Timer& nextUpload) {
  if (!model.link.portOpen) return false;
  const std::string_view hex = model.transfer.loadedImageHex;
  Bytes frame;
  frame.reserve(kProgramImageSize + 1);
  for (std::size_t k = 0; k < kProgramImageSize; ++k) {
    const std::size_t at = kImageHexFirst + 2 * k;
    if (at + 2 > hex.size()) return false;
    const std::optional<int> byte = codec::hexToInt(hex.substr(at, 2));
    if (!byte) return false;
    frame.push_back(std::uint8_t(*byte));
  }
  frame.push_back(kFrameEnd);
  model.link.transmitFrame = std::move(frame);
  if (!serial.writeTransmitFrame()) return false;
  // Reached only after a successful write; index 0 or one above 29 starts no further upload.
  const int next = model.transfer.presetUploadIndex;
  if (next > 0 && next <= kLastChainedRecord) nextUpload.start();
  return true;
}

}  // namespace z9k
