/*
 * Turns version numbers into text through format strings kept as resources. The overloads lead to
 * the one that takes four numbers, which picks the format, and ProductLine puts the running
 * program's own version into its resource.
 */
#include "ide/main/about/version_text.h"

#include <cstdio>

#include "common/ui/model/file_chooser.h"
#include "ide/main/modules/module_slots.h"
#include "ide/main/texts/strings.h"

namespace hq {
namespace {

inline constexpr int kStrVersionShort = 8002, kStrVersionLong = 8003, kStrProductLine = 8004;

// Pads but does not cut: 6 becomes "06", 100 stays "100".
std::string two_digits(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// The resource's "%s" places filled in order.
std::string fill(std::string_view format, std::initializer_list<std::string> parts) {
  std::string out;
  auto it = parts.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // Once the parts are used up, a further "%s" is copied as it stands.
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && it != parts.end()) {
      out += *it++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace

std::string VersionText(const int v[4]) {
  if (v[3] != 0) return fill(string_resource(kStrVersionShort), {two_digits(v[0]), two_digits(v[1])});
  return fill(string_resource(kStrVersionLong), {two_digits(v[0]), two_digits(v[1]), two_digits(v[2])});
}

std::string VersionText(const VersionRecord& record) { return VersionText(record.version); }

std::string ProgramVersionText() {
  VersionRecord r;
  // On Linux this link leads to the running program's file, so the version is read from the binary
  // itself.
  ReadVersionRecord("/proc/self/exe", r);
  return VersionText(r);
}

std::string ProductLine() {
  return ui::with_argument(std::string(string_resource(kStrProductLine)), ProgramVersionText());
}

}  // namespace hq
