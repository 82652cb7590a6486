// The System page's behaviour: programs in the processor and on the PC, the
// security lock and the channel copies, over the window's and link's services.
#pragma once

#include "ui/system/channel_copy.h"
#include "ui/system/pc_files.h"
#include "ui/system/preset_transfers.h"
#include "ui/system/security_lock.h"
#include "ui/system/system_services.h"

namespace z9k {

class SystemPage {
 public:
  // Binds every handler of the page; the services must outlive the page.
  explicit SystemPage(const SystemServices& services)
      : services_(services),
        presets(services_),
        lock(services_),
        copy(services_),
        files(services_) {}
  SystemPage(const SystemPage&) = delete;
  SystemPage& operator=(const SystemPage&) = delete;

 private:
  SystemServices services_;

 public:
  PresetTransfers presets;
  SecurityLock lock;
  ChannelCopy copy;
  PcFiles files;
};

}  // namespace z9k
