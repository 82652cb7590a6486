#include "device/files/program_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/text/utf8.h"

namespace z9k {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string systemError() {
  return std::strerror(errno);
}

// Files are 8-bit text and lines are UTF-8: every byte is one Latin-1 character.
std::string fromBytes(std::string_view bytes) {
  std::string out;
  for (char c : bytes) out += utf8::fromLatin1(static_cast<unsigned char>(c));
  return out;
}

// Back to one byte a character; a character above U+00FF cannot be written.
std::string toBytes(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (lead < 0x80) {
      out += char(lead);
    } else if ((lead == 0xC2 || lead == 0xC3) && end == i + 2) {
      out += char(((lead & 0x03) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
    } else {
      out += '?';
    }
    i = lead < 0x80 ? i + 1 : end;
  }
  return out;
}

}  // namespace

std::string FileBytesAsText(std::string_view bytes) {
  return fromBytes(bytes);
}

std::optional<std::string> SaveLines(const std::vector<std::string>& lines,
                                     const std::string& path) {
  File f(std::fopen(path.c_str(), "wb"));
  if (!f) return systemError();
  std::string bytes;
  for (const std::string& line : lines) bytes += toBytes(line) + "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return systemError();
  if (std::fclose(f.release()) != 0) return systemError();
  return std::nullopt;
}

std::optional<std::string> LoadLines(std::vector<std::string>& lines, const std::string& path) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return systemError();
  std::string bytes;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) bytes.append(chunk, n);
  if (std::ferror(f.get())) return systemError();

  const std::string_view text = utf8::untilNul(bytes);
  lines.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(fromBytes(text.substr(start, i - start)));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(fromBytes(text.substr(start)));
  return std::nullopt;
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += toBytes(line);
  return joined;
}

}  // namespace z9k
