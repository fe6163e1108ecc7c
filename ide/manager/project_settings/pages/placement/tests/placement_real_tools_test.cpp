// The placement category against the built linker: the example's areas
// reset from its chip's CPU-information row, its code placed by kind with
// "*" in the internal ROM, its data by name in the internal RAM and its
// stack at an address, carried into the linker object as Apply carries
// it and linked from the option file. The linker must take every line
// without a word about an option, and its map must show each section
// where the page put it.
#include <gtest/gtest.h>

#include <sstream>

#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/placement/lnk_placement.h"
#include "ide/manager/project_settings/sheet/category_page.h"
#include "ide/manager/project_settings/sheet/tool_sheet.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

constexpr int kKindAbsolute = 1;

// Counts the changes the page hands over and ignores the other calls. The test expects two of
// them: one from the reset and one from the section dialog closed with OK.
class NoOwner : public CManToolPageOwner {
 public:
  void ApplyPageChanges(int) override { ++applied; }
  void EnableApply(bool) override {}
  void EnableOk(bool) override {}
  void ClearPendingChanges() override {}
  int applied = 0;
};

inline constexpr ui::DialogSpec kPage{5289, 0, "Linker", "MS Shell Dlg", 9, 210, 219, {}};

// Answers each page getter with the same page, so sheet code that asks for a particular page still
// gets the linker page. It keeps a reference, so the page must outlive the sheet; in the test the
// page is declared first and therefore destroyed last.
class OneSheet : public CManGuiTolOpt {
 public:
  explicit OneSheet(CManGuiToolPage& p) : p_(p) {
    AddPage(p);
  }
  CManGuiToolPage* GetGeneralPage() override { return &p_; }
  CManGuiToolPage* GetMcuPage() override { return &p_; }
  CManGuiToolPage* GetCompilerPage() override { return &p_; }
  CManGuiToolPage* GetAssemblerPage() override { return &p_; }
  CManGuiToolPage* GetLinkerPage() override { return &p_; }
  CManGuiToolPage* GetLibrarianPage() override { return &p_; }
  CManGuiToolPage* GetConverterPage() override { return &p_; }
  CManGuiToolPage* GetDebugPage() override { return &p_; }

 private:
  CManGuiToolPage& p_;
};

// Plays the user in the section dialog: fill makes the entries, and OnOK runs only when fill
// returned true. A refused entry thus ends as Cancel and leaves the record without sections. fill
// must be set before OnSections, since calling an empty std::function throws.
class Dialogs : public ManLnkPlacementServices {
 public:
  int run_section_dialog(CManGuiLnkSection& d) override { return fill(d) && d.OnOK() ? kManAnswerOk : kManAnswerCancel; }
  std::function<bool(CManGuiLnkSection&)> fill;
};

// The first address of a section in the linker's map ("START-END SIZE
// ... NAME" rows), or -1.
long section_start(const std::string& map, const std::string& section) {
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    // The size test comes first so that the first and last words exist, and the length of 17 is
    // tested before index 8 is read. Eight digits, a dash and eight digits make 17, so
    // "00FF8000-00FF80FF ... CODE" passes and gives 0xFF8000, while headings and other rows are
    // skipped.
    if (w.size() < 2 || w.back() != section || w[0].size() != 17 || w[0][8] != '-') continue;
    return std::stol(w[0].substr(0, 8), nullptr, 16);
  }
  // Every lower bound in the test is positive, so -1 fails the first comparison and the missing
  // section is reported along with the map.
  return -1;
}

class PlacementLinks : public ToolRunTest {};

