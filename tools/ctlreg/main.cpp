// ctlreg [/s] [/u] FILE.so: registers the control a shared object serves
// (its DllRegisterServer) or removes it (DllUnregisterServer), in the
// registry store of the current user. /s keeps quiet.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ide/editor/control/class_objects.h"
#include "platform/shared_library.h"

namespace {

// Returns 2, so that a wrong command line can be told from a failed registration, which ends with
// 1.
int usage() {
  std::fprintf(stderr, "usage: ctlreg [/s] [/u] FILE.so\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool silent = false, unregister = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "/s" || a == "-s" || a == "/S") {
      silent = true;
    } else if (a == "/u" || a == "-u" || a == "/U") {
      unregister = true;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: ctlreg [/s] [/u] FILE.so\n");
      return 0;
    } else if ((a[0] == '/' && a.size() == 2) || (a[0] == '-' && a.size() > 1) || !file.empty()) {
      // Refuses an unknown switch or a second file. A slash counts as a switch only in a
      // two-character word, so /x is refused while /tmp/a.so passes as a path. A lone "-" is taken
      // as a file name.
      return usage();
    } else {
      file = a;
    }
  }
  if (file.empty()) return usage();
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  // Names the file on standard error and gives back 1, so each early exit below can return the
  // call itself.
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "ctlreg: %s: %s\n", file.c_str(), why.c_str());
    return 1;
  };
  struct stat st;
  if (stat(file.c_str(), &st) != 0) return fail(std::strerror(errno));
  // stat follows links, so a link to a regular file passes and a directory is stopped before the
  // loader sees it.
  if (!S_ISREG(st.st_mode)) return fail("not a file");
  std::string why;
  void* lib = plat::open_library(file, why);
  if (!lib) return fail(why);
  auto fn = reinterpret_cast<uxo::DllRegisterServerFn>(plat::library_symbol(lib, entry));
  if (!fn) {
    plat::close_library(lib);
    return fail(std::string("the file has no ") + entry + "; it is no control");
  }
  // Exactly kSOk counts as success; any other result is printed in hexadecimal and ends with 1,
  // even with /s.
  const uxo::HResult hr = fn();
  if (hr != uxo::kSOk) {
    std::fprintf(stderr, "ctlreg: %s in %s failed: 0x%08X\n", entry, file.c_str(), static_cast<unsigned>(hr));
    return 1;
  }
  if (!silent) std::printf("%s in %s succeeded.\n", entry, file.c_str());
  return 0;
}
