// Shows a single-program file that Load From PC has just sent to the processor:
// the program is taken in as a received one would be, without the processor's
// own answers (lock screen, program number, password) or any request.
#pragma once

#include "device/link/link_events.h"
#include "device/settings_model.h"

namespace z9k {

// link.receiveHexBuffer holds the file's 1336 characters. Takes the image in as a
// file's (of its tail only the lock byte), with portOpen clear so the refresh
// queues nothing; drops every pending slot, so no older edit undoes a file value;
// empties the buffer and sets portOpen again. Sends nothing and shows nothing.
void applyProgramImageText(Model& model, LinkEvents& events);

}  // namespace z9k
