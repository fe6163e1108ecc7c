/*
 * Walks the arguments once, left to right, over the defaults in Options. The first one that does
 * not fit ends the walk with its reason in why and no result.
 */
#include "tools/uxohost/options.h"

namespace uxohost {

std::optional<Options> parse_options(int argc, char** argv, std::string& why) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // As the last argument, --code has no value, fails this test and is reported as an unknown
    // option.
    if (a == "--code" && i + 1 < argc) {
      const std::string v = argv[++i];
      if (v.size() != 1 || v[0] < '0' || v[0] > '4') {
        why = "--code takes 0 to 4, not " + v;
        return std::nullopt;
      }
      o.code = v[0] - '0';
    } else if (a == "--readonly") {
      o.read_only = true;
    } else if (a == "--call" && i + 1 < argc) {
      o.calls.push_back(argv[++i]);
    } else if (!a.empty() && a[0] == '-') {
      why = "unknown option " + a;
      return std::nullopt;
    } else if (o.file.empty()) {
      o.file = a;
    } else {
      why = "one file only";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace uxohost
