// The module loaded and bound once per test program, as the debugger
// binds it, with the host's stand-ins for the debugger; and calls of any
// export with records of the sizes its signature names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/simrun/host.h"
#include "tools/simrun/standins.h"

class ModuleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (module_.handle()) return;
    std::string error;
    ASSERT_TRUE(module_.load(WV513F3_MODULE, error)) << error;
    binding_ = simrun::bind(module_);
    // The tests of the program share the module: what one sets, the next
    // finds.
    int32_t unused = 0;
    call("WvdiEnvGetStatus", {0, ptr(&go_budget_at_load_), ptr(&unused)});
  }
  void SetUp() override { simrun::clear_stand_in_results(); }

  // Arguments of one call: every record of its catalogue size filled with
  // fill, texts empty, words and addresses 0.
  struct Call {
    std::vector<std::vector<uint8_t>> records;
    std::vector<wvdi::CallArg> args = std::vector<wvdi::CallArg>(wvdi::kMaxParams);
  };
  static Call records_for(size_t index, uint8_t fill) {
    Call c;
    wvdi::Signature s = wvdi::kExports[index].signature();
    c.records.resize(s.count);
    for (int i = 0; i < s.count; ++i) {
      const wvdi::Param& p = s.params[i];
      if (p.kind == wvdi::ParamKind::kPointer) {
        c.records[i].assign(p.size(), fill);
      } else if (p.kind == wvdi::ParamKind::kText) {
        c.records[i].assign(1, 0);
      } else {
        continue;
      }
      c.args[i].word = reinterpret_cast<uintptr_t>(c.records[i].data());
    }
    return c;
  }
  static int64_t call(size_t index, Call& c) { return module_.call(index, c.args.data()); }
  static int64_t call(std::string_view name, std::initializer_list<uint64_t> words = {}) {
    std::vector<wvdi::CallArg> args(wvdi::kMaxParams);
    size_t i = 0;
    for (uint64_t w : words) args[i++].word = w;
    return module_.call(name, args.data());
  }
  template <class T>
  static uint64_t ptr(T* p) {
    return reinterpret_cast<uintptr_t>(p);
  }
  static std::string errors() { return simrun::error_stack_text(); }

  static inline simrun::TargetModule module_;
  static inline simrun::Binding binding_;
  static inline int32_t go_budget_at_load_ = 0;
};
