// The section dialog on its working copies: the entries of the areas and
// of the sections placed by address, the checks of a section before it is
// set ("*" once per kind and area, a name of another area refused, the
// address within the series), the groups the address-placed rows make,
// the question about an entry typed but not set, the moves with the focus
// they hand on, and Cancel leaving the record alone.
#include <gtest/gtest.h>

#include "ide/manager/project_settings/pages/placement/tests/placement_fixture.h"
#include "ide/manager/util/message_table.h"

namespace {

using namespace placement_test;
namespace ids = man_lnk_section_ids;

// Starts each test with two areas: ROM1 holding CODE of kind code, and RAM1 without sections. The
// section dialog therefore has entry 0 for ROM1, entry 1 for RAM1 and entry 2 for the sections
// placed by address.
class SectionTest : public PlacementTest {
 protected:
  void SetUp() override {
    PlacementTest::SetUp();
    set_areas({{"ROM1", "FF0000", "FFFFFF", 1, {{"CODE", "code", ""}}}, {"RAM1", "000100", "0004FF", 0, {}}});
  }
  // Types a section and sets it: 1 set, 0 refused.
  int set(CManGuiLnkSection& d, const std::string& name, const std::string& kind = {},
          const std::string& address = {}) {
    // The alignment is left as the dialog has it, which is BYTE until a test chooses another. That
    // is why set(d, "sec2") gives the row "sec2/BYTE". A test that changes the alignment has to
    // change it back before it expects BYTE again.
    d.OnNameChanged(name);
    d.OnAddressChanged(address);
    d.OnKindChosen(kind.empty() ? 0 : d.kind.find_exact(kind));
    return d.OnSet();
  }
  // Each call replaces the dialog held by the fixture, so a reference from an earlier call dangles
  // afterwards. What was set but not confirmed with OnOK goes with the old dialog.
  CManGuiLnkSection& open(int area) {
    dialog = std::make_unique<CManGuiLnkSection>(placement);
    dialog->OnInitDialog();
    dialog->OnAreaChosen(area);
    return *dialog;
  }
  // The index of the entry after the two areas of SetUp; it holds only as long as a test keeps
  // exactly two areas.
  static constexpr int kByAddress = 2;
  std::unique_ptr<CManGuiLnkSection> dialog;
};

TEST_F(SectionTest, EntriesAreTheAreasThenTheAddressPlacedSections) {
  // A group's address belongs to its first section, and the others follow on. So sec1 shows
  // 0x001000 and sec2 shows none, while "2000" without its prefix comes out as 0x002000.
  record.groups = {{"0x1000", {{"sec1", "", ""}, {"sec2", "data", "WORD"}}}, {"2000", {{"sec3", "", ""}}}};
  placement.OnSelectionChanged({1}, 1);
  CManGuiLnkSection d(placement);
  d.OnInitDialog();
  EXPECT_EQ(d.area.items.size(), 3u);
  EXPECT_EQ(d.area.sel, 1) << "the focused selected row's area";
  EXPECT_FALSE(d.address_enabled);
  EXPECT_EQ(d.kind.items.front(), "None");
  EXPECT_EQ(d.kind.items.size(), 8u) << "none and the series' seven kinds";
  EXPECT_EQ(d.align.items, (std::vector<std::string>{"BYTE", "WORD", "PAGE"}));
  d.OnAreaChosen(0);
  EXPECT_EQ(d.lines, (std::vector<std::string>{"CODE/code"}));
  d.OnAreaChosen(kByAddress);
  EXPECT_TRUE(d.address_enabled);
  EXPECT_EQ(d.lines, (std::vector<std::string>{"sec1=0x001000", "sec2/data/WORD", "sec3=0x002000"}));
  d.OnListSelection({1}, 1);
  EXPECT_EQ(d.name_text, "sec2");
  EXPECT_EQ(d.kind.text(), "data");
  EXPECT_EQ(d.align.text(), "WORD");
  // sec2 lies in the group at 0x1000 but has no address of its own, so the field stays empty
  // instead of showing the group's.
  EXPECT_EQ(d.address_text, "");
  d.OnListSelection({2}, 2);
  EXPECT_EQ(d.address_text, "0x002000");
  EXPECT_EQ(d.entry_pending, 0);

  // Without kinds or alignment offered their lists are hidden and the
  // sections name none.
  record.offered[kLnkOfferSectionKinds] = record.offered[kLnkOfferAlignment] = 0;
  CManGuiLnkSection plain(placement);
  plain.OnInitDialog();
  EXPECT_FALSE(plain.kind_shown);
  EXPECT_FALSE(plain.align_shown);
  plain.OnAreaChosen(1);
  // The same entry gives "VARS/BYTE" where the alignment list is offered; hidden, it adds nothing
  // to the row.
  ASSERT_EQ(set(plain, "VARS"), 1);
  EXPECT_EQ(plain.lines, (std::vector<std::string>{"VARS"}));
}

TEST_F(SectionTest, AddressRowsBecomeGroupsFromEachAddressOnOk) {
  CManGuiLnkSection& d = open(kByAddress);
  ASSERT_EQ(set(d, "sec1", "", "1000"), 1);
  // Without an address sec2 joins the group opened by sec1, and sec3 with its own address opens
  // the next. Three rows thus make two groups on OK.
  ASSERT_EQ(set(d, "sec2"), 1);
  ASSERT_EQ(set(d, "sec3", "code", "0x2000"), 1);
  EXPECT_EQ(d.lines, (std::vector<std::string>{"sec1/BYTE=0x001000", "sec2/BYTE", "sec3/code/BYTE=0x002000"}));
  EXPECT_EQ(d.selection, (std::vector<int>{2}));
  EXPECT_EQ(d.focus, ids::kName);
  EXPECT_TRUE(record.groups.empty()) << "nothing before OK";
  ASSERT_TRUE(d.OnOK());
  ASSERT_EQ(record.groups.size(), 2u);
  EXPECT_EQ(record.groups[0].address, "0x001000");
  EXPECT_EQ(record.groups[0].sections,
            (std::vector<LnkSection>{{"sec1", "", "BYTE"}, {"sec2", "", "BYTE"}}));
  EXPECT_EQ(record.groups[1].address, "0x002000");
  EXPECT_EQ(record.groups[1].sections, (std::vector<LnkSection>{{"sec3", "code", "BYTE"}}));
  EXPECT_EQ(record.areas[0].sections, (std::vector<LnkSection>{{"CODE", "code", ""}}));
  const std::string preview = record.RenderPreview(false);
  EXPECT_NE(preview.find("sec1/BYTE+sec2/BYTE=0x001000"), std::string::npos) << preview;
  EXPECT_NE(preview.find("sec3/code/BYTE=0x002000"), std::string::npos) << preview;
}

TEST_F(SectionTest, TheFirstAddressPlacedSectionNeedsAnAddress) {
  CManGuiLnkSection& d = open(kByAddress);
  // A set accepts the missing address, since a row may follow another one. Only OnOK can tell that
  // this row is the first and has no group to join.
  ASSERT_EQ(set(d, "late"), 1);
  // Another area is chosen on purpose: OnOK has to go back to the address entry, select the faulty
  // row and put the focus on its address field by itself.
  d.OnAreaChosen(0);
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes().back(), "E4638W");
  EXPECT_EQ(d.area.sel, kByAddress);
  EXPECT_EQ(d.caret, 0);
  EXPECT_EQ(d.name_text, "late");
  EXPECT_EQ(d.focus, ids::kAddress);
  EXPECT_TRUE(record.groups.empty());
}

