#include "ide/main/modules/fan_outs.h"

#include <array>
#include <cstring>

namespace hq {
namespace {

inline constexpr int kAboutLineSize = 2049;
inline constexpr int kPromptSize = 2048;

template <typename F, typename Visit>
void each(const ModuleSlots& slots, Export e, Visit&& visit) {
  for (int i = 0; i < slots.count(); ++i)
    if (F f = slots.get<F>(i, e)) {
      if (!visit(f, i)) return;
    }
}

template <typename F, typename Visit>
void each_down(const ModuleSlots& slots, Export e, Visit&& visit) {
  for (int i = slots.count() - 1; i >= 0; --i)
    if (F f = slots.get<F>(i, e)) {
      if (!visit(f, i)) return;
    }
}

}  // namespace

int FanOnCmdMsg(const ModuleSlots& slots, unsigned id, int code, void* extra, void* info) {
  int handled = 0;
  each<OnCmdMsgFn>(slots, Export::kOnCmdMsg, [&](OnCmdMsgFn f, int) { return (handled = f(id, code, extra, info)) == 0; });
  return handled;
}

int FanPreTranslateMessage(const ModuleSlots& slots, const ide::HostMessage& message) {
  int consumed = 0;
  each<PreTranslateMessageFn>(slots, Export::kPreTranslateMessage,
                              [&](PreTranslateMessageFn f, int) { return (consumed = f(&message)) == 0; });
  return consumed;
}

void FanEdit(const ModuleSlots& slots, Export edit, int act) {
  each<EditFn>(slots, edit, [&](EditFn f, int) { return f(act) != 1; });
}

int FanEditBookMark(const ModuleSlots& slots, int operation) {
  int result = 0;
  each<EditFn>(slots, Export::kEditBookMark, [&](EditFn f, int) {
    if (f(operation) != 1) return true;
    result = 1;
    return false;
  });
  return result;
}

void FanSaveAllFiles(const ModuleSlots& slots) {
  each<SaveAllFilesFn>(slots, Export::kSaveAllFiles, [](SaveAllFilesFn f, int) { return f(), true; });
}

void FanCloseAllWindows(const ModuleSlots& slots) {
  each<CloseAllWindowsFn>(slots, Export::kCloseAllWindows, [](CloseAllWindowsFn f, int) { return f(), true; });
}

int FanFindReplaceCmd(const ModuleSlots& slots, uintptr_t wparam, intptr_t lparam) {
  int result = 0;
  each<FindReplaceCmdFn>(slots, Export::kFindReplaceCmd,
                         [&](FindReplaceCmdFn f, int) { return (result = f(wparam, lparam)) == 0; });
  return result;
}

int FanDisposeFileParameter(const ModuleSlots& slots, const std::string& file) {
  int result = 0;
  each<DisposeFileParameterFn>(slots, Export::kDisposeFileParameter,
                               [&](DisposeFileParameterFn f, int) { return (result = f(file.c_str())) != 0; });
  return result;
}

void FanRefreshStatusbar(const ModuleSlots& slots) {
  each<RefreshStatusbarFn>(slots, Export::kRefreshStatusbar, [](RefreshStatusbarFn f, int) { return f(), true; });
}

void FanRecalcLayout(const ModuleSlots& slots, int notify) {
  each<RecalcLayoutFn>(slots, Export::kRecalcLayout, [&](RecalcLayoutFn f, int) { return f(notify), true; });
}

void FanOnCopyData(const ModuleSlots& slots, uintptr_t sender, const ide::CopyData& data) {
  each<OnCopyDataFn>(slots, Export::kOnCopyData, [&](OnCopyDataFn f, int) { return f(sender, &data), true; });
}

std::string FanGetMessageString(const ModuleSlots& slots, unsigned id) {
  std::string text;
  each<GetMessageStringFn>(slots, Export::kGetMessageString, [&](GetMessageStringFn f, int) {
    std::array<char, kPromptSize + 1> buffer{};
    f(id, buffer.data(), kPromptSize);
    buffer[kPromptSize] = 0;
    text = buffer.data();
    return text.empty();
  });
  return text;
}

intptr_t ZipcReceivedMessage(const ModuleSlots& slots, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  auto f = slots.get<ZipcReceivedMessageFn>(kSlotZipc, Export::kZipcReceivedMessage);
  return f ? f(message, wparam, lparam) : 0;
}

int SlotAboutMsgCount(const ModuleSlots& slots, int slot) {
  if (slot < 0 || slot >= kSlotCount || !slots.handle(slot)) return -1;
  auto f = slots.get<GetAboutMsgCountFn>(slot, Export::kGetAboutMsgCount);
  return f ? f() : 0;
}

std::string SlotAboutMsg(const ModuleSlots& slots, int slot, int index) {
  auto f = slots.get<GetAboutMsgFn>(slot, Export::kGetAboutMsg);
  if (!f) return {};
  std::array<char, kAboutLineSize + 1> buffer{};
  f(index, buffer.data());
  buffer[kAboutLineSize] = 0;
  return buffer.data();
}

void FanAddMenuItem(const ModuleSlots& slots, int kind, ide::FileListBox* list_box) {
  each<AddMenuItemFn>(slots, Export::kAddMenuItem, [&](AddMenuItemFn f, int) { return f(kind, list_box), true; });
}

void FanSetStatusbar(const ModuleSlots& slots, void* bar, const int panes[6], int pane1255) {
  each<SetStatusbarFn>(slots, Export::kSetStatusbar, [&](SetStatusbarFn f, int) {
    f(bar, panes[0], panes[1], panes[2], panes[3], panes[4], panes[5]);
    return true;
  });
  each<SetStatusbarPONFn>(slots, Export::kSetStatusbarPON, [&](SetStatusbarPONFn f, int) { return f(bar, pane1255), true; });
}

void FanReadyForInitInstance(const ModuleSlots& slots) {
  each<ReadyForInitInstanceFn>(slots, Export::kReadyForInitInstance,
                               [](ReadyForInitInstanceFn f, int) { return f(), true; });
}

int FanCanCloseModules(const ModuleSlots& slots) {
  int may = 1;
  each_down<CanCloseModuleFn>(slots, Export::kCanCloseModule, [&](CanCloseModuleFn f, int) { return (may = f() != 0 ? 1 : 0) == 1; });
  return may;
}

void FanOnClose(const ModuleSlots& slots) {
  each_down<OnCloseFn>(slots, Export::kOnClose, [](OnCloseFn f, int) { return f(), true; });
}

void FanExitModules(const ModuleSlots& slots) {
  for (int i = 0; i < slots.count(); ++i) {
    if (!slots.handle(i)) continue;
    if (auto f = slots.get<ExitInstanceFn>(i, Export::kExitInstance)) f();
    if (auto f = slots.get<ExitDLLFn>(i, Export::kExitDLL)) f();
  }
}

}  // namespace hq
