#include "toolchain/drivers/anadrv/messages.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/bytes/byte_reader.h"

namespace anadrv {
namespace {

MessageFile g_file;

const MessageRow& row_of(Message m) {
  for (const MessageRow& row : kMessages)
    if (row.message == m) return row;
  return kMessages[0];  // every Message has a row
}

uint32_t get_be4(std::string_view image, size_t at) {
  return bytes::get_be4(reinterpret_cast<const uint8_t*>(image.data()) + at);
}

bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\''; }
bool is_length(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't'; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// Only formats whose conversions are the built-in text's reach here.
void say(Message m, ...) {
  const MessageRow& row = row_of(m);
  std::string_view format = message_format(m);
  if (row.prefix) std::printf("%s: ", kProgramName);
  const std::string text(format);
  va_list args;
  va_start(args, m);
  std::vprintf(text.c_str(), args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
#pragma GCC diagnostic pop

}  // namespace

bool conversions_of(std::string_view format, std::vector<std::string>& out) {
  out.clear();
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') continue;
    if (++at < format.size() && format[at] == '%') continue;
    while (at < format.size() && is_flag(format[at])) ++at;
    while (at < format.size() && (std::isdigit(static_cast<unsigned char>(format[at])) || format[at] == '.')) ++at;
    std::string conversion;
    while (at < format.size() && is_length(format[at])) conversion += format[at++];
    if (at >= format.size() || format[at] == '*') return false;
    conversion += format[at];
    out.push_back(conversion);
  }
  return true;
}

void MessageFile::load(const std::string& directory) {
  std::ifstream in(directory + "/" + kMessageFileName, std::ios::binary);
  if (!in) return;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return;
  image_ = all.str();
}

std::string_view MessageFile::text(uint32_t n, std::string_view expected) const {
  const std::string_view image(image_);
  if (n == 0 || image.size() < 4 || n > get_be4(image, 0)) return {};
  const uint64_t slot = uint64_t{4} * n;
  if (slot + 4 > image.size()) return {};
  const uint32_t offset = get_be4(image, slot);
  if (offset >= image.size()) return {};
  const size_t end = image.find('\0', offset);
  if (end == std::string_view::npos) return {};
  const std::string_view text = image.substr(offset, end - offset);
  std::vector<std::string> got, wanted;
  if (!conversions_of(text, got) || !conversions_of(expected, wanted) || got != wanted) return {};
  return text;
}

std::string message_file_image() {
  uint32_t highest = 0;
  for (const MessageRow& row : kMessages) highest = std::max(highest, static_cast<uint32_t>(row.message));
  // The count, the offsets, one empty text for the numbers without one,
  // then the texts.
  std::string texts(1, '\0');
  std::vector<uint32_t> offsets(highest + 1, 0);
  const uint32_t texts_at = 4 * (highest + 1);
  for (const MessageRow& row : kMessages) {
    if (!row.file_text) continue;
    offsets[static_cast<uint32_t>(row.message)] = static_cast<uint32_t>(texts.size());
    texts.append(row.text).push_back('\0');
  }
  std::string image;
  auto put = [&image](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) image.push_back(static_cast<char>(v >> shift & 0xFF));
  };
  put(highest);
  for (uint32_t n = 1; n <= highest; ++n) put(texts_at + offsets[n]);
  return image + texts;
}

void load_messages(const std::string& directory) { g_file.load(directory); }

std::string_view message_format(Message m) {
  const MessageRow& row = row_of(m);
  if (row.file_text) {
    std::string_view text = g_file.text(static_cast<uint32_t>(m), row.text);
    if (!text.empty()) return text;
  }
  return row.text;
}

void report_option_invalid(std::string_view option) { say(Message::kOptionInvalid, std::string(option).c_str()); }

void report_system_error(Message m, std::string_view name, int error) {
  say(m, std::string(name).c_str(), std::strerror(error));
}

void report_ended_by_signal(const char* signal_name) { say(Message::kEndedBySignal, signal_name); }

void report_needs_argument(std::string_view option) { say(Message::kNeedsArgument, std::string(option).c_str()); }

void report_usage() { say(Message::kUsage, kProgramName); }

void report_file_ignored(std::string_view name) { say(Message::kFileIgnored, std::string(name).c_str()); }

void report_too_nested(std::string_view file) { say(Message::kTooNested, std::string(file).c_str()); }

void report_cannot_run() { say(Message::kCannotRun, kProgramName); }

void report_cannot_find(std::string_view path) {
  std::printf("Cannot found %s\n", std::string(path).c_str());
  std::fflush(stdout);
}

void report_not_regular(std::string_view path) {
  std::printf("qcc: %s is not regular file\n", std::string(path).c_str());
  std::fflush(stdout);
}

}  // namespace anadrv
