// The file chooser offscreen: the name made whole, a missing file refused
// with the chooser left open, the model's refusal, the overwrite prompt,
// the extras below the list and F1.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <fstream>

#include "common/ui/model/answers.h"
#include "common/ui/model/help.h"
#include "common/ui/qt/fields.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/qt/runner.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;

constexpr ui::ControlSpec kExtraControls[] = {{ui::ControlKind::kCheck, 2618, "Debug information only", 7, 3, 150, 10}};
constexpr ui::DialogSpec kExtras{2105, 0, "Load", nullptr, 8, 200, 20, kExtraControls};

class Model : public ui::FileChooserModel {
 public:
  bool OnFileNameOK(const std::string& chosen) override {
    offered.push_back(chosen);
    return refuse == 0 || refuse-- == 0;
  }
  std::vector<std::string> offered;
  int refuse = 0;
};

// A folder of this run's own, gone when the program ends.
std::string folder() {
  static const m513_test::ScratchDir dir("ui_chooser_test.");
  return dir.path().string();
}

QWidget* widget(const ui::ModalUnderTest& d) { return static_cast<QWidget*>(d.widget); }

TEST(FileChooser, ATypedNameGetsTheFolderAndTheExtensionAndAMissingOneIsRefused) {
  const std::string dir = folder();
  std::ofstream(dir + "/prog.ABS") << "x";
  Model m;
  m.directory = dir;
  m.default_extension = "ABS";
  m.filter = "Load modules (*.abs)|*.abs|";
  m.extra = &kExtras;
  ui::TestAnswers answers;
  answers.modal(2105, [](const ui::ModalUnderTest& d) {
    EXPECT_NE(ui::qt::find_control(widget(d), 2618), nullptr) << "the extras below the list";
    EXPECT_EQ(widget(d)->findChild<QFileDialog*>()->nameFilters(), QStringList{"Load modules (*.abs *.ABS)"});
    EXPECT_TRUE(ui::qt::set_control_text(widget(d), ui::kFileNameControl, "missing"));
    return ui::kOk;
  });
  answers.message(ui::kOk);
  answers.modal(2105, [](const ui::ModalUnderTest& d) {
    ui::qt::set_control_text(widget(d), ui::kFileNameControl, "prog");
    return ui::kOk;
  });
  ui::qt::FileChooser chooser(m, nullptr);
  EXPECT_EQ(chooser.run(), ui::kOk);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("missing.ABS"), std::string::npos) << answers.messages()[0];
  EXPECT_EQ(m.offered, std::vector<std::string>{dir + "/prog.ABS"});
  EXPECT_EQ(m.path(), dir + "/prog.ABS");
}

TEST(FileChooser, TheModelsRefusalKeepsItOpenAndAFileAnswerIsTypedIntoIt) {
  const std::string dir = folder();
  std::ofstream(dir + "/a.bin") << "x";
  Model m;
  m.refuse = 1;
  ui::TestAnswers answers;
  answers.file(dir + "/a.bin");
  answers.file(dir + "/a.bin");
  ui::qt::FileChooser chooser(m, nullptr);
  EXPECT_EQ(chooser.run(), ui::kOk);
  EXPECT_EQ(m.offered.size(), 2u);
  EXPECT_EQ(m.path(), dir + "/a.bin");
  answers.file(std::nullopt);
  ui::qt::FileChooser cancelled(m, nullptr);
  EXPECT_EQ(cancelled.run(), ui::kCancel);
  EXPECT_EQ(m.path(), "");
}

// Every mode tells its choice the same way: all of it in chosen(), its
// first in path(), nothing after Cancel.
TEST(FileChooser, EveryModeTellsItsChoiceInBothForms) {
  const std::string dir = folder();
  std::ofstream(dir + "/one.c") << "x";
  std::ofstream(dir + "/two.c") << "x";
  fs::create_directories(dir + "/sub");
  using Mode = ui::FileChooserModel::Mode;
  struct Case {
    Mode mode;
    std::string typed;
    std::vector<std::string> chosen;
  } const cases[] = {
      {Mode::kOpen, "one.c", {dir + "/one.c"}},
      {Mode::kSave, "new.c", {dir + "/new.c"}},
      {Mode::kFolder, "sub", {dir + "/sub"}},
      {Mode::kOpenMany, "one.c", {dir + "/one.c"}},
      {Mode::kOpenMany, "\"two.c\" \"one.c\"", {dir + "/two.c", dir + "/one.c"}},
  };
  for (const Case& c : cases) {
    Model m;
    m.mode = c.mode;
    m.directory = dir;
    ui::TestAnswers answers;
    answers.modal(ui::kFileChooserTemplate, [&](const ui::ModalUnderTest& d) {
      ui::qt::set_control_text(widget(d), ui::kFileNameControl, QString::fromStdString(c.typed));
      return ui::kOk;
    });
    ui::qt::FileChooser chooser(m, nullptr);
    EXPECT_EQ(chooser.run(), ui::kOk) << c.typed;
    EXPECT_EQ(m.chosen(), c.chosen) << c.typed;
    EXPECT_EQ(m.path(), c.chosen.front()) << c.typed;
    answers.file(std::nullopt);
    ui::qt::FileChooser cancelled(m, nullptr);
    EXPECT_EQ(cancelled.run(), ui::kCancel);
    EXPECT_TRUE(m.chosen().empty()) << c.typed;
    EXPECT_EQ(m.path(), "") << c.typed;
  }
}

