// The driver's messages by number: a text, "(detail)" directly after it
// when there is one, a line end, on standard output. An error or a fatal
// error ends the run; a warning raises the exit code.
#pragma once

#include <string_view>

#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

// The numbers the driver reports by (its error reports' own numbering).
enum Message : int {
  kIllegalOptionName = 2,
  kIllegalValue = 3,
  kIllegalSubOption = 4,
  kIllegalParameter = 5,
  kCannotOpenOptionFile = 6,
  kNestedOptionFile = 7,
  kInsufficientMemory = 8,
  kIllegalFileName = 9,
  kIllegalReserveNumber = 10,
  kIllegalSection = 11,
  kIllegalToolItem = 12,
  kIllegalLanguageMode = 13,
  kIllegalOptimizeLevel = 14,
  kIllegalPrefix = 15,
  kToolExecuteFailed = 17,
  kHelpFileNotFound = 18,
  kCannotOpenFile = 21,
  kInternalCannotFind = 22,
  kCannotUnlink = 24,
  kCxxSource = 25,
  kCpuNotDefined = 26,
  kFileNameTooLong = 27,
  kCpuFileNotFound = 29,
  kCpuNotFound = 30,
  kInternalError = 31,
  kFatalMemory = 32,
  kCpuFileFormat = 33,
  kCtrlCThread = 37,
};

struct MessageRow {
  int number;
  const char* text;
  int exit_code;  // 2 for errors, 3 for fatal errors
};

// Every message; a number without a row is reported as F9002D.
inline constexpr MessageRow kMessages[] = {
    {kIllegalOptionName, "*** E4002D : Illegal option-name", 2},
    {kIllegalValue, "*** E4003D : Illegal value", 2},
    {kIllegalSubOption, "*** E4004D : Illegal sub-option", 2},
    {kIllegalParameter, "*** E4005D : Illegal parameter description", 2},
    {kCannotOpenOptionFile, "*** E4006D : Can not open option-file", 2},
    {kNestedOptionFile, "*** E4007D : Nested option-file exceeds 8", 2},
    {kInsufficientMemory, "*** E4008D : Insufficient memory", 2},
    {kIllegalFileName, "*** E4009D : Illegal file name", 2},
    {kIllegalReserveNumber, "*** E4010D : internal error : Illegal reserve number", 2},
    {kIllegalSection, "*** E4011D : Illegal section information", 2},
    {kIllegalToolItem, "*** E4012D : Illegal tool-item", 2},
    {kIllegalLanguageMode, "*** E4013D : Illegal sub-option", 2},
    {kIllegalOptimizeLevel, "*** E4014D : Illegal optimize level", 2},
    {kIllegalPrefix, "*** E4015D : internal error : Illegal prefix", 2},
    {kToolExecuteFailed, "*** E4017D : tool execute is failed", 2},
    {kHelpFileNotFound, "*** E4018D : help-file is not found", 2},
    {kCannotOpenFile, "*** E4025D : Can not open file", 2},
    {kInternalCannotFind, "*** F9001D : internal error : can not find file", 3},
    {kCannotUnlink, "*** E4019D : can't unlink the file", 2},
    {kCxxSource, "*** E4020D : cannot process the C++ source file", 2},
    {kCpuNotDefined, "*** E4021D : option -cpu is not defined.", 2},
    {kFileNameTooLong, "*** E4024D : too long file name.", 2},
    {kCpuFileNotFound, "*** E4022D : CPU information file not found", 2},
    {kCpuNotFound, "*** E4023D : CPU information not found", 2},
    {kInternalError, "*** F9004D : Internal error", 3},
    {kFatalMemory, "*** F9005D : Insufficient memory", 3},
    {kCpuFileFormat, "*** F9006D : Illegal CPU information file format", 3},
    {kCtrlCThread, "*** F9003D : Cannot create Ctrl-C Thread", 3},
};
inline constexpr const char* kBadErrorNumber = "*** F9002D : internal error : Illegal error-no";
inline constexpr const char* kModuleNameWarning = "*** W1003D : Using the character not permitted as a module name.";

// The line of message number (with its detail when not empty).
std::string message_line(int number, std::string_view detail);

// Reports the error, cleans up (unless the error is the clean-up's) and
// ends the run with 2, or 3 for a fatal error and for a failed start of a
// tool after an interrupt.
[[noreturn]] void fail(QccRun& run, int number, std::string_view detail = {});

// W1003D for a module name that had to change, unless -w 0 silences the
// warnings; it counts for the exit code.
void warn_module_name(QccRun& run, std::string_view name);

// Writes text to standard output as it is and flushes it.
void say(std::string_view text);

}  // namespace qcc
