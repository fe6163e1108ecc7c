// Fuzz target of the rule check driver's reading of the tools' message
// lines (libFuzzer): every line of the input is filtered as a message-file
// line. The first line is a --Xmessage text and the series whose include
// folder's warnings are dropped ("513" by default). A kept diagnostic must
// read back as the same diagnostic.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "toolchain/drivers/chkdrv/message_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t end = input.find('\n');
  std::string_view first = input.substr(0, end);
  chkdrv::MessageSelection selection;
  selection.apply(first, false);
  chkdrv::LineFilter filter{&selection, "lib/513/include"};
  if (!first.empty() && first[0] == 'a') filter.include_folder.clear();

  std::string kept;
  while (end != std::string_view::npos) {
    std::size_t from = end + 1;
    end = input.find('\n', from);
    std::string_view line = input.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    chkdrv::DiagnosticLine before;
    const bool diagnostic = chkdrv::parse_diagnostic_line(line, before);
    if (!chkdrv::filter_line(filter, line, kept)) {
      if (!diagnostic || before.severity == 'I' || before.severity == 'F') std::abort();
      continue;
    }
    if (!diagnostic || before.severity == 'I' || before.severity == 'F') {
      if (kept != line) std::abort();
      continue;
    }
    chkdrv::DiagnosticLine after;
    if (!chkdrv::parse_diagnostic_line(kept, after) || after.file != before.file || after.line != before.line ||
        after.code != before.code || after.text != before.text || !selection.shown(after.number))
      std::abort();
  }
  return 0;
}
