// What the engine asks of the program around it: progress and abort,
// questions to the user, broadcasts of changes, sleeping and the time
// texts. The console host fills the table now, the session layer later;
// until one is installed every service answers as a host without a user
// would (no abort, every question answered no, nothing broadcast).
#pragma once

#include <cstdint>

struct BreakRecord;

// The questions the engine asks, by their message numbers.
inline constexpr uint32_t kAskOpenRetry = 8350;       // switch the target on (OK/Cancel)
inline constexpr uint32_t kAskCrTrimming = 9396;      // CR trimming detected; continue? (Yes/No)
inline constexpr uint32_t kAskFlashProtected = 9411;  // the flash memory is protected; erase it? (Yes/No)
inline constexpr uint32_t kAskFullLoad = 8352;        // no on-demand load possible; load everything? (Yes/No)
inline constexpr uint32_t kNoticeFileChanged = 8354;  // the target file has changed; load it again
// The answer that goes on.
inline constexpr int32_t kAnswerGoOn = 8;

struct HostServices {
  void (*progress_start)(int32_t total);
  int32_t (*progress_check_abort)();  // 1: the user asked to abort
  int32_t (*progress_step)(int32_t count);
  void (*progress_set_range)(int32_t total);
  void (*progress_end)();
  int32_t (*refresh_due)();
  int32_t (*communication_kind)();
  void (*sleep)(int32_t milliseconds);
  // A question by its message number: kAnswerGoOn to go on.
  int32_t (*ask)(uint32_t message);
  // A change for the windows: the code of the IDE's debugger broadcast and
  // its record (code 0: four words {operation, 384, 8, number}; 13: none).
  void (*broadcast)(int32_t code, const int32_t* record);
  // A break change for the registered external client (action 0 set, 1
  // cancelled, 2 enabled, 3 disabled).
  void (*break_changed)(const BreakRecord* record, int32_t kind, int32_t action, int32_t number);
  // The local time as "%02d:%02d:%02d.%03d" into text (13 bytes at least).
  void (*local_time)(char* text);
  // One line of the command window, without its line end.
  void (*print_line)(const char* line);
  // The execution thread's word that tells whether the RAM checker runs,
  // set through the execution controller.
  void (*exec_thread_word)(int32_t value);
  // The lines a listing command shows a page of.
  int32_t (*list_lines)();
};

// Installs the host's table (null: the answers of a host without a user).
void install_host_services(const HostServices* services);
// The table installed, or null.
const HostServices* installed_host_services();

// The services as the engine's modules call them.
void DebProgressStart(int32_t total);
int32_t DebProgressCheckAbort();
int32_t DebProgressStep(int32_t count);
void DebProgressSetRange(int32_t total);
void DebProgressEnd();
int32_t DebIsRefreshDue();
int32_t DebGetCommunicationKind();
// Prints one line in the command window; nothing without a host.
void DebPrintText(const char* line);
// A line built in pieces: each piece, then its end, which prints it.
void DebPrintPart(const char* piece);
void DebPrintLineEnd();
void deb_sleep(int32_t milliseconds);
// Lines a listing shows per page: the host's, 20 without one.
int32_t DebGetPageLines();
// CMD TIME's time stamp ("TRANS_ON"): the output lines and messages the
// target sends carry the local time before them while it is 1.
void DebSetTimeStamp(int32_t on);
int32_t DebGetTimeStamp();
int32_t ask_open_retry();
int32_t ask_cr_trimming();
int32_t ask_flash_protected();
// 1 for yes.
int32_t ask_full_load();
// Shows the notice; 1.
int32_t notice_file_changed();
// The flash erase before a retry of the target open: does nothing, 0.
int32_t open_flash_erase();
// Operation 0 set, 1 cancel, 2 enable, 3 disable of an event.
void evt_change_broadcast(int32_t number, int32_t one, int32_t operation);
void xbrk_change_broadcast();
// Passes only break kinds 0 (a code break) and 5 (a data break) on.
void brk_change_notify(const BreakRecord* record, int32_t kind, int32_t action, int32_t number);

// The time texts of the time measurement: the current local time, and the
// start and elapsed texts, each holding the last value written.
struct TimeTexts {
  char now[16];
  char start[16];
  char elapsed[24];
};
const TimeTexts& deb_time_texts();
void deb_time_mark_start();
void deb_time_mark_elapsed(int32_t seconds, int32_t milliseconds);

// The set-up option CommandList as the host read it: 1 when the break
// listings show each break's control and command block.
void DebSetCommandListOption(int32_t on);
int32_t DebGetCommandListOption();
