/*
 * Tests the dialog side of the control: the rules for icons, focus and line numbers, the module's
 * language and key filter state, and the life of the modeless dialogs. The first group calls the
 * rules directly with tables of cases. The second runs a control against a fake host that counts
 * the dialogs it makes and destroys, so a test can tell whether a dialog was reused, queued for
 * closing or replaced.
 */
#include <gtest/gtest.h>

#include "common/ui/model/dialog_registry.h"
#include "ide/editor/control/control_strings.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/jump_dialog.h"
#include "ide/editor/control/message_dialog.h"
#include "ide/editor/control/tests/control_fixture.h"
#include "ide/editor/print/print_set_dialog.h"

namespace uxo_test {
namespace {

using namespace uxo;

// The values lie on both sides of the steps at 32, 48 and 64: 31 is still a stop and 32 a
// question, 63 an exclamation and 64 information. Anything below 32 counts as a stop, 0 included.
TEST(MessageDialog, IconReducedToItsStyle) {
  struct Case {
    unsigned icon;
    MessageStyle style;
  } cases[] = {{0, kStyleStop}, {16, kStyleStop}, {31, kStyleStop}, {32, kStyleQuestion}, {40, kStyleQuestion},
               {48, kStyleExclamation}, {63, kStyleExclamation}, {64, kStyleInformation}, {100, kStyleInformation}};
  for (const auto& c : cases) EXPECT_EQ(ReduceIcon(c.icon), c.style) << c.icon;
}

TEST(FocusTable, JumpDialogKeys) {
  const FocusTable t(kJumpFocus);
  bool ok_enabled = true;
  // Reads the flag by reference, so changing it later alters what the same function answers. The
  // steps in the table are worked out while the table is built, with OK still enabled.
  const auto enabled = [&](int id) { return id != 1 || ok_enabled; };
  struct Case {
    const char* what;
    FocusStep step;
    FocusAction action;
    int id;
  } cases[] = {
      {"Tab from Help wraps to the line", t.Tab(kJumpHelp, false, enabled), FocusAction::kFocus, kJumpLineEdit},
      {"Shift+Tab from the line to Help", t.Tab(kJumpLineEdit, true, enabled), FocusAction::kFocus, kJumpHelp},
      {"Tab from the line to OK", t.Tab(kJumpLineEdit, false, enabled), FocusAction::kFocus, 1},
      {"Alt+J focuses the line", t.Alt('j', enabled), FocusAction::kFocus, kJumpLineEdit},
      {"Alt+H presses Help", t.Alt('H', enabled), FocusAction::kPress, kJumpHelp},
      {"Enter presses a button", t.Enter(2), FocusAction::kPress, 2},
      {"Enter on the edit does nothing more", t.Enter(kJumpLineEdit), FocusAction::kNone, 0},
      {"no entry focused", t.Tab(4711, false, enabled), FocusAction::kNone, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.step.action, c.action) << c.what;
    EXPECT_EQ(c.step.id, c.id) << c.what;
  }
  ok_enabled = false;
  EXPECT_EQ(t.Tab(kJumpLineEdit, false, enabled).id, 2) << "a disabled OK is skipped";
  EXPECT_EQ(t.Alt('X', enabled).action, FocusAction::kNone);
}

// Accepts 1 up to the largest signed 32-bit number, so 2147483648, one more, is refused. An empty
// result means success; a refusal names the line edit as the control to focus.
TEST(JumpDialog, LineRange) {
  struct Case {
    const char* text;
    bool ok;
    int32_t line;
  } cases[] = {{"1", true, 1},           {"2147483647", true, 2147483647}, {"0", false, 0},
               {"2147483648", false, 0}, {"-3", false, 0},                 {"12a", false, 0},
               {"", false, 0}};
  for (const auto& c : cases) {
    int32_t line = 0;
    const ui::Exchange r = ParseJumpLine(c.text, false, line);
    EXPECT_EQ(!r.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(line, c.line);
    } else {
      EXPECT_EQ(r->focus_control, kJumpLineEdit);
    }
  }
}

TEST(EditorModule, LanguagesAndTheFilterRecord) {
  struct Case {
    const char* lumlang;
    uint16_t lang;
  } cases[] = {{"SJIS", 0x411}, {"EUC", 0x411}, {"ASCII", 0x409}, {nullptr, 0x409}};
  CEditorModule& m = CEditorModule::instance();
  for (const auto& c : cases) {
    if (c.lumlang) {
      setenv("LUMLANG", c.lumlang, 1);
    } else {
      unsetenv("LUMLANG");
    }
    // The language is taken from the environment at this call, so it has to follow each change of
    // the variable.
    m.ReadSystemInfo();
    EXPECT_EQ(m.system_lang(), c.lang) << (c.lumlang ? c.lumlang : "none");
    EXPECT_EQ(m.user_lang(), c.lang);
  }
  unsetenv("LUMLANG");
  EXPECT_TRUE(m.is_nt());
  std::vector<bool> switched;
  // The switch is told only of changes. The first dialog turns the filter on and the second adds
  // nothing. With both dialogs gone the preview bar still holds it, and clearing the bar turns it
  // off, which leaves exactly one true and one false.
  m.set_filter_switch([&](bool on) { switched.push_back(on); });
  int a = 0, b = 0;
  m.RegisterDialogWindow(&a, true);
  m.RegisterDialogWindow(&b, true);
  m.set_preview_bar(&a);
  m.RegisterDialogWindow(&a, false);
  m.RegisterDialogWindow(&b, false);
  EXPECT_TRUE(m.filter_wanted()) << "the bar alone keeps it";
  m.set_preview_bar(nullptr);
  EXPECT_EQ(switched, (std::vector<bool>{true, false}));
  // The module is a shared instance, while the function set above refers to a local vector, so it
  // must be taken out before the test ends.
  m.set_filter_switch(nullptr);
  std::string letters;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (CEditorModule::IsPreviewAccelerator(c)) letters += c;
  EXPECT_EQ(letters, "CINOPSV");
}

// The host side of a control whose windows can be made or not.
struct FakeUi : ControlUi {
  struct Dialog : ModelessDialog {
    // Points at the host's counter, because the dialog deletes itself in Destroy and can't be
    // asked afterwards.
    int* destroyed;
    int raised = 0;
    explicit Dialog(int* d) : destroyed(d) {}
    void Destroy() override {
      ++*destroyed;
      delete this;
    }
    void Raise() override { ++raised; }
  };
  bool can_make = true;
  int made = 0, destroyed = 0, printed = 0;
  // Counts successes only. A null return plays a window that could not be created.
  ModelessDialog* make() {
    if (!can_make) return nullptr;
    ++made;
    return new Dialog(&destroyed);
  }
  ModelessDialog* OpenFind(int) override { return make(); }
  ModelessDialog* OpenJump() override { return make(); }
  ModelessDialog* OpenTagList() override { return make(); }
  void PrintText() override { ++printed; }
  ModelessDialog* OpenPreview() override { return make(); }
};

class ControlDialogs : public ControlTest {
 protected:
  ControlDialogs() { control.set_ui(&ui); }
  // As the view's going does: what is still open goes with it.
  ~ControlDialogs() override { control.DestroyDialogs(); }
  // This member goes before the control in the base class does, and open dialogs count into it, so
  // the destructor closes them while it still exists.
  FakeUi ui;
};

TEST_F(ControlDialogs, OneDialogOfAKindClosedAfterTheEvent) {
  control.ShowFind();
  control.ShowFind();
  EXPECT_EQ(ui.made, 1);
  // Slot 0 holds the find dialog and slot 1 the replace dialog. They are separate kinds, so both
  // can be open at once.
  ModelessDialog* d = control.find_dialog(0);
  ASSERT_NE(d, nullptr);
  control.ShowFindRep();
  EXPECT_EQ(ui.made, 2);
  // Closing only queues the destruction, so the pointer stays valid until the posted work runs.
  control.CloseDialog(d);
  EXPECT_EQ(ui.destroyed, 0);  // queued
  control.RunPosted();
  EXPECT_EQ(ui.destroyed, 1);
  EXPECT_EQ(control.find_dialog(0), nullptr);
  EXPECT_NE(control.find_dialog(1), nullptr);
}

TEST_F(ControlDialogs, FailedCreationSaysWhich) {
  ui.can_make = false;
  // The expected texts are English, so the language is chosen before the failures happen.
  control.SetLang(1);
  control.ShowTagList();
  control.ShowJump();
  const auto msgs = answers.messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0], "Creating the Tag List dialog failed.");
  EXPECT_EQ(msgs[1], "Creating the \"Jump to Line\" dialog failed.");
}