TEST(FileChooser, AnExistingFileIsWrittenOverOnlyAfterAYes) {
  const std::string dir = folder();
  std::ofstream(dir + "/out.sup") << "x";
  Model m;
  m.mode = ui::FileChooserModel::Mode::kSave;
  m.overwrite_prompt = true;
  m.directory = dir;
  ui::TestAnswers answers;
  answers.file(dir + "/out.sup");
  answers.message(ui::kNo);
  answers.file(dir + "/out.sup");
  answers.message(ui::kYes);
  ui::qt::FileChooser chooser(m, nullptr);
  EXPECT_EQ(chooser.run(), ui::kOk);
  EXPECT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(m.offered.size(), 1u) << "the No kept the chooser before the model saw the name";
}

// F1 asks the chooser's context of the program's help file, and is
// answered by the notice while that file is not there.
TEST(FileChooser, F1AsksForTheHelpContext) {
  Model m;
  m.help_context = 0x20000 + 2105;
  ui::TestAnswers answers;
  answers.modal(ui::kFileChooserTemplate, [&answers](const ui::ModalUnderTest& d) {
    answers.message(ui::kOk);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget(d), &f1);
    return ui::kCancel;
  });
  ui::qt::FileChooser chooser(m, nullptr);
  chooser.run();
  EXPECT_EQ(ui::last_help_request().context, 0x20000u + 2105);
  EXPECT_EQ(answers.messages(), std::vector<std::string>{ui::no_help_notice(ui::help_file())});
}

}  // namespace

// The plain dialog reads a filter as the chooser does: a label naming
// other patterns than its own ("*.exe;*.com" over "*", where programs
// have no extension) would hide every file it means to offer.
TEST(FileChooser, APlainDialogFiltersByTheRealPatternsNotTheLabels) {
  EXPECT_EQ(ui::qt::qt_filter("Programs (*.exe;*.com)|*|All (*.*)|*||"), QStringLiteral("Programs (*);;All (*)"));
  EXPECT_EQ(ui::qt::qt_filter("Load modules (*.abs)|*.abs|"), QStringLiteral("Load modules (*.abs *.ABS)"));
}

// The font chooser opens on the style of the weight and slant it was
// given, whatever the face calls its plain style.
TEST(FontChooser, OpensOnTheStyleItWasGiven) {
  QStringList families = QFontDatabase::families();
  families.prepend(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  int faces = 0;
  for (const QString& family : families) {
    if (faces == 8) break;
    if (QFontDatabase::styles(family).size() < 2) continue;
    ++faces;
    for (const bool italic : {false, true}) {
      QFont shown;
      QTimer::singleShot(0, [&shown] {
        if (auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
          shown = d->currentFont();
          d->reject();
        }
      });
      ui::qt::QtRunner runner;
      EXPECT_FALSE(runner.font_dialog({family.toLocal8Bit().toStdString(), 10, false, italic}));
      if (!QFontDatabase::styles(shown.family()).contains(shown.styleName())) continue;
      bool has_slant = false;
      for (const QString& s : QFontDatabase::styles(shown.family()))
        has_slant = has_slant || (QFontDatabase::font(shown.family(), s, 10).style() != QFont::StyleNormal) == italic;
      const QFont styled = QFontDatabase::font(shown.family(), shown.styleName(), 10);
      if (has_slant) {
        EXPECT_EQ(styled.style() != QFont::StyleNormal, italic)
            << family.toStdString() << ": " << shown.styleName().toStdString();
      }
      EXPECT_LT(QFontDatabase::weight(shown.family(), shown.styleName()), static_cast<int>(QFont::DemiBold))
          << family.toStdString() << ": " << shown.styleName().toStdString();
    }
  }
}

// A thin line leaves out its end point alone, as GDI's does: the four
// lines of a box meet at its corners, with no pixel missing there.
TEST(PainterCanvas, ThinLinesLeaveOutTheirEndPointOnly) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::qt::PainterCanvas c(painter);
    c.set_pen(0, 1);
    c.move_to(2, 3);
    c.line_to(12, 3);
    c.line_to(12, 10);
    c.line_to(2, 10);
    c.line_to(2, 3);
  }
  const auto ink = [&image](int x, int y) { return image.pixelColor(x, y) != QColor(Qt::white); };
  for (int x = 2; x <= 12; ++x) {
    EXPECT_TRUE(ink(x, 3)) << x;
    EXPECT_TRUE(ink(x, 10)) << x;
  }
  for (int y = 3; y <= 10; ++y) {
    EXPECT_TRUE(ink(2, y)) << y;
    EXPECT_TRUE(ink(12, y)) << y;
  }
  EXPECT_FALSE(ink(13, 3));
  EXPECT_FALSE(ink(12, 11));
  // An open line: its last point stays blank.
  QImage line(20, 4, QImage::Format_RGB32);
  line.fill(Qt::white);
  {
    QPainter painter(&line);
    ui::qt::PainterCanvas c(painter);
    c.set_pen(0, 1);
    c.move_to(0, 1);
    c.line_to(10, 1);
  }
  EXPECT_NE(line.pixelColor(9, 1), QColor(Qt::white));
  EXPECT_EQ(line.pixelColor(10, 1), QColor(Qt::white));
}
