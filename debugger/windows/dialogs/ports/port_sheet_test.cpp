// The port sheet over a simulator session: the lines it lists, what Add,
// a selected line and Delete do to the session's port settings, and the
// question an entry not added asks.
#include <filesystem>
#include <fstream>

#include "debugger/engine/memmap/memory_map.h"
#include "debugger/windows/dialogs/ports/port_sheet.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using PortSheet = envsheet::SheetFixture;

// The fields of a setting typed and its choices clicked.
void type(CSetupPortPage& p, const std::string& address, bool from_file, const std::string& name, bool binary) {
  DialogControls& c = p.Controls();
  c.text[p.spec.address] = address;
  c.text[p.spec.terminal] = DebCheckText(!from_file);
  c.text[p.spec.from_file] = DebCheckText(from_file);
  c.text[p.spec.ascii] = DebCheckText(!binary);
  c.text[p.spec.binary] = DebCheckText(binary);
  p.OnCommand(from_file ? p.spec.from_file : p.spec.terminal);
  p.OnCommand(binary ? p.spec.binary : p.spec.ascii);
  c.text[p.spec.file] = name;
}

TEST_F(PortSheet, AddedPortsAreListedAndASelectedLineComesBackWhole) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  const std::string data = dir_ + "/port data.txt";
  std::ofstream(data) << "1\n2\n";
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  CSetupPortPage& in = s.input;
  EXPECT_EQ(in.sizes.entries(), (std::vector<std::string>{"BYTE", "WORD", "LONG"}));
  type(in, "H'20", false, "", false);
  ASSERT_TRUE(in.Add());
  type(in, "H'22", true, data, true);
  in.sizes.Choose(1);
  ASSERT_TRUE(in.Add()) << box_texts();
  ASSERT_EQ(in.list.GetCount(), 2);
  EXPECT_EQ(in.list.GetText(0), "000020   H'00000000FFFFFFFF ASC       D'0 $TERMINAL");
  EXPECT_EQ(in.list.GetText(1), "000022   H'00000000FFFFFFFF WORD      D'0 " + data);

  // The line's own setting fills the fields: the path keeps its blank, so
  // adding it again changes nothing.
  in.list.SetSel(1, true);
  in.OnSelChange(in.spec.list);
  EXPECT_EQ(in.Controls().text[in.spec.file], data);
  EXPECT_FALSE(in.pending());
  ASSERT_TRUE(in.Add());
  PortSimulation p;
  ASSERT_EQ(DebGetCore()->io_port().GetInput(1, p), 0);
  EXPECT_EQ(p.name, data);
  EXPECT_EQ(p.size_code, 1);

  // Several lines: the fields from the first, Delete takes them all.
  in.list.SetSel(0, true);
  in.list.SetSel(1, true);
  in.OnSelChange(in.spec.list);
  EXPECT_EQ(in.Controls().text[in.spec.file], "") << "the first line is the terminal's";
  EXPECT_FALSE(in.Controls().disabled.count(in.spec.remove));
  in.OnCommand(in.spec.remove);
  EXPECT_EQ(in.list.GetCount(), 0);
  EXPECT_EQ(DebGetCore()->io_port().GetInputCount(), 0);
}

// The header and the lines stand in the debugger's fixed-pitch font, one
// setting a line, so that the header names stand over their columns.
TEST_F(PortSheet, TheHeaderAndTheLinesTakeTheFixedPitchFont) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  const SetupFont& fixed = DebGetCore()->setup().font(SetupFontRole::kFixed);
  ASSERT_FALSE(fixed.face.empty());
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  for (CSetupPortPage* page : {&s.input, &s.output}) {
    if (page != &s.input) {
      ASSERT_TRUE(s.SetActivePage(1));
    }
    for (int id : {page->spec.header, page->spec.list}) {
      ASSERT_EQ(page->Controls().fonts.count(id), 1u) << id;
      EXPECT_EQ(page->Controls().fonts.at(id), (DialogControls::Font{fixed.face, fixed.tenths})) << id;
    }
    EXPECT_TRUE(page->list.one_column);
  }
}

