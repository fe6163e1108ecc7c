// The fan-outs of the module interface: how the host asks every module
// (slots 0 to the module count - 1, ascending, skipping empty slots and
// missing exports) and combines their answers.
#pragma once

#include <cstdint>
#include <string>

#include "ide/main/modules/module_slots.h"

namespace ide {
class FileListBox;
}

namespace hq {

// The first non-zero answer ends the routing: that answer, else 0.
int FanOnCmdMsg(const ModuleSlots& slots, unsigned id, int code, void* extra, void* info);
// Non-zero when a module consumed the message.
int FanPreTranslateMessage(const ModuleSlots& slots, const ide::HostMessage& message);
// An edit command (kEditUndo ... kEditProperty): every module until one
// answers exactly 1.
void FanEdit(const ModuleSlots& slots, Export edit, int act);
// 1 when a module answered exactly 1, else 0.
int FanEditBookMark(const ModuleSlots& slots, int operation);
void FanSaveAllFiles(const ModuleSlots& slots);
void FanCloseAllWindows(const ModuleSlots& slots);
// The first non-zero answer, else 0.
int FanFindReplaceCmd(const ModuleSlots& slots, uintptr_t wparam, intptr_t lparam);
// Stops at the first 0; the last answer (0 when no module has the export).
int FanDisposeFileParameter(const ModuleSlots& slots, const std::string& file);
void FanRefreshStatusbar(const ModuleSlots& slots);
void FanRecalcLayout(const ModuleSlots& slots, int notify);
void FanOnCopyData(const ModuleSlots& slots, uintptr_t sender, const ide::CopyData& data);
// The first text a module fills; empty when none does.
std::string FanGetMessageString(const ModuleSlots& slots, unsigned id);
// The module in slot 5 alone; 0 when it is empty or lacks the export.
intptr_t ZipcReceivedMessage(const ModuleSlots& slots, uint32_t message, uintptr_t wparam, intptr_t lparam);
// One slot: -1 for an empty slot or one of 256 and above, 0 without the
// export, else the module's count.
int SlotAboutMsgCount(const ModuleSlots& slots, int slot);
std::string SlotAboutMsg(const ModuleSlots& slots, int slot, int index);
void FanAddMenuItem(const ModuleSlots& slots, int kind, ide::FileListBox* list_box);
void FanSetStatusbar(const ModuleSlots& slots, void* bar, const int panes[6], int pane1255);
void FanReadyForInitInstance(const ModuleSlots& slots);
// From the highest slot down; 0 at the first module that answers 0.
int FanCanCloseModules(const ModuleSlots& slots);
void FanOnClose(const ModuleSlots& slots);
// Per slot, ascending: ExitInstance, then the same module's ExitDLL.
void FanExitModules(const ModuleSlots& slots);

}  // namespace hq
