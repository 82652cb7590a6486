// The System page's behaviour: programs in the processor, the security lock
// and the channel copies, over the services the window and the link provide.
#pragma once

#include "ui/system/channel_copy.h"
#include "ui/system/preset_transfers.h"
#include "ui/system/security_lock.h"
#include "ui/system/system_services.h"

namespace z9k {

class SystemPage {
 public:
  // Binds every handler of the page; the services must outlive the page.
  explicit SystemPage(const SystemServices& services)
      : services_(services), presets(services_), lock(services_), copy(services_) {}
  SystemPage(const SystemPage&) = delete;
  SystemPage& operator=(const SystemPage&) = delete;

 private:
  SystemServices services_;

 public:
  PresetTransfers presets;
  SecurityLock lock;
  ChannelCopy copy;
};

}  // namespace z9k
