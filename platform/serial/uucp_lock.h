// The UUCP lock file that serial terminals take for a port: LCK..<name> in the
// lock directory, name being the file name of the device the path resolves to
// (LCK..ttyUSB0 for /dev/ttyUSB0 and for any link to it), holding the holder's
// PID in HDB form ("%10d\n"). A file that holds no PID counts as held.
#pragma once

#include <string>

namespace z9k {

inline constexpr const char* kUucpLockDir = "/run/lock";

class UucpLock {
 public:
  UucpLock() = default;
  UucpLock(UucpLock&& other) noexcept;
  UucpLock& operator=(UucpLock&& other) noexcept;
  UucpLock(const UucpLock&) = delete;
  UucpLock& operator=(const UucpLock&) = delete;
  ~UucpLock() { release(); }

  // False while a live process holds the lock file of the device at devicePath,
  // or when that leads to no file; a lock file whose process has gone is
  // removed first. When the directory cannot be written the port is free to
  // open without a file of ours.
  bool acquire(const std::string& dir, const std::string& devicePath);
  // Removes our file, if we took one and it is still ours.
  void release();

 private:
  std::string path_;
};

}  // namespace z9k