TEST_F(PortSheet, AFileSourceWithoutANameIsRefused) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  type(s.input, "H'30", true, "", false);
  EXPECT_FALSE(s.input.Add());
  EXPECT_EQ(DebGetCore()->io_port().GetInputCount(), 0);
  EXPECT_NE(box_texts().find("[40005]"), std::string::npos) << box_texts();
  EXPECT_EQ(s.input.TakeFocus(), s.input.spec.file);
}

// A port the target refuses (outside its memory map) is refused in a box
// over the sheet, not only in the Output pane behind it.
TEST_F(PortSheet, APortTheTargetRefusesIsToldInABox) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  type(s.input, "H'F00000", false, "", false);
  EXPECT_FALSE(s.input.Add());
  EXPECT_EQ(DebGetCore()->io_port().GetInputCount(), 0);
  EXPECT_NE(box_texts().find("E4111S"), std::string::npos) << box_texts();
}

TEST_F(PortSheet, AsciiDataTakesTheFirstSizeAndDisablesTheChoice) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  CSetupPortPage& out = s.output;
  ASSERT_TRUE(s.SetActivePage(1));
  type(out, "H'40", false, "", true);
  out.sizes.Choose(2);
  EXPECT_FALSE(out.Controls().disabled.count(out.spec.size));
  type(out, "H'40", false, "", false);
  EXPECT_EQ(out.sizes.GetCurSel(), 0);
  EXPECT_TRUE(out.Controls().disabled.count(out.spec.size));
  EXPECT_TRUE(out.Controls().disabled.count(out.spec.file)) << "the terminal takes no file";
}

TEST_F(PortSheet, AnEntryNotAddedIsAskedAboutOnClose) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  ASSERT_TRUE(s.SetActivePage(1));
  CSetupPortPage& out = s.output;
  out.Controls().text[out.spec.address] = "H'50";
  out.OnEditChange(out.spec.address);
  EXPECT_EQ(out.default_button, out.spec.add);
  host_.answers = {ide::kAnswerCancel, ide::kAnswerYes};
  EXPECT_EQ(s.PressCancel(), ui::PropertySheet::Result::kStay) << "Cancel keeps the sheet";
  EXPECT_EQ(s.PressCancel(), ui::PropertySheet::Result::kCancel);
  ASSERT_EQ(DebGetCore()->io_port().GetOutputCount(), 1) << "Yes added it";
  EXPECT_EQ(host_.boxes.size(), 2u);
}

TEST_F(PortSheet, TheCommandsOpenTheirPage) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  for (auto [page, index] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}}) {
    ide::DialogRequest r;
    r.page = page;
    auto s = DebPortSheetOf(r);
    ASSERT_TRUE(s->Open());
    EXPECT_EQ(s->GetActiveIndex(), index) << page;
  }
}

}  // namespace

namespace {

TEST_F(PortSheet, ThePortsAddedAreInTheSetUpFileAndBackAtTheNextSession) {
  ASSERT_EQ(start_simulator("Wv513f3", ""), 0);
  const map_area io{{0x0, 0, 0}, 0xFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&io), 0);
  {
    CSetupPortSheet s;
    ASSERT_TRUE(s.Open());
    type(s.input, "H'20", false, "", false);
    ASSERT_TRUE(s.input.Add()) << box_texts();
  }
  const std::string text = end_and_read();
  EXPECT_EQ(value_of(text, "Simulation Environment", "InputPort0Name"), "$TERMINAL") << text;
  ASSERT_EQ(restart(), 0);
  CSetupPortSheet s;
  ASSERT_TRUE(s.Open());
  ASSERT_EQ(s.input.list.GetCount(), 1);
  EXPECT_EQ(s.input.list.GetText(0).substr(0, 6), "000020");
}

}  // namespace
