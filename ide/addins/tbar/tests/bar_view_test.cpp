// The custom bar's view on a tool bar made as the host makes the bars
// modules ask for (its object name from the control id, one action per
// command of the button resource, a separator for each 0), in a main
// window registered as the frame's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QToolBar>
#include <QLineEdit>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <set>

#include "common/ui/model/answers.h"
#include "ide/addins/tbar/qt/parameter_view.h"
#include "ide/addins/tbar/qt/settings_view.h"
#include <QPushButton>
#include <QTreeWidget>

#include "common/ui/model/resources.h"
#include "common/ui/qt/icons.h"
#include "ide/addins/tbar/model/custom_bar.h"
#include "ide/addins/tbar/qt/bar_view.h"
#include "ide/shared/qt/frame_widgets.h"
#include "tests/scratch.h"

namespace tbar {
namespace {

// The host's side of the bar: create, show and hide it.
struct Host final : ide::HostServicesLink {
  // Must be set before the module asks for its bar, since create_bar() makes the tool bar a child
  // of it.
  QMainWindow* main = nullptr;
  int message_box(const ide::BoxRequest&) override { return ide::kAnswerOk; }
  void set_pane_text(int, const std::string&) override {}
  bool create_bar(const ide::BarRequest& r) override {
    auto* bar = new QToolBar(QString::fromStdString(r.text), main);
    bar->setObjectName(QStringLiteral("bar%1").arg(r.control_id));
    for (const ui::ToolBarEntry& b : ui::toolbar(static_cast<int>(r.resource))->entries) {
      if (b.command == 0) {
        bar->addSeparator();
        continue;
      }
      // Actions are added without text, so the tips the tests read do not come from here.
      bar->addAction(ui::qt::icon(ui::command_info(b.command)->icon_id), QString());
    }
    main->addToolBar(Qt::TopToolBarArea, bar);
    bar->setVisible(true);
    return true;
  }
  // Answers for the custom bar's id alone; any other id counts as not visible.
  bool bar_visible(uint32_t id) override {
    QToolBar* bar = qt::find_bar(main);
    return id == kBarControlId && bar && bar->isVisible();
  }
  void show_bar(uint32_t id, bool show) override {
    if (QToolBar* bar = qt::find_bar(main); bar && id == kBarControlId) bar->setVisible(show);
  }
};

// Runs a real CustomBar against a real main window. The members are destroyed in reverse order, so
// bar_ goes before the host and the window it was shown in.
class BarViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qt::install();
    // A second tool bar gives the tests something to tell apart: find_bar() must pick the right
    // one, and the custom bar must start a row of its own instead of following this one.
    main_.addToolBar(new QToolBar("host's own", &main_));
    main_.resize(800, 400);
    main_.show();
    host_.main = &main_;
    // The frame, host and sink are registered before ready_for_init_instance(), during which the
    // module asks the host to create its bar.
    ide::qt::register_frame_widgets(&main_, nullptr);
    ide::register_host(&host_);
    ide::register_main_window(&sink_);
    // 9 selects the English texts that the tests compare with; the language test below uses 17 for
    // Japanese.
    bar_.init_dll(nullptr, 9);
    bar_.ready_for_init_instance();
  }
  // The registrations hold pointers to members of this fixture, so they are withdrawn before the
  // members go.
  void TearDown() override {
    ide::register_host(nullptr);
    ide::register_main_window(nullptr);
    ide::qt::register_frame_widgets(nullptr, nullptr);
  }
  // Leaves the separators out, so that index i is button i + 1: b[3] is button 4 wherever the
  // separators stand.
  QList<QAction*> buttons() {
    QList<QAction*> list;
    for (QAction* a : qt::find_bar(&main_)->actions())
      if (!a->isSeparator()) list.push_back(a);
    return list;
  }

  QMainWindow main_;
  Host host_;
  ide::MainWindowSink sink_{[](const ide::HostNotice&) -> intptr_t { return 0; }};
  CustomBar bar_;
};

// Four separators among ten buttons are what five pairs need.
TEST_F(BarViewTest, TenButtonsInPairsOnARowOfTheirOwn) {
  QToolBar* bar = qt::find_bar(&main_);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->windowTitle(), "Custom bar");
  EXPECT_EQ(buttons().size(), 10);
  int separators = 0;
  for (QAction* a : bar->actions()) separators += a->isSeparator() ? 1 : 0;
  EXPECT_EQ(separators, 4);
  EXPECT_TRUE(main_.toolBarBreak(bar));
  EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
  // Nothing loaded: every button greyed, every tip "Nothing".
  for (QAction* a : buttons()) {
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip(), "Nothing");
  }
}

