#include "toolchain/drivers/qcc513s/messages.h"

#include <cstdio>
#include <span>
#include <string>

#include "common/msg/builtin_texts.h"
#include "common/msg/language.h"
#include "common/msg/run_end.h"
#include "toolchain/drivers/qcc513s/temporaries.h"

namespace qcc {

namespace {

// The detail argument of a message: the file slot is never shown.
msg::Args detail_args(std::string_view detail) {
  if (detail.empty()) return {msg::Arg::str(std::nullopt), msg::Arg::str(std::nullopt)};
  std::string shown = "(";
  shown.append(detail).push_back(')');
  return {msg::Arg::str(std::nullopt), msg::Arg::str(std::move(shown))};
}

}  // namespace

void say(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void load_messages(QccRun& run) {
  if (!run.sink.messages().empty()) return;
  run.language = msg::message_language();
  run.sink.messages().assign(msg::builtin_entries(kTexts, severity_of, static_cast<plat::TextCode>(run.language)));
}

std::string message_line(const QccRun& run, Msg id, std::string_view detail) {
  return run.sink.compose(static_cast<uint16_t>(id), severity_of(id), detail_args(detail));
}

void fail(QccRun& run, Msg id, std::string_view detail) {
  // What fails after a stop (a read it cut short) is the stop's doing: the
  // run ends as stopped, with no message of a file or a tool.
  if (run.interrupt_set() && id != Msg::kToolExecuteFailed) end_stopped(run);
  run.sink.put(message_line(run, id, detail));
  std::fflush(stdout);
  int code = severity_of(id) == msg::kFatal ? 3 : 2;
  if (id == Msg::kToolExecuteFailed && run.interrupt_set()) code = 3;
  // An error of the clean-up itself ends it (clean_up does not start
  // again), so a file that cannot be deleted is reported once.
  clean_up(run);
  throw msg::RunEnd{code};
}

void end_stopped(QccRun& run) {
  clean_up(run);
  throw msg::RunEnd{3};
}

void warn_module_name(QccRun& run, std::string_view name) {
  if (run.opt.warning_level == 0) return;
  run.sink.put(message_line(run, Msg::kModuleNameChanged, name));
  std::fflush(stdout);
  if (run.exit_code < 1) run.exit_code = 1;
}

}  // namespace qcc
