#include "toolchain/drivers/chkdrv/messages.h"

#include <cstdio>
#include <iterator>

namespace chkdrv {
namespace {

// The driver's texts; the format's %03d takes the message's number.
struct MessageRow {
  DriverMessage message;
  const char* english;
  const char* japanese;  // printed in Shift-JIS whatever the language
};

inline constexpr MessageRow kMessages[] = {
    {DriverMessage::kCapError, "*** W1%03dD: CAP error %d (%s)\n", "*** W1%03dD: CAP エラー %d (%s)\n"},
    {DriverMessage::kNoSubParameter, "*** W1%03dD: Specify sub-parameter option at %s\n",
     "*** W1%03dD: オプション %s にはサブパラメタが必要です\n"},
    {DriverMessage::kBadCompiler, "*** W1%03dD: Illegal compiler name (%s) (%s {qcc742|cc513|ansi})\n",
     "*** W1%03dD: 未定義のコンパイラ (%s) です (%s {qcc742|cc513|ansi})\n"},
    {DriverMessage::kBadMode, "*** W1%03dD: Illegal mode (%s) (%s {check|compile})\n",
     "*** W1%03dD: 未定義の動作モード (%s) です (%s {check|compile})\n"},
    {DriverMessage::kBadToolItem, "*** W1%03dD: Illegal tool item (%c) (--%c[cp],arg1,...)\n",
     "*** W1%03dD: 未定義の ITEM (%c) です (--%c,[cp],arg1,...)\n"},
    {DriverMessage::kCannotCreateResult, "*** F4%03dD: Can't create message file (%s)\n",
     "*** F4%03dD: 診断メッセージファイル (%s) を作成できません\n"},
    {DriverMessage::kToolFailed, "*** E4%03dD: tool execute is failed (%s:status=%d)\n",
     "*** E4%03dD: ツールの呼び出しに失敗しました(%s:status=%d)\n"},
    {DriverMessage::kBadSourceName, "*** E4%03dD: Illegal source file name(%s)\n",
     "*** E4%03dD: ファイル名が間違っています(%s)\n"},
    {DriverMessage::kCannotDuplicateHandle, "*** F9%03dD: Cannot duplicate an object handle\n",
     "*** F9%03dD: オブジェクトハンドルの複製ができませんでした\n"},
    {DriverMessage::kCannotCreateThread, "*** F9%03dD: Cannot create Ctrl-C Thread\n",
     "*** F9%03dD: Ctrl-C スレッドの作成ができませんでした\n"},
    {DriverMessage::kAbnormalEnd, "*** F9%03dD: Compilation is abnormally ended due to %s\n",
     "*** F9%03dD: %s が発生したのでコンパイルを中断します\n"},
    {DriverMessage::kNoMemory, "*** F9%03dD: Insufficient memory available\n",
     "*** F9%03dD: メモリが足らないのでコンパイルを中断します\n"},
};
static_assert(std::size(kMessages) == 12);

int g_language = 0;

const char* format_of(DriverMessage m) {
  for (const MessageRow& row : kMessages)
    if (row.message == m) return g_language == 0 ? row.english : row.japanese;
  return "";
}

constexpr int number(DriverMessage m) { return static_cast<int>(m); }

}  // namespace

void set_message_language(int language) { g_language = language; }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void report_cap_error(int error, const std::string& detail) {
  std::printf(format_of(DriverMessage::kCapError), number(DriverMessage::kCapError), error, detail.c_str());
}

void report_no_sub_parameter(const std::string& option) {
  std::printf(format_of(DriverMessage::kNoSubParameter), number(DriverMessage::kNoSubParameter), option.c_str());
}

void report_bad_compiler(const std::string& value, const std::string& option) {
  std::printf(format_of(DriverMessage::kBadCompiler), number(DriverMessage::kBadCompiler), value.c_str(),
              option.c_str());
}

void report_bad_mode(const std::string& value, const std::string& option) {
  std::printf(format_of(DriverMessage::kBadMode), number(DriverMessage::kBadMode), value.c_str(), option.c_str());
}

void report_bad_tool_item(char item, char option) {
  std::printf(format_of(DriverMessage::kBadToolItem), number(DriverMessage::kBadToolItem), item, option);
}

void report_cannot_create_result(const std::string& file) {
  std::printf(format_of(DriverMessage::kCannotCreateResult), number(DriverMessage::kCannotCreateResult), file.c_str());
}

void report_tool_failed(const std::string& tool, int status) {
  std::printf(format_of(DriverMessage::kToolFailed), number(DriverMessage::kToolFailed), tool.c_str(), status);
}

void report_bad_source_name(const std::string& file) {
  std::printf(format_of(DriverMessage::kBadSourceName), number(DriverMessage::kBadSourceName), file.c_str());
}

void report_abnormal_end(const char* cause) {
  std::printf(format_of(DriverMessage::kAbnormalEnd), number(DriverMessage::kAbnormalEnd), cause);
  std::fflush(stdout);
}

void report_no_abort_thread() {
  std::printf(format_of(DriverMessage::kCannotCreateThread), number(DriverMessage::kCannotCreateThread));
  std::fflush(stdout);
}

void report_no_memory() {
  std::printf(format_of(DriverMessage::kNoMemory), number(DriverMessage::kNoMemory));
  std::fflush(stdout);
}
#pragma GCC diagnostic pop

}  // namespace chkdrv
