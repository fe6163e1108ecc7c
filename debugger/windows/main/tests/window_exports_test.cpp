// The module's service calls on the active window, over windows of a
// recording frame host: which window is active, what it answers about its
// edit commands and its selection, the performance window's copy, and the
// close of the active window; with no window active each answers "none".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "debugger/core/module/module_exports.h"
#include "debugger/core/state/values.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/memmap/memory_map.h"
#include "ide/shared/file_list_box.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

// A window that answers every question of the edit commands and holds a
// selection longer than the call hands out.
class AnsweringDoc : public CCmnDoc {
 public:
  explicit AnsweringDoc(int32_t kind) : CCmnDoc(kind) {}
  int Query(DebWindowQuery& q) override {
    asked.push_back(q.code);
    if (q.code == kQuerySelectionText) {
      q.text = std::string(3000, 'x');
      return 1;
    }
    return q.code == 26 || q.code == 11 || q.code == 35 ? 1 : 0;
  }
  int Control(DebWindowRequest& r) override {
    controlled.push_back(r.kind);
    return 1;
  }
  std::vector<int32_t> asked, controlled;
};

class WindowExports : public WindowsFixture {
 protected:
  void SetUp() override {
    DebRegisterWindowHolders();
    // An earlier test may have put a probe of its own in the source kind's place.
    DebRegisterSourceHolder();
    DebRegisterWindowKind(kKindPerformance, [](int32_t kind) {
      return std::make_unique<CDebKindHolder>(kind, [](int32_t k) { return std::make_unique<AnsweringDoc>(k); });
    });
    WindowsFixture::SetUp();
  }
  void TearDown() override {
    WindowsFixture::TearDown();
    DebRegisterWindowKind(kKindPerformance, nullptr);
  }
  AnsweringDoc* performance() {
    CDebKindHolder* h = DebKindHolder(kKindPerformance);
    return h ? static_cast<AnsweringDoc*>(h->FindDocument(nullptr)) : nullptr;
  }
};

