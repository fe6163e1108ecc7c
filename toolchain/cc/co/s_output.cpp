/*
 * Writes the lines of the assembly source to the run's output stream, each call ending its own
 * line, with instructions and directives indented by a tab and labels or raw lines from column 0.
 */
#include "toolchain/cc/co/s_output.h"

#include <cstdarg>
#include <cstdio>

#include "toolchain/cc/run_state.h"

namespace cc {

void s_put(CcRun& run, const char* mnemonic, const char* format, ...) {
  std::FILE* out = run.co.asm_out;
  std::fprintf(out, "\t%s", mnemonic);
  // Without a format the line ends after the mnemonic, with no trailing tab.
  if (format) {
    std::fputc('\t', out);
    va_list ap;
    va_start(ap, format);
    std::vfprintf(out, format, ap);
    va_end(ap);
  }
  std::fputc('\n', out);
}

void s_put_line(CcRun& run, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  std::vfprintf(run.co.asm_out, format, ap);
  va_end(ap);
  std::fputc('\n', run.co.asm_out);
}

void s_file_header(CcRun&) {}
void s_file_end(CcRun& run) { s_put(run, ".END"); }
void s_section(CcRun&, int, const IrRecord*, const PudRec*) {}

}  // namespace cc
