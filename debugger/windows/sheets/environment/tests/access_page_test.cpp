// The access-width page: how an added area enters the sorted list, and the
// page over the fast simulator, whose areas it reads, edits and sends back.
#include "debugger/engine/errors.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using AccessPage = SheetFixture;
using Acc = CSetupEnvAccPage;
using Result = ui::PropertySheet::Result;
using Areas = std::vector<DebAccessArea>;

inline constexpr int32_t kByte = 0, kWord = 1, kLong = 2;

// Runs each table entry on a list of its own: the areas before, one insertion, the areas after. A
// word area grows to an even start and an odd end, so 0x1001 to 0x1002 becomes 0x1000 to 0x1003;
// the address cut keeps the low 24 bits, turning 0x01001000 into 0x1000.
TEST(AccessAreaInsert, MergesCutsAndAlignsAsTheTargetKeepsItsAreas) {
  struct Case {
    const char* what;
    Areas before;
    DebAccessArea added;
    Areas after;
  } cases[] = {
      {"an area widened to whole words", {}, {0x1001, 0x1002, kWord}, {{0x1000, 0x1003, kWord}}},
      {"the address cut to 24 bits", {}, {0x01001000, 0x01001FFF, kByte}, {{0x1000, 0x1FFF, kByte}}},
      {"touching areas of one width joined",
       {{0x1000, 0x10FF, kByte}},
       {0x1100, 0x11FF, kByte},
       {{0x1000, 0x11FF, kByte}}},
      {"a touching area of another width kept apart",
       {{0x1000, 0x10FF, kByte}},
       {0x1100, 0x11FF, kWord},
       {{0x1000, 0x10FF, kByte}, {0x1100, 0x11FF, kWord}}},
      {"a word area inside a byte area splitting it",
       {{0x1000, 0x1FFF, kByte}},
       {0x1400, 0x14FF, kWord},
       {{0x1000, 0x13FF, kByte}, {0x1400, 0x14FF, kWord}, {0x1500, 0x1FFF, kByte}}},
      {"pieces of a long area shorter than a long dropped",
       {{0x1000, 0x1007, kLong}},
       {0x1001, 0x1006, kByte},
       {{0x1001, 0x1006, kByte}}},
      {"the rest of a long area moved up to its next long",
       {{0x1000, 0x100F, kLong}},
       {0x1000, 0x1001, kWord},
       {{0x1000, 0x1001, kWord}, {0x1004, 0x100F, kLong}}},
      {"areas across the range joined to the outer ones of its width",
       {{0x100, 0x1FF, kByte}, {0x300, 0x3FF, kWord}, {0x500, 0x5FF, kByte}, {0x800, 0x8FF, kByte}},
       {0x180, 0x57F, kByte},
       {{0x100, 0x5FF, kByte}, {0x800, 0x8FF, kByte}}},
      {"an area in a gap put in its place",
       {{0x100, 0x1FF, kByte}, {0x800, 0x8FF, kByte}},
       {0x400, 0x4FF, kLong},
       {{0x100, 0x1FF, kByte}, {0x400, 0x4FF, kLong}, {0x800, 0x8FF, kByte}}},
  };
  // In the case of the dropped pieces, 0x1000 and 0x1007 are left over, one byte each and too
  // short for a long. In the case after it 0x1002 to 0x100F is left, and its start moves up to
  // 0x1004, the next multiple of four.
  for (const Case& c : cases) {
    Areas list = c.before;
    EXPECT_EQ(DebAccessAreaInsert(list, c.added.start, c.added.end, c.added.width), 0u) << c.what;
    EXPECT_EQ(list, c.after) << c.what;
  }
}

