// The service calls on the engine's error stack: the pending numbered
// messages read, counted, printed and cleared by other modules. They open
// no guard: the caller's state is theirs.
#include <cstring>

#include "debugger/core/messages/message_line.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"

namespace {

std::string entry_text(int index) {
  const deb_error_entry* e = err_entry_at(index);
  return e ? message_line(*e, DebMessageLanguage()) : std::string();
}

}  // namespace

void UxDebGetErrorMessage(char* out) {
  const std::string text = entry_text(0);
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  DebShowPendingMessages();
}

void UxDebErrorClear() { err_clear(); }

int UxDebErrorRegistNumber(int* (*number)()) {
  if (!number) return -1;
  const int* n = number();
  return n ? err_push(static_cast<uint32_t>(*n)) : -1;
}

int UxDebErrorOutput() {
  DebShowPendingMessages();
  return err_count();
}

int UxDebErrorOutputString(const char* text, int) {
  if (text) DebPrintText(text);
  return 0;
}

int UxDebErrorGetCount() { return err_count(); }

int UxDebErrorGetNumber(int index) {
  if (index < 0 || index >= err_count()) return -1;
  return static_cast<int>(err_number_at(index));
}

int UxDebErrorGetString(int index, char* out) {
  if (err_count() == 0 || index < 0 || index >= err_count()) return -1;
  const std::string text = entry_text(index);
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return index;
}
