#include "device/codec/cp936_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace z9k::codec {

namespace {

constexpr const char* kCodePage = "CP936";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::size_t kNone = std::string_view::npos;

// One conversion direction; an encoding that cannot be opened converts nothing.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (open()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts from the front of `in` into `out` until the input ends or a byte
  // will not convert; `in` keeps what is left. False at such a byte.
  bool convert(std::string_view& in, std::string& out) {
    if (!open()) return in.empty();
    char* from = const_cast<char*>(in.data());  // iconv reads through a non-const pointer
    std::size_t fromLeft = in.size();
    bool ok = true;
    while (fromLeft > 0) {
      char chunk[256];
      char* to = chunk;
      std::size_t toLeft = sizeof chunk;
      const std::size_t done = iconv(cd_, &from, &fromLeft, &to, &toLeft);
      out.append(chunk, std::size_t(to - chunk));
      if (done == std::size_t(-1) && errno != E2BIG) {
        ok = false;
        break;
      }
    }
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state for the next call
    in.remove_prefix(in.size() - fromLeft);
    return ok;
  }

 private:
  bool open() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

std::vector<std::string_view> charactersOf(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (std::size_t i = 1; i <= s.size(); ++i) {
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      out.push_back(s.substr(from, i - from));
      from = i;
    }
  }
  return out;
}

// For each character of a, the position of the character of b that it is when
// b became a by deletions and insertions (a longest common subsequence), or
// kNone for an inserted one.
std::vector<std::size_t> origins(const std::vector<std::string_view>& a,
                                 const std::vector<std::string_view>& b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  std::vector<std::size_t> common((n + 1) * (m + 1), 0);  // of a[i..] and b[j..]
  auto at = [m, &common](std::size_t i, std::size_t j) -> std::size_t& {
    return common[i * (m + 1) + j];
  };
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) = a[i] == b[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  std::vector<std::size_t> out(n, kNone);
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (a[i] == b[j]) {
      out[i++] = j++;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return out;
}

}  // namespace

DeviceText decodeCp936(std::string_view bytes) {
  DeviceText out;
  Iconv toText(kUtf8, kCodePage);
  while (!toText.convert(bytes, out.text)) {
    out.text += kReplacementCharacter;
    out.unmapped.push_back(bytes.front());
    bytes.remove_prefix(1);
  }
  return out;
}

std::optional<std::string> encodeCp936Character(std::string_view character) {
  std::string bytes;
  std::string_view in = character;
  if (character.empty() || !Iconv(kCodePage, kUtf8).convert(in, bytes)) return std::nullopt;
  // Held only if it comes back as itself; U+FFFD never converts at all.
  const DeviceText back = decodeCp936(bytes);
  if (back.text != character || !back.unmapped.empty()) return std::nullopt;
  return bytes;
}

std::string encodeCp936(std::string_view text, const DeviceText& source, std::size_t limit) {
  const std::vector<std::string_view> edited = charactersOf(text);
  const std::vector<std::string_view> first = charactersOf(source.text);
  std::vector<std::size_t> unmappedIndex(first.size(), kNone);
  for (std::size_t j = 0, k = 0; j < first.size(); ++j) {
    if (first[j] == kReplacementCharacter) unmappedIndex[j] = k++;
  }
  const bool replaced = text.find(kReplacementCharacter) != std::string_view::npos;
  const std::vector<std::size_t> from =
      replaced ? origins(edited, first) : std::vector<std::size_t>(edited.size(), kNone);

  std::string out;
  for (std::size_t i = 0; i < edited.size(); ++i) {
    std::optional<std::string> bytes;
    if (edited[i] != kReplacementCharacter) {
      bytes = encodeCp936Character(edited[i]);
    } else if (from[i] != kNone && unmappedIndex[from[i]] < source.unmapped.size()) {
      bytes = std::string(1, source.unmapped[unmappedIndex[from[i]]]);
    }
    if (!bytes) continue;
    if (out.size() + bytes->size() > limit) break;
    out += *bytes;
  }
  return out;
}

}  // namespace z9k::codec
