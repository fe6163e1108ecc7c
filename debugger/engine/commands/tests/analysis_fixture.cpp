#include "debugger/engine/commands/tests/analysis_fixture.h"

#include <cstdio>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/qualifier_translation.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace anltest {
namespace {

std::vector<std::string> g_lines;
void keep_line(const char* line) { g_lines.emplace_back(line); }
int32_t g_communication = 2;
int32_t communication() { return g_communication; }

HostServices host() {
  HostServices h{};
  h.print_line = keep_line;
  h.communication_kind = communication;
  return h;
}
const HostServices kHost = host();

}  // namespace

void AnalysisCommands::TearDown() {
  evtab_alloc(0);
  install_host_services(nullptr);
  fake::reset_engine();
}

void AnalysisCommands::open(Emulator e) {
  fake::reset_engine();
  fake::Target& t = fake::target();
  t.debug_type = 0;
  t.monitor_id = e.model;
  t.fpga = e.fpga;
  t.event_mode = e.event_mode;
  fake::bind();
  ASSERT_EQ(anl_tables_init(1), 0);
  seq_trace_action_set(0);
  seq_trace_pending_set(0);
  seq_trace_restart_set(0);
  g_communication = 2;
  install_host_services(&kHost);
  t.log.clear();
  g_lines.clear();
}

uint32_t AnalysisCommands::run(const char* text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[256];
  std::snprintf(line, sizeof line, "%s", text);
  err_clear();
  result_ = 0;
  const int code = cmd_lookup(line);
  cmd_args args;
  if (code <= 0 || cmd_parse_args(line, &args) < 0) return err_count() ? err_number_at(0) : 0xFFFF;
  cmd_translate_qualifiers(&args);
  if (CmdHandler h = cmd_handler_for(code)) result_ = h(&args);
  else result_ = 0xFFFF;
  cmd_args_free(&args);
  return err_count() ? err_number_at(0) : 0;
}

std::vector<std::string>& AnalysisCommands::lines() { return g_lines; }
void AnalysisCommands::set_communication(int32_t kind) { g_communication = kind; }

std::string AnalysisCommands::joined() const {
  std::string s;
  for (const std::string& l : g_lines) s += l + "\n";
  return s;
}

const EventRecord& AnalysisCommands::last_event() {
  return *reinterpret_cast<const EventRecord*>(fake::target().last_event);
}

}  // namespace anltest
