// The DDE service's side in the IDE: the pending command is run by the
// main window's notice 0x5F0 and by the debugger; while a post waits for
// its answer the window's other work goes on through the serve hook,
// without the user's input, and the notices 0x500-0x5EF wait.
#pragma once

#include <functional>

#include "ide/main/dde/dde_server.h"

namespace hq {

class CIdeApp;

class AppDdeHost final : public DdeHost {
 public:
  explicit AppDdeHost(CIdeApp& app) : app_(app) {}
  // The window system's part of a wait's slice (none in a console run).
  void set_serve(std::function<void()> serve) { serve_ = std::move(serve); }

  bool PostExecute() override;
  void ServeWhileWaiting() override;
  void EndWaiting() override;
  bool Debugging() override;
  bool DebuggerExecuting() override;
  int Execute(const std::string& line) override;
  void ClearAbort() override;

 private:
  CIdeApp& app_;
  std::function<void()> serve_;
};

}  // namespace hq
