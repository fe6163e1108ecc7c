// The file dialogs' name checks, the import notice and the check of
// sources changed by another program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/import_notice.h"
#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/source_check.h"
#include "checker/cverify/model/tests/fixture.h"
#include "common/srcgui/editor/editor_document.h"
#include "common/ui/model/answers.h"

namespace cverify {
namespace {

namespace fs = std::filesystem;

TEST(FileDialogs, SaveAsRefusesOnlyANameOpenInAnotherWindow) {
  register_resources();
  CExUxoFileDlg dlg(false, "c", "main.c", "");
  dlg.m_strDocPath = "/src/main.c";
  // The list holds the dialog's own document too, so a refusal has to compare the chosen name with
  // m_strDocPath and not just look it up here.
  dlg.open_documents = [] { return std::vector<std::string>{"/src/main.c", "/src/uart.c"}; };
  ui::TestAnswers answers;
  struct Case {
    const char* chosen;
    bool taken;
  };
  // /src/main.c is open but is the document being saved, so it is taken. /src/UART.c differs from
  // the open /src/uart.c in case alone and counts as another file.
  const Case cases[] = {{"/src/main.c", true}, {"/src/UART.c", true}, {"/src/new.c", true}, {"/src/uart.c", false}};
  for (const Case& c : cases) {
    if (!c.taken) answers.message(ui::kOk);
    EXPECT_EQ(dlg.OnFileNameOK(c.chosen), c.taken) << c.chosen;
  }
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("/src/uart.c"), std::string::npos);
  // After the refusal the user is back at the name field, which reads main.c, with the overwrite
  // prompt still on for the next try.
  EXPECT_EQ(dlg.focus, ui::kFileNameControl);
  EXPECT_EQ(dlg.file_name, "main.c");
  EXPECT_TRUE(dlg.overwrite_prompt);
}

TEST(FileDialogs, SaveAsOffersTheExtensionOfTheFilesName) {
  struct Case {
    const char* doc;
    const char* ext;
    const char* name;
    const char* folder;
  };
  // The extension is looked for in the last part of the path: /my.src/makefile has none, although
  // its folder has a dot. A file at the root keeps "/" as its folder instead of an empty string.
  const Case cases[] = {{"/src/main.c", "c", "*.c", "/src"},
                        {"/src/defs.h", "h", "*.h", "/src"},
                        {"/my.src/makefile", "", "", "/my.src"},
                        {"/top.c", "c", "*.c", "/"},
                        {"", "", "", ""}};
  for (const Case& c : cases) {
    const CExUxoFileDlg d = source_save_as_dialog(c.doc, "C (*.c)|*.c||");
    EXPECT_EQ(d.default_extension, c.ext) << c.doc;
    EXPECT_EQ(d.file_name, c.name) << c.doc;
    EXPECT_EQ(d.directory, c.folder) << c.doc;
    EXPECT_EQ(d.m_strDocPath, c.doc);
    EXPECT_EQ(d.mode, ui::FileChooserModel::Mode::kSave);
    EXPECT_TRUE(d.overwrite_prompt);
  }
}

TEST(FileDialogs, PlainRunAsksNoHelpAndTheProjectDialogNamesItself) {
  CExPrjFileDlg dlg(true, "cpj", "", "");
  // Set to a nonzero value so that the zero checked below must come from DoModalPlain.
  dlg.help_context = 131072;
  dlg.DoModalPlain();
  EXPECT_EQ(dlg.help_context, 0u);
  dlg.m_strWindowText = "Open Checker Project";
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.title, "Open Checker Project");
  // No text of its own: the chooser's caption stays.
  EXPECT_EQ(dlg.accept_label, "");
  dlg.m_strOkText = "&Take";
  // The texts are taken over when OnInitDialog runs, so it has to run again after m_strOkText is
  // set.
  dlg.OnInitDialog();
  EXPECT_EQ(dlg.accept_label, "&Take");
}

using ImportNotice = CheckerFixture;

TEST_F(ImportNotice, ShownUntilTheBoxIsTickedAtOk) {
  EXPECT_TRUE(CImportNoticeDlg::wanted(app->profile()));
  // OK alone does not silence the notice; m_bDontShow must be set by the time OnOK runs.
  CImportNoticeDlg unticked;
  unticked.OnOK(app->profile());
  EXPECT_TRUE(CImportNoticeDlg::wanted(app->profile()));
  CImportNoticeDlg ticked;
  ticked.m_bDontShow = true;
  ticked.OnOK(app->profile());
  EXPECT_FALSE(CImportNoticeDlg::wanted(reopen().profile()));
}

TEST(SourceCheck, ChangedAndGoneSourcesAreOfferedInOrder) {
  register_resources();
  const fs::path dir = m513_test::unique_dir("cverify_watch");
  const std::string a = (dir / "a.c").string(), b = (dir / "b c.c").string(), gone = (dir / "gone.c").string();
  std::ofstream(a) << "int a;\n";
  std::ofstream(b) << "int b;\n";
  // Each entry pairs a path with the modification time noted for it. The entry with an empty path
  // has no file to compare and must be passed over without a question.
  std::vector<OpenSource> sources = {{a, srcgui::file_modification_time(a)}, {b, srcgui::file_modification_time(b)}, {"", 0}};
  ui::TestAnswers answers;
  std::vector<size_t> reopened;
  auto reopen = [&](size_t i) { reopened.push_back(i); };
  EXPECT_FALSE(CheckModifiedSources(sources, reopen));
  // Another program writes b and removes a.
  struct timespec times[2] = {{0, UTIME_NOW}, {1, 0}};
  // The modification time becomes one second after the epoch, so it differs from the noted one
  // without waiting for the clock. It is older than before: a different time is enough, it need
  // not be newer.
  ASSERT_EQ(::utimensat(AT_FDCWD, b.c_str(), times, 0), 0);
  sources.push_back({gone, 5});
  fs::remove(a);
  // The replies are used in list order: No for a, Yes for b, No for gone.c. The empty entry at
  // index 2 uses none.
  answers.message(ui::kNo);
  answers.message(ui::kYes);
  answers.message(ui::kNo);
  EXPECT_TRUE(CheckModifiedSources(sources, reopen));
  ASSERT_EQ(answers.messages().size(), 3u);
  EXPECT_NE(answers.messages()[1].find("b c.c"), std::string::npos);
  // reopen receives the index into sources, here 1 for b, the one source answered with Yes.
  EXPECT_EQ(reopened, std::vector<size_t>{1});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cverify