// A refusal comes back as a number, 13 for an end below the start and 6 for no room, and the list
// must be unchanged after either.
TEST(AccessAreaInsert, RefusesAnEndBelowTheStartAndASixteenthArea) {
  Areas list = {{0x100, 0x1FF, kByte}};
  EXPECT_EQ(DebAccessAreaInsert(list, 0x2000, 0x1FFF, kByte), 13u);
  EXPECT_EQ(list, (Areas{{0x100, 0x1FF, kByte}}));

  list.clear();
  // Each area covers 0x80 bytes and leaves a gap of 0x80 before the next, so none of them join and
  // the list really reaches fifteen.
  for (uint32_t i = 0; i < 15; ++i) ASSERT_EQ(DebAccessAreaInsert(list, i * 0x100, i * 0x100 + 0x7F, kByte), 0u) << i;
  const Areas fifteen = list;
  EXPECT_EQ(DebAccessAreaInsert(list, 0x8000, 0x80FF, kByte), 6u);
  EXPECT_EQ(list, fifteen) << "the list stays as it was";
  // One that joins its neighbour needs no new area.
  EXPECT_EQ(DebAccessAreaInsert(list, 0x80, 0x8F, kByte), 0u);
  // The added 0x80 touches the first area's end at 0x7F, so that area grows to 0x8F and the count
  // stays at fifteen.
  EXPECT_EQ(list.size(), 15u);
  EXPECT_EQ(list[0], (DebAccessArea{0x0, 0x8F, kByte}));
}

// The page is added only while its command is offered, which no debugger
// does by itself.
void offer_page() { menu_word_change(35725, kMenuSimulator, 0); }

// Asks by index until the answer is no longer 1, which gives the areas the target itself holds,
// not those the page shows.
std::vector<DebAccessArea> target_areas() {
  std::vector<DebAccessArea> out;
  deb_addr_range r{};
  int32_t w = 0;
  for (int32_t i = 0; busw_get2(i, &r, &w) == 1; ++i) out.push_back({r.start.address, r.end.address, w});
  return out;
}

TEST_F(AccessPage, IsAddedOnlyWhileItsCommandIsOffered) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  // This sheet is made before the offer and lacks the page; the one that has it must be
  // constructed after offer_page.
  EXPECT_EQ(CSetupEnvSheet().PageIndexOf(35725), -1);
  offer_page();
  CSetupEnvSheet s;
  EXPECT_GE(s.PageIndexOf(35725), 0);
  EXPECT_LT(s.PageIndexOf(35725), s.PageIndexOf(35726)) << "before the load page";
}

TEST_F(AccessPage, ShowsTheTargetsAreasAndOkSendsTheEditedList) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  const deb_addr_range word{{0x2000, 0, 0}, {0x2FFF, 0, 0}};
  // Set straight on the target before the sheet opens, so that the page has one area to read and
  // later to cut.
  ASSERT_EQ(busw_set2(&word, kWord), 0);
  offer_page();
  auto s = open_on(35725);
  Acc& p = s->access_width;
  EXPECT_EQ(p.widths.entries(), (std::vector<std::string>{"Byte", "Word", "Long"}));
  ASSERT_EQ(p.list.lines(), std::vector<std::string>{"H'002000 .. H'002FFF    Word"});
  EXPECT_EQ(p.widths.GetCurSel(), 1);
  // The fields and the lines of addresses in the fixed-pitch font.
  const SetupFont& fixed = DebGetCore()->setup().font(SetupFontRole::kFixed);
  for (int id : {Acc::kStart, Acc::kEnd, Acc::kList}) {
    ASSERT_EQ(p.Controls().fonts.count(id), 1u) << id;
    EXPECT_EQ(p.Controls().fonts.at(id).face, fixed.face) << id;
  }
  EXPECT_TRUE(p.list.one_column);

  // Assigning to a control's text does not call the page's handlers, so OnEditChange and
  // OnSelChange are called by hand to stand for the typing and the choice.
  p.Controls().text[Acc::kStart] = "H'2400";
  p.OnEditChange(Acc::kStart);
  p.Controls().text[Acc::kEnd] = "H'24FF";
  p.widths.Choose(0);
  p.OnSelChange(Acc::kWidth);
  EXPECT_EQ(p.default_button, Acc::kAdd);
  p.OnCommand(Acc::kAdd);
  EXPECT_EQ(p.list.GetCount(), 3) << box_texts();
  EXPECT_FALSE(p.pending());

  // A line chosen fills the fields; Delete takes it out.
  p.list.ClearSelection();
  p.list.SetSel(2, true);
  p.OnSelChange(Acc::kList);
  EXPECT_EQ(p.Controls().text[Acc::kStart], "H'002500");
  EXPECT_EQ(p.widths.GetCurSel(), 1);
  EXPECT_FALSE(p.Controls().disabled.count(Acc::kDelete));
  p.OnCommand(Acc::kDelete);
  EXPECT_EQ(target_areas().size(), 1u) << "nothing reaches the target before OK";

  EXPECT_EQ(s->PressOk(), Result::kOk) << box_texts();
  EXPECT_EQ(target_areas(), (Areas{{0x2000, 0x23FF, kWord}, {0x2400, 0x24FF, kByte}}));
}

