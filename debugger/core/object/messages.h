// The numbered-message object: the pending entries of the engine's error
// stack turned into lines, shown in the command window or in boxes as the
// set-up's output words say, a few numbers handled specially, the stack
// cleared; and the debugger's message boxes by number.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/core/messages/message_table.h"
#include "ide/shared/host_link.h"

using ide::kAnswerCancel;
using ide::kAnswerNo;
using ide::kAnswerOk;
using ide::kAnswerYes;
using ide::kBoxOk;
using ide::kBoxOkCancel;
using ide::kBoxYesNo;

// Where a message goes: bit 0 the command window, bit 1 a box.
inline constexpr int32_t kOutputLine = 1, kOutputBox = 2;

class CDebMessage {
 public:
  int SetNumber(uint32_t n);
  int SetNumberText(uint32_t n, const char* text);
  uint32_t GetFirstNumber() const;
  int Clear();
  // Removes the warnings; whether entries remain.
  int DropWarnings();
  void SetOutput(int on) { output_on_ = on; }
  int output_on() const { return output_on_; }
  int showing() const { return showing_; }

  // The line of the entry, removing entry 0; empty for no entry, and for a
  // warning when warnings are hidden (which stays).
  std::string FormatEntry(int index, uint32_t* number, bool hide_warnings);
  int OutputEntry(int index, bool hide_warnings);
  // Shows the pending messages by the error output level and clears the
  // stack; the last output's result (0 when nothing was shown).
  int Output();

 private:
  int default_output(const std::string& line, uint32_t number);
  int special_output(const std::string& line, uint32_t number, int kind);
  int password_output(const std::string& line, uint32_t number);
  int quit_output(const std::string& line, uint32_t number);
  // With monitor_after false the host's monitoring stays off after it.
  int box(const std::string& line, int style, uint32_t help_id, bool no_default = false, bool monitor_after = true);
  int32_t output_flags() const;

  int showing_ = 0;
  int output_on_ = 0;
};

// The language of the texts: English unless the IDE runs in Japanese.
MessageLanguage DebMessageLanguage();
// The text of a number with "%1" replaced by the argument.
std::string DebMessageText(uint32_t number, const std::string& argument);
// A box with the number's text; the host's answer, or without a host the
// answer that goes on least (OK for an OK box, else Cancel or No).
int DebMessageBox(uint32_t number, int style, const std::string& argument);
// The core's message object's Output, or, without a core, every pending
// line printed in the command window; the stack is cleared.
int DebShowPendingMessages();
// DebShowPendingMessages for what the module finds as it starts, before
// any session: those messages are shown, not only cleared.
int DebShowStartupMessages();
