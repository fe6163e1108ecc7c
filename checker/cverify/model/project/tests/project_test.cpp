// A checker project on disk: made, opened, converted, extended, shrunk,
// renamed, its summaries counted, and damaged files read without harm.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "checker/cverify/model/file_error_texts.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/paths.h"
#include "checker/cverify/model/project/project_dialogs.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/model/project/resources.h"
#include "checker/cverify/model/project/tests/project_fixture.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"
#include "common/ui/testing/text_audit.h"
#include "platform/profile_file.h"
#include "tests/unprivileged.h"

namespace cverify::project {
namespace {

TEST_F(ProjectTest, NewProjectMakesItsFoldersKeysAndFiles) {
  make();
  const fs::path prj = dir / "prj";
  for (const char* d : {"Summary", "Summary/c", "Summary/h", "Output"}) EXPECT_TRUE(fs::is_directory(prj / d)) << d;
  for (const char* f : {"demo.cpj", "~PrjMemL.tmp", "~PrjMemS.tmp", "Summary/demo.sum", "QCC742CHK.opt",
                        "QCC513CHK.opt", "QCC318CHK.opt", "ANSI32CHK.opt", "QCC742CMP.opt", "QCC513CMP.opt",
                        "QCC318CMP.opt", "ANSI32CMP.opt"})
    EXPECT_TRUE(fs::is_regular_file(prj / f)) << f;
  EXPECT_GT(fs::file_size(prj / "QCC513CMP.opt"), 0u);
  plat::ProfileFile f((prj / "demo.cpj").string());
  ASSERT_TRUE(f.load());
  const std::vector<std::string> keys = f.text().keys(kBaseSection);
  EXPECT_EQ(keys, (std::vector<std::string>{"Version", "PrjName", "PrjPath", "SumDir", "OutDir", "MemLFile", "MemSFile",
                                            "SumFile"}));
  EXPECT_EQ(f.get_string(kBaseSection, "Version"), "V30L14");
  EXPECT_EQ(f.get_string(kBaseSection, "PrjPath"), prj.string());
  EXPECT_EQ(f.get_string(kBaseSection, "SumFile"), (prj / "Summary/demo.sum").string());
  EXPECT_EQ(app->m_strCompileOptFiles[1], (prj / "QCC513CMP.opt").string());
  EXPECT_EQ(app->m_nTarget, 1) << "for the 513 family, whose compiler the suite has";
  EXPECT_EQ(frame.tab_count(), 2);
  // Closing puts the option files back in the settings folder.
  session.CloseProject();
  EXPECT_FALSE(session.open());
  EXPECT_EQ(app->m_strCompileOptFiles[1], settings() + "QCC513CMP.opt");
  EXPECT_EQ(frame.tab_count(), 1);
}

TEST_F(ProjectTest, AddedNamesFollowTheClashRule) {
  make();
  struct Case {
    std::string path;
    std::string short_name;
  };
  const Case cases[] = {
      {"one/a.c", "a.c"},         // a source
      {"one/a.h", "a.h"},         // a source of its base is no clash
      {"two/a.h", "a#1.h"},       // a second header of the base
      {"three/a.h", "a#1#2.h"},   // and a third
      {"one/ab.c", "ab.c"},       // a longer base
      {"four/b.c", "b.c"},
      {"four/A.H", "A#1#2#3.H"},  // without case
      {"y/x/k.h", "k.h"},
      {"x/k.h", "k#1.h"},         // a path that ends another member's path is no member
  };
  for (const Case& c : cases) {
    session.AddSourceFiles({src(c.path)});
    EXPECT_EQ(session.state().members.short_names().back(), c.short_name) << c.path;
  }
  EXPECT_EQ(answers.asked().size(), 2u);  // the new project's two boxes alone
  EXPECT_EQ(lines(session.state().mem_s_file).size(), std::size(cases));
  EXPECT_EQ(lines(session.state().mem_l_file)[2], (dir / "src/two/a.h").string());
  const CPrjSrcTree& t = frame.source_tree();
  EXPECT_EQ(labels(t, t.src_folder()), (std::vector<std::string>{"a.c", "ab.c", "b.c"}));
  EXPECT_EQ(labels(t, t.include_folder()),
            (std::vector<std::string>{"A#1#2#3.H", "a#1#2.h", "a#1.h", "a.h", "k#1.h", "k.h"}));
  // Each member's summary holds its counts.
  EXPECT_EQ(read_summary((dir / "prj/Summary/h/a#1.sum").string()).source_steps, 1);
}

TEST_F(ProjectTest, AMemberAddedAgainAsksAndYesSkipsNoStops) {
  make();
  const std::string a = src("a.c"), h = src("h.h"), b = src("b.c"), c = src("c.c");
  session.AddSourceFiles({a, h});
  answers.message(ui::kYes);  // the header's path again: skipped
  answers.message(ui::kNo);   // a.c again: the rest is not added
  session.AddSourceFiles({h, b, src("z/a.c"), c});
  const auto& asked = answers.asked();
  ASSERT_GE(asked.size(), 2u);
  EXPECT_NE(asked[asked.size() - 2].text.find(h), std::string::npos);
  EXPECT_NE(asked.back().text.find("a.c"), std::string::npos);
  EXPECT_EQ(session.state().members.short_names(), (std::vector<std::string>{"a.c", "h.h", "b.c"}));
}

TEST_F(ProjectTest, RemovingKeepsTheOthersInFilesAndTrees) {
  make();
  session.AddSourceFiles({src("a.c"), src("b.c"), src("c.c"), src("a.h")});
  CPrjSrcTree& t = frame.source_tree();
  t.left_press(t.tree().children(t.src_folder())[1], false, false);          // b.c
  t.left_press(t.tree().children(t.include_folder())[0], true, false);       // and a.h
  session.RemoveFiles();
  EXPECT_EQ(lines(session.state().mem_s_file), (std::vector<std::string>{"a.c", "c.c"}));
  EXPECT_EQ(lines(session.state().mem_l_file), (std::vector<std::string>{src("a.c"), src("c.c")}));
  EXPECT_EQ(labels(t, t.src_folder()), (std::vector<std::string>{"a.c", "c.c"}));
  EXPECT_TRUE(t.tree().children(t.include_folder()).empty());
  EXPECT_EQ(frame.summary_tree().tree().children(frame.summary_tree().src_folder()).size(), 2u);
  EXPECT_TRUE(session.state().members.has_path(src("c.c")));
  EXPECT_FALSE(session.state().members.has_path(src("b.c")));
  // Saved: two sources listed, the old third section left in place.
  session.OnSaveProject();
  plat::ProfileFile f(session.state().file);
  f.load();
  EXPECT_EQ(f.get_int("CSourceFile", "CFileCnt", -1), 2);
  EXPECT_EQ(f.get_string("CSourceFile\\CFile1", "CShortName"), "c.c");
  EXPECT_EQ(f.get_string("CSourceFile\\CFile1", "SLongName"), (dir / "prj/Summary/c/c.sum").string());
  EXPECT_EQ(f.get_int("HSourceFile", "HFileCnt", -1), 0);
}

TEST_F(ProjectTest, CheckListHoldsTheMarkedOrAllSources) {
  make();
  session.AddSourceFiles({src("a.c"), src("b.c"), src("a.h")});
  CPrjSrcTree& t = frame.source_tree();
  t.left_press(t.tree().children(t.include_folder())[0], false, false);
  t.left_press(t.tree().children(t.src_folder())[1], true, false);
  ASSERT_TRUE(session.WriteCheckList(1));
  EXPECT_EQ(lines(app->m_strCheckListFile), (std::vector<std::string>{src("b.c"), src("a.h")}));
  EXPECT_EQ(session.state().last_summary, (dir / "prj/Summary/h/a.sum").string());
  ASSERT_TRUE(session.WriteCheckList(0));
  EXPECT_EQ(lines(app->m_strCheckListFile), (std::vector<std::string>{src("a.c"), src("b.c")}));
  // A closed folder lists nothing.
  t.tree().expand(t.src_folder(), false);
  ASSERT_TRUE(session.WriteCheckList(0));
  EXPECT_TRUE(lines(app->m_strCheckListFile).empty());
  // A list that cannot be written is named with its cause; no run starts.
  std::vector<std::pair<std::string, int>> reported;
  app->on_file_error = [&](const std::string& p, int e) { reported.emplace_back(p, e); };
  fs::remove(app->m_strCheckListFile);
  fs::create_directory(app->m_strCheckListFile);
  EXPECT_FALSE(session.WriteCheckList(0));
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{app->m_strCheckListFile, EISDIR}}));
  fs::remove(app->m_strCheckListFile);
}

