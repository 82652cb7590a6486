// Shows a single-program file that Load From PC has just sent to the processor:
// the program is taken in as a received one would be, without the processor's
// own answers (lock screen, program number, password) or any request.
#pragma once

#include "device/link/link_events.h"
#include "device/settings_model.h"

namespace z9k {

// ReceiveHexBuffer holds the file's 1336 characters. Decodes and refreshes with
// the port flag clear, takes the lock byte, clears every pending flag, empties
// the buffer and sets the port flag. Sends nothing and shows nothing.
void applyProgramImageText(Model& model, LinkEvents& events);

}  // namespace z9k
