#include "tools/montest/console_ui.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/signals.h"
#include "targets/montools/monload/messages.h"

namespace montest {
namespace {
constexpr int kWaitStepMs = 50;
}  // namespace

void ConsoleUi::message(int number) {
  std::printf("message %d %s\n", number, std::string(monload::message_text(number)).c_str());
}

bool ConsoleUi::ask(int number) {
  auto it = options_.answers.find(number);
  bool yes = it != options_.answers.end() && it->second;
  std::printf("question %d %s %s\n", number, std::string(monload::message_text(number)).c_str(), yes ? "yes" : "no");
  return yes;
}

void ConsoleUi::progress_open(int text_number) {
  if (progress_open_) return;
  progress_open_ = true;
  last_percent_ = -1;
  std::printf("progress %d %s\n", text_number, std::string(monload::message_text(text_number)).c_str());
}

void ConsoleUi::progress_set(int percent) {
  if (!progress_open_ || percent == last_percent_) return;
  last_percent_ = percent;
  std::printf("progress %d%%\n", percent);
}

bool ConsoleUi::progress_pump() { return ++pumps_ == options_.abort_at_pump; }

void ConsoleUi::progress_close() { progress_open_ = false; }

void ConsoleUi::wait_open(std::string_view text) { std::printf("wait %s\n", std::string(text).c_str()); }

void ConsoleUi::wait_close() {}

void ConsoleUi::completion() { std::printf("complete %s\n", std::string(monload::kCompleteText).c_str()); }

void ConsoleUi::wait_ms(int ms) {
  if (!options_.real_waits) {
    std::printf("waited %d ms\n", ms);
    return;
  }
  std::fflush(stdout);
  // A wait of the engine (ten seconds after a restart) ends on an
  // interrupt, as the transport's do.
  for (int waited = 0; waited < ms && !plat::abort_requested(); waited += kWaitStepMs)
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kWaitStepMs, ms - waited)));
}

}  // namespace montest
