// Runs the loader module as the debugger does, with stand-in common and
// manager modules:
//
//   wvbootrun [--module PATH] --common PATH --manager PATH [--setup FILE]
//             [--chip N TEXT]... [--log 0|1] [--language N] [--qt]
//
// The module is WvBoot.so beside wvbootrun unless --module names one;
// the stand-ins answer the set-up file and the chip items given here.
// With --qt (where the GUI is built) the host runs a QApplication, as a
// debugger on Qt does, and the module shows its dialogs instead of
// reporting them.
// Prints the module's output lines and "result N" (hex results with
// their bit 0x1000 or 0x2000 as such); exit code 0, 2 for a bad command
// line or a module that does not load.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/paths.h"

#ifdef WVBOOTRUN_QT
#include <QApplication>
#include <memory>
#endif

namespace {

int usage(const std::string& why) {
  std::fprintf(stderr,
               "wvbootrun: %s\nusage: wvbootrun [--module PATH] --common PATH --manager PATH [--setup FILE] "
               "[--chip N TEXT]... [--log 0|1] [--language N] [--qt]\n",
               why.c_str());
  return 2;
}

template <typename Fn>
Fn symbol(void* handle, const char* name) {
  return reinterpret_cast<Fn>(dlsym(handle, name));
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  std::string module = plat::program_dir() + "WvBoot.so", common, manager, setup;
  std::vector<std::pair<int, std::string>> chips;
  int log = 0, language = 9;
  bool qt = false;
  for (int i = 1; i < argc; ++i) {
    std::string o = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (o == "--module" && value(module)) continue;
    if (o == "--common" && value(common)) continue;
    if (o == "--manager" && value(manager)) continue;
    if (o == "--setup" && value(setup)) continue;
    if (o == "--log" && value(v)) {
      log = std::atoi(v.c_str());
      continue;
    }
    if (o == "--language" && value(v)) {
      language = std::atoi(v.c_str());
      continue;
    }
    if (o == "--qt") {
      qt = true;
      continue;
    }
    if (o == "--chip" && i + 2 < argc) {
      chips.emplace_back(std::atoi(argv[i + 1]), argv[i + 2]);
      i += 2;
      continue;
    }
    return usage("a bad option: " + o);
  }
  if (common.empty() || manager.empty()) return usage("--common and --manager are needed");
#ifdef WVBOOTRUN_QT
  std::unique_ptr<QApplication> app;
  if (qt) app = std::make_unique<QApplication>(argc, argv);
#else
  if (qt) return usage("--qt needs the GUI build");
#endif
  void* manager_handle = dlopen(manager.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* common_handle = dlopen(common.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!manager_handle || !common_handle) return usage(std::string("a stand-in does not load: ") + dlerror());
  symbol<void (*)(void*)>(common_handle, "StandinSetManager")(manager_handle);
  if (!setup.empty()) symbol<void (*)(const char*)>(manager_handle, "StandinSetSetup")(setup.c_str());
  for (const auto& [n, text] : chips) symbol<void (*)(int, const char*)>(manager_handle, "StandinSetChipItem")(n, text.c_str());

  void* m = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m) return usage(std::string("the module does not load: ") + dlerror());
  auto init_dll = symbol<void (*)(void*, const char*, uint16_t)>(m, "InitDLL");
  auto init_instance = symbol<int (*)()>(m, "InitInstance");
  auto check = symbol<int (*)(int)>(m, "WvBootStartICECheck");
  auto exit_dll = symbol<void (*)()>(m, "ExitDLL");
  if (!init_dll || !init_instance || !check || !exit_dll) return usage("the module lacks an export");
  init_dll(common_handle, nullptr, static_cast<uint16_t>(language));
  if (init_instance() == 0) {
    std::printf("result -1\n");
  } else {
    int result = check(log);
    if (result & 0x3000) std::printf("result 0x%X\n", static_cast<unsigned>(result));
    else std::printf("result %d\n", result);
  }
  exit_dll();
  std::fflush(stdout);
#ifdef WVBOOTRUN_QT
  // The module's widgets are gone; the application goes before the
  // module's code does.
  app.reset();
#endif
  dlclose(m);
  dlclose(common_handle);
  dlclose(manager_handle);
  return 0;
}
