/*
 * Converts between Record values and the byte layout sent between the processes, and builds the
 * records that carry more than a type. Numbers are written byte by byte, so the layout does not
 * depend on the machine's byte order. The size field is the builder's to set: encode copies it as
 * given and decode does not check it against the data.
 */
#include "ide/addins/easycode/model/record.h"

#include <cstring>

namespace easycode {
namespace {

// Lowest byte first: 0x1234 is stored as 34 12 00 00. The caller must have sized the string
// already.
void put32(std::string& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint32_t get32(std::string_view in, size_t at) {
  uint32_t v = 0;
  // Without the unsigned char step, a byte of 0x80 or more could sign-extend and spoil the higher
  // bytes.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

}  // namespace

// Data shorter than four bytes is zero-padded, so the result is never under 76 bytes.
std::string encode(const Record& r) {
  const size_t data = r.data.size() < 4 ? 4 : r.data.size();
  std::string out(kDataOffset + data, '\0');
  std::memcpy(out.data(), kSignature, std::strlen(kSignature));
  const uint32_t words[] = {r.sender, r.pid,    r.thread, r.cell,   r.type,
                            r.param1, r.param2, r.param3, r.param4, r.size};
  for (size_t i = 0; i < std::size(words); ++i) put32(out, 32 + 4 * i, words[i]);
  std::memcpy(out.data() + kDataOffset, r.data.data(), r.data.size());
  return out;
}

std::optional<Record> decode(std::string_view bytes) {
  if (bytes.size() < kHeadSize || bytes.size() > kRecordLimit) return std::nullopt;
  // The signature is exact, padding and all.
  char signature[32] = {};
  std::memcpy(signature, kSignature, std::strlen(kSignature));
  if (std::memcmp(bytes.data(), signature, sizeof signature) != 0) return std::nullopt;
  Record r;
  // This order must match the words in encode, since position alone identifies a field.
  uint32_t* words[] = {&r.sender, &r.pid, &r.thread, &r.cell, &r.type, &r.param1, &r.param2, &r.param3, &r.param4, &r.size};
  for (size_t i = 0; i < std::size(words); ++i) *words[i] = get32(bytes, 32 + 4 * i);
  // The head check guarantees at least four bytes here.
  r.data.assign(bytes.substr(kDataOffset));
  return r;
}

Record source_file_record(std::string_view path) {
  Record r;
  r.type = kSourceFile;
  r.param1 = 1;
  // The text with its NUL after the head's four data bytes' worth: the
  // record is 76 bytes and the text long, and says so in its size field.
  r.data.assign(path);
  // A 10-character path gives 15 data bytes and a size of 72 + 15 = 87.
  r.data.append(5, '\0');
  r.size = static_cast<uint32_t>(kDataOffset + r.data.size());
  return r;
}

// Here size counts the data alone: three lines give 12. An empty list gives 0.
Record break_list_record(const std::vector<int32_t>& lines) {
  Record r;
  r.type = kBreakList;
  r.param1 = static_cast<uint32_t>(lines.size());
  r.size = static_cast<uint32_t>(lines.size() * 4);
  r.data.assign(lines.size() * 4, '\0');
  for (size_t i = 0; i < lines.size(); ++i) put32(r.data, 4 * i, static_cast<uint32_t>(lines[i]));
  return r;
}

Record execution_line_record(int32_t line) {
  Record r;
  r.type = kExecutionLine;
  r.param3 = static_cast<uint32_t>(line);
  return r;
}

std::string data_text(const Record& r, size_t limit) {
  const size_t end = r.data.find('\0');
  std::string text = r.data.substr(0, end == std::string::npos ? r.data.size() : end);
  if (text.size() > limit) text.resize(limit);
  return text;
}

std::vector<int32_t> data_lines(const Record& r) {
  std::vector<int32_t> lines;
  const size_t count = std::min<size_t>(r.size / 4, r.data.size() / 4);
  lines.reserve(count);
  for (size_t i = 0; i < count; ++i) lines.push_back(static_cast<int32_t>(get32(r.data, 4 * i)));
  return lines;
}

}  // namespace easycode
