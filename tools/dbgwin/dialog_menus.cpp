#include "tools/dbgwin/dialog_menus.h"

#include "debugger/core/module/module_exports.h"

namespace {

// Texts of dbgwin's own, after the ids its other menus use.
inline constexpr int kTextEdit = 59050, kTextProperties = 59051, kTextBookmarks = 59052;
// The debugger's file commands: open a source file, load a module, load a
// binary file, save a binary file under a name.
inline constexpr int kFileCommands[] = {35200, 35202, 35203, 35211};

// The Japanese texts are compiled as Shift-JIS; the file commands' texts
// stand under their own ids.
const ui::StringEntry kTexts[] = {
    {kTextEdit, "&Edit", "編集(&E)"},
    {kTextProperties, "&Properties...\nProperties", "ﾌﾟﾛﾊﾟﾃｨ(&P)...\nﾌﾟﾛﾊﾟﾃｨ"},
    {kTextBookmarks, "&Bookmarks...\nBookmarks", "ﾌﾞｯｸﾏｰｸ(&B)...\nﾌﾞｯｸﾏｰｸ"},
    {35200, "&Open source file...\nOpen a source file", "ｿｰｽﾌｧｲﾙを開く(&O)...\nｿｰｽﾌｧｲﾙを開く"},
    {35202, "&Load module...\nLoad a load module file", "ﾛｰﾄﾞﾓｼﾞｭｰﾙ(&L)...\nﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾛｰﾄﾞ"},
    {35203, "Load &binary file...\nLoad a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙのﾛｰﾄﾞ(&B)...\nﾊﾞｲﾅﾘﾌｧｲﾙを開く"},
    {35211, "Save binary file &as...\nSave a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙのｾｰﾌﾞ(&A)...\nﾊﾞｲﾅﾘﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
};

}  // namespace

void DbgwinAddFileDialogEntries(DialogMenuTables& t) {
  using K = ui::MenuEntry::Kind;
  for (int id : kFileCommands) {
    t.entries.push_back({K::kCommand, id, 0});
    t.commands.push_back({id, id, id, nullptr, nullptr, 0, false});
    t.module_ids.push_back(id);
  }
  t.entries.push_back({K::kSeparator, 0, 0});
}

void DbgwinAddEditMenu(DialogMenuTables& t) {
  using K = ui::MenuEntry::Kind;
  t.entries.push_back({K::kPopup, 0, kTextEdit});
  for (auto [id, text] : {std::pair{kCmdEditProperties, kTextProperties}, std::pair{kCmdEditBookmarks, kTextBookmarks}}) {
    t.entries.push_back({K::kCommand, id, 0});
    t.commands.push_back({id, text, text, nullptr, nullptr, 0, false});
  }
  t.entries.push_back({K::kEnd, 0, 0});
}

void DbgwinOnDialogCommands(ui::CommandTarget& app) {
  app.on_command(kCmdEditProperties, [] { EditProperty(1); });
  app.on_command(kCmdEditBookmarks, [] { EditBookMark(1); });
}

void DbgwinRegisterDialogMenuTexts() { ui::register_strings(kTexts); }
