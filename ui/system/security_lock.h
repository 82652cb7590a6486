// The "Security" group's lock and the lock panel's unlock and exit: the
// password fields' key filters and the two messages. The processor alone
// judges a password; the editor never compares, logs or shows one.
#pragma once

#include <string>

#include "ui/system/system_services.h"

namespace z9k {

inline constexpr const char* kSixCharacters = "Please input six password!";

// Whether a typed character reaches a password field (Enter included).
bool passwordKeyPasses(char key);

class SecurityLock {
 public:
  // Binds both fields' key filters, "Lock", "OK" and "exit".
  explicit SecurityLock(SystemServices& s);
  SecurityLock(const SecurityLock&) = delete;
  SecurityLock& operator=(const SecurityLock&) = delete;

  void lockClicked();
  void unlockClicked();
  void exitClicked();

 private:
  // Drops what may not be typed; Enter runs the field's button instead.
  void keyPress(char& key, void (SecurityLock::*button)());
  // False after telling the user, with the field emptied and focused.
  bool sixCharacters(Edit& field);
  // The messages with their pauses; the callers empty the fields.
  void sendLock(const std::string& password);
  void sendUnlock(const std::string& password);
  // False when the port took nothing; a broken port then ends the link.
  bool send(Bytes frame);
  // The meter poll and its watchdog are off while the message and its reply
  // have the line.
  void pauseMeterPoll(Connection::Transfer transfer);
  // Only on the link the message went out on; false once that link is gone.
  bool restartMeterPoll(std::uint64_t onLink, Connection::Transfer transfer);

  SystemServices& s_;
};

}  // namespace z9k