TEST_F(SectionTest, StarOncePerKindAndAreaAndNoNameInTwoAreas) {
  // As an option text gave it: the kind in capitals.
  record.areas[0].sections.push_back({"*", "CODE", ""});
  CManGuiLnkSection& d = open(0);
  // No to the overwrite question refuses the set and leaves the existing row as it is.
  host.answer(kManAnswerNo);
  EXPECT_EQ(set(d, "*", "code"), 0) << "kinds compare without case";
  EXPECT_EQ(host.box_codes().back(), "E4637W");
  ASSERT_EQ(set(d, "*", "data"), 1);
  EXPECT_EQ(d.lines, (std::vector<std::string>{"CODE/code", "*/CODE", "*/data/BYTE"}));
  host.answer(kManAnswerYes);
  // The alignment is the only difference from the row already there, so the change from BYTE to
  // WORD shows that Yes replaced that row rather than adding a fourth.
  d.OnAlignChosen(1);
  d.OnNameChanged("*");
  d.OnKindChosen(d.kind.find_exact("data"));
  ASSERT_EQ(d.OnSet(), 1);
  EXPECT_EQ(d.lines.back(), "*/data/WORD") << "Yes overwrites the row";
  EXPECT_EQ(d.lines.size(), 3u);

  d.OnAreaChosen(1);
  d.OnAlignChosen(0);
  EXPECT_EQ(set(d, "CODE"), 0);
  EXPECT_EQ(host.box_codes().back(), "E4639W");
  EXPECT_EQ(d.focus, ids::kName);
  // "*" is compared together with its kind: ROM1 already has it for code, so RAM1 may not have it,
  // but "*" for stack is still free there.
  EXPECT_EQ(set(d, "*", "code"), 0);
  EXPECT_EQ(host.box_codes().back(), "E4639W");
  EXPECT_EQ(set(d, "*", "stack"), 1);
  EXPECT_EQ(set(d, "code"), 1) << "names compare with case";
  d.OnAreaChosen(kByAddress);
  // The address 0x100 is valid; the refusal comes from the "*" for stack set in RAM1 just before.
  EXPECT_EQ(set(d, "*", "stack", "0x100"), 0) << "the address-placed sections are another area too";
}

