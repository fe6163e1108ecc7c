// The clipboard as the debug windows use it: plain text. The program's
// clipboard (QClipboard in the desktop build) is registered at start-up;
// without one the clipboard cannot be opened.
#pragma once

#include <string>
#include <string_view>

class DebClipboard {
 public:
  virtual ~DebClipboard() = default;
  // False when the clipboard cannot be opened.
  virtual bool set_text(std::string_view text) = 0;
  virtual bool get_text(std::string& out) const = 0;
};

void DebRegisterClipboard(DebClipboard* clipboard);
DebClipboard* DebGetClipboard();

// The most characters DebClipboardGetText hands back; its buffer holds
// one more.
inline constexpr size_t kClipboardTextRoom = 2048;

// Puts a copy of the text on the clipboard; 0, or -1 when it cannot be
// opened.
int DebClipboardSetText(std::string_view text);
// The clipboard's text, at most kClipboardTextRoom characters, into a
// buffer of kClipboardTextRoom + 1, always ended by a NUL; empty when the
// clipboard cannot be opened or holds no text. The clipboard keeps its
// text whole.
void DebClipboardGetText(char* buffer);