TEST(StepCount, LinesAndCommentLines) {
  const fs::path d = m513_test::unique_dir("cverify_steps");
  struct Case {
    const char* text;
    int lines, comments;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"/* whole */\nint a; /* starts\nends */\nint b;\n", 4, 3},
      {"/* a */ int x; /* b\nint y;\n", 2, 2},         // one ended, another begun: inside after it
      {"*/ /* e\nint z;\n", 2, 2},                     // the later mark decides
      {"/* a\nb */ c /* d */\nint z;\n", 3, 2},        // closed last: outside after it
      {"a /* x */ b /* y */\nint z;\n", 2, 1},         // ended and begun: outside after it
      {"/* never closed\n1\n2\n3", 4, 4},               // no final line end
      {"// line\nint a;\r\n", 2, 0},
  };
  for (const Case& c : cases) {
    const std::string p = (d / "s.c").string();
    spill(p, c.text);
    StepCounts n;
    ASSERT_TRUE(count_steps(p, n));
    EXPECT_EQ(n.lines, c.lines) << c.text;
    EXPECT_EQ(n.comment_lines, c.comments) << c.text;
  }
  StepCounts n;
  EXPECT_FALSE(count_steps((d / "missing.c").string(), n));
  fs::remove_all(d);
}

TEST_F(ProjectTest, TotalsAddUpTheListedSummaries) {
  make();
  session.AddSourceFiles({src("a.c", "int a;\nint b;\n"), src("a.h", "/* h */\n")});
  plat::ProfileFile s((dir / "prj/Summary/c/a.sum").string());
  s.load();
  s.set_int(kSummarySection, "Error", 2);
  s.save();
  plat::ProfileFile h((dir / "prj/Summary/h/a.sum").string());
  h.load();
  h.set_int(kSummarySection, "Warning", 5);
  h.save();
  const SummaryCounts t = session.UpdateTotals();
  EXPECT_EQ(t.error, 2);
  EXPECT_EQ(t.warning, 5);
  EXPECT_EQ(t.source_steps, 3);
  EXPECT_EQ(t.comment_steps, 1);
  const SummaryCounts on_disk = read_summary(session.state().sum_file);
  EXPECT_EQ(on_disk.error, 2);
  EXPECT_EQ(on_disk.warning, 5);
  EXPECT_EQ(session.file_counts(), (std::pair<int32_t, int32_t>{1, 1}));
}