TEST_F(AccessPage, CancelKeepsTheTargetsAreasAndAnEmptyListShowsZeros) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  offer_page();
  auto s = open_on(35725);
  Acc& p = s->access_width;
  EXPECT_EQ(p.list.GetCount(), 0);
  EXPECT_EQ(p.Controls().text[Acc::kStart], "H'000000");
  EXPECT_EQ(p.Controls().text[Acc::kEnd], "H'000000");
  EXPECT_EQ(p.widths.GetCurSel(), 0);
  // Only the end is typed; the start keeps its zero, so Add makes a byte area from 0 to 0xFF.
  p.Controls().text[Acc::kEnd] = "H'FF";
  p.OnEditChange(Acc::kEnd);
  p.OnCommand(Acc::kAdd);
  EXPECT_EQ(p.list.GetCount(), 1);
  s->PressCancel();
  EXPECT_TRUE(target_areas().empty());
}

TEST_F(AccessPage, AnAreaLeftUnaddedIsAskedAboutAndARefusedOneKeepsThePage) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  offer_page();
  auto s = open_on(35725);
  Acc& p = s->access_width;
  p.Controls().text[Acc::kStart] = "H'3000";
  p.Controls().text[Acc::kEnd] = "H'2000";
  p.OnEditChange(Acc::kEnd);
  // Yes adds it, which fails: the page stays, still pending.
  host_.answers = {ide::kAnswerYes};
  // OnKillActive returns true only if the page may be left. Yes tries the add, which fails because
  // 0x3000 lies above 0x2000; Cancel stays on the page; No gives the entry up and lets the page
  // go.
  EXPECT_FALSE(p.OnKillActive());
  EXPECT_TRUE(p.pending());
  EXPECT_NE(box_texts().find("E4013"), std::string::npos) << box_texts();
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(p.OnKillActive());
  host_.answers = {ide::kAnswerNo};
  EXPECT_TRUE(p.OnKillActive()) << "No drops it";
  EXPECT_FALSE(p.pending());
  EXPECT_EQ(p.list.GetCount(), 0);
}

TEST_F(AccessPage, TheAreasOutliveTheSessionInTheSetupFile) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  offer_page();
  {
    // The inner block destroys this sheet before the session ends, so the sheet opened after the
    // restart has to get its area from what was written.
    auto s = open_on(35725);
    Acc& p = s->access_width;
    p.Controls().text[Acc::kStart] = "H'4000";
    p.Controls().text[Acc::kEnd] = "H'4FFF";
    p.widths.Choose(2);
    p.OnSelChange(Acc::kWidth);
    ASSERT_TRUE(p.AddPending()) << box_texts();
    ASSERT_EQ(s->PressOk(), Result::kOk) << box_texts();
  }
  const std::string written = end_and_read();
  // The entry holds start, end and width as the page left them; the last number is the choice made
  // above, 2 for Long, the same as kLong.
  EXPECT_EQ(value_of(written, "Access Width", "Access0"), "004000 004FFF 2");
  ASSERT_EQ(restart(), 0) << box_texts();
  offer_page();
  auto s = open_on(35725);
  EXPECT_EQ(s->access_width.list.lines(), std::vector<std::string>{"H'004000 .. H'004FFF    Long"});
}

}  // namespace
