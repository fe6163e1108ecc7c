// Every text the debugger module shows, in both interfaces: its string
// tables and label translations, its templates, the captions of its
// commands (as the update pass writes them too), its windows' pop-up
// menus, its numbered messages and the lists its dialogs fill.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"
#include "debugger/core/dialogs/abort_dialog.h"
#include "debugger/core/dialogs/files/file_templates.h"
#include "debugger/core/dialogs/jump_dialog.h"
#include "debugger/core/messages/message_table.h"
#include "debugger/core/object/command_table.h"
#include "debugger/core/object/command_update.h"
#include "debugger/core/object/menu_captions.h"
#include "debugger/core/object/menu_tables.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/kinds/popup_menus.h"
#include "debugger/windows/bases/kinds/window_titles.h"
#include "debugger/windows/dialogs/base/dialog_model.h"
#include "debugger/windows/dialogs/base/dialog_text.h"
#include "debugger/windows/dialogs/base/templates.h"

namespace {

using ui::Language;

// Runs each test once per interface language, which arrives as the test parameter. The window
// registration in SetUp returns at once after its first call in the process, so each test can run
// alone or after the others. The helper in() marks a failure with "(ja)" in the Japanese run and
// adds nothing in the English one.
class DebuggerTexts : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { DebRegisterWindowHolders(); }
  std::string in(const char* what) { return std::string(what) + (GetParam() == Language::kJapanese ? " (ja)" : ""); }
};

TEST_P(DebuggerTexts, TheTablesAndTemplatesReadInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  // The name of the boot program and a unit stay as they are.
  audit.allow_english("Boot ROM");
  audit.allow_english("1us");
  audit.registry();
  const auto all = DebAllDialogTemplates();
  // The lower bound keeps the audit from passing on an empty or badly shortened template list.
  ASSERT_GT(all.size(), 50u);
  for (const ui::DialogSpec* spec : all) audit.dialog(*spec);
  for (int id : {kTemplateSaveBinary, kTemplateLoadModule, kTemplateLoadBinary, kTemplateProcedure, kTemplateSaveTrace})
    audit.dialog(*DebFileTemplate(id));
  // The audit gathers its findings and hands them over in one report, so a single run names all
  // the texts that failed; an empty report is the pass.
  EXPECT_EQ(audit.report(), "") << in("tables");
}

TEST_P(DebuggerTexts, EveryCommandCaptionAndPopUpMenuReadsInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  const bool japanese = audit.japanese();
  for (const CommandRow& row : DebCommandTable()) {
    // A row with a null or empty caption has no text to look up, so it is left out before
    // DebMenuCaption is asked.
    if (!row.text.caption || !*row.text.caption) continue;
    const char* caption = DebMenuCaption(row.text.id, japanese);
    audit.text("caption of " + std::to_string(row.text.id), caption ? caption : "");
    // In Japanese the command table's own caption is the expected wording, so the caption looked
    // up by id must agree with it.
    if (japanese) audit.expect("caption of " + std::to_string(row.text.id), caption, row.text.caption);
  }
  // The module's menus after the update pass, which writes some captions.
  for (uint8_t where : {kInDebugWindows, kInDebugMenu, kInSetupMenu})
    for (const MenuCommandText* c : DebModuleMenu(where)) {
      ide::MenuEntry item{c->id, DebMenuCaption(c->id, japanese), false, {}};
      // The update holds a pointer to item, so DebUpdateCommand can rewrite the caption in place.
      // The audit therefore reads item.caption after the call, not the caption looked up before
      // it.
      ide::CommandUpdate u{c->id, true, false, &item};
      DebUpdateCommand(u);
      audit.text("menu item " + std::to_string(c->id), item.caption);
    }
  int menus = 0;
  // The id range is probed blindly: an id that yields no items adds nothing to the audit or to the
  // count.
  for (uint32_t id = 2300; id < 2400; ++id)
    for (const PopupItem& item : DebPopupMenu(id)) {
      menus += item.entry == PopupEntry::kSubmenu;
      audit.text("pop-up " + std::to_string(id) + " item " + std::to_string(item.id), DebPopupCaption(item));
    }
  // More than five submenu entries must have turned up, which proves that the probing reached real
  // menus and did not audit nothing.
  EXPECT_GT(menus, 5);
  for (CustomizeMenu m : {CustomizeMenu::kFile, CustomizeMenu::kView, CustomizeMenu::kSetup, CustomizeMenu::kAddin})
    for (size_t i = 0; i < DebCustomizeItemCount(m); ++i) {
      int id = 0, kind = 0;
      std::string name, prompt;
      DebCustomizeItem(m, i, &id, &name, &prompt, &kind);
      // Only the prompt is audited; the id serves to label a finding, and name and kind are just
      // taken because the call fills them.
      audit.text("customize item " + std::to_string(id), prompt);
    }
  EXPECT_EQ(audit.report(), "") << in("captions");
}

