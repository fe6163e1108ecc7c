// The registers through the engine's register table and cache.
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrRegisterName = 16;
inline constexpr const char* kSuffix = " = ";

void say_row(int row) {
  if (const RegisterLine* line = reg_line_text(row, kSuffix, 0, nullptr)) say(line->text);
}

}  // namespace

Outcome regs_directive(const Words& w) {
  if (w.size() != 1) return usage_of(w);
  if (reg_ensure() != 0) return done();
  for (int row = 0; row < kRegisterRowCount; ++row) say_row(row);
  return done();
}

Outcome reg_directive(const Words& w) {
  if (w.size() != 2) return usage_of(w);
  const size_t eq = w[1].find('=');
  // With no equals sign eq is npos, so substr takes the whole word and the directive only shows
  // the register. `.reg R0=1F` splits into the name R0 and the text 1F.
  const std::string name = w[1].substr(0, eq);
  uint32_t value = 0;
  if (eq != std::string::npos && !hex_word(w[1].substr(eq + 1), value)) return usage_of(w);
  const uint32_t id = reg_id_of_name(name.c_str());
  if (id == kRegEndId) {
    err_push(kErrRegisterName);
    return done();
  }
  // The write precedes the display, so the row printed after an assignment comes from the table as
  // the write left it. On failure no row is said; the pending errors are shown by the directive
  // runner.
  if (eq != std::string::npos && reg_write(id, value) != 0) return done();
  if (reg_ensure() != 0) return done();
  say_row(reg_row_of_id(id));
  return done();
}

}  // namespace dbgrun
