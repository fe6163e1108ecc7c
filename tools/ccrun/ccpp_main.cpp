// ccpp: the preprocessor stand-in, Debian's cpp as the compiler driver
// would run its preprocessor for a chip.
//
//   ccpp [-chip CHIP] [-I DIR]... [-D NAME[=V]]... IN.c OUT.i
//   ccpp -help | --help
//
// The library's include directory (the tool root's lib/513/include) is
// searched after the -I directories; the chip (KQ51254 when not given)
// names the macros. Exit code 0, 2 for a failure, 3 after Ctrl-C, SIGTERM,
// SIGHUP or SIGQUIT, which reach cpp (run in a group of its own) and
// leave no output.
#include <cstdio>
#include <string>

#include "common/frame/abort.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/standard_streams.h"
#include "tools/ccrun/driver_translation.h"
#include "tools/ccrun/preprocess.h"

namespace {

constexpr const char* kUsage = "usage: ccpp [-chip CHIP] [-I DIR]... [-D NAME[=V]]... IN.c OUT.i\n";

int usage(const std::string& why) {
  std::fprintf(stderr, "ccpp: %s\n%s", why.c_str(), kUsage);
  return 2;
}

int help() {
  std::fputs(kUsage, stdout);
  std::fputs("Preprocesses IN.c into OUT.i with Debian's cpp as the compiler driver would for the chip:\n"
             "  -chip CHIP      the chip whose macros are defined (KQ51254)\n"
             "  -I DIR          an include folder, searched before the library's headers\n"
             "  -D NAME[=V]     a macro\n"
             "  -help, --help   print this help\n",
             stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  plat::hold_standard_streams();
  frame::start_abort_watch();
  std::string chip = "KQ51254";
  ccrun::PreprocessRequest r;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "-help" || a == "--help") {
      return help();
    } else if (a == "-chip" && has_value) {
      chip = argv[++i];
    } else if (a == "-I" && has_value) {
      r.include_dirs.push_back(argv[++i]);
    } else if (a.size() > 2 && a.compare(0, 2, "-I") == 0) {
      r.include_dirs.push_back(a.substr(2));
    } else if (a == "-D" && has_value) {
      r.defines.push_back(argv[++i]);
    } else if (a.size() > 2 && a.compare(0, 2, "-D") == 0) {
      r.defines.push_back(a.substr(2));
    } else if (a.size() > 1 && a[0] == '-') {
      return usage("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return usage("give one input and one output");
  const std::string libdir = plat::lib_dir();
  std::string why;
  // A stop ends the run with 3 and says nothing of the files its reads
  // were cut short on.
  if (!ccrun::chip_family(chip, &why)) {
    if (plat::abort_requested()) return 3;
    std::fprintf(stderr, "ccpp: %s\n", why.c_str());
    return 2;
  }
  // The macros the driver defines for the chip.
  const std::optional<ccrun::Vectors> vectors = ccrun::driver_vectors({"-cpu", chip});
  if (plat::abort_requested()) return 3;
  if (!vectors) return 2;
  for (const std::string& a : ccrun::as_read((*vectors)[qcc::kPreprocessor]))
    if (a.rfind("-D", 0) == 0) r.macros.push_back(a);
  r.include_dir = plat::join(libdir, "include");
  r.input = files[0];
  r.output = files[1];
  if (!ccrun::preprocess(r, &why)) {
    if (plat::abort_requested()) return 3;
    std::fprintf(stderr, "ccpp: %s\n", why.c_str());
    return 2;
  }
  return plat::abort_requested() ? 3 : 0;
}
