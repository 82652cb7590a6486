/*
 * Both writes go out through link.transmitFrame. The header's leaves its image owed in the
 * transfer state; the image's clears that debt first, then may start the timer for the next
 * upload.
 */
#include "device/files/program_upload.h"

#include <optional>

#include "device/image/image_bytes.h"
#include "device/link/message_builders.h"

namespace z9k {

namespace {
constexpr int kLastChainedRecord = 29;
}  // namespace

bool writeUploadHeader(Model& model, SerialLink& serial, Bytes header) {
  model.link.transmitFrame = std::move(header);
  if (!serial.writeTransmitFrame()) return false;
  if (const std::optional<ProgramImageBytes> image =
          readProgramImageHex(model.transfer.loadedImageHex)) {
    model.transfer.owedImageWrite = messages::imageWrite(*image);
  }
  // True even when the text holds no whole image: the result tells only of the header.
  return true;
}

bool sendProgramImage(Model& model, SerialLink& serial, Timer& nextUpload) {
  // Written here or not at all: a failed write leaves nothing worth repeating.
  model.transfer.owedImageWrite.clear();
  if (!model.link.portOpen) return false;
  const std::optional<ProgramImageBytes> image = readProgramImageHex(model.transfer.loadedImageHex);
  if (!image) return false;
  model.link.transmitFrame = messages::imageWrite(*image);
  if (!serial.writeTransmitFrame()) return false;
  // Index 29 still starts the timer; 0 or 30 does not.
  const int next = model.transfer.presetUploadIndex;
  if (next > 0 && next <= kLastChainedRecord) nextUpload.start();
  return true;
}

}  // namespace z9k