TEST_F(ProjectTest, ReopenedProjectHasItsMembersAndTarget) {
  make();
  session.AddSourceFiles({src("a.c"), src("a.h"), src("b/a.h")});
  app->m_nTarget = 2;
  const std::string file = session.state().file;
  session.CloseProject();
  // A family without its chip gets the family's default.
  plat::write_private_profile_string("Options\\OptCommon513", "CpuType", nullptr, file);
  ASSERT_TRUE(session.OpenProject(file));
  EXPECT_EQ(app->m_nTarget, 2);
  EXPECT_EQ(session.state().members.short_names(), (std::vector<std::string>{"a.c", "a.h", "a#1.h"}));
  const CPrjSrcTree& t = frame.source_tree();
  EXPECT_EQ(labels(t, t.include_folder()), (std::vector<std::string>{"a#1.h", "a.h"}));
  // The first file is marked and current.
  EXPECT_TRUE(t.marked(t.tree().children(t.src_folder())[0]));
  plat::ProfileFile f(file);
  f.load();
  EXPECT_EQ(f.get_string("Options\\OptCommon513", "Chip"), "RQN16");
}

// Opening writes only what it is there for: no compiler folder the
// project never recorded, no family the project holds nothing of, and
// once a project holds its defaults, nothing at all.
// Without a project the target is the settings' (the 513 family when
// none is stored), also after one was open; a project that holds none
// opens on the 513 family too.
TEST_F(ProjectTest, ClosingGivesBackTheTargetOfTheSettings) {
  make();
  const std::string file = session.state().file;
  session.CloseProject();
  plat::write_private_profile_string("Options", "Target", nullptr, file);
  for (const int stored : {-1, 2, 7}) {
    if (stored >= 0) app->profile().write_int("Options", "Target", stored);
    ASSERT_TRUE(session.OpenProject(file));
    EXPECT_EQ(app->m_nTarget, kDefaultFamily) << "a project without a target of its own";
    app->m_nTarget = 3;
    session.CloseProject();
    EXPECT_EQ(app->m_nTarget, stored == 2 ? 2 : kDefaultFamily) << stored;
    EXPECT_EQ(app->m_strCompileOptFile, app->m_strCompileOptFiles[static_cast<size_t>(app->m_nTarget)]);
    plat::write_private_profile_string("Options", "Target", nullptr, file);
  }
}