// Entries 1, 4 and 10 must enable indexes 0, 3 and 9 and no others. A batch is named by its file,
// while the menu and tool entries here are named by their explanation.
TEST_F(BarViewTest, FlagsGreyAndEntriesNameTheButtons) {
  CustomBarEntry batch{1, "/w/init.prc", "10,20", 0, 0, kKindBatch, 0, ""};
  CustomBarEntry menu{4, "PrjBuild", "", 0, 0, kKindMenu, 0, "Build the project"};
  CustomBarEntry tool{10, "", "", 0, 0, kKindTool, 2, "Lint"};
  bar_.replace({batch, menu, tool});
  const QList<QAction*> b = buttons();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b[i]->isEnabled(), i == 0 || i == 3 || i == 9) << i;
  EXPECT_EQ(b[0]->toolTip(), "/w/init.prc");
  EXPECT_EQ(b[3]->toolTip(), "Build the project");
  EXPECT_EQ(b[9]->toolTip(), "Lint");
  EXPECT_EQ(b[5]->toolTip(), "Nothing");
  // Saving greys the saved buttons.
  const m513_test::ScratchDir dir("tbar_view_store");
  auto profile = addins::registry_profile(dir.file("tbar_view_store.reg"));
  bar_.save(*profile);
  for (QAction* a : buttons()) EXPECT_FALSE(a->isEnabled());
}

