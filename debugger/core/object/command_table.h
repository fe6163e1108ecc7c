// Every menu command id of the debugger with its menus, its caption and
// what runs it: a body of this module, the debug windows' own maps, a
// body still to come with its feature line, or nothing. The availability
// word of each id is the engine's list (menu_availability.h), which the
// emulator models change while a session runs.
#pragma once

#include <cstdint>
#include <span>

#include "debugger/core/menu/cmd_request.h"
#include "debugger/core/object/menu_tables.h"

using CommandBody = int (*)(const DebCmdRequest*);

enum class CommandKind : uint8_t {
  kBody,          // a body of this module
  kFeature,       // a body of the emulator features: not handled until they come
  kEditView,      // a body of the edit, view, memory and register commands: likewise
  kWindow,        // a body that opens a window or dialog of the window line: likewise
  kWindowMaps,    // handled by the debug windows' message maps
  kNoCommand,     // nothing in this module handles it
  kUpdateOnly,    // a status box of the trace tool bar
  kBarToggle,     // shows or hides one of the core's bars
  kNotification,  // the flag bar's register box, a control notification
  kRowOnly,       // an availability row with no text and no handler
  kNothing,       // a handler that does nothing
};

// How a plain command handler runs its body.
inline constexpr uint8_t kEndsProgress = 0x01;  // the body's progress box is closed after it
inline constexpr uint8_t kQuiet = 0x02;         // the pending messages are left as they are

// The request a handler passes; none when flags is 0.
struct HandlerRequest {
  uint32_t flags = 0;
  int32_t value = 0;
};

struct CommandRow {
  MenuCommandText text;  // its caption null for a row without text
  CommandKind kind = CommandKind::kRowOnly;
  CommandBody body = nullptr;
  HandlerRequest request{};
  uint8_t handling = 0;
};

std::span<const CommandRow> DebCommandTable();
// The row of an id, or null.
const CommandRow* DebCommandRow(int id);

// The three lists of ids the availability rule treats apart, each ended
// by -1.
inline constexpr int kTaskTraceCommands[] = {35458, 35459, 35460, 35461, -1};
inline constexpr int kCallClearCommands[] = {35613, -1};
inline constexpr int kFunctionCallCommands[] = {35612, -1};
