// Frames written as hex text in tests: "F0 00 01 2A 03 ID A0 F7", with ID
// standing for the device id byte.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace z9k::test {

inline std::vector<std::uint8_t> hexBytes(const std::string& text, int id = 0) {
  std::vector<std::uint8_t> out;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    out.push_back(pair == "ID" ? std::uint8_t(id) : std::uint8_t(std::stoi(pair, nullptr, 16)));
  }
  return out;
}

}  // namespace z9k::test
