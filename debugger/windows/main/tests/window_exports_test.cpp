// The module's service calls on the active window, over windows of a
// recording frame host: which window is active, what it answers about its
// edit commands and its selection, the performance window's copy, and the
// close of the active window; with no window active each answers "none".
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/module/module_exports.h"
#include "debugger/core/windows/window_list.h"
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

}  // namespace
