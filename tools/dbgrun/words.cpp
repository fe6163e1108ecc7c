#include "tools/dbgrun/words.h"

#include <cctype>
#include <cstdio>

namespace dbgrun {
namespace {

bool digits(const std::string& w, int base, uint64_t& out) {
  if (w.empty() || w.size() > 16) return false;
  uint64_t v = 0;
  for (char c : w) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) d = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
    else return false;
    v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  out = v;
  return true;
}

}  // namespace

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

bool hex_word(const std::string& w, uint32_t& out, uint32_t max) {
  uint64_t v = 0;
  if (!digits(w, 16, v) || v > max) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

bool address_word(const std::string& w, deb_addr& out, bool bit_allowed) {
  out = deb_addr{0, 0, 0};
  const size_t colon = w.find(':');
  if (!hex_word(w.substr(0, colon), out.address, 0xFFFFFF)) return false;
  if (colon == std::string::npos) return true;
  uint32_t bit = 0;
  if (!bit_allowed || !hex_word(w.substr(colon + 1), bit, 0xFFFF)) return false;
  out.is_bit_address = 1;
  out.bit_offset = static_cast<int32_t>(bit);
  return true;
}

bool byte_word(const std::string& w, uint8_t& out) {
  uint32_t v = 0;
  if (!hex_word(w, v, 0xFF)) return false;
  out = static_cast<uint8_t>(v);
  return true;
}

bool count_word(const std::string& w, uint32_t& out, uint32_t max) {
  uint64_t v = 0;
  if (!digits(w, 10, v) || v > max) return false;
  out = static_cast<uint32_t>(v);
  return true;
}

bool byte_words(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>& out) {
  out.clear();
  for (size_t i = first; i < words.size(); ++i) {
    uint8_t b = 0;
    if (!byte_word(words[i], b)) return false;
    out.push_back(b);
  }
  return !out.empty();
}

std::string hex6(uint32_t address) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", address & 0xFFFFFF);
  return buf;
}

std::string hex2(uint32_t byte) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", byte & 0xFF);
  return buf;
}

}  // namespace dbgrun