TEST_F(SectionTest, NamesAndAddressesAreCheckedBeforeASet) {
  // An empty code means the entry is accepted and line is the row it makes. Otherwise from and
  // length give the text to be marked: "se@c" marks one character at 2, the "@" that is allowed
  // only in front, and a length of -1 goes with an error that is not about a single character.
  struct Case {
    int bits;
    const char* name;
    const char* address;
    const char* code;
    int focus, from, length;
    const char* line;
  } cases[] = {
      {24, "@sec_1", "", "", ids::kName, 0, -1, "@sec_1/BYTE"},
      {24, "  ", "", "E4626W", ids::kName, 0, -1, ""},
      {24, "1sec", "", "E4607W", ids::kName, 0, 1, ""},
      {24, "se@c", "", "E4607W", ids::kName, 2, 1, ""},
      {24, "sec", "0xZZ", "E4640W", ids::kAddress, 0, -1, ""},
      {24, "sec", "ff00", "", ids::kName, 0, -1, "sec/BYTE=0x00FF00"},
      {20, "sec", "FFFFF", "", ids::kName, 0, -1, "sec/BYTE=0xFFFFF"},
      // Only the last digits would stay: refused instead of placing it at 0.
      {20, "sec", "100000", "E4420W", ids::kAddress, 0, -1, ""},
      {24, "sec", "1000000", "E4420W", ids::kAddress, 0, -1, ""},
      {24, "sec", "100000000", "E4420W", ids::kAddress, 0, -1, ""},
  };
  for (const Case& c : cases) {
    // The width decides both the digits shown and the highest address: with 24 bits "ff00" becomes
    // 0x00FF00, with 20 bits "FFFFF" stays at five digits. 100000 needs 21 bits and is refused
    // there. 100000000 needs 33, so it must not wrap to 0 in a 32-bit value either.
    series.bits = c.bits;
    host.clear();
    // A new dialog per case starts with no rows, because no case confirms with OnOK and the
    // record's groups stay empty.
    CManGuiLnkSection& d = open(kByAddress);
    const int done = set(d, c.name, "", c.address);
    const std::string label = std::string(c.name) + " " + c.address;
    EXPECT_EQ(done, std::string(c.code).empty() ? 1 : 0) << label;
    EXPECT_EQ(host.box_codes(), std::string(c.code).empty() ? std::vector<std::string>()
                                                            : std::vector<std::string>{c.code})
        << label;
    EXPECT_EQ(d.focus, c.focus) << label;
    if (done) {
      EXPECT_EQ(d.lines, (std::vector<std::string>{c.line})) << label;
    } else {
      EXPECT_EQ(d.select_from, c.from) << label;
      EXPECT_EQ(d.select_length, c.length) << label;
      EXPECT_TRUE(d.lines.empty()) << label;
      EXPECT_EQ(d.name_text, c.name) << "the typed entry stays: " << label;
    }
  }
  // An area's sections take no address: the field is off there.
  CManGuiLnkSection& d = open(1);
  // "zz" would be refused among the address-placed sections; here it is neither checked nor shown
  // in the row.
  EXPECT_EQ(set(d, "VARS", "", "zz"), 1);
  EXPECT_EQ(d.lines, (std::vector<std::string>{"VARS/BYTE"}));
}

