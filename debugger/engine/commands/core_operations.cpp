#include "debugger/engine/commands/core_operations.h"

#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrNotUsable = 287;

const CoreOperations* g_core = nullptr;

template <auto Member>
auto entry() {
  return g_core ? g_core->*Member : nullptr;
}

int refuse() {
  err_push(kErrNotUsable);
  return -1;
}

}  // namespace

void install_core_operations(const CoreOperations* operations) { g_core = operations; }

int DebRunBatch(const char* path, int32_t block_length, const char* block, int32_t minimise) {
  auto f = entry<&CoreOperations::run_batch>();
  return f ? f(path, block_length, block, minimise) : refuse();
}

int DebRunControlBlock(const char* line) {
  auto f = entry<&CoreOperations::run_control_block>();
  return f ? f(line) : refuse();
}

int DebMacroRun(const char* name, int32_t block_length, const char* block) {
  auto f = entry<&CoreOperations::macro_run>();
  return f ? f(name, block_length, block) : refuse();
}

void DebExitRequest(int32_t close_program) {
  if (auto f = entry<&CoreOperations::exit_request>()) f(close_program);
}

int DebInitialize(int32_t all) {
  auto f = entry<&CoreOperations::initialize>();
  return f ? f(all) : refuse();
}

int DebReset() {
  auto f = entry<&CoreOperations::reset>();
  return f ? f() : refuse();
}

void DebSetProcedureStep(int32_t on) {
  if (auto f = entry<&CoreOperations::set_batch_step>()) f(on);
}

int32_t DebGetProcedureStep() {
  auto f = entry<&CoreOperations::batch_step>();
  return f ? f() : 0;
}

void DebSetEcho(int32_t on) {
  if (auto f = entry<&CoreOperations::set_echo_state>()) f(on);
}

int32_t DebGetEcho() {
  auto f = entry<&CoreOperations::echo_state>();
  return f ? f() : 0;
}

void DebSetTransferDisplay(int32_t on) {
  if (auto f = entry<&CoreOperations::set_transfer_display>()) f(on);
}

int DebLogOpen(const char* path, int32_t append) {
  auto f = entry<&CoreOperations::log_open>();
  return f ? f(path, append) : 0;
}

void DebLogSetData(int32_t mask) {
  if (auto f = entry<&CoreOperations::log_set_data>()) f(mask);
}

void DebLogEnable() {
  if (auto f = entry<&CoreOperations::log_enable>()) f();
}

void DebLogDisable() {
  if (auto f = entry<&CoreOperations::log_disable>()) f();
}

void DebLogClose() {
  if (auto f = entry<&CoreOperations::log_close>()) f();
}

LogQuery DebLogQuery() {
  auto f = entry<&CoreOperations::log_query>();
  return f ? f() : LogQuery{};
}

int DebListOpenFile(const char* path, int32_t append) {
  auto f = entry<&CoreOperations::list_open>();
  return f ? f(path, append) : 0;
}

int DebListLine(const char* line) {
  auto f = entry<&CoreOperations::list_line>();
  return f ? f(line) : 0;
}

int DebListClose() {
  auto f = entry<&CoreOperations::list_close>();
  return f ? f() : 0;
}

void DebCloseWindowKind(int32_t kind) {
  if (auto f = entry<&CoreOperations::close_window_kind>()) f(kind);
}

int DebLoadModule(const char* path, int32_t flags) {
  auto f = entry<&CoreOperations::load_module>();
  return f ? f(path, flags) : refuse();
}

const char* DebGetLoadModuleName() {
  auto f = entry<&CoreOperations::load_module_name>();
  return f ? f() : "";
}

void DebRefreshAll() {
  if (auto f = entry<&CoreOperations::refresh_all>()) f();
}

int32_t DebIsSessionInput(const char* path) {
  auto f = entry<&CoreOperations::is_session_input>();
  return f && path ? f(path) : 0;
}

void DebSetCoverageRefresh(int32_t automatic) {
  if (auto f = entry<&CoreOperations::set_coverage_refresh>()) f(automatic ? 1 : 0);
}

int32_t DebGetCoverageRefresh() {
  auto f = entry<&CoreOperations::coverage_refresh>();
  return f ? f() : 0;
}

void DebSetSourceSizeMode(int32_t automatic) {
  if (auto f = entry<&CoreOperations::set_source_size>()) f(automatic ? 1 : 0);
}

int32_t DebGetSourceSizeMode() {
  auto f = entry<&CoreOperations::source_size>();
  return f ? f() : 1;
}

void DebEntryCall(const char* name) {
  if (auto f = entry<&CoreOperations::entry_call>(); f && name) f(name);
}
