/*
 * Runs the load and, if it succeeds, the report on in-memory streams, and recomputes check bytes
 * in altered modules.
 */
#include "toolchain/stbycheck/tests/run_check.h"

#include <cstdio>
#include <cstdlib>

#include "toolchain/stbycheck/load.h"
#include "toolchain/stbycheck/report.h"

namespace stby_test {

CheckResult run_check(const Bytes& module, stby::CheckMode mode, plat::TextCode language) {
  CheckResult result;
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  std::FILE* in = omf_builder::memory_file(module);
  {
    auto run = std::make_unique<stby::StbyRun>(language);
    run->out = out;
    run->check_mode = mode;
    result.code = stby::stby_load_module(*run, in, "m.abs", 0);
    if (result.code == 0) stby::stby_report(*run);
  }
  std::fclose(in);
  // Closing brings text and size up to date, so it must precede the assign; the buffer is then
  // freed here.
  std::fclose(out);
  result.output.assign(text, size);
  std::free(text);
  return result;
}

void fix_check_bytes(Bytes& m) {
  for (size_t at = 0; at + 4 <= m.size();) {
    const size_t length = static_cast<size_t>(m[at + 1]) << 8 | m[at + 2];
    // A length of 0 would never advance, and one under 4 has no room for a check byte.
    if (length < 4 || at + length > m.size()) return;
    uint8_t sum = 0;
    for (size_t i = at; i < at + length - 1; ++i) sum = static_cast<uint8_t>(sum + m[i]);
    // Each part then sums to 0xFF: 01 00 04 adds up to 05, giving FA.
    m[at + length - 1] = static_cast<uint8_t>(~sum);
    at += length;
  }
}

}  // namespace stby_test