TEST_F(PlacementLinks, TheExampleLinksWhereThePagePlacedIt) {
  for (const char* source : {"main.asm", "vectors.asm", "sum.asm"}) {
    const m513_test::Result r = m513_test::run(proj, "qasm513s", {"-cwno", "-g", "-cpu", kChip, source});
    ASSERT_EQ(r.code, 0) << source << "\n" << r.out;
  }
  CToolOptionLnkSeries lnk;
  std::string text = ManGetCpuSeries().GetDefaultToolOptions(2), other;
  ASSERT_EQ(lnk.LoadOptions(text, other, 1, kKindAbsolute, nullptr), 1);
  // The map is read back from lst/example.mp1 at the end, so the linker has to be told to write
  // one.
  lnk.SetMapList(1);

  CLnkOptionWork record;
  // The record is the page's working copy: it starts from the linker object's options, the page
  // edits it, and ApplyChangeSet later carries the changes back into the same object.
  record.Merge(lnk);
  record.chip = kChip;
  record.cpu_info_file = ManGetDefaultCpuInfoFile();
  CManGuiToolPageOf<CLnkOptionWork, CManGuiToolCategoryPage> page(kPage, kManPageLinker);
  Dialogs dialogs;
  CManGuiLnkPlacement placement(page, dialogs);
  page.SetRecord(&record);
  page.AddCategory("placement", placement, man_lnk_place_ids::kDialog);
  OneSheet sheet(page);
  NoOwner owner;
  sheet.SetOwner(&owner);
  sheet.Open();
  placement.Refresh();
  ASSERT_TRUE(placement.reset_button.enabled) << record.cpu_info_file;
  // The reset asks before it replaces the areas, so the answer has to be queued before OnReset
  // runs.
  host.answer(kManAnswerYes);
  placement.OnReset();
  std::vector<std::string> names;
  for (const CManGuiLnkPlacement::Row& r : placement.Rows()) names.push_back(r.name);
  // The order matters below, where the section dialog is driven by index: entry 0 is the RAM area,
  // entry 1 the ROM area, and entry 2, after the areas, holds the sections placed by address.
  ASSERT_EQ(names, (std::vector<std::string>{"_INRAM01", "_INROM01"}));

  dialogs.fill = [](CManGuiLnkSection& d) {
    // Fills the entry fields first and sets last, because OnSet takes what the fields hold at that
    // moment. An empty kind chooses index 0, the entry for no kind.
    const auto set = [&](const char* name, const char* kind, const char* address) {
      d.OnNameChanged(name);
      d.OnAddressChanged(address);
      d.OnKindChosen(*kind ? d.kind.find_exact(kind) : 0);
      return d.OnSet() == 1;
    };
    d.OnAreaChosen(1);
    // "*" with the kind code takes in code sections that are not named, which is how LIBCODE is
    // expected in ROM although no entry mentions it. @INIT goes to ROM while INIT itself goes to
    // RAM.
    if (!set("*", "code", "") || !set("@INIT", "", "")) return false;
    d.OnAreaChosen(0);
    if (!set("INIT", "", "") || !set("VARS", "", "")) return false;
    d.OnAreaChosen(2);
    // 0x400 lies inside the RAM area 0x100 to 0x4FF, so the address has to hold within memory that
    // INIT and VARS are also placed in.
    return set("STACK", "", "0x400");
  };
  placement.OnSections();
  // Without this bit ApplyChangeSet would have no section change to carry, and the link below
  // would prove nothing about the page.
  ASSERT_TRUE(record.changes.Has(kLnkGroupPlacement, kLnkItemSections));
  EXPECT_EQ(owner.applied, 2);

  lnk.ApplyChangeSet(record);
  config.texts[ManModelText::kTargetFile] = proj + "/example.abs";
  config.texts[ManModelText::kTargetFolder] = proj;
  members["%(OBJFILES)"] = "\"" + proj + "/main.obj\"\r\n\"" + proj + "/vectors.obj\"\r\n\"" + proj + "/sum.obj\"\r\n";
  members["%(LIBDATA)"] = "";
  const Run r = build(lnk, "", "example", 1);
  const std::string opl = read(proj + "/opt/example.opl");
  ASSERT_EQ(r.code, 0) << r.line << "\n" << opl << r.said;
  // The two area lines come from the chip's row, and "-AL 2" from the reset, which also sets the
  // automatic placement to 2.
  for (const char* line : {"-ra _INRAM01=0x000100/0x0004FF\r\n", "-ro _INROM01=0xFF8000/0xFFFFFF\r\n", "-AL 2\r\n"})
    EXPECT_NE(opl.find(line), std::string::npos) << line << opl;
  // An exit code of 0 does not rule out warnings, so the output is searched for the beginnings of
  // the message codes as well.
  EXPECT_EQ(r.said.find("W1"), std::string::npos) << r.said;
  EXPECT_EQ(r.said.find("E4"), std::string::npos) << r.said;

  const std::string map = read(proj + "/lst/example.mp1");
  ASSERT_FALSE(map.empty()) << opl;
  // The bounds are for the start address of a section, not its end. CODE may start anywhere in the
  // ROM area, while STACK, with both bounds at 0x400, must start exactly there.
  const struct {
    const char* section;
    long from, to;
  } expected[] = {{"CODE", 0xFF8000, 0xFFFFFF}, {"LIBCODE", 0xFF8000, 0xFFFFFF}, {"INIT", 0x100, 0x4FF},
                  {"VARS", 0x100, 0x4FF},       {"STACK", 0x400, 0x400}};
  for (const auto& e : expected) {
    const long at = section_start(map, e.section);
    EXPECT_GE(at, e.from) << e.section << "\n" << map;
    EXPECT_LE(at, e.to) << e.section << "\n" << map;
  }
}

}  // namespace
