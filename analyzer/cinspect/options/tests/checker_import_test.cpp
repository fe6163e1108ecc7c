/*
 * Runs ImportCheckerProject on small project and option files written to a scratch folder and
 * checks the project it fills. One test goes through a table of families and versions; the other
 * leaves the option file out and makes sure the project file itself is not changed.
 */
#include "analyzer/cinspect/options/checker_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/whole_file.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

// One import's surroundings: the scratch folder and the project and file list the import fills.
// The destructor removes the folder also when an ASSERT leaves the test early.
struct Checker {
  Checker() : dir(m513_test::unique_dir("cinspect_cpj")) {}
  ~Checker() { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is handed back.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  ImportResult import(const std::string& cpj) { return ImportCheckerProject(cpj, p, files, {}); }
  fs::path dir;
  CAnaProject p;
  ProjectFiles files;
};

TEST(CheckerImport, FamiliesVersionsAndFiles) {
  struct Case {
    const char* name;
    std::string project;
    const char* option_file;
    int family, rp;
    std::vector<std::string> macros;
  };
  // The same Target means different families by version: Target=2 is 742 under V2 but 318 under
  // V3. The option file's name differs with the family, so a wrong family would not find its file.
  const std::vector<Case> cases = {
      {"current 513", "[BaseSection]\nVersion=V3.1\n[Options]\nTarget=1\n[Options\\CompOptQcc513]\nFunctionInterface=1\n"
                      "OtherOption0=-no\n",
       "QCC513CHK.opt", FAMILY_513, 1, {"B=\"two words", "A=1"}},
      {"older is 742 with P", "[BaseSection]\nVersion=V2\n[Options]\nTarget=2\n[Options\\CompOptQcc742]\nOtherOption0=-q\n",
       "PQCC742CHK.opt", FAMILY_742, 0, {"B=\"two words", "A=1"}},
      {"318", "[BaseSection]\nVersion=V3\n[Options]\nTarget=2\n", "QCC318CHK.opt", FAMILY_318, 0, {"B=\"two words", "A=1"}},
      {"ANSI32", "[BaseSection]\nVersion=V3\n[Options]\nTarget=3\n", "ANSI32CHK.opt", FAMILY_ANSI32, 0, {"B=\"two words", "A=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new one for each case, so no sources or macros carry over from the case before.
    Checker k;
    // The three sources cover the ways to a kind: a.i has no ZOpt and goes by its extension, b.c
    // has ZOpt=C, and n.x has ZOpt=q, which must give the other kind.
    const std::string cpj = k.write("c.cpj", c.project + "[CSourceFile]\nCFileCnt=3\n[CSourceFile\\CFile0]\nCLongName=" +
                                                 (k.dir / "a.i").string() + "\n[CSourceFile\\CFile1]\nCLongName=" +
                                                 (k.dir / "b.c").string() + "\nZOpt=C\n[CSourceFile\\CFile2]\nCLongName=" +
                                                 (k.dir / "n.x").string() + "\nZOpt=q\n[HSourceFile]\nHFileCnt=1\n"
                                                 "[HSourceFile\\HFile0]\nHLongName=/h/a.h\n");
    // Two definitions on one line, the second "-D" with a quote.
    k.write(c.option_file, "-DA=1 -D\"B=\"two words\"\n-I ../inc\n");
    const ImportResult r = k.import(cpj);
    ASSERT_EQ(r.answer, 1);
    EXPECT_EQ(k.p.family, c.family);
    EXPECT_EQ(k.p.rp, c.rp);
    // Stops here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(k.p.sources.size(), 3u);
    EXPECT_EQ(k.p.sources[0]->kind, kKindSource);  // ".i" by extension
    EXPECT_EQ(k.p.sources[2]->kind, kKindOther);
    EXPECT_EQ(k.p.headers, std::vector<std::string>{"/h/a.h"});
    const CCompOptSettings& s = k.p.options[c.family];
    // The later definition is expected first, and B keeps its opening quote but not the closing
    // one.
    EXPECT_EQ(s.MacroList, c.macros);
    // Only the 742 case ends with an other option; the "-no" in the 513 project must not be
    // counted.
    EXPECT_EQ(s.OtherOptCnt, c.family == FAMILY_742 ? 1 : 0);
    EXPECT_EQ(s.CpuType, kFamilies[c.family].default_cpu);  // no CPU keys: the defaults
  }
}

TEST(CheckerImport, MissingOptionFileAndTheProjectUntouched) {
  Checker k;
  // The count claims 2147483647 files while only CFile0 has a section; the import must end with
  // that single source.
  const std::string text = "[BaseSection]\nVersion=V3\n[Options]\nTarget=1\n[CSourceFile]\nCFileCnt=2147483647\n"
                           "[CSourceFile\\CFile0]\nCLongName=/s/a.c\nZOpt=p\n";
  const std::string cpj = k.write("c.cpj", text);
  ui::TestAnswers answers;
  answers.message(ui::kOk);  // the "p" entries
  // No option file was written, which makes the answer 0, yet the source is still taken in.
  EXPECT_EQ(k.import(cpj).answer, 0);
  EXPECT_EQ(k.p.sources.size(), 1u);
  std::string after;
  ASSERT_TRUE(read_whole_file(cpj, after));
  EXPECT_EQ(after, text);
}

}  // namespace
}  // namespace cinspect
