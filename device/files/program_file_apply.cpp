#include "device/files/program_file_apply.h"

#include "device/image/image_bytes.h"
#include "device/program_image.h"

namespace z9k {

void applyProgramImageText(Model& model, LinkEvents& events) {
  LinkState& link = model.link;
  link.portOpen = false;
  // The caller has checked every pair; the header and end byte are never read.
  if (auto image = readProgramImageHex(link.receiveHexBuffer)) {
    takeInProgramImage(
        model, *image, ImageSource::File, [&events] { events.programDecoded(); },
        [&events] { events.programCodesJoined(); });
  }
  // A change still waiting in the queue would undo the file's value.
  for (int slot = 1; slot <= kPendingSlots; ++slot) link.pendingSend[std::size_t(slot)] = false;
  link.receiveHexBuffer.clear();
  link.portOpen = true;
}

}  // namespace z9k
