/*
 * Gives the engine a table of callbacks suited to a console and passes on the command-list switch
 * from the stored profile. Abort checks, questions and the communication kind are answered from
 * the options and counters in the shared run state, while printed lines go to both standard output
 * and the log. The table is constant and lives as long as the program, so the engine can keep its
 * pointer.
 */
#include "tools/dbgrun/host.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "debugger/engine/host_services.h"
#include "platform/clock.h"
#include "platform/nocase.h"
#include "platform/registry_store.h"
#include "tools/dbgrun/command_log.h"
#include "tools/dbgrun/run_state.h"

namespace dbgrun {
namespace {

// A target that keeps asking stops being answered yes: a console has no
// user to give up.
inline constexpr int kMostQuestions = 16;
inline constexpr int32_t kAnswerStop = 9;

int32_t check_abort() {
  RunState& s = run_state();
  ++s.abort_checks;
  // With abort_from 3 the first two checks give 0 and the third and later ones 1; zero turns
  // aborting off. Progress steps count as checks too, through step().
  return s.options.abort_from && s.abort_checks >= s.options.abort_from ? 1 : 0;
}

int32_t step(int32_t) { return check_abort(); }

int32_t ask(uint32_t) {
  RunState& s = run_state();
  // The counter moves only when yes is the chosen answer: questions 1 to 16 go on and the 17th
  // stops.
  return s.options.answer_yes && ++s.questions <= kMostQuestions ? kAnswerGoOn : kAnswerStop;
}

void sleep_for(int32_t milliseconds) {
  if (milliseconds <= 0) std::this_thread::yield();
  else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void local_time(char* text) { plat::local_time_ms_text(text); }

void print_line(const char* line) {
  std::printf("%s\n", line);
  log_output_line(line);
}

int32_t communication_kind() { return run_state().options.communication; }

constexpr HostServices kHost{
    nullptr, check_abort, step, nullptr, nullptr, nullptr, communication_kind, sleep_for, ask, nullptr, nullptr, local_time, print_line,
};

// The debugger's set-up switch, read where the debugger's set-up keeps it.
bool command_list_switch() {
  const plat::AppProfile profile("Kelvora\\Meridax", "Meridax513");
  return plat::equal_nocase(profile.get_string("debugger\\Mode\\Cmn", "CommandList"), "TRUE");
}

}  // namespace

void install_host() {
  install_host_services(&kHost);
  DebSetCommandListOption(command_list_switch() ? 1 : 0);
}

}  // namespace dbgrun
