#include "toolchain/drivers/qcc513s/messages.h"

#include <cstdio>
#include <string>

#include "common/msg/run_end.h"
#include "toolchain/drivers/qcc513s/temporaries.h"

namespace qcc {

namespace {

const MessageRow* find_message(int number) {
  for (const MessageRow& m : kMessages)
    if (m.number == number) return &m;
  return nullptr;
}

std::string with_detail(std::string_view text, std::string_view detail) {
  std::string line(text);
  if (!detail.empty()) {
    line += '(';
    line += detail;
    line += ')';
  }
  line += '\n';
  return line;
}

}  // namespace

void say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

std::string message_line(int number, std::string_view detail) {
  const MessageRow* m = find_message(number);
  return with_detail(m ? m->text : kBadErrorNumber, detail);
}

void fail(QccRun& run, int number, std::string_view detail) {
  const MessageRow* m = find_message(number);
  say(message_line(number, detail));
  int code = m ? m->exit_code : 3;
  if (number == kToolExecuteFailed && run.interrupt_set()) code = 3;
  // An error of the clean-up itself ends it (clean_up does not start
  // again), so a file that cannot be deleted is reported once.
  clean_up(run);
  throw msg::RunEnd{code};
}

void warn_module_name(QccRun& run, std::string_view name) {
  if (run.opt.warning_level == 0) return;
  say(with_detail(kModuleNameWarning, name));
  if (run.exit_code < 1) run.exit_code = 1;
}

}  // namespace qcc
