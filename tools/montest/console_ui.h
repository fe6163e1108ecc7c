// The console's side of the loader engine's user interface: every
// message printed as its number and text, questions answered from the
// command line, dialogs as output lines.
#pragma once

#include <map>

#include "targets/montools/monload/user_interface.h"

namespace montest {

struct ConsoleOptions {
  std::map<int, bool> answers;  // by message number; unlisted: No
  long abort_at_pump = 0;       // the pump that finds Abort pressed (0: never)
  bool real_waits = true;       // false: timed waits are printed, not waited
};

class ConsoleUi final : public monload::UserInterface {
 public:
  explicit ConsoleUi(ConsoleOptions options) : options_(std::move(options)) {}
  void message(int number) override;
  bool ask(int number) override;
  void progress_open(int text_number) override;
  void progress_set(int percent) override;
  bool progress_pump() override;
  void progress_close() override;
  void wait_open(std::string_view text) override;
  void wait_close() override;
  void completion() override;
  void wait_ms(int ms) override;

 private:
  ConsoleOptions options_;
  long pumps_ = 0;
  bool progress_open_ = false;
  int last_percent_ = -1;
};

}  // namespace montest