TEST_F(BarViewTest, ShowAndHideWithTheCheckMark) {
  // Asks for the state through the update command, which fills in the structure passed to it, so
  // the test sees the check mark as a menu would get it.
  auto checked = [this] {
    ide::CommandUpdate u;
    bar_.on_cmd_msg(kShowBarId, ide::kCommandUpdate, &u);
    return u.checked;
  };
  QToolBar* bar = qt::find_bar(&main_);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(checked());
  bar_.on_cmd_msg(kShowBarId, ide::kCommandRun, nullptr);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(checked());
  bar_.on_cmd_msg(kShowBarId, ide::kCommandRun, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(checked());
}

// Each face is drawn, and no two faces are alike.
TEST_F(BarViewTest, FacesDifferByNumber) {
  std::set<QByteArray> faces;
  for (int n = 1; n <= 10; ++n) {
    // Starts fully transparent, so a pixel that is not 0 afterwards must have been painted.
    QImage image(16, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    qt::draw_face(p, QRect(0, 0, 16, 15), n);
    // The painter has to finish before the pixels of the image are read.
    p.end();
    EXPECT_NE(image.pixel(8, 1), 0u) << n;
    // Copies the raw pixels, 16 x 15 x 4 = 960 bytes, because the image ends with this pass. The
    // set drops equal copies, so ten remain only if all ten faces differ.
    faces.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(faces.size(), 10u);
}

// A global because the services are bound as plain function pointers, which cannot carry a
// capture.
std::vector<std::string> g_commands;
int exec_command(const char* text) { return g_commands.emplace_back(text), 0; }
// A batch is handed on only in debug mode, so this fake reports it as on.
int debugging() { return 1; }

// A batch entry that asks its parameter: the dialog shows the file and
// the stored parameter; OK runs the batch with what was typed, Cancel
// runs nothing.
TEST_F(BarViewTest, ParameterDialogBeforeABatchRuns) {
  const m513_test::ScratchDir dir("tbar_view_init");
  const std::string file = dir.file("tbar_view_init.prc");
  std::ofstream(file) << "DUMP 0\n";
  // The binder takes a void*, so the compiler does not check the signature; the fake's parameters
  // and result must match what the caller of this slot expects.
  bar_.links().binder().set(kDebExecCommand, reinterpret_cast<void*>(&exec_command));
  bar_.links().binder().set(kGetDebugMode, reinterpret_cast<void*>(&debugging));
  bar_.replace({CustomBarEntry{1, file, "10,20", 1, 0, kKindBatch, 0, ""}});
  // Paired with delete_module_object() at the end, so that the global object does not last into
  // the next test.
  create_module_object();
  ui::TestAnswers answers;
  // Answers are used in the order they are queued: the first run gets this function, the second
  // gets Cancel.
  answers.modal(qt::kParameterTemplate, [&](const ui::ModalUnderTest& t) {
    auto* d = static_cast<qt::ParameterView*>(t.widget);
    EXPECT_EQ(d->get<QLineEdit>(qt::kParameterFile)->text().toStdString(), file);
    EXPECT_TRUE(d->get<QLineEdit>(qt::kParameterFile)->isReadOnly());
    auto* parameter = d->get<QLineEdit>(qt::kParameterText);
    EXPECT_EQ(parameter->text(), "10,20");
    parameter->setText("3,4");
    // If pressing OK does not close the dialog, 0 is returned, which is not taken for OK.
    return t.press(ui::kOk) ? ui::kOk : 0;
  });
  answers.modal(qt::kParameterTemplate, ui::kCancel);
  bar_.run_button(1);
  bar_.run_button(1);
  // One command for two presses: the typed 3,4 replaces the stored 10,20 for the first run, and
  // the cancelled run adds nothing. The empty queue then shows that both dialogs did open.
  EXPECT_EQ(g_commands, std::vector<std::string>{"batch \"" + file + "\",3,4"});
  EXPECT_EQ(answers.pending(), 0u);
  delete_module_object();
}

// The settings dialog shows the bar's rows; a row clicked fills the
// fields, Delete empties it and Close gives the rows back to the bar.
TEST_F(BarViewTest, SettingsDialogEditsTheRows) {
  bar_.replace({CustomBarEntry{1, "a.prc", "", 0, 0, kKindBatch, 0, ""},
                CustomBarEntry{3, "PrjBuild", "", 0, 0, kKindMenu, 0, "Build"}});
  // The dialog reads its title, column headings and kind names from the module object.
  create_module_object();
  ui::TestAnswers answers;
  answers.modal(qt::kSettingsTemplate, [&](const ui::ModalUnderTest& t) {
    auto* d = static_cast<qt::SettingsView*>(t.widget);
    auto* list = d->get<QTreeWidget>(qt::kRowList);
    // The list has a row for every button, also for the eight without an entry.
    EXPECT_EQ(list->topLevelItemCount(), 10);
    EXPECT_EQ(list->topLevelItem(2)->text(1), "PrjBuild");
    // Emitting the signal stands for a mouse click. The handler rebuilds the list, so items are
    // fetched anew by index after it and never kept.
    emit list->itemClicked(list->topLevelItem(2), 0);
    EXPECT_EQ(d->get<QLineEdit>(qt::kEntryEdit)->text(), "PrjBuild");
    EXPECT_TRUE(d->get<QLineEdit>(qt::kEntryEdit)->isReadOnly());
    // isVisibleTo() asks whether the control itself is hidden inside the dialog, so the answer
    // does not depend on the dialog being on the screen.
    EXPECT_FALSE(d->control(qt::kParameterEdit)->isVisibleTo(d));
    EXPECT_TRUE(d->control(qt::kDescription)->isVisibleTo(d));
    d->get<QPushButton>(qt::kDeleteButton)->click();
    EXPECT_EQ(list->topLevelItem(2)->text(1), "");
    return qt::kCloseButton;
  });
  bar_.on_cmd_msg(kSettingsId, ide::kCommandRun, nullptr);
  EXPECT_EQ(answers.pending(), 0u);
  // The emptied row 3 comes back as no entry at all, not as a blank one, and its flag is cleared
  // with it.
  ASSERT_EQ(bar_.entries().size(), 1u);
  EXPECT_EQ(bar_.entries()[0].prc_file_name, "a.prc");
  EXPECT_EQ(bar_.flag(3), 0);
  delete_module_object();
}

// The three dialogs in either language: every label, button and group of
// the templates and the list's two column titles are in the session's
// language, Japanese ones as the resources give them.
TEST_F(BarViewTest, TheDialogsTextsFollowTheLanguage) {
  // Empty texts are dropped because some controls, such as the description label, have none until
  // the model gives one.
  auto texts_of = [](QWidget& d) {
    std::vector<QString> out;
    for (QLabel* l : d.findChildren<QLabel*>()) out.push_back(l->text());
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) out.push_back(b->text());
    for (QGroupBox* g : d.findChildren<QGroupBox*>()) out.push_back(g->title());
    std::erase_if(out, [](const QString& t) { return t.isEmpty(); });
    return out;
  };
  auto ascii = [](const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
  };
  for (int language : {9, 17}) {
    const bool japanese = language == 17;
    // The language is set in two places: here for the dialogs, and through init_dll() for the
    // module's own texts.
    ui::set_language(japanese ? ui::Language::kJapanese : ui::Language::kEnglish);
    create_module_object();
    module_object()->init_dll(nullptr, language);
    CCustomBarDlg model(*module_object());
    ToolSelectRequest tools;
    ParameterRequest parameter;
    qt::SettingsView settings(model, &main_);
    qt::ToolSelectView select(tools, &main_);
    qt::ParameterView ask(parameter, &main_);
    for (QWidget* d : std::initializer_list<QWidget*>{&settings, &select, &ask}) {
      const std::vector<QString> shown = texts_of(*d);
      EXPECT_GE(shown.size(), 3u);
      for (const QString& t : shown) {
        if (t != "OK") {
          // English texts must be ASCII throughout; Japanese ones need at least one character
          // outside it. OK is left out because it reads the same in both.
          EXPECT_EQ(ascii(t), !japanese) << language << " " << t.toStdString();
        }
      }
      EXPECT_EQ(ascii(d->windowTitle()), !japanese) << d->windowTitle().toStdString();
    }
    QTreeWidgetItem* header = settings.get<QTreeWidget>(qt::kRowList)->headerItem();
    EXPECT_EQ(header->text(0), japanese ? QString::fromUtf8(u8"番号") : QString("No."));
    EXPECT_EQ(header->text(1), japanese ? QString::fromUtf8(u8"ｴﾝﾄﾘ") : QString("Entry"));
    if (japanese) {
      // control() gives a plain QWidget, so the label's text is read as a property.
      EXPECT_EQ(settings.control(12605)->property("text").toString(), QString::fromUtf8(u8"実行時のﾃﾞｨﾚｸﾄﾘ(&P):"));
    }
    delete_module_object();
  }
  // The language is global; it is put back so that later tests find English texts.
  ui::set_language(ui::Language::kEnglish);
}

}  // namespace
}  // namespace tbar
