// The module as other modules call it: a simulator session on the
// compiled program of variables, and a run to its stop as the IDE's main
// window reports it.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "debugger/core/menu/run_menu.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/tests/module_fixture.h"

namespace api_fixture {

using namespace module_fixture;

inline constexpr char kSimulator[] = "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n";

class Api : public Module {
 protected:
  void open_session(const std::string& extra_setup = "") {
    ide_->setup_file = write("sim.sup", std::string(kSimulator) + extra_setup);
    ide_->mcu_type = "KQ51242";
    start_module(17);
    ASSERT_EQ(entry<int (*)(int)>("UxDebRunDbgStart")(0), 0) << (host_.boxes.empty() ? "" : host_.boxes[0]);
    ASSERT_EQ(exec("LOAD \"" M513_MODULE_PROGRAMS "/values.abs\""), 0) << lines();
  }
  // The main window handles what is still queued, as the IDE's would:
  // a queued call holds the module's code.
  void close_session() {
    window_->pump();
    EXPECT_EQ(entry<int (*)()>("UxDebRunDbgEnd")(), 0);
    entry<void (*)()>("ExitDLL")();
    window_->pump();
  }
  int exec(const std::string& line) { return entry<int (*)(const char*)>("UxDebExecCommand")(line.c_str()); }
  std::string lines() const {
    std::string all;
    for (const std::string& l : host_.lines) all += l + "\n";
    for (const std::string& b : host_.boxes) all += b + "\n";
    return all;
  }

  // Waits for the run's end and makes the stop report; false when the
  // run never ended.
  bool wait_stop() {
    for (int i = 0; i < 5000; ++i) {
      window_->pump();
      const auto stopped = std::find_if(notices_.begin(), notices_.end(),
                                        [](const ide::HostNotice& n) { return n.message == ide::kNoticeStopped; });
      if (stopped != notices_.end()) {
        const int how = static_cast<int>(stopped->lparam);
        notices_.clear();
        entry<int (*)(int)>("UxDebProgramStopped")(how);
        return true;
      }
      usleep(1000);
    }
    return false;
  }
  bool go() {
    notices_.clear();
    entry<void (*)()>("UxDebRunGo")();
    return wait_stop();
  }

  uint32_t address_of(const char* expression) {
    uint32_t at = 0;
    DebSymbolQuery q{1, expression, 0, nullptr, nullptr};
    EXPECT_EQ(entry<int (*)(uint32_t*, const DebSymbolQuery*)>("UxDebSymbolToAddress")(&at, &q), 1) << expression;
    return at;
  }

  static DebBreakpointRecord valid(int32_t type) {
    DebBreakpointRecord r{};
    r.flags = kBreakRecordValid;
    r.type = type;
    return r;
  }
  static void put_text(DebBreakpointRecord& r, const char* text) {
    std::snprintf(r.text, sizeof r.text, "%s", text);
  }
};

}  // namespace api_fixture
