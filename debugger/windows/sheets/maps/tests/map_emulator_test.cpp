// The memory-map sheet on model 328 (Wd513e2 over the stand-in emulator):
// the emulator's list with its memory types, no mirror button on the
// chip's own models, and Reset taking at most two internal-ROM areas from
// the end of the chip's first list.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/maps/add_map.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

// The tests compare this with map_area_type(). The external-page test expects 1 there for a user
// area, so the two kinds are told apart by type and not by address.
inline constexpr uint32_t kTypeInternalRom = 2;

// Runs each test in a session of its own. ASSERT failures in SetUp leave SetUp at once, so a test
// body does not run when the session could not start.
class MapOnEmulator : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
    // Boxes shown during the start are dropped, so a test that counts host_.boxes counts its own.
    // The Close test relies on this when it expects exactly one.
    host_.boxes.clear();
  }
  void TearDown() override {
    // The check covers a start that failed and left no session to end. The session goes before the
    // base fixture takes down the environment it runs in.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
};

TEST_F(MapOnEmulator, TheListShowsTheTypesAndResetTakesTheChipsInternalRom) {
  CSetupMapSheet s;
  ASSERT_TRUE(s.Open()) << box_texts();
  EXPECT_EQ(&s.GetPage(0), &s.list);
  ASSERT_EQ(s.list.list.columns().size(), 1u);
  EXPECT_NE(s.list.list.columns()[0].header.find("type"), std::string::npos);
  EXPECT_FALSE(s.list.Controls().is_shown(CSetupMapListPage::kMirror));
  // The answer is queued before the call because ResetMap asks its question while it runs.
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(s.ResetMap()) << box_texts();
  bool ok = false;
  int roms = 0;
  for (const map_area& a : DebReadMap(ok))
    if (map_area_type(a) == kTypeInternalRom) ++roms;
  EXPECT_TRUE(ok);
  // The chip's first list may hold more areas than the model takes: with three listed, two at most
  // may appear. With none listed no lower bound holds, hence the condition before the second
  // check.
  const int chip_roms = DebGetCore()->mcu_info().GetDefaultAreaCount(0);
  EXPECT_LE(roms, 2);
  if (chip_roms > 0) {
    EXPECT_GE(roms, 1);
  }
  EXPECT_EQ(s.list.list.GetItemCount() > 0, true);
  err_clear();
}

}  // namespace

