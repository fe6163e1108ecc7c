/*
 * Copies a text into a caller's buffer by three rules, which differ in how they treat a text that
 * is too long: refused, replaced by the empty text, or cut.
 */
#include "ide/manager/shell/exports/buffers.h"

#include <cstring>

int ManCopyPlusOne(std::string_view text, char* buffer, int size, bool query) {
  if (query && size == 0) return static_cast<int>(text.size());
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  // Room for the terminator counts: with size 4, "abc" is copied and answers 4, while "abcd"
  // answers 0.
  if (text.empty() || text.size() >= static_cast<size_t>(size)) return 0;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<int>(text.size()) + 1;
}

int ManCopyFitting(std::string_view text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  if (text.size() > static_cast<size_t>(size) - 1) text = {};
  if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return static_cast<int>(text.size());
}

int ManCopyUnsized(std::string_view text, char* buffer) {
  if (!buffer) return 0;
  text = text.substr(0, kManUnsizedBuffer);
  if (!text.empty()) std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return text.empty() ? 0 : 1;
}
