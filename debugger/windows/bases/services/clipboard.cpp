/*
 * Keeps one registered clipboard as a bare pointer that is never deleted here; while none is
 * registered, setting fails and getting gives empty text.
 */
#include "debugger/windows/bases/services/clipboard.h"

#include <algorithm>
#include <cstring>

namespace {

DebClipboard* g_clipboard = nullptr;

}  // namespace

void DebRegisterClipboard(DebClipboard* clipboard) { g_clipboard = clipboard; }
DebClipboard* DebGetClipboard() { return g_clipboard; }

int DebClipboardSetText(std::string_view text) { return g_clipboard && g_clipboard->set_text(text) ? 0 : -1; }

void DebClipboardGetText(char* buffer) {
  buffer[0] = '\0';
  std::string text;
  if (!g_clipboard || !g_clipboard->get_text(text)) return;
  // Longer text is cut so that the NUL lands at buffer[2048] at the latest.
  size_t n = std::min(text.size(), kClipboardTextRoom);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}
