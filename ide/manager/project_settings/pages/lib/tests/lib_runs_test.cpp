// The librarian page against the built librarian: the example's library
// project set through the page (a list file, lines 75, then no page
// breaks), the settings applied to the project's librarian object, and
// its option file written and run as the build runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ide/manager/options/series_options.h"
#include "ide/manager/project_settings/pages/lib/lib_page.h"
#include "ide/manager/project_settings/pages/tests/page_fixture.h"
#include "ide/manager/tests/tool_run_fixture.h"

namespace {

namespace ids = man_lib_page_ids;
namespace fs = std::filesystem;

// Edits travel in three steps here: the page writes into work, ApplyChangeSet carries work's
// changes into lib, and the option file is written from lib. The members must therefore refer to
// one another before a test clicks anything.
class LibRuns : public ToolRunTest {
 protected:
  void SetUp() override {
    ToolRunTest::SetUp();
    // The example's routine and enough modules beside it for a list of
    // several pages.
    modules = {"sum"};
    // Twelve modules, part0 to part11, join sum, so the library gets thirteen objects. Each has
    // its own section and one exported entry, which gives the sections and definitions lists
    // something to print per module.
    for (int i = 0; i < 12; ++i) {
      const std::string name = "part" + std::to_string(i);
      write("proj/" + name + ".asm", "        .PROGRAM " + name + "\n        .SECTION P_" + name +
                                         ", CODE, ALIGN=1\n        .EXPORT " + name + "_entry\n" + name +
                                         "_entry:\n        RET\n        .END\n");
      modules.push_back(name);
    }
    for (const std::string& m : modules) {
      const m513_test::Result r = m513_test::run(proj, "qasm513s", {"-cwno", "-g", "-cpu", kChip, m + ".asm"});
      ASSERT_EQ(r.code, 0) << m << "\n" << r.out;
    }
    std::string text = ManGetCpuSeries().GetDefaultToolOptions(3);
    std::string other;
    ASSERT_EQ(lib.LoadOptions(text, other, 1, 0, nullptr), 1);
    // The default options reach work before the page gets the record, because opening and
    // refreshing the page shows what the record holds at that moment.
    work.Merge(lib);
    page.SetRecord(&work);
    sheet.SetOwner(&owner);
    sheet.Open();
    page.Refresh(kManLevelOneProject);
    page.OnCategorySelected(1);
  }

  // The library made afresh from the object's option file.
  Run make_library() {
    lib.ApplyChangeSet(&work);
    // The changes are cleared once applied, so a second call in the same test carries over just
    // the edits made since the first.
    work.changes.Clear();
    config.texts[ManModelText::kTargetFile] = proj + "/example.lib";
    config.texts[ManModelText::kTargetFolder] = proj;
    // Without the removal the second run would find the library of the first one in its place.
    fs::remove(proj + "/example.lib");
    std::string lines;
    // Every object gets a line of its own, with the path in quotes and a CR LF end, in the order
    // of modules: sum first, then part0 onwards.
    for (const std::string& m : modules) lines += "-" + lib.GetSwitchName(0) + " \"" + proj + "/" + m + ".obj\"\r\n";
    members["%(OBJDATA)"] = lines;
    return build(lib, "", "example", 1);
  }

  std::vector<std::string> modules;
  CToolOptionLibSeries lib;
  CLibOptionWork work;
  CManGuiTolOptLib page;
  PagesSheet sheet{{&page}};
  RecordingOwner owner;
};

TEST_F(LibRuns, ListWrittenWithTheLinesAndPageBreaksOfThePage) {
  CManGuiTolOptLibList& list = page.list;
  list.OnClicked(ids::kMakeList, 1);
  for (int id : {ids::kSections, ids::kDefinitions}) list.OnClicked(id, 1);
  // Typing and leaving the field are separate events, so both are sent. The empty host.boxes below
  // shows that neither value was refused with a message.
  list.OnEditChanged(ids::kLines, "75");
  list.OnEditKillFocus(ids::kLines);
  list.OnEditChanged(ids::kColumns, "75");
  list.OnEditKillFocus(ids::kColumns);
  ASSERT_TRUE(host.boxes.empty());
  Run r = make_library();
  std::string opb = read(proj + "/opt/example.opb");
  ASSERT_EQ(r.code, 0) << r.line << "\n" << opb << r.said;
  EXPECT_NE(opb.find("-pl 75\r\n"), std::string::npos) << opb;
  EXPECT_NE(opb.find("-pw 75\r\n"), std::string::npos) << opb;
  const std::string paged = read(proj + "/lst/example.mp2");
  ASSERT_NE(paged.find('\f'), std::string::npos) << "a list of several pages\n" << paged;
  // The text is cut at its form feeds and the newlines of each piece are counted. The last page
  // has no form feed after it, so it ends with the text; from then becomes size + 1 and the loop
  // stops.
  size_t from = 0;
  while (from < paged.size()) {
    size_t end = paged.find('\f', from);
    if (end == std::string::npos) end = paged.size();
    EXPECT_LE(std::count(paged.begin() + static_cast<long>(from), paged.begin() + static_cast<long>(end), '\n'), 75)
        << paged;
    from = end + 1;
  }

  list.OnClicked(ids::kNoPaging, 1);
  r = make_library();
  opb = read(proj + "/opt/example.opb");
  ASSERT_EQ(r.code, 0) << r.line << "\n" << opb << r.said;
  EXPECT_NE(opb.find("-pl 0\r\n"), std::string::npos) << opb;
  const std::string flat = read(proj + "/lst/example.mp2");
  // An empty file would hold no form feed either, so the list must be shown to have content before
  // the absence of page breaks means anything.
  ASSERT_FALSE(flat.empty());
  EXPECT_EQ(flat.find('\f'), std::string::npos) << "no page breaks";
  EXPECT_NE(flat.find("sum_words"), std::string::npos);
}

}  // namespace
