#include "toolchain/drivers/chkdrv/messages.h"

#include <cstdio>

namespace chkdrv {
namespace {

constexpr int number(DriverMessage m) { return static_cast<int>(m); }

}  // namespace

void report_cap_error(int error, const std::string& detail) {
  std::printf("*** W1%03dD: CAP error %d (%s)\n", number(DriverMessage::kCapError), error, detail.c_str());
}

void report_no_sub_parameter(const std::string& option) {
  std::printf("*** W1%03dD: Specify sub-parameter option at %s\n", number(DriverMessage::kNoSubParameter),
              option.c_str());
}

void report_bad_compiler(const std::string& value, const std::string& option) {
  std::printf("*** W1%03dD: Illegal compiler name (%s) (%s {qcc742|cc513|ansi})\n",
              number(DriverMessage::kBadCompiler), value.c_str(), option.c_str());
}

void report_bad_mode(const std::string& value, const std::string& option) {
  std::printf("*** W1%03dD: Illegal mode (%s) (%s {check|compile})\n", number(DriverMessage::kBadMode), value.c_str(),
              option.c_str());
}

void report_bad_tool_item(char item, char option) {
  std::printf("*** W1%03dD: Illegal tool item (%c) (--%c[cp],arg1,...)\n", number(DriverMessage::kBadToolItem), item,
              option);
}

void report_cannot_create_result(const std::string& file) {
  std::printf("*** F4%03dD: Can't create message file (%s)\n", number(DriverMessage::kCannotCreateResult),
              file.c_str());
}

void report_tool_failed(const std::string& tool, int status) {
  std::printf("*** E4%03dD: tool execute is failed (%s:status=%d)\n", number(DriverMessage::kToolFailed), tool.c_str(),
              status);
}

void report_bad_source_name(const std::string& file) {
  std::printf("*** E4%03dD: Illegal source file name(%s)\n", number(DriverMessage::kBadSourceName), file.c_str());
}

void report_abnormal_end(const char* cause) {
  std::printf("*** F9%03dD: Compilation is abnormally ended due to %s\n", number(DriverMessage::kAbnormalEnd), cause);
  std::fflush(stdout);
}

}  // namespace chkdrv
