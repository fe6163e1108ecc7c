/*
 * Answers the engine's questions without waiting for input, from values fixed at construction, and
 * logs each answer to standard error so a run can be followed. Only ShowMessage adds to the error
 * count; an aborted question does not by itself.
 */
#include "ide/editor/tools/uxotext/console_host.h"

#include <cstdio>

namespace uxotext {

void PrintMessage(int number, const std::string& text) {
  std::string shown;
  // Only a CR directly before an LF is dropped, so "a\r\nb\rc" keeps its lone CR.
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) shown += text[i];
  std::fprintf(stderr, "uxotext: %d: %s\n", number, shown.c_str());
}

void ConsoleHost::ShowMessage(const uxo::Message& message) {
  if (message.icon == ui::Icon::kError) ++errors_;
  PrintMessage(message.number, message.text);
}

uxo::InvalidCharAnswer ConsoleHost::AskInvalidChar(unsigned char, const uxo::Message& question) {
  // Without an option the answer is abort, so a load never converts characters unasked.
  const uxo::InvalidCharAnswer answer = invalid_.value_or(uxo::InvalidCharAnswer::kAbort);
  PrintMessage(question.number, question.text);
  std::fprintf(stderr, "uxotext: answered %s\n",
               answer == uxo::InvalidCharAnswer::kConvert      ? "convert"
               : answer == uxo::InvalidCharAnswer::kConvertAll ? "convert all"
                                                               : "abort");
  return answer;
}

uxo::ConvertedAnswer ConsoleHost::AskOpenConverted() {
  const uxo::ConvertedAnswer answer = converted_.value_or(uxo::ConvertedAnswer{});
  std::fprintf(stderr, "uxotext: characters were converted: editing %s, overwriting the unedited file %s\n",
               answer.allow_edit ? "allowed" : "refused", answer.allow_overwrite ? "allowed" : "refused");
  return answer;
}

// Goes to standard output, unlike the messages, so redirecting standard error leaves it in place.
void ConsoleHost::BackupCreated(const std::string& path) { std::printf("backup %s\n", path.c_str()); }

}  // namespace uxotext
