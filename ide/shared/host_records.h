// The records the IDE's main window hands its modules across the module
// boundary, numbered as the window messages they stand for, and the
// window messages registered by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ide {

// The message numbers a module's PreTranslateMessage sees.
inline constexpr uint32_t kMessageKeyDown = 0x0100, kMessageSysChar = 0x0106;

// One message of the main window's queue, as PreTranslateMessage gets it:
// a key press, or a notice posted to the main window (0x500 ...).
struct HostMessage {
  uint32_t message = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
};

// The data another program copies to a window (the copy-data message):
// its 32-bit tag and the bytes, which belong to the sender for the length
// of the call.
struct CopyData {
  uint32_t dwData = 0;
  uint32_t size = 0;
  const void* data = nullptr;
};

// A message number for a name, the same for the same name within the
// process, from 0xC000 up; 0 for an empty name. Names compare without case,
// as registered window messages do.
uint32_t register_window_message(std::string_view name);
// The name of a registered number, empty when it is none.
std::string window_message_name(uint32_t id);
inline constexpr uint32_t kFirstRegisteredMessage = 0xC000;

}  // namespace ide
