// The kind holders over a recording frame host: opening, finding by name,
// activating with an argument, undoing a failed open, and the quiet answer
// without a template.
#include <gtest/gtest.h>

#include "debugger/core/windows/change_flags.h"
#include "debugger/core/windows/window_list.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::WindowsFixture;

// A document that records what reaches it.
class ProbeDoc : public CCmnDoc {
 public:
  explicit ProbeDoc(int32_t kind) : CCmnDoc(kind) {}
  int Update(const DebWindowUpdate& u) override {
    events.push_back(u.event);
    return 1;
  }
  void OnActivateArgument(const DebWindowRequest& a) override { arguments.push_back(a.value); }
  int SaveState() override { return ++saved, 0; }
  std::vector<int32_t> events, arguments;
  int saved = 0;
};

class HolderTest : public WindowsFixture {
 protected:
  void SetUp() override {
    // The library's own holders first, so that the probes take their place.
    DebRegisterWindowHolders();
    for (int32_t id : {kKindRegister, kKindSource})
      DebRegisterWindowKind(id, [](int32_t kind) {
        return std::make_unique<CDebKindHolder>(kind, [](int32_t k) { return std::make_unique<ProbeDoc>(k); });
      });
    WindowsFixture::SetUp();
  }
  void TearDown() override {
    WindowsFixture::TearDown();
    for (int32_t id : {kKindRegister, kKindSource}) DebRegisterWindowKind(id, nullptr);
  }
  CDebKindHolder& holder(int32_t id) { return *DebKindHolder(id); }
  ProbeDoc* doc(int32_t id, const std::string& name = {}) {
    return static_cast<ProbeDoc*>(holder(id).FindDocument(name.empty() ? nullptr : &name));
  }
};

TEST_F(HolderTest, OpeningAnOpenWindowActivatesItAndHandsItTheArgument) {
  ASSERT_EQ(holder(kKindRegister).OpenWindow({}, nullptr), 1);
  DebWindowRequest arg;
  arg.value = 7;
  ASSERT_EQ(holder(kKindRegister).OpenWindow({}, &arg), 1);
  EXPECT_EQ(holder(kKindRegister).documents().size(), 1u);
  EXPECT_EQ(frames_.framed.size(), 1u);
  EXPECT_EQ(frames_.activated.size(), 1u);
  EXPECT_EQ(doc(kKindRegister)->arguments, std::vector<int32_t>{7});
  // Without an argument the window is only activated.
  holder(kKindRegister).OpenWindow({}, nullptr);
  EXPECT_EQ(doc(kKindRegister)->arguments.size(), 1u);
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 1);
}

TEST_F(HolderTest, SourceWindowsAreToldApartByNameIgnoringCase) {
  CDebKindHolder& h = holder(kKindSource);
  ASSERT_EQ(h.OpenWindow("main.c", nullptr), 1);
  ASSERT_EQ(h.OpenWindow("Util.c", nullptr), 1);
  ASSERT_EQ(h.OpenWindow("MAIN.C", nullptr), 1);  // the first again
  ASSERT_EQ(h.documents().size(), 2u);
  const std::string upper = "UTIL.C";
  EXPECT_EQ(h.FindDocument(&upper)->GetName(), "Util.c");
  h.CloseWindow("util.c");
  ASSERT_EQ(h.documents().size(), 1u);
  EXPECT_EQ(h.documents()[0]->GetName(), "main.c");
  // Each close takes one entry of the open source list.
  EXPECT_NE(list().GetLastSourceName(kKindSource), "");
  h.CloseWindow("Main.c");
  EXPECT_TRUE(h.documents().empty());
  EXPECT_EQ(list().GetLastSourceName(kKindSource), "");
}

TEST_F(HolderTest, AFailedOpenLeavesNoWindowBehind) {
  frames_.refuse_next = true;
  EXPECT_EQ(holder(kKindRegister).OpenWindow({}, nullptr), 0);
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 0);
  EXPECT_TRUE(holder(kKindRegister).documents().empty());
  frames_.refuse_next = true;
  EXPECT_EQ(holder(kKindSource).OpenWindow("a.c", nullptr), 0);
  EXPECT_EQ(list().GetLastSourceName(kKindSource), "");
  // The next open works.
  EXPECT_EQ(holder(kKindRegister).OpenWindow({}, nullptr), 1);
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 1);
}

TEST_F(HolderTest, WithoutATemplateOpeningAnswersOneAndShowsNothing) {
  without_frames();
  EXPECT_EQ(holder(kKindRegister).OpenWindow({}, nullptr), 1);
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 0);
  EXPECT_TRUE(holder(kKindRegister).documents().empty());
}

TEST_F(HolderTest, UpdatesReachTheDocumentOnlyDuringASession) {
  holder(kKindRegister).OpenWindow({}, nullptr);
  DebClearChangeFlags();
  EXPECT_EQ(list().RefreshAll(static_cast<int32_t>(kChangeRegisters)), 1);
  EXPECT_EQ(doc(kKindRegister)->events, std::vector<int32_t>{kEventRegisters});
  // The session's end closes the windows; one opened after it hears
  // nothing until the next session.
  core_->EndSession();
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 0);
  ASSERT_EQ(holder(kKindRegister).OpenWindow({}, nullptr), 1);
  DebWindowUpdate u;
  u.event = kEventPc;
  EXPECT_EQ(holder(kKindRegister).Update(u), 1);
  EXPECT_TRUE(doc(kKindRegister)->events.empty());
}

TEST_F(HolderTest, ClosingSavesTheStateOnceAndLeavesTheLists) {
  holder(kKindRegister).OpenWindow({}, nullptr);
  ProbeDoc* d = doc(kKindRegister);
  d->BeforeClose();  // a close that began in the frame
  EXPECT_EQ(d->saved, 1);
  holder(kKindRegister).CloseWindow({});
  EXPECT_EQ(list().HasWindowKind(kKindRegister), 0);
  EXPECT_TRUE(frames_.framed.empty());
}

}  // namespace