TEST_F(SectionTest, AnEntryTypedButNotSetIsAskedAboutOnOk) {
  // Yes sets DATA and closes, leaving two sections. No closes and drops it, and Cancel stays open,
  // so both leave the one that was there.
  struct Case {
    int answer;
    bool closes;
    size_t sections;
  } cases[] = {{kManAnswerYes, true, 2}, {kManAnswerNo, true, 1}, {kManAnswerCancel, false, 1}};
  for (const Case& c : cases) {
    // The Yes case writes DATA into the record, so the sections are put back before each case.
    record.areas[0].sections = {{"CODE", "code", ""}};
    host.clear();
    CManGuiLnkSection& d = open(0);
    d.OnNameChanged("DATA");
    EXPECT_EQ(d.entry_pending, 1);
    host.answer(c.answer);
    EXPECT_EQ(d.OnOK(), c.closes) << c.answer;
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, ManLoadString(kManStrAskApplyChanges));
    EXPECT_EQ(record.areas[0].sections.size(), c.sections) << c.answer;
  }
  // A Yes whose entry is refused stays in the dialog.
  host.clear();
  CManGuiLnkSection& d = open(1);
  // CODE already belongs to ROM1, so the set that Yes asks for fails and OnOK must not close over
  // it.
  d.OnNameChanged("CODE");
  host.answer(kManAnswerYes);
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes().back(), "E4639W");
  // A selection forgets what was typed.
  d.OnNameChanged("OTHER");
  // Even an empty selection clears the pending mark, which is why the OnOK below closes without
  // asking and without setting OTHER.
  d.OnListSelection({}, -1);
  EXPECT_EQ(d.entry_pending, 0);
  EXPECT_TRUE(d.OnOK());
}

