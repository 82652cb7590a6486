#include "device/files/program_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "device/files/whole_file.h"
#include "platform/serial/unique_fd.h"
#include "platform/text/utf8.h"

namespace z9k {

namespace {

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

// Not a file but a stream that may never end or block: a FIFO, socket or device.
bool unfitType(mode_t mode) {
  return !S_ISREG(mode) && !S_ISDIR(mode);
}

FileLoad failed(int error) {
  return {FileLoad::Outcome::Failed, std::strerror(error)};
}

// The text before the first zero byte, at most one byte past the bound. The open
// does not wait for a FIFO's writer, and only a regular file is read.
FileLoad readBoundedText(const std::string& path, std::string& text) {
  const FileLoad kUnfit{FileLoad::Outcome::Unfit, ""};
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) {
    // A socket cannot be opened at all; it is still no program file.
    const int openError = errno;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && unfitType(st.st_mode)) return kUnfit;
    return failed(openError);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failed(errno);
  if (S_ISDIR(st.st_mode)) return failed(EISDIR);
  if (unfitType(st.st_mode)) return kUnfit;

  char chunk[65536];
  while (text.size() <= kMaxProgramFileText) {
    const std::size_t want = std::min(sizeof chunk, kMaxProgramFileText + 1 - text.size());
    const ssize_t n = ::read(fd.get(), chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(errno);
    if (n == 0) break;
    const std::string_view got(chunk, static_cast<std::size_t>(n));
    const std::size_t zero = got.find('\0');
    text += got.substr(0, zero);
    if (zero != std::string_view::npos) break;
  }
  if (text.size() > kMaxProgramFileText) return kUnfit;
  return {};
}

}  // namespace

std::string fileBytesAsText(std::string_view bytes) {
  return fromBytes(bytes);
}

std::optional<std::string> saveLines(const std::vector<std::string>& lines,
                                     const std::string& path) {
  std::string bytes;
  for (const std::string& line : lines) bytes += toBytes(line) + "\r\n";
  return writeFileWhole(path, bytes);
}

FileLoad loadLines(std::vector<std::string>& lines, const std::string& path) {
  std::string text;
  if (FileLoad read = readBoundedText(path, text); read.outcome != FileLoad::Outcome::Loaded) {
    return read;
  }

  lines.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(fromBytes(std::string_view(text).substr(start, i - start)));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(fromBytes(std::string_view(text).substr(start)));
  return {};
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += toBytes(line);
  return joined;
}

}  // namespace z9k
