// Where processor-sim links its terminal. The path must be free, or hold what a
// run killed before it could tidy up left there: a link into the terminals'
// folder whose terminal has gone. Anything else may be another simulator's or
// someone's device, and stays.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace z9k::sim {

// Opens a terminal through open(), which returns its path, and links it at link.
// The path is judged before the terminal opens, since the new terminal may get the
// number a left-over link points to. Returns why it could not, or nothing.
std::optional<std::string> linkTerminal(const std::filesystem::path& link,
                                        const std::function<std::string()>& open,
                                        const std::filesystem::path& terminals = "/dev/pts");

}  // namespace z9k::sim
