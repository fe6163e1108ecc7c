/*
 * Passes the engine's output, questions, progress and change notices to callbacks in a table the
 * host installs, and does without, or uses a fixed answer, when the table or a callback is null.
 * Only the table's pointer is kept, so the table must stay alive while installed. The time texts,
 * the switches and the line being pieced together are kept here and do not depend on the host.
 */
#include "debugger/engine/host_services.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct HostServicesState {
  const HostServices* table = nullptr;
  TimeTexts times{};
  int32_t time_stamp = 0;
};
HostServicesState g_host;

const HostServices* host() { return g_host.table; }

inline constexpr int32_t kEventChangeKind = 384;
inline constexpr int32_t kEventChangeWords = 8;
inline constexpr int32_t kBroadcastEvent = 0;
inline constexpr int32_t kBroadcastXBreak = 13;
inline constexpr int32_t kCodeBreakKind = 0;
inline constexpr int32_t kDataBreakKind = 5;
inline constexpr int32_t kPageLines = 20;

int32_t ask(uint32_t message) { return host() && host()->ask ? host()->ask(message) : 0; }

void local_time(char* text) {
  if (host() && host()->local_time) {
    host()->local_time(text);
    return;
  }
  // The buffer needs room for 13 bytes, terminator included. The callback is not told the size, so
  // it has to keep within the field it is given.
  std::strcpy(text, "00:00:00.000");
}

}  // namespace

void install_host_services(const HostServices* services) { g_host.table = services; }
const HostServices* installed_host_services() { return g_host.table; }

void DebProgressStart(int32_t total) {
  if (host() && host()->progress_start) host()->progress_start(total);
}
int32_t DebProgressCheckAbort() { return host() && host()->progress_check_abort ? host()->progress_check_abort() : 0; }
int32_t DebProgressStep(int32_t count) { return host() && host()->progress_step ? host()->progress_step(count) : 0; }
void DebProgressSetRange(int32_t total) {
  if (host() && host()->progress_set_range) host()->progress_set_range(total);
}
void DebProgressEnd() {
  if (host() && host()->progress_end) host()->progress_end();
}
int32_t DebIsRefreshDue() { return host() && host()->refresh_due ? host()->refresh_due() : 0; }
int32_t DebGetCommunicationKind() { return host() && host()->communication_kind ? host()->communication_kind() : 0; }
void DebPrintText(const char* line) {
  if (host() && host()->print_line && line) host()->print_line(line);
}
namespace {
// One line is shared by all callers, so pieces from two writers run together unless the first ends
// its line.
std::string& line_in_pieces() {
  static std::string line;
  return line;
}
}  // namespace

void DebPrintPart(const char* piece) {
  if (piece) line_in_pieces() += piece;
}

void DebPrintLineEnd() {
  std::string line;
  // The store is emptied before the line goes out, so pieces added by the print callback itself
  // start a new line. Without any pieces an empty line is printed.
  line.swap(line_in_pieces());
  DebPrintText(line.c_str());
}

void deb_sleep(int32_t milliseconds) {
  if (host() && host()->sleep) host()->sleep(milliseconds);
}

int32_t DebGetPageLines() { return host() && host()->list_lines ? host()->list_lines() : kPageLines; }

void DebSetTimeStamp(int32_t on) { g_host.time_stamp = on ? 1 : 0; }
int32_t DebGetTimeStamp() { return g_host.time_stamp; }

int32_t ask_open_retry() { return ask(kAskOpenRetry); }
int32_t ask_cr_trimming() { return ask(kAskCrTrimming); }
int32_t ask_flash_protected() { return ask(kAskFlashProtected); }
int32_t open_flash_erase() { return 0; }
int32_t ask_full_load() { return ask(kAskFullLoad) == kAnswerGoOn ? 1 : 0; }
// The answer is ignored: this is a notice, and the result is 1 whatever the host says.
int32_t notice_file_changed() {
  ask(kNoticeFileChanged);
  return 1;
}

void evt_change_broadcast(int32_t number, int32_t, int32_t operation) {
  // Event 3 with operation 1 is sent as 1, 384, 8, 3. The record lives on the stack, so the host
  // must copy what it wants to keep.
  const int32_t record[4] = {operation, kEventChangeKind, kEventChangeWords, number};
  if (host() && host()->broadcast) host()->broadcast(kBroadcastEvent, record);
}

void xbrk_change_broadcast() {
  if (host() && host()->broadcast) host()->broadcast(kBroadcastXBreak, nullptr);
}

// Kinds other than 0 and 5, and actions outside 0 to 3, are dropped silently, so the host's
// callback never sees them.
void brk_change_notify(const BreakRecord* record, int32_t kind, int32_t action, int32_t number) {
  if (kind != kCodeBreakKind && kind != kDataBreakKind) return;
  if (action < 0 || action > 3) return;
  if (host() && host()->break_changed) host()->break_changed(record, kind, action, number);
}

const TimeTexts& deb_time_texts() {
  // Only the current time is renewed here; start and elapsed stay as last marked. The reference is
  // to shared texts, which the next call overwrites.
  local_time(g_host.times.now);
  return g_host.times;
}

void deb_time_mark_start() { local_time(g_host.times.start); }

void deb_time_mark_elapsed(int32_t seconds, int32_t milliseconds) {
  // The milliseconds are padded to three digits so they read as a fraction: 12 and 7 give
  // "12.007". They must be below 1000 for that to hold.
  std::snprintf(g_host.times.elapsed, sizeof g_host.times.elapsed, "%d.%03d", seconds, milliseconds);
}

namespace {
int32_t g_command_list_option = 0;
}  // namespace

// Any nonzero value is stored as 1, so the getter answers only 0 or 1.
void DebSetCommandListOption(int32_t on) { g_command_list_option = on ? 1 : 0; }
int32_t DebGetCommandListOption() { return g_command_list_option; }