namespace {

using E = CSetupMapEmlPage;
using I = CSetupMapEmlInRomPage;

// Returns a pointer into the caller's vector, or null when no internal-ROM area begins at exactly
// this address. It must not be used after the vector is gone.
const map_area* rom_at(const std::vector<map_area>& areas, uint32_t start) {
  for (const map_area& a : areas)
    if (map_area_type(a) == kTypeInternalRom && a.start.address == start) return &a;
  return nullptr;
}

// Plays the view by hand: changing a combo or a text in the model is followed by a call of the
// page's handler, as the handlers do the work.
TEST_F(MapOnEmulator, AnEmptyMapProposesTheWholeRomAndMovingItsStartUpReleasesThePartBelow) {
  ASSERT_EQ(map_clear_all(), 0) << box_texts();
  CSetupAddMapSheet s(nullptr);
  ASSERT_TRUE(s.Open()) << box_texts();
  ASSERT_TRUE(s.SetActivePage(1));
  I& p = s.inrom;
  ASSERT_EQ(p.numbers.GetCount(), 2) << "model 328 keeps two internal-ROM areas";
  EXPECT_EQ(p.Controls().text[I::kStart], "H'FF0000");
  EXPECT_EQ(p.Controls().text[I::kEnd], "H'FFFFFF");
  EXPECT_TRUE(p.Controls().disabled.count(I::kEnd)) << "the first area ends with the ROM";
  p.numbers.SetCurSel(1);
  p.OnSelChange(I::kNumber);
  // Area 2 is chosen while the map is still empty, so Add has to be disabled. The test then
  // returns to area 1 to go on.
  EXPECT_TRUE(p.Controls().disabled.count(I::kAdd)) << "no second area before a first";
  p.numbers.SetCurSel(0);
  p.OnSelChange(I::kNumber);
  p.OnCommand(I::kAdd);
  bool ok = false;
  // The temporary vector lives long enough for a comparison with null. Further down, the vector is
  // kept in a variable because the found area is read afterwards.
  ASSERT_NE(rom_at(DebReadMap(ok), 0xFF0000), nullptr) << box_texts();
  // Moving the start from FF0000 to FF8000 leaves FF0000 to FF7FFF, 0x8000 bytes, outside the
  // area. That lower half must no longer be found as internal ROM.
  p.Controls().text[I::kStart] = "H'FF8000";
  p.OnEditChange(I::kStart);
  p.OnCommand(I::kAdd);
  const std::vector<map_area> after = DebReadMap(ok);
  const map_area* moved = rom_at(after, 0xFF8000);
  ASSERT_NE(moved, nullptr) << box_texts();
  EXPECT_EQ(moved->end, 0xFFFFFFu);
  EXPECT_EQ(rom_at(after, 0xFF0000), nullptr) << "the part below the new start is released";
  EXPECT_FALSE(p.pending.pending());
  err_clear();
}

TEST_F(MapOnEmulator, TheExternalPageKeepsAnAttributeAndSetsAUserArea) {
  ASSERT_EQ(map_clear_all(), 0) << box_texts();
  CSetupAddMapSheet s(nullptr);
  ASSERT_TRUE(s.Open());
  E& p = s.external;
  EXPECT_FALSE(p.Controls().is_shown(2));
  DialogControls& c = p.Controls();
  // All three attributes are off when the handler runs. It answers by ticking read and write
  // again, so the page is not left without an attribute.
  c.text[E::kRead] = c.text[E::kWrite] = c.text[E::kCode] = "0";
  p.OnCommand(E::kCode);
  EXPECT_EQ(c.text[E::kRead], "1");
  EXPECT_EQ(c.text[E::kWrite], "1");
  // The flag is cleared by hand first; otherwise an earlier edit could hide whether choosing the
  // current type counts as one.
  p.pending.set(false);
  p.OnCommand(E::kEmulation);
  EXPECT_FALSE(p.pending.pending()) << "the type it already had";
  c.text[E::kStart] = "H'100000";
  p.OnEditChange(E::kStart);
  c.text[E::kEnd] = "H'10FFFF";
  // The two buttons are set as a pair because writing to the model's texts does not switch the
  // other one off.
  c.text[E::kEmulation] = "0", c.text[E::kUser] = "1";
  p.OnCommand(E::kAdd);
  bool ok = false;
  const map_area* user = nullptr;
  const std::vector<map_area> areas = DebReadMap(ok);
  for (const map_area& a : areas)
    if (a.start.address == 0x100000) user = &a;
  ASSERT_NE(user, nullptr) << box_texts();
  EXPECT_EQ(map_area_type(*user), 1u);
  // Kind 3 goes with the read and write ticks put back above; the simulator's list shows the same
  // value as "read write".
  EXPECT_EQ(user->kind, 3);
  err_clear();
}

TEST_F(MapOnEmulator, CloseAsksTheExternalPageFirstAndCancelKeepsBothEdits) {
  CSetupAddMapSheet s(nullptr);
  ASSERT_TRUE(s.Open());
  s.external.Controls().text[E::kStart] = "H'100000";
  s.external.OnEditChange(E::kStart);
  s.inrom.pending.set(true);
  // Only one answer is queued for two pending pages. A single box and both flags still set show
  // that Cancel on the first question ends the closing there.
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(s.OnClose());
  EXPECT_EQ(host_.boxes.size(), 1u);
  EXPECT_TRUE(s.external.pending.pending());
  EXPECT_TRUE(s.inrom.pending.pending());
}

TEST_F(MapOnEmulator, TheMirrorDialogStartsAtDoNotCopy) {
  map_area copying{};
  copying.start.address = 0x200000;
  copying.end = 0x20FFFF;
  // The area already carries a copying kind, yet the dialog must start with "do not copy" ticked.
  // Only the address is expected to come from the area passed in.
  copying.kind = 0x18;
  CSetupMirrorAreaDlg d(&copying);
  d.OnInitDialog();
  EXPECT_EQ(d.Controls().text[CSetupMirrorAreaDlg::kNoCopy], "1");
  EXPECT_EQ(d.Controls().text[CSetupMirrorAreaDlg::kStart], "H'200000");
}

}  // namespace
