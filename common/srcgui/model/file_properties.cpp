/*
 * Looks up the icon and text of a file kind, and turns a file's write time, as file_write_time
 * fetches it, into a local date text.
 */
#include "common/srcgui/model/file_properties.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "platform/nocase.h"

namespace srcgui {

const KindPresentation& presentation_of(int kind) {
  for (const KindPresentation& k : kKindPresentation)
    if (k.kind == kind) return k;
  // Relies on the fallback row standing last: kind 5 matches no row and gets icon 505.
  return kKindPresentation[std::size(kKindPresentation) - 1];
}

std::string format_file_time(std::time_t when, std::string_view order, std::string_view format) {
  std::tm t{};
  localtime_r(&when, &t);
  // The tm fields count years from 1900 and months from 0, so 99 and 0 become 1999 and 1.
  const int year = t.tm_year + 1900, month = t.tm_mon + 1, day = t.tm_mday;
  const bool month_first = plat::equal_nocase(order, "_ON_");
  const int a = month_first ? month : year, b = month_first ? day : month, c = month_first ? year : day;
  // Six integers, whatever else the format holds.
  const std::string f(format);
  std::vector<char> out(f.size() + 128);
  int n = std::snprintf(out.data(), out.size(), f.c_str(), a, b, c, t.tm_hour, t.tm_min, t.tm_sec);
  if (n < 0) return {};
  // snprintf returns the length it wanted, which may exceed the buffer, so the copy is capped
  // before the terminating zero.
  return std::string(out.data(), std::min(static_cast<size_t>(n), out.size() - 1));
}

bool file_write_time(const std::string& path, std::time_t* when) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  *when = st.st_mtime;
  return true;
}

}  // namespace srcgui
