// The debugger's entries in the host's file dialogs: the file kinds it
// opens, saves again and saves under a new name, each entry running the
// file command of its kind.
#include <cstdint>
#include <string>

#include "debugger/core/menu/emulator_menu.h"
#include "debugger/core/menu/file_menu.h"
#include "debugger/core/module/entry.h"
#include "debugger/core/module/module_exports.h"
#include "debugger/core/object/command_map.h"
#include "debugger/core/object/core.h"
#include "debugger/core/object/messages.h"
#include "debugger/core/state/values.h"
#include "ide/shared/file_list_box.h"

namespace {

enum class Listed : uint8_t { kAlways, kWhenNamed };
inline constexpr int kFileBinary = 8;

struct FileListItem {
  int list;  // 1 open, 2 save, 3 save as
  uint32_t command;
  int kind;  // the file kind whose name the entry shows
  ide::FileListEntry entry;
  Listed listed;
  bool selected;  // the dialog starts on this entry
};

// The bodies that show progress close its box, and every one shows what
// it left pending.
template <int (*Body)(const DebCmdRequest*), bool Progress>
int run_item() {
  return DebEntry(-1, [] {
    const int result = Body(nullptr);
    CDebCore* core = DebGetCore();
    if (Progress && core) core->EndProgress();
    DebShowPendingMessages();
    return result;
  });
}

inline constexpr int kFileCoverage = 9;

inline constexpr FileListItem kFileListItems[] = {
    {1, 35200, kFileSource, run_item<DebCmdFileOpenSource, false>, Listed::kAlways, true},
    {1, 35203, kFileBinary, run_item<DebCmdFileLoadBinary, true>, Listed::kAlways, false},
    {1, 35204, kFileCoverage, run_item<DebCmdCoverageLoad, true>, Listed::kAlways, false},
    {1, 35205, kFileAlias, run_item<DebCmdFileOpenAlias, false>, Listed::kAlways, false},
    {1, 35201, kFileBatch, run_item<DebCmdFileRunProcedure, true>, Listed::kAlways, false},
    {2, 35208, kFileCoverage, run_item<DebCmdCoverageSave, true>, Listed::kWhenNamed, false},
    {2, 35209, kFileAlias, run_item<DebCmdFileSaveAlias, false>, Listed::kWhenNamed, false},
    {2, 35210, kFileSetup, run_item<DebCmdFileSaveSetup, false>, Listed::kWhenNamed, false},
    {3, 35211, kFileBinary, run_item<DebCmdFileSaveBinaryAs, true>, Listed::kAlways, false},
    {3, 35212, kFileCoverage, run_item<DebCmdCoverageSaveAs, true>, Listed::kAlways, false},
    {3, 35213, kFileAlias, run_item<DebCmdFileSaveAliasAs, false>, Listed::kAlways, false},
    {3, 35214, kFileSetup, run_item<DebCmdFileSaveSetupAs, false>, Listed::kAlways, false},
};

// The name the set-up record has for a kind that is saved again.
const std::string& named_file(const CDebSetup& setup, int kind) {
  if (kind == kFileCoverage) return setup.coverage_file();
  return kind == kFileAlias ? setup.last_list_file() : setup.last_setup_file();
}

}  // namespace

void AddMenuItem(int list, void* list_box) {
  DebEntry([&] {
    CDebCore* core = DebGetCore();
    auto* box = static_cast<ide::FileListBox*>(list_box);
    if (!core || !box || !core->IsSessionOpen()) return;
    for (const FileListItem& item : kFileListItems) {
      if (item.list != list || !DebIsCommandEnabled(static_cast<int>(item.command))) continue;
      std::string text = DebFileKindDescription(item.kind);
      if (item.listed == Listed::kWhenNamed) {
        const std::string& name = named_file(core->setup(), item.kind);
        if (name.empty()) continue;
        text.append(" : ").append(name);
      }
      const int index = box->add(text, item.entry);
      if (item.selected) box->select(index);
    }
  });
}