TEST_F(ProjectTest, OpeningWritesNothingItNeedNot) {
  make();
  const std::string file = session.state().file;
  session.CloseProject();
  ASSERT_TRUE(session.OpenProject(file));
  session.CloseProject();
  const std::string once = slurp(file);
  for (const char* absent : {"CompInsDir", "OptCommonA32", "CompOptAnsi32"})
    EXPECT_EQ(once.find(absent), std::string::npos) << absent << "\n" << once;
  fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
  const auto stamp = fs::last_write_time(file);
  ASSERT_TRUE(session.OpenProject(file));
  session.CloseProject();
  EXPECT_EQ(slurp(file), once);
  EXPECT_EQ(fs::last_write_time(file), stamp);
  // A compiler folder the project did record follows the machine's.
  plat::write_private_profile_string("Options\\CompOptQcc513", "CompInsDir", "/old/compiler", file);
  ASSERT_TRUE(session.OpenProject(file));
  plat::ProfileFile f(file);
  f.load();
  EXPECT_EQ(f.get_string("Options\\CompOptQcc513", "CompInsDir"),
            app->profile().get_string("Options\\CompOptQcc513", "CompInsDir", app->m_strCompInsDir));
}

// A project in a folder that cannot be written opens and shows: nothing
// is written, no box is shown, and the log says it once.
TEST_F(ProjectTest, AProjectInAReadOnlyFolderOpensAsItIs) {
  if (m513_test::ran_unprivileged()) return;
  make();
  session.AddSourceFiles({src("a.c"), src("a.h")});
  const std::string file = session.state().file;
  session.CloseProject();
  // What opening would add: an older version's mark, a lost option file.
  plat::write_private_profile_string("BaseSection", "Version", "V30L13", file);
  fs::remove(dir / "prj" / "QCC318CMP.opt");
  const std::string bytes = slurp(file);
  std::vector<std::string> logged;
  session.log_line = [&](const std::string& l) { logged.push_back(l); };
  const fs::perms no_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(file, no_write, fs::perm_options::remove);
  fs::permissions(dir / "prj", no_write, fs::perm_options::remove);
  const bool opened = session.OpenProject(file);
  const bool option_file_made = fs::exists(dir / "prj" / "QCC318CMP.opt");
  const size_t members = session.state().members.size();
  session.CloseProject();
  fs::permissions(dir / "prj", fs::perms::owner_write, fs::perm_options::add);
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(opened);
  EXPECT_EQ(answers.messages().size(), 2u);  // only those of making the project
  EXPECT_EQ(members, 2u);
  EXPECT_FALSE(option_file_made);
  EXPECT_EQ(slurp(file), bytes);
  EXPECT_EQ(logged, std::vector<std::string>{ui::format_text(ids::kOpenedUnwritable, file)});
}

