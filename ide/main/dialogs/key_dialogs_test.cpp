// The key definition dialog, the key list and the menu list by their
// models, over the key table as start-up fills it.
#include "ide/main/dialogs/key_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/ui/model/dialog_registry.h"
#include "ide/main/entries/entry_tables.h"
#include "ide/main/tests/ide_fixture.h"

namespace hq_test {
namespace {

using hq::KeyCombo;

// Each test runs against the key table of a started program, so a change made through a dialog
// model can be checked directly with GetCommand on the same table.
class KeyDialogs : public Ide {
 protected:
  void SetUp() override {
    Ide::SetUp();
    add_standard_modules();
    ASSERT_EQ(start(), 1);
    pump();
    // Start-up may have used the answers object, and the tests below count and index messages()
    // from the first entry, so it is emptied once the program is up.
    answers_->clear();
  }
  hq::CKeyAssignTable& table() { return *app_->key_table(); }
  static std::vector<std::string> names(const std::vector<hq::ListEntry>& l) {
    std::vector<std::string> out;
    for (const auto& e : l) out.push_back(e.text);
    return out;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // The dialog on the Edit kind with EditUndo chosen.
  void on_undo(hq::CKeyDefineDlg& d) {
    d.Open();
    // Kind 1 is Edit in the order File, Edit, View, Project, Setup. The function's row is looked
    // up by its text, so the helper does not depend on where EditUndo stands in the list.
    d.SelectKind(1);
    const auto& f = d.functions();
    const auto it = std::find_if(f.begin(), f.end(), [](const hq::ListEntry& e) { return e.text == "EditUndo"; });
    // A failed ASSERT returns from this helper only, not from the test that called it; the test
    // then goes on with the function that SelectKind left chosen.
    ASSERT_NE(it, f.end());
    d.SelectFunction(static_cast<int>(it - f.begin()));
  }
};

TEST_F(KeyDialogs, KindsAndFunctionsFollowTheTable) {
  // The comparison is for exactly five names, so it also shows that the standard modules of this
  // fixture add no group of their own.
  EXPECT_EQ(names(hq::KeyKinds(table(), true)), (std::vector<std::string>{"File", "Edit", "View", "Project", "Setup"}));
  const auto plain = names(hq::KindFunctions(table(), 1, false, true));
  const auto hidden = names(hq::KindFunctions(table(), 1, true, true));
  EXPECT_FALSE(has(plain, "EditAllUndo"));
  EXPECT_TRUE(has(hidden, "EditAllUndo")) << "hidden functions only when shown";
  // Checked in the longer list, the one that includes hidden functions, so its absence cannot come
  // from the hidden filter.
  EXPECT_FALSE(has(hidden, "EditReplNext")) << "never listed";
  // A pair keeps its even number; its English description is the odd one's.
  const auto edit = hq::KindFunctions(table(), 1, false, true);
  EXPECT_EQ(edit.front().text, "EditUndo");
  EXPECT_EQ(edit.front().data, 33100);
  EXPECT_EQ(hq::CommandDescription(table(), 33100, true), "Undo");
  EXPECT_NE(hq::CommandDescription(table(), 33100, false), "Undo");
  EXPECT_EQ(hq::CommandDescription(table(), 33701, true), "Shows the version and system information");
}

TEST_F(KeyDialogs, TheHotKeyFieldReplacesCombinationsTheTableCannotTake) {
  struct Case {
    KeyCombo typed;
    KeyCombo kept;
  };
  // The flags after the key code are Shift, Ctrl and Alt in that order. Alt+K, the third flag
  // alone, must come back as Ctrl+K, while Shift+F1 (code 112) stays, because Shift without Alt is
  // not replaced when the key has it alone.
  for (const Case& c : {Case{{'K', true, true, false}, {'K', true, true, false}},
                        Case{{'K', false, false, true}, {'K', false, true, false}},
                        Case{{'K', false, false, false}, {'K', false, true, false}},
                        Case{{'K', true, false, true}, {'K', false, true, false}},
                        Case{{'K', true, true, true}, {'K', false, true, false}},
                        Case{{112, true, false, false}, {112, true, false, false}}}) {
    const KeyCombo k = hq::HotKeyRule(c.typed);
    EXPECT_EQ(hq::FormatKeyName(k), hq::FormatKeyName(c.kept)) << hq::FormatKeyName(c.typed);
  }
}

TEST_F(KeyDialogs, SetAssignsDeleteRemovesAndARefusedKeySays2306) {
  // The last argument hides the hidden functions. The steps below build on one another: each
  // expectation on the keys assumes the assignments and removals made before it.
  hq::CKeyDefineDlg d(*app_, table(), false);
  on_undo(d);
  EXPECT_EQ(d.current_keys(), std::vector<std::string>{"Ctrl+Z"});
  EXPECT_EQ(d.description(), "Undo");
  EXPECT_FALSE(d.delete_enabled());
  // Set with an empty field does nothing.
  EXPECT_TRUE(d.Set());
  EXPECT_FALSE(d.modified());
  d.HotKey({'U', true, true, false});
  // Typing alone marks the dialog as modified; the table is untouched until Set, which also clears
  // the mark again.
  EXPECT_TRUE(d.modified());
  EXPECT_TRUE(d.Set());
  EXPECT_FALSE(d.modified());
  EXPECT_EQ(d.current_keys(), (std::vector<std::string>{"Ctrl+Z", "Shift+Ctrl+U"}));
  EXPECT_EQ(table().GetCommand('U', true, true, false), 33100);
  // F1 is reserved up to Shift+Ctrl.
  answers_->message(ui::kOk);
  d.HotKey({112, false, true, false});
  // The answer to the message is queued before Set is called, since Set shows the message itself
  // and returns only after it is answered.
  EXPECT_FALSE(d.Set());
  ASSERT_EQ(answers_->messages().size(), 1u);
  EXPECT_NE(answers_->messages()[0].find("The key code cannot be defined."), std::string::npos);
  // Index 0 refers to current_keys(), here Ctrl+Z ahead of Shift+Ctrl+U. Deletion is enabled by
  // this selection, not by the keys merely being listed.
  d.SelectKeys({0});
  EXPECT_TRUE(d.delete_enabled());
  d.Delete();
  EXPECT_EQ(d.current_keys(), std::vector<std::string>{"Shift+Ctrl+U"});
  // GetCommand gives 0 for a combination without a command, so 0 here means that the key is free
  // again.
  EXPECT_EQ(table().GetCommand('Z', false, true, false), 0);
  // Reset brings back the removed Ctrl+Z in the table and also moves the dialog back to its first
  // kind, so the choice of EditUndo is lost.
  d.Reset();
  EXPECT_EQ(table().GetCommand('Z', false, true, false), 33100);
  EXPECT_EQ(d.kind_selection(), 0);
}

TEST_F(KeyDialogs, CloseAfterTypingAsksFirst) {
  hq::CKeyDefineDlg d(*app_, table(), false);
  on_undo(d);
  EXPECT_TRUE(d.Close()) << "nothing typed: no question";
  // One model is closed three times. Cancel keeps it open and No lets it close, but neither drops
  // the typed key: the third Close still finds Ctrl+J pending, and Yes assigns it.
  d.HotKey({'J', false, true, false});
  answers_->message(ui::kCancel);
  EXPECT_FALSE(d.Close());
  answers_->message(ui::kNo);
  EXPECT_TRUE(d.Close());
  EXPECT_EQ(table().GetCommand('J', false, true, false), 0) << "No closes without assigning";
  answers_->message(ui::kYes);
  EXPECT_TRUE(d.Close());
  EXPECT_EQ(table().GetCommand('J', false, true, false), 33100);
  EXPECT_EQ(answers_->messages().front(), "There are some changed parts. Do you want to set?");
}

TEST_F(KeyDialogs, TheListShowsModifiedKeysAndTheHiddenOnesOnlyWhenAsked) {
  const std::string plain = hq::KeyListText(table(), true, false);
  // The key is padded to 15 characters before " : ". "Ctrl+Z" has 6, so 9 blanks of padding and
  // the separator's own blank make the 10 blanks seen here.
  EXPECT_NE(plain.find("Ctrl+Z          : Undo\r\n"), std::string::npos) << plain;
  EXPECT_NE(plain.find("F8              : "), std::string::npos);
  EXPECT_EQ(plain.find("Alt+"), std::string::npos);
  // Walks the text line by line and takes the key as everything up to the first blank.
  for (size_t at = 0; at < plain.size();) {
    const size_t end = plain.find("\r\n", at);
    // This must stay fatal: with no line end found, end + 2 would wrap round to 1 and the loop
    // would start over without end.
    ASSERT_NE(end, std::string::npos);
    const std::string key = plain.substr(at, plain.find(' ', at) - at);
    EXPECT_FALSE(key.size() == 1) << "a letter without modifier: " << key;
    at = end + 2;
  }
  const std::string all = hq::KeyListText(table(), true, true);
  // This name has 16 characters, one more than the column, so it gets no padding and is not cut
  // off.
  EXPECT_NE(all.find("Alt+Shift+Ctrl+W : "), std::string::npos) << all;
}

TEST_F(KeyDialogs, TheBodiesOpenTheDialogsWithOrWithoutTheHiddenFunctions) {
  std::vector<bool> saw_hidden;
  ui::register_dialog<ui::NoModel, hq::CKeyDefineDlg>(hq::kKeyDefineDialogName, [&](ui::NoModel*, hq::CKeyDefineDlg& d) {
    d.SelectKind(1);
    saw_hidden.push_back(has(names(d.functions()), "EditAllUndo"));
    return static_cast<int>(ui::kCancel);
  });
  std::vector<std::string> texts;
  ui::register_dialog<ui::NoModel, hq::KeyListRequest>(hq::kKeyListDialogName, [&](ui::NoModel*, hq::KeyListRequest& r) {
    texts.push_back(r.text);
    return static_cast<int>(ui::kCancel);
  });
  // Each dialog is opened twice, first in its plain form and then with the rest shown. The
  // expectations below index the results in that order.
  for (unsigned id : {33409u, 33707u, 33411u, 33708u}) EXPECT_TRUE(app_->frame()->RouteCommand(id)) << id;
  // The handlers capture the local vectors by reference, so they have to be taken out before the
  // test returns.
  ui::unregister_dialog(hq::kKeyDefineDialogName);
  ui::unregister_dialog(hq::kKeyListDialogName);
  EXPECT_EQ(saw_hidden, (std::vector<bool>{false, true}));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].find("Alt+Shift+Ctrl"), std::string::npos);
  EXPECT_NE(texts[1].find("Alt+Shift+Ctrl"), std::string::npos);
}

TEST_F(KeyDialogs, TheMenuListHandsTheChosenFunctionToTheModule) {
  ui::register_dialog<ui::NoModel, hq::CMenuListDlg>(hq::kMenuListDialogName, [](ui::NoModel*, hq::CMenuListDlg& d) {
    // Kind 3 is Project, the group that holds PrjMake.
    d.SelectKind(3);
    const auto& f = d.functions();
    for (size_t i = 0; i < f.size(); ++i)
      if (f[i].text == "PrjMake") d.SelectFunction(static_cast<int>(i));
    return hq::kMenuListSetButton;
  });
  // The call goes through the frame's entry table, as a plain function pointer with character
  // buffers, so it covers the way from the entry down to the dialog and back.
  auto entry = reinterpret_cast<hq::EntrySetupToolbarFn>(app_->frame_entries()[hq::kFrmSetupToolbar]);
  // 100 characters are kMenuFunctionTextLimit, 99, and the terminator. A smaller buffer would not
  // hold the longest text the entry may write.
  char name[100] = "old", description[100] = "old";
  entry(name, description);
  EXPECT_STREQ(name, "PrjMake");
  EXPECT_STREQ(description, "Make");
  ui::unregister_dialog(hq::kMenuListDialogName);
  // Cancel leaves the buffers as they were.
  std::strcpy(name, "kept");
  // The registered handler is gone by now, so the outcome comes from an answer queued for the
  // template's number instead.
  answers_->modal(hq::kMenuListTemplate, ui::kCancel);
  entry(name, description);
  EXPECT_STREQ(name, "kept");
}

}  // namespace
}  // namespace hq_test