TEST_F(WindowExports, NoActiveWindowAnswersNone) {
  char text[8] = "old";
  EXPECT_EQ(UxDebGetSelection(text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(UxDebGetSelection(nullptr), 0);
  for (auto call : {UxDebCheckActiveMDI, UxDebCheckActiveMDISource, UxDebCheckPaste, UxDebCheckProperty,
                    UxDebCheckAllSelect, UxDebCheckPrjWinProperty, UxDebGetActivePfmWindow, UxDebPfmCopy,
                    UxDebFileClose, UxDebSetupFont})
    EXPECT_EQ(call(), 0);
}

TEST_F(WindowExports, TheActiveWindowAnswersForItsKind) {
  ASSERT_EQ(DebKindHolder(kKindPerformance)->OpenWindow({}, nullptr), 1);
  list().Activate(kKindPerformance);
  EXPECT_EQ(UxDebCheckActiveMDI(), 1);
  EXPECT_EQ(UxDebCheckActiveMDISource(), 0);
  EXPECT_EQ(UxDebGetActivePfmWindow(), 1);
  EXPECT_EQ(UxDebCheckPaste(), 1);
  EXPECT_EQ(UxDebCheckProperty(), 1);
  EXPECT_EQ(UxDebCheckAllSelect(), 1);
  ASSERT_NE(performance(), nullptr);
  EXPECT_EQ(performance()->asked, (std::vector<int32_t>{26, 11, 35}));
  // The selection is cut to 2048 characters; its length is the answer.
  std::string out(3000, '\0');
  EXPECT_EQ(UxDebGetSelection(out.data()), 2048);
  EXPECT_EQ(std::string(out.c_str()), std::string(2048, 'x'));
  EXPECT_EQ(UxDebPfmCopy(), 1);
  EXPECT_EQ(performance()->controlled, std::vector<int32_t>{35540});
  // Another window active: the performance window is still there to copy.
  ASSERT_EQ(DebKindHolder(kKindSymbol)->OpenWindow({}, nullptr), 1);
  list().Activate(kKindSymbol);
  EXPECT_EQ(UxDebGetActivePfmWindow(), 0);
  EXPECT_EQ(UxDebPfmCopy(), 1);
}

TEST_F(WindowExports, ASourceWindowIsTheSourceKindAndTheCloseTakesTheActiveWindow) {
  const std::string file = write_setup("shown.c", "int x;\n");
  ASSERT_NE(DebKindHolder(kKindSource), nullptr);
  ASSERT_EQ(DebKindHolder(kKindSource)->OpenWindow(file, nullptr), 1);
  list().Activate(kKindSource, file);
  EXPECT_EQ(UxDebCheckActiveMDI(), 1);
  EXPECT_EQ(UxDebCheckActiveMDISource(), 1);
  EXPECT_EQ(UxDebGetActivePfmWindow(), 0);
  EXPECT_EQ(UxDebFileClose(), 1);
  EXPECT_EQ(DebKindHolder(kKindSource)->FindDocument(&file), nullptr);
  EXPECT_EQ(UxDebFileClose(), 0) << "nothing active any more";
}

// The host's font dialog names whole points: the open windows of the kind
// show the font at once, a source window by the source kind; a kind with
// no window open keeps it for its next window.
TEST_F(WindowExports, TheHostsFontReachesTheOpenWindowsOfItsKind) {
  ASSERT_EQ(DebKindHolder(kKindSymbol)->OpenWindow({}, nullptr), 1);
  const std::string file = write_setup("shown.c", "int x;\n");
  ASSERT_EQ(DebKindHolder(kKindSource)->OpenWindow(file, nullptr), 1);
  SetWindowFont(0, "Mono", 11, kKindSymbol);
  SetWindowFont(0, "Fixed", 9, kKindSource);
  SetWindowFont(0, "Wide", 12, kKindRegister);
  const CCmnDoc* symbols = DebKindHolder(kKindSymbol)->FindDocument(nullptr);
  const CCmnDoc* source = DebKindHolder(kKindSource)->FindDocument(&file);
  ASSERT_NE(symbols, nullptr);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(symbols->font_tenths(), 110);
  EXPECT_EQ(symbols->font_face(), "Mono");
  EXPECT_EQ(source->font_tenths(), 90);
  EXPECT_EQ(source->font_face(), "Fixed");
  EXPECT_EQ(core_->setup().kind_font(kKindRegister), (SetupFont{"Wide", 120}));
}

class ListedFiles : public ide::FileListBox {
 public:
  int add(const std::string& text, ide::FileListEntry) override {
    texts.push_back(text);
    return static_cast<int>(texts.size()) - 1;
  }
  void select(int) override {}
  std::vector<std::string> texts;
};

std::vector<std::string> listed(int list) {
  ListedFiles box;
  AddMenuItem(list, &box);
  return box.texts;
}

// On a target that measures coverage the host's file dialogs offer the
// coverage file to open and to save under a name; saving all files saves
// it to the name it has, with the alias and the set-up files.
TEST_F(WindowExports, TheFileDialogsOfferTheCoverageFileAndSavingAllSavesIt) {
  const std::string coverage = DebFileKindDescription(9);
  const std::vector<std::string> open = listed(1);
  ASSERT_EQ(open.size(), 5u);
  EXPECT_EQ(open[2], coverage);
  EXPECT_EQ(listed(3).size(), 4u);
  for (const std::string& text : listed(2)) EXPECT_EQ(text.find(coverage), std::string::npos) << text;

  const map_area code{{0xFF0000, 0, 0}, 0xFFFFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&code), 0);
  const cov_area area{{0xFF8000, 0, 0}, 0xFF800F};
  ASSERT_EQ(cov_set_area(&area), 0);
  const std::string named = dir_ + "all.cov";
  core_->emulator_environment().SetCoverageFileName(named);
  const std::string aliases = dir_ + "all.lst";
  core_->setup().set_last_list_file(aliases);
  SaveAllFiles();
  EXPECT_TRUE(std::filesystem::exists(named));
  EXPECT_TRUE(std::filesystem::exists(aliases));
}

}  // namespace
