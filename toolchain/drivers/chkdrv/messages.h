// chkdrv's own messages, on standard output.
#pragma once

#include <string>

namespace chkdrv {

enum class DriverMessage {
  kCapError = 1,
  kNoSubParameter = 2,
  kBadCompiler = 3,
  kBadMode = 4,
  kBadToolItem = 5,
  kCannotCreateResult = 10,
  kToolFailed = 11,
  kBadSourceName = 12,
  kCannotDuplicateHandle = 14,
  kCannotCreateThread = 15,
  kAbnormalEnd = 16,
  kNoMemory = 17,
};

// 0 English; 1 (EUC) and 2 (SJIS) print the Japanese texts.
void set_message_language(int language);

void report_cap_error(int error, const std::string& detail);
void report_no_sub_parameter(const std::string& option);
void report_bad_compiler(const std::string& value, const std::string& option);
void report_bad_mode(const std::string& value, const std::string& option);
void report_bad_tool_item(char item, char option);
void report_cannot_create_result(const std::string& file);
void report_tool_failed(const std::string& tool, int status);
void report_bad_source_name(const std::string& file);
void report_abnormal_end(const char* cause);
void report_no_abort_thread();
void report_no_memory();

// Message 16's line for a crash, written by the platform's crash path.
inline constexpr const char* kCrashLine = "*** F9016D: Compilation is abnormally ended due to SIGSEGV\n";

}  // namespace chkdrv
