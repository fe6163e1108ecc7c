// The module interface: the plain C functions every IDE module may export
// under these names, found by name in the module's export table (dlsym on
// its dlopen handle). A module exports only what it takes part in; a
// missing export means it takes no part in that call. The signatures are
// those of the landed debugger module (debugger/core/module/
// module_exports.h); records crossing the boundary are those of
// ide/shared (host_link.h, host_records.h, file_list_box.h), and every
// module and the host link the same C++ runtime and UI library, so such
// objects may cross. docs/reference/ide.md describes the boundary.
#pragma once

#include <cstdint>
#include <iterator>

#include "ide/shared/host_records.h"

namespace hq {

// Start-up and shut-down, in the order the host calls them.
using InitDLLFn = void (*)(void* common, const char* series, uint16_t language);
using InitInstanceFn = int (*)();
using SetStatusbarFn = void (*)(void* bar, int pane1250, int pane1251, int pane1252, int pane1253, int pane1254,
                                int pane1256);
using SetStatusbarPONFn = void (*)(void* bar, int pane1255);
using SetCustomizeMenuFn = void (*)();
// File, Edit, View, Project, Setup, Window, Help: the menu's index in the
// menu bar, the position to insert at, the count of key-assignable items
// added; View's result is the number of items inserted.
using SetCustomizeFuncFn = int (*)(int menu, int insert_at, int* count);
using SetCustomizeFuncViewBarFn = int (*)(int menu, int sub_menu, int insert_at);
// Non-zero when the module made a menu of its own (name: 2048 bytes).
using SetCustomizeFuncAddinFn = int (*)(int menu, int* count, char* name);
// Non-zero while an item is delivered (name and description: 2048 bytes).
using GetCustomizeItemFn = int (*)(unsigned index, int* id, char* name, char* description, int* flag);
using GetCustomizeDefaultKeyFn = int (*)(int capacity, uint16_t* keys, int* shift, int* ctrl, int* alt,
                                         int* commands);
using ReadyForInitInstanceFn = void (*)();
using CanCloseModuleFn = int (*)();
using OnCloseFn = void (*)();
using ExitInstanceFn = int (*)();
using ExitDLLFn = void (*)();

// While running. OnCmdMsg's code is ide::kCommandRun (0) or
// ide::kCommandUpdate (-1, extra an ide::CommandUpdate*).
using OnCmdMsgFn = int (*)(unsigned id, int code, void* extra, void* handler_info);
using PreTranslateMessageFn = int (*)(const ide::HostMessage* message);
// The edit family: 1 from the menu command bodies.
using EditFn = int (*)(int act);
using SaveAllFilesFn = void (*)();
using CloseAllWindowsFn = void (*)();
using FindReplaceCmdFn = int (*)(uintptr_t wparam, intptr_t lparam);
using DisposeFileParameterFn = int (*)(const char* file);
using RefreshStatusbarFn = void (*)();
using RecalcLayoutFn = void (*)(int notify);
// sender: the sending window's handle (0 when it has none).
using OnCopyDataFn = int (*)(uintptr_t sender, const ide::CopyData* data);
// Fills text (a buffer of size bytes, NUL-ended) with the command's prompt.
using GetMessageStringFn = void (*)(unsigned id, char* text, int size);
using ZipcReceivedMessageFn = intptr_t (*)(uint32_t message, uintptr_t wparam, intptr_t lparam);
using GetAboutMsgCountFn = int (*)();
// text: 2049 bytes.
using GetAboutMsgFn = void (*)(int index, char* text);
// list_box: an ide::FileListBox*.
using AddMenuItemFn = void (*)(int kind, void* list_box);

// Start-up's own calls to the common module.
using SetDLLCountFn = void (*)(int count);
using SetDLLInstanceFn = void (*)(int slot, void* module);

// The exports the host looks up in each module when it is loaded, by these
// names.
enum class Export : uint8_t {
  kInitDLL, kInitInstance, kSetStatusbar, kSetStatusbarPON, kRefreshStatusbar, kSetCustomizeMenu,
  kSetCustomizeFuncFile, kSetCustomizeFuncEdit, kSetCustomizeFuncView, kSetCustomizeFuncViewBar,
  kSetCustomizeFuncProject, kSetCustomizeFuncAddin, kSetCustomizeFuncSetup, kSetCustomizeFuncWindow,
  kSetCustomizeFuncHelp, kGetCustomizeFuncFileItem, kGetCustomizeFuncEditItem, kGetCustomizeFuncViewItem,
  kGetCustomizeFuncProjectItem, kGetCustomizeFuncAddinItem, kGetCustomizeFuncSetupItem,
  kGetCustomizeFuncWindowItem, kGetCustomizeFuncHelpItem, kGetCustomizeDefaultKey, kReadyForInitInstance,
  kOnCmdMsg, kPreTranslateMessage, kEditUndo, kEditRedo, kEditCut, kEditCopy, kEditPaste, kEditDelete,
  kEditAllSelect, kEditReplaceString, kEditReplaceNext, kEditReplacePrevious, kEditReplaceAll, kEditJump,
  kEditProperty, kEditBookMark, kSaveAllFiles, kCloseAllWindows, kFindReplaceCmd, kDisposeFileParameter,
  kRecalcLayout, kOnCopyData, kGetMessageString, kZipcReceivedMessage, kGetAboutMsgCount, kGetAboutMsg,
  kAddMenuItem, kCanCloseModule, kOnClose, kExitInstance, kExitDLL, kSetDLLCount, kSetDLLInstance,
  kCount
};

inline constexpr const char* kExportNames[] = {
    "InitDLL", "InitInstance", "SetStatusbar", "SetStatusbarPON", "RefreshStatusbar", "SetCustomizeMenu",
    "SetCustomizeFuncFile", "SetCustomizeFuncEdit", "SetCustomizeFuncView", "SetCustomizeFuncViewBar",
    "SetCustomizeFuncProject", "SetCustomizeFuncAddin", "SetCustomizeFuncSetup", "SetCustomizeFuncWindow",
    "SetCustomizeFuncHelp", "GetCustomizeFuncFileItem", "GetCustomizeFuncEditItem", "GetCustomizeFuncViewItem",
    "GetCustomizeFuncProjectItem", "GetCustomizeFuncAddinItem", "GetCustomizeFuncSetupItem",
    "GetCustomizeFuncWindowItem", "GetCustomizeFuncHelpItem", "GetCustomizeDefaultKey", "ReadyForInitInstance",
    "OnCmdMsg", "PreTranslateMessage", "EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete",
    "EditAllSelect", "EditReplaceString", "EditReplaceNext", "EditReplacePrevious", "EditReplaceAll", "EditJump",
    "EditProperty", "EditBookMark", "SaveAllFiles", "CloseAllWindows", "FindReplaceCmd", "DisposeFileParameter",
    "RecalcLayout", "OnCopyData", "GetMessageString", "UxCmZipcReceivedMessage", "GetAboutMsgCount", "GetAboutMsg",
    "AddMenuItem", "CanCloseModule", "OnClose", "ExitInstance", "ExitDLL", "UviCmnSetDLLCount",
    "UviCmnSetDLLInstance",
};
static_assert(std::size(kExportNames) == static_cast<size_t>(Export::kCount));

}  // namespace hq