// A project's folder or file that cannot be written is named with its
// cause, in the words of the file-error table.
TEST_F(ProjectTest, AFolderOrProjectFileThatCannotBeWrittenIsNamedWithItsCause) {
  if (m513_test::ran_unprivileged()) return;
  app->on_file_error = report_file_error;
  const fs::perms no_write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::create_directories(dir / "locked");
  fs::permissions(dir / "locked", no_write, fs::perm_options::remove);
  next_new.name = "demo";
  next_new.folder = (dir / "locked" / "prj").string();
  answers.message(ui::kYes);  // make the folder
  answers.message(ui::kOk);   // it cannot be made
  session.OnNewProject();     // the dialog again, cancelled
  fs::permissions(dir / "locked", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(session.open());
  ASSERT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(answers.messages()[1],
            std::string(ui::text(ids::kFolderFailed)) + "\n" + (dir / "locked" / "prj").string() + "\nAccess was denied.");

  // Closing writes the target into a project whose folder has become
  // read-only.
  make();
  const std::string file = session.state().file;
  fs::permissions(dir / "prj", no_write, fs::perm_options::remove);
  answers.message(ui::kOk);
  session.CloseProject();
  fs::permissions(dir / "prj", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(answers.messages().back(), file + "\nAccess was denied.");
}

TEST_F(ProjectTest, OlderVersionIsUpgradedAndOneWithoutV30Converted) {
  make();
  const std::string file = session.state().file;
  session.CloseProject();
  plat::write_private_profile_string("BaseSection", "Version", "V30L13", file);
  ASSERT_TRUE(session.OpenProject(file));
  plat::ProfileFile f(file);
  f.load();
  EXPECT_EQ(f.get_string(kBaseSection, "Version"), "V30L14");
  session.CloseProject();

  const std::string old = (dir / "old" / "legacy.prj").string();
  fs::create_directories(dir / "old");
  const std::string kept = src("k.c"), header = src("k.h");
  spill(old, "[C_FILES]\nCfileCnt=2\nCfile1=" + kept + "\nCfile2=/no/such.c\n[H_FILES]\nHfileCnt=1\nHfile1=" +
                 header + "\n");
  NewProjectData seen;
  session.convert_dialog = [&](NewProjectData& d) {
    seen = d;
    return check_new_project(d, true).ok();
  };
  answers.message(ui::kOk);   // converted now
  answers.message(ui::kYes);  // make the folder
  answers.message(ui::kOk);   // made
  ASSERT_TRUE(session.OpenProject(old));
  EXPECT_EQ(seen.name, "legacy");
  EXPECT_EQ(session.state().file, (dir / "old/legacy/legacy.cpj").string());
  EXPECT_EQ(session.state().members.long_names(), (std::vector<std::string>{kept, header}));
  EXPECT_TRUE(session.open());
}

TEST_F(ProjectTest, RenameKeepsTheSummaryAndRefusesAnotherFile) {
  make();
  const std::string sum = session.state().sum_file;
  next_name = "better";
  answers.message(ui::kOk);
  session.OnRenameProject();
  EXPECT_EQ(session.state().name, "better");
  EXPECT_TRUE(fs::exists(dir / "prj/better.cpj"));
  EXPECT_FALSE(fs::exists(dir / "prj/demo.cpj"));
  EXPECT_EQ(session.state().sum_file, sum);
  EXPECT_TRUE(session.open());
  spill(dir / "prj/taken.cpj", "[BaseSection]\nPrjName=taken\n");
  next_name = "taken";
  answers.message(ui::kOk);
  session.OnRenameProject();
  EXPECT_EQ(session.state().name, "better");
  EXPECT_EQ(slurp(dir / "prj/taken.cpj"), "[BaseSection]\nPrjName=taken\n");
  EXPECT_NE(answers.asked().back().text.find("taken.cpj"), std::string::npos);
}

TEST_F(ProjectTest, DamagedProjectFilesAreRefusedOrReadAsFarAsTheyGo) {
  make();
  session.AddSourceFiles({src("a.c")});
  const std::string file = session.state().file;
  session.CloseProject();
  const std::string good = slurp(file);
  // No project at all: told so, nothing opened, nothing written.
  for (std::string bad : {std::string("\x7f" "ELF\x01\x02\0\0garbage", 14), std::string(10 << 20, 'x')}) {
    spill(file, bad);
    answers.message(ui::kOk);
    EXPECT_FALSE(session.OpenProject(file));
    EXPECT_FALSE(session.open());
    EXPECT_EQ(slurp(file).size(), bad.size());
  }
  // Cut after its base section: the members are still listed in the
  // member-list files and the tree is empty.
  spill(file, good.substr(0, good.find("[Options")));
  ASSERT_TRUE(session.OpenProject(file));
  EXPECT_TRUE(frame.source_tree().files().empty());
  session.CloseProject();
  // Counts beyond the sections written, and sections naming files that
  // are gone: what the sections hold is shown.
  for (const char* count : {"-1", "2147483648", "2000000000"}) {
    std::string text = good;
    const size_t at = text.find("CFileCnt=1");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, std::string("CFileCnt=") + count);
    spill(file, text);
    ASSERT_TRUE(session.OpenProject(file)) << count;
    EXPECT_LE(frame.source_tree().files().size(), 1u);
    session.CloseProject();
  }
}

TEST_F(ProjectTest, MemberListFilesOfEveryLineEnd) {
  make();
  const std::string l = session.state().mem_l_file, s = session.state().mem_s_file;
  const std::string file = session.state().file;
  session.CloseProject();
  spill(l, "/a/x.c\r\n/a/y.c");
  spill(s, "x.c\r\ny.c");
  ASSERT_TRUE(session.OpenProject(file));
  EXPECT_EQ(session.state().members.long_names(), (std::vector<std::string>{"/a/x.c", "/a/y.c"}));
  EXPECT_TRUE(session.state().members.has_short("Y.C"));
  session.CloseProject();
  std::string many_l, many_s;
  for (int i = 0; i < 100000; ++i) {
    many_l += "/m/f" + std::to_string(i) + ".h\n";
    many_s += "f" + std::to_string(i) + ".h\n";
  }
  spill(l, many_l);
  spill(s, many_s);
  ASSERT_TRUE(session.OpenProject(file));
  EXPECT_EQ(session.state().members.size(), 100000u);
  EXPECT_TRUE(session.state().members.has_path("/m/f99999.h"));
  EXPECT_EQ(session.state().members.short_name_for("/n/f5.h"), "f5#1.h");
}

TEST(ProjectDialogs, FoldersAndNamesRefused) {
  const fs::path d = m513_test::unique_dir("cverify_dlg");
  fs::create_directories(d / "has");
  spill(d / "has/other.cpj", "");
  struct Case {
    std::string name, folder;
    int message, focus;
  };
  const std::string base = d.string();
  const Case cases[] = {
      {"", base, ids::kNameEmpty, kNameEdit},
      {"a:b", base, ids::kNameBad, kNameEdit},
      {"a/b", base, ids::kNameBad, kNameEdit},
      {"ok", "  ", ids::kFolderEmpty, kFolderEdit},
      {"ok", base + "/a*b", ids::kFolderBad, kFolderEdit},
      {"ok", base + "\\x", ids::kFolderBad, kFolderEdit},
      {"ok", base + "//x", ids::kFolderBad, kFolderEdit},
      {"ok", "relative/x", ids::kFolderNotAbsolute, kFolderEdit},
      {"ok", "C:\\x", ids::kFolderBad, kFolderEdit},
      {"ok", base + "/has", ids::kFolderHoldsProject, kFolderEdit},
      {"  ok  ", " " + base + "/new/ ", 0, 0},
  };
  for (const Case& c : cases) {
    NewProjectData data{c.folder, c.name, false, {}, {}};
    const Refusal r = check_new_project(data);
    EXPECT_EQ(r.message, c.message) << c.name << " " << c.folder;
    EXPECT_EQ(r.focus, c.focus) << c.name << " " << c.folder;
  }
  NewProjectData ok{" " + base + "/new/", " ok ", false, {}, {}};
  ASSERT_TRUE(check_new_project(ok).ok());
  EXPECT_EQ(ok.project_file, base + "/new/ok.cpj");
  EXPECT_EQ(ok.folder, base + "/new");
  // The IDE project to take in.
  spill(d / "x.PRJ", "");
  spill(d / "x.prj.bak", "");
  struct Import {
    std::string file;
    int message;
  };
  for (const Import& i : {Import{"", ids::kImportEmpty}, Import{base + "/none.prj", ids::kFileMissing},
                          Import{base + "/x.prj.bak", ids::kImportNotPrj}, Import{base + "/x.PRJ", 0}}) {
    NewProjectData data{base + "/n2", "p", true, i.file, {}};
    EXPECT_EQ(check_new_project(data).message, i.message) << i.file;
  }
  EXPECT_EQ(check_rename("").message, ids::kNameEmpty);
  EXPECT_EQ(check_rename("old.prj").message, ids::kNameBad);
  EXPECT_TRUE(check_rename(" spaced ").ok());
  EXPECT_EQ(active_entry({"Project", "proto"}, "pro"), 0);
  EXPECT_EQ(active_entry({"Project", "proto"}, "x"), -1);
  fs::remove_all(d);
}

TEST_F(ProjectTest, FileInformationGivesTheTimeOfChangeOrTheReasonThereIsNone) {
  const fs::path p = dir / "info.c";
  std::ofstream(p) << "int a;\n";
  // 2001-09-09 12:00 UTC: the ninth or the tenth in every time zone.
  const struct timespec when[2] = {{1000036800, 0}, {1000036800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), when, 0), 0);
  const auto [path, time] = file_info_texts(p.string());
  EXPECT_EQ(path, p.string());
  EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d\d:\d\d 2001/09/(09|10) [A-Z][a-z]+day)"))) << time;
  const auto [gone, reason] = file_info_texts((dir / "gone.c").string());
  EXPECT_EQ(gone, (dir / "gone.c").string());
  EXPECT_EQ(reason, "was not found.");
  ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  EXPECT_EQ(file_info_texts((dir / "gone.c").string()).second, "が見つかりません。");
}