// A drop made with the right button asks what to do in the menu the trees
// of the variable windows show: copy, move, a separator and cancel.
TEST_P(DebuggerTexts, TheTreesDropMenuReadsInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  const bool japanese = audit.japanese();
  struct Row {
    PopupEntry entry;
    uint16_t id;
    const char* en;
    const char* ja;
  };
  const Row rows[] = {{PopupEntry::kCommand, 34056, "&Copy here", "ここにｺﾋﾟｰ(&C)"},
                      {PopupEntry::kCommand, 34057, "&Move here", "ここに移動(&M)"},
                      {PopupEntry::kSeparator, 0, "", ""},
                      {PopupEntry::kCommand, 34058, "Cancel", "ｷｬﾝｾﾙ"}};
  const auto menu = DebPopupMenu(2390);
  // The loop below indexes rows by the menu's position, so a different length has to stop the test
  // here.
  ASSERT_EQ(menu.size(), std::size(rows));
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(menu[i].entry, rows[i].entry) << i;
    EXPECT_EQ(menu[i].id, rows[i].id) << i;
    // A separator has no caption to read; its entry type and its id of 0 have been compared by
    // now.
    if (menu[i].entry != PopupEntry::kCommand) continue;
    audit.text("drop menu item " + std::to_string(rows[i].id), DebPopupCaption(menu[i]));
    EXPECT_STREQ(DebPopupCaption(menu[i]), japanese ? rows[i].ja : rows[i].en) << i;
  }
  EXPECT_EQ(audit.report(), "") << in("drop menu");
}

TEST_P(DebuggerTexts, EveryNumberedMessageReadsInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  const MessageLanguage lang = audit.japanese() ? MessageLanguage::kShiftJis : MessageLanguage::kEnglish;
  size_t seen = 0;
  // Message numbers have gaps, so the full 16-bit range is tried and a number without a text is
  // passed over as null.
  for (uint32_t n = 0; n <= 0xFFFF; ++n)
    if (const char* t = message_text(n, lang)) {
      audit.text("message " + std::to_string(n), t);
      ++seen;
    }
  // The number of texts found must match the table's own count, so a message that has no text in
  // this language, or is numbered above 0xFFFF, fails here.
  EXPECT_EQ(seen, message_count());
  EXPECT_EQ(audit.report(), "") << in("messages");
}

TEST_P(DebuggerTexts, TheJumpDialogsListsAndTheAbortDialogReadInTheLanguage) {
  ui::testing::TextAudit audit(GetParam());
  CJumpDlg jump;
  // Every command counts as enabled, so no entry can drop out of the lists for a disabled command.
  // The callback is set before OnInitDialog, since the lists are read right after it.
  jump.command_enabled = [](int) { return true; };
  jump.OnInitDialog();
  const char* const formats[] = {"行番号", "ｱﾄﾞﾚｽ", "ﾌﾚｰﾑ", "ﾌﾞﾛｯｸ"};
  const char* const windows[] = {"ｿｰｽ", "逆ｱｾﾝﾌﾞﾙ", "ﾒﾓﾘ", "ｶﾊﾞﾚｯｼﾞ", "ﾘｱﾙﾀｲﾑﾒﾓﾘ"};
  // Both sizes are asserted because the loops below index the lists and the expected texts with
  // fixed bounds of 4 and 5.
  ASSERT_EQ(jump.formats.size(), 4u);
  ASSERT_EQ(jump.windows.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    const CJumpDlg::Entry& e = jump.formats[i];
    audit.expect("format " + std::to_string(i), e.text, formats[i]);
    // The view shows the string of the entry's id.
    audit.expect("format string " + std::to_string(e.string_id), DebDialogText(static_cast<int>(e.string_id)),
                 formats[i]);
  }
  for (size_t i = 0; i < 5; ++i) {
    const CJumpDlg::Entry& e = jump.windows[i];
    audit.expect("window " + std::to_string(i), e.text, windows[i]);
    audit.expect("window string " + std::to_string(e.string_id), DebDialogText(static_cast<int>(e.string_id)),
                 windows[i]);
  }
  // The template's labels.
  const ui::DialogSpec* spec = DebDialogTemplate(CJumpDlg::kTemplate);
  ASSERT_NE(spec, nullptr);
  for (const ui::ControlSpec& c : spec->controls) {
    const std::string where = "jump label " + std::to_string(c.id);
    if (c.id == 2566) audit.expect(where, ui::translated(c.text), "指定形式(&T):");
    if (c.id == 2564) audit.expect(where, ui::translated(c.text), "ｳｨﾝﾄﾞｳ(&W):");
    if (c.id == 2568) audit.expect(where, ui::translated(c.text), "表示位置(&P):");
  }
  CAbortDlg abort(1);
  // The message and button texts are read from the dialog's controls, so it is created first; the
  // title is static and needs no instance.
  abort.Create();
  audit.expect("abort title", CAbortDlg::Title(), "中断ﾀﾞｲｱﾛｸﾞ");
  audit.expect("abort message", abort.control(CAbortDlg::kMessageText).text, "処理中です");
  audit.expect("abort button", abort.control(CAbortDlg::kAbort).text, "中断(&A)");
  audit.expect("abort cancel", abort.control(CAbortDlg::kCancel).text, "ｷｬﾝｾﾙ");
  EXPECT_EQ(audit.report(), "") << in("dialogs");
}

// The lambda supplies the suffix of the test names, so a failure reads like
// Interfaces/DebuggerTexts.EveryNumberedMessageReadsInTheLanguage/Japanese instead of ending in an
// index.
INSTANTIATE_TEST_SUITE_P(Interfaces, DebuggerTexts, ::testing::Values(Language::kEnglish, Language::kJapanese),
                         [](const auto& info) { return info.param == Language::kEnglish ? "English" : "Japanese"; });

}  // namespace

namespace {

TEST(WindowTitles, TheRamCheckerWindowIsCalledAsItsKindNamesIt) {
  // This test stands outside the fixture, so it registers the titles itself and names both
  // languages in its calls.
  DebRegisterWindowTitles();
  EXPECT_EQ(ui::text(8173, ui::Language::kJapanese), "Ramﾁｪｯｶ");
  EXPECT_EQ(ui::text(8173, ui::Language::kEnglish), "RAM Checker");
}

}  // namespace
