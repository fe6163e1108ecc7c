#include "debugger/engine/commands/code_lines.h"

#include <cstdio>

#include "debugger/engine/host_services.h"
#include "debugger/engine/services/session_hooks.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/target/target_env.h"

namespace {

inline constexpr int kLineRoom = 2048;
inline constexpr int kByteColumns = 7;
// The label line's address and its indent before the name.
inline constexpr int kLabelIndent = 6 + 16;

}  // namespace

void dasm_print_source_line(const deb_addr* address, int* lines) {
  if (!src_mode_get()) return;
  char line[kLineRoom];
  if (!src_line_text(address->address & 0xFFFFFF, sizeof line, line)) return;
  DebPrintText(line);
  ++*lines;
}

void dasm_print_label_line(const deb_addr* address, int* lines) {
  const char* name = addr_symbol_text(address);
  if (!name || !*name) return;
  // The whole line, the colon included, stays within 2046 characters.
  char line[kLineRoom];
  const int room = kLineRoom - 2 - kLabelIndent - 1;
  std::snprintf(line, sizeof line, "%06lX%16s%.*s:", static_cast<unsigned long>(address->address & 0xFFFFFF), "",
                room, name);
  DebPrintText(line);
  ++*lines;
}

void dasm_print_insn(const deb_addr* address, const uint8_t* bytes, int length, const char* text, int* lines,
                     int with_bytes) {
  char head[32];
  int n = std::snprintf(head, sizeof head, "%06lX ", static_cast<unsigned long>(address->address & 0xFFFFFF));
  for (int i = 0; i < kByteColumns; ++i) {
    if (with_bytes && i < length) n += std::snprintf(head + n, sizeof head - size_t(n), "%02X", unsigned(bytes[i]));
    else n += std::snprintf(head + n, sizeof head - size_t(n), "  ");
  }
  std::snprintf(head + n, sizeof head - size_t(n), "     ");
  DebPrintPart(head);
  DebPrintPart(text);
  DebPrintLineEnd();
  ++*lines;
}
