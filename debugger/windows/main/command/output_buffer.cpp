/*
 * Appends output, first dropping old whole lines when the text grows too long.
 */
#include "debugger/windows/main/command/output_buffer.h"

#include <algorithm>

OutputTrim CmdOutputBuffer::append(const std::string& text) {
  OutputTrim trim;
  if (text_.size() + text.size() > kOutputTrimAt && text_.size() > kOutputKeep) {
    // The line holding the first character kept starts the text.
    const size_t keep_from = text_.size() - kOutputKeep;
    // With 20000 characters held and 4000 coming, keep_from is 1568; without a newline before it,
    // nothing is dropped.
    const size_t line_end = text_.rfind('\n', keep_from - 1);
    if (line_end != std::string::npos) {
      trim.chars = line_end + 1;
      trim.lines = static_cast<size_t>(std::count(text_.begin(), text_.begin() + static_cast<long>(trim.chars), '\n'));
      text_.erase(0, trim.chars);
    }
  }
  text_ += text;
  return trim;
}
