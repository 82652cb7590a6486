// How the simulated processor misbehaves when a test asks it to. Every field is
// read when a request arrives, so a test may change it at any moment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "sim/wire.h"

namespace z9k::sim {

struct Script {
  // Answer no request at all (frames are still recorded and applied).
  bool silent = false;
  // Requests of these commands are never answered; {cmd::kMeterPoll} stops
  // answering the polls.
  std::set<std::uint8_t> unanswered;
  // The next request of each of these commands goes unanswered, so only its
  // repeat is answered; a command leaves the set once it has been ignored.
  std::set<std::uint8_t> ignoreOnce;

  // Sent ahead of every answer to the command (foreign frames, stray bytes).
  std::map<std::uint8_t, Bytes> inFront;
  // Sent right behind every answer to the command, the answer and these bytes
  // arriving together in one chunk (two replies glued into one read).
  std::map<std::uint8_t, Bytes> glueBehind;
  // Answers to these commands, with what goes in front, arrive in one chunk.
  std::set<std::uint8_t> inOneRead;

  // Program dumps (the answers to program requests and recalls) go out in two
  // pieces: the first `firstBytes`, then the rest `restAfterMs` after the first
  // is off the line; with no delay the rest never comes.
  struct Split {
    std::size_t firstBytes = 0;
    std::optional<std::uint32_t> restAfterMs;
  };
  std::optional<Split> splitProgram;

  // Everything the processor sends leaves at the line's rate divided by this:
  // 2 sends a byte every two byte times, as a processor too busy to keep up.
  std::uint32_t rateDivisor = 1;

  // Program dumps carry lock byte 1 whatever the processor's lock state.
  bool lockedProgram = false;
  // Every unlock is refused, whatever the password.
  bool refuseUnlock = false;
};

}  // namespace z9k::sim
