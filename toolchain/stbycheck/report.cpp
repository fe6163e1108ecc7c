/*
 * Reads what a finished load left in the run and writes it to run.out in list order; the total
 * line is printed even for zero warnings.
 */
#include "toolchain/stbycheck/report.h"

namespace stby {

void stby_report(StbyRun& run) {
  std::FILE* out = run.out;
  for (const TransitionWarning& w : run.warnings.list()) {
    std::fputs(run.messages.text(w.fetch_unit ? Msg::kFetchCheckWarning : Msg::kByteCheckWarning).c_str(), out);
    if (const std::optional<SourceLine> line = stby_find_line(run.info, w))
      std::fprintf(out, " (%s, %08X %s:%d)\n", w.pattern, w.address, line->file, static_cast<int>(line->line));
    else
      std::fprintf(out, " (%s, %08X)\n", w.pattern, w.address);
  }
  // The message text is itself the format, so it must take exactly one int.
  std::fprintf(out, run.messages.text(Msg::kWarningTotal).c_str(), static_cast<int>(run.warnings.count()));
  std::fputc('\n', out);
}

}  // namespace stby