// A project file that is no file of projects (a FIFO, a folder, one far
// too large) is named with its cause, in the interface's words.
TEST_F(ProjectTest, AProjectThatIsNoFileIsNamedWithItsCauseInTheInterfacesLanguage) {
  app->on_file_error = report_file_error;
  fs::create_directories(dir / "p");
  ASSERT_EQ(::mkfifo((dir / "p" / "fifo.cpj").c_str(), 0600), 0);
  fs::create_directories(dir / "p" / "folder.cpj");
  {
    std::ofstream big(dir / "p" / "big.cpj");
    big.seekp(std::streamoff{32} << 20);
    big << '\n';
  }
  ui::testing::LanguageScope japanese(ui::Language::kJapanese);
  // A FIFO and a folder are told for what they are.
  const std::pair<const char*, const char*> cases[] = {{"fifo.cpj", "ファイルではなくFIFO(名前付きパイプ)です。"},
                                                       {"folder.cpj", "ファイルではなくフォルダです。"},
                                                       {"big.cpj", "使用できるファイルではありません。"}};
  for (const auto& [name, cause] : cases) {
    const std::string path = (dir / "p" / name).string();
    answers.message(ui::kOk);
    EXPECT_FALSE(session.OpenProject(path)) << name;
    ASSERT_FALSE(answers.messages().empty()) << name;
    EXPECT_EQ(answers.messages().back(), path + "\n" + cause) << name;
    EXPECT_EQ(ui::testing::system_reason_in(answers.messages().back()), "") << answers.messages().back();
  }
}

}  // namespace
}  // namespace cverify::project
