#include "tools/dbgwin/dialog_menus.h"

#include "debugger/core/module/module_exports.h"

namespace {

// Texts of dbgwin's own, after the ids its other menus use; a command's
// prompt stands apart from its caption, which the menu shows as it is.
inline constexpr int kTextEdit = 59050, kTextProperties = 59051, kTextBookmarks = 59052;
inline constexpr int kTextPropertiesPrompt = 59053, kTextBookmarksPrompt = 59054;
// The debugger's file commands: open a source file, load a module, load a
// binary file, save a binary file under a name.
inline constexpr int kFileCommands[] = {35200, 35202, 35203, 35211};
// The file commands' prompts stand under their ids past this base.
inline constexpr int kFilePromptBase = 200000;

// The Japanese texts are compiled as Shift-JIS; the file commands' captions
// stand under their own ids.
const ui::StringEntry kTexts[] = {
    {kTextEdit, "&Edit", "編集(&E)"},
    {kTextProperties, "&Properties...", "ﾌﾟﾛﾊﾟﾃｨ(&P)..."},
    {kTextPropertiesPrompt, "Properties", "ﾌﾟﾛﾊﾟﾃｨ"},
    {kTextBookmarks, "&Bookmarks...", "ﾌﾞｯｸﾏｰｸ(&B)..."},
    {kTextBookmarksPrompt, "Bookmarks", "ﾌﾞｯｸﾏｰｸ"},
    {35200, "&Open source file...", "ｿｰｽﾌｧｲﾙを開く(&O)..."},
    {kFilePromptBase + 35200, "Open a source file", "ｿｰｽﾌｧｲﾙを開く"},
    {35202, "&Load module...", "ﾛｰﾄﾞﾓｼﾞｭｰﾙ(&L)..."},
    {kFilePromptBase + 35202, "Load a load module file", "ﾛｰﾄﾞﾓｼﾞｭｰﾙﾌｧｲﾙをﾛｰﾄﾞ"},
    {35203, "Load &binary file...", "ﾊﾞｲﾅﾘﾌｧｲﾙのﾛｰﾄﾞ(&B)..."},
    {kFilePromptBase + 35203, "Load a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙを開く"},
    {35211, "Save binary file &as...", "ﾊﾞｲﾅﾘﾌｧｲﾙのｾｰﾌﾞ(&A)..."},
    {kFilePromptBase + 35211, "Save a binary file", "ﾊﾞｲﾅﾘﾌｧｲﾙを名前を付けてｾｰﾌﾞ"},
};

}  // namespace

void DbgwinAddFileDialogEntries(DialogMenuTables& t) {
  using K = ui::MenuEntry::Kind;
  for (int id : kFileCommands) {
    t.entries.push_back({K::kCommand, id, 0});
    t.commands.push_back({id, kFilePromptBase + id, id, nullptr, nullptr, 0, false});
    t.module_ids.push_back(id);
  }
  t.entries.push_back({K::kSeparator, 0, 0});
}

void DbgwinAddEditMenu(DialogMenuTables& t) {
  using K = ui::MenuEntry::Kind;
  t.entries.push_back({K::kPopup, 0, kTextEdit});
  struct Row {
    int id, caption, prompt;
  };
  for (Row r : {Row{kCmdEditProperties, kTextProperties, kTextPropertiesPrompt},
                Row{kCmdEditBookmarks, kTextBookmarks, kTextBookmarksPrompt}}) {
    t.entries.push_back({K::kCommand, r.id, 0});
    t.commands.push_back({r.id, r.prompt, r.caption, nullptr, nullptr, 0, false});
  }
  t.entries.push_back({K::kEnd, 0, 0});
}

void DbgwinOnDialogCommands(ui::CommandTarget& app) {
  app.on_command(kCmdEditProperties, [] { EditProperty(1); });
  app.on_command(kCmdEditBookmarks, [] { EditBookMark(1); });
}

void DbgwinRegisterDialogMenuTexts() { ui::register_strings(kTexts); }
