/*
 * Builds the text of a page's header or footer, with the name at the left and the date and page at
 * the right.
 */
#include "ide/editor/print/head_line.h"

#include <cstdio>

namespace uxo {

std::string DateTimeText(const std::tm& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%02d/%02d   %d:%02d:%02d   ", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::tm LocalNow() {
  std::tm t{};
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &t);
  return t;
}

std::string HeadLine(const std::string& name, const HeadParts& parts, int page, const std::string& date, int C) {
  std::string left = parts.name ? name : std::string();
  std::string right = parts.date ? date : std::string();
  if (parts.page) right += "Page " + std::to_string(page);
  const size_t used = left.size() + right.size();
  // "a.c" and "Page 3" with C 20 get 11 spaces. Parts that already fill C are joined without a
  // space, and nothing is cut.
  if (C > 0 && used < size_t(C)) left.append(size_t(C) - used, ' ');
  return left + right;
}

}  // namespace uxo