TEST_F(ControlDialogs, PreviewCommands) {
  control.MenuPreview();
  control.MenuPreview();  // a second request while open does nothing
  EXPECT_EQ(ui.made, 1);
  EXPECT_TRUE(control.preview_open());
  control.PreviewCommand(kIdPrintText);
  EXPECT_EQ(ui.printed, 1);
  // Unlike closing a find dialog, this takes effect at once, without running posted work.
  control.PreviewCommand(kIdPreviewClose);
  EXPECT_FALSE(control.preview_open());
  EXPECT_EQ(control.preview(), nullptr);
  EXPECT_EQ(ui.destroyed, 1);
}

TEST_F(ControlDialogs, PrintSettingsOkReopensThePreview) {
  // The stored margin is ten times the dialog's figure, and the division drops the rest: 255 is
  // shown as 25, and OK writes back 250.
  control.print_settings().top_margin = 255;
  // Stands in for the user: it checks what the dialog is given, changes some values and answers
  // OK. It has to be registered before the settings command runs, and is removed right after so
  // that no later test meets it.
  ui::register_dialog<ui::NoModel, PrintSetRequest>(kPrintSetDialogName, [](ui::NoModel*, PrintSetRequest& r) {
    EXPECT_EQ(r.values.top_mm, 25);
    r.values.column_choice = 1;
    r.values.top_mm = 25;
    r.values.header = false;
    r.values.header_name = false;  // off with the header: kept as it was
    return int(ui::kOk);
  });
  control.MenuPreview();
  control.PreviewCommand(kIdPrintSettings);
  ui::unregister_dialog(kPrintSetDialogName);
  EXPECT_EQ(control.print_settings().columns, 2);
  EXPECT_EQ(control.print_settings().top_margin, 250u);
  EXPECT_TRUE(control.print_settings().header_parts.name);
  // The open preview is destroyed and a second one made, hence two made and one destroyed.
  EXPECT_EQ(ui.made, 2);
  EXPECT_EQ(ui.destroyed, 1);
  EXPECT_TRUE(control.preview_open());
}

}  // namespace
}  // namespace uxo_test
