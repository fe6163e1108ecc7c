// What the module tests ask of a built module: its dynamic symbols, and
// calls made as the debugger makes them through the simrun host.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "tools/simrun/commands.h"
#include "tools/simrun/host.h"
#include "tools/simrun/run_commands.h"
#include "tools/simrun/standins.h"

// A fixture whose suite loads one module: Module is a struct with the
// module's path and name (static constexpr const char* path, name).
template <typename Module>
class LoadedModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    module_ = new simrun::TargetModule;
    std::string error;
    ASSERT_TRUE(module_->load(Module::path, error)) << error;
    simrun::set_run_target(Module::name);
    binding_ = new simrun::Binding(simrun::bind(*module_));
  }
  static void TearDownTestSuite() {
    delete binding_;
    delete module_;
  }
  // A simrun line's answer.
  static std::string command(const std::string& line) {
    bool ok = false;
    simrun::clear_stand_in_results();
    return simrun::run_command(*module_, *binding_, line, ok);
  }
  static inline simrun::TargetModule* module_ = nullptr;
  static inline simrun::Binding* binding_ = nullptr;
};

// The dynamic symbols a module defines, by kind (T its own, W the
// build's "not offered" entry).
inline std::map<std::string, char> defined_symbols(const char* module) {
  std::map<std::string, char> kind;
  FILE* nm = popen((std::string("nm -D --defined-only ") + module).c_str(), "r");
  if (!nm) return kind;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, nm)) {
    char type = 0;
    char name[256];
    if (std::sscanf(buffer, "%*s %c %255s", &type, name) == 2) kind[name] = type;
  }
  pclose(nm);
  return kind;
}