TEST_F(SectionTest, DeleteAndMovesKeepTheSelectionAndHandTheFocusOn) {
  CManGuiLnkSection& d = open(kByAddress);
  // Only "a" gets an address; the other three follow it in its group.
  for (const char* n : {"a", "b", "c", "d"}) ASSERT_EQ(set(d, n, "", std::string(n) == "a" ? "100" : ""), 1);
  d.OnListSelection({1}, 1);
  EXPECT_TRUE(d.up_button.enabled);
  // Cleared so that the focus checked below can only come from OnUp. The row reaches the top,
  // which turns the Up button off, and the focus must not stay on a disabled button.
  d.focus = 0;
  d.OnUp();
  EXPECT_EQ(d.lines[0], "b/BYTE");
  EXPECT_EQ(d.lines[1], "a/BYTE=0x000100") << "the address moves with its row";
  EXPECT_EQ(d.selection, (std::vector<int>{0}));
  EXPECT_FALSE(d.up_button.enabled);
  EXPECT_EQ(d.focus, ids::kDown);
  EXPECT_EQ(d.default_button, ids::kDown);
  d.OnListSelection({2, 3}, 3);
  d.OnDown();
  EXPECT_EQ(d.selection, (std::vector<int>{2, 3})) << "the last row is selected: nothing moves";
  d.OnListSelection({1, 2}, 2);
  // Rows 1 and 2 move as a block: b, a, c, d becomes b, d, a, c. They now include the last row, so
  // Down goes off and the focus passes to Up.
  d.OnDown();
  EXPECT_EQ(d.lines, (std::vector<std::string>{"b/BYTE", "d/BYTE", "a/BYTE=0x000100", "c/BYTE"}));
  EXPECT_EQ(d.focus, ids::kUp);
  // The only selected row, the last, deleted: the new last is selected.
  d.OnListSelection({3}, 3);
  // With c gone, b, d and a remain, so the new last row is a, and the entry fields are filled from
  // it.
  d.OnDelete();
  EXPECT_EQ(d.selection, (std::vector<int>{2}));
  EXPECT_EQ(d.name_text, "a");
  EXPECT_EQ(d.address_text, "0x000100");
  d.OnListSelection({0, 1}, 1);
  // Deleting several rows leaves no selection, unlike deleting a single one, and so Delete is
  // turned off.
  d.OnDelete();
  EXPECT_TRUE(d.selection.empty());
  EXPECT_EQ(d.lines, (std::vector<std::string>{"a/BYTE=0x000100"}));
  EXPECT_FALSE(d.delete_button.enabled);
  // Return sets the entry while an entry field has the focus.
  d.OnEntryFocus(true);
  EXPECT_EQ(d.default_button, ids::kSet);
  d.OnEntryFocus(false);
  EXPECT_EQ(d.default_button, 1);
}

TEST_F(SectionTest, OnlyOkOfTheDialogReachesTheRecord) {
  record.groups = {{"", {{"NOADDR", "", ""}}}, {"0x3000", {{"AT", "", ""}}}};
  services.section = [](CManGuiLnkSection& d) {
    d.OnAreaChosen(1);
    d.OnNameChanged("VARS");
    d.OnSet();
    // The entry was set in the dialog, yet the Cancel answer discards the working copies: no
    // sections, no change bits and no apply.
    return kManAnswerCancel;
  };
  placement.OnSections();
  EXPECT_TRUE(record.areas[1].sections.empty());
  EXPECT_TRUE(record.changes.Empty());
  EXPECT_TRUE(owner.applied.empty());

  services.section = [](CManGuiLnkSection& d) {
    d.OnAreaChosen(kByAddress);
    // The group without an address is shown as "*****", which marks it apart from a row that
    // merely follows another. OnOK below accepts it as the first row, where a plain empty address
    // would be refused.
    EXPECT_EQ(d.lines, (std::vector<std::string>{"NOADDR=*****", "AT=0x003000"}));
    d.OnAreaChosen(1);
    d.OnNameChanged("VARS");
    d.OnSet();
    return d.OnOK() ? kManAnswerOk : kManAnswerCancel;
  };
  placement.OnSections();
  EXPECT_EQ(record.areas[1].sections, (std::vector<LnkSection>{{"VARS", "", "BYTE"}}));
  EXPECT_TRUE(record.changes.Has(kLnkGroupPlacement, kLnkItemSections));
  EXPECT_EQ(owner.applied, (std::vector<int>{kManPageLinker}));
  // A group read without an address goes back without one.
  ASSERT_EQ(record.groups.size(), 2u);
  EXPECT_EQ(record.groups[0].address, "");
  EXPECT_EQ(record.groups[1].address, "0x003000");
}

}  // namespace
