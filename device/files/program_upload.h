// The second write of both program uploads: the image of a program file's
// hex text, sent byte for byte behind the header the caller has written.
#pragma once

#include "device/link/serial_link.h"
#include "device/settings_model.h"
#include "platform/time/timer.h"

namespace z9k {

// Writes an upload's first write. Once the port has taken it, the image of
// transfer.loadedImageHex is owed (transfer.owedImageWrite): a processor given a
// header reads whatever follows as its image, so a closing port writes it first.
bool writeUploadHeader(Model& model, SerialLink& serial, Bytes header);

// Writes the image held in transfer.loadedImageHex as one imageWrite frame, then
// keeps an all-programs upload going: nextUpload starts while
// transfer.presetUploadIndex is 1..29. True once the port has taken the frame;
// false, with the chain ended, when the port is closed or the write fails, and
// with nothing written when the text holds no whole image.
bool sendProgramImage(Model& model, SerialLink& serial, Timer& nextUpload);

}  // namespace z9k
