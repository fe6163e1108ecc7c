// What the emulator feature dialogs share: their templates, their texts
// and the few steps every one of them takes after the engine answered.
#pragma once

#include <span>
#include <string>

#include "common/ui/model/dialog_template.h"

std::span<const ui::DialogSpec> DebEmulatorTemplates();
// The dialogs' label texts in the session's language; once a process.
void DebRegisterEmulatorTexts();

// The engine's pending messages shown (the stack emptied).
void EmuShowMessages();
// A numbered error pushed and shown at once.
void EmuShowError(int number);
// Every debug window shown again.
void EmuRefreshWindows();
// Whether the text evaluates as a value (its message dropped when not).
bool EmuEvaluates(const std::string& text);
