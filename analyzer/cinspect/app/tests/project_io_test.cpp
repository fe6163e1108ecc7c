/*
 * Exercises saving, reading and refusing project files, using real files in a scratch folder. A
 * CAnaProject is written by save_project_file, then checked twice: key by key through
 * plat::ProfileFile, and as a whole through read_project_file. The reader can itself rewrite the
 * file it reads, so tests that look at the keys load them after the read. Failure tests take away
 * disk space or permissions, put them back, and then compare the old file byte for byte. The read
 * answer is 1 for a project and -1 for a file that is missing or is no project.
 */
#include "analyzer/cinspect/app/project_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "analyzer/cinspect/app/whole_file.h"
#include "common/ui/model/answers.h"
#include "platform/profile_file.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

// Scratch folder for one test, removed with its contents when the test leaves scope, also when an
// ASSERT returns early.
struct Folder {
  Folder() : dir(m513_test::unique_dir("cinspect_anp")) {}
  ~Folder() {
    // Owner rights come back before the removal. A test that returned while the folder was not
    // writable would otherwise leave entries that remove_all cannot delete, and an exception out
    // of this destructor would end the program.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  std::string file(const std::string& name) const { return (dir / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can read the file at once. Opening it truncates, which lets ReaderCases use one name
    // again and again.
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
  }
  fs::path dir;
};

// Keeps the project together with its file objects: p.sources holds plain pointers, while files
// owns what was read. A result taken out without its files would be left with dangling sources.
struct Read {
  CAnaProject p;
  ProjectFiles files;
  ProjectReadResult r;
};
std::unique_ptr<Read> read(const std::string& path) {
  auto out = std::make_unique<Read>();
  out->r = read_project_file(path, out->p, out->files, {});
  return out;
}

TEST(ProjectFile, SaveAndReadBack) {
  Folder d;
  CAnaProject p;
  ProjectFiles files;
  files.push_back(std::make_unique<CProjectFile>("/p/a.c", kKindSource));
  files.push_back(std::make_unique<CProjectFile>("/p/b.s", kKindNone));
  files.push_back(std::make_unique<CProjectFile>("/p/n.txt", kKindOther));
  // The project borrows these pointers and the vector of unique_ptr owns them, so files must live
  // as long as p is used.
  for (auto& f : files) p.sources.push_back(f.get());
  p.headers = {"/p/a.h"};
  p.stack_files = {"/p/out/a.stk"};
  p.rp_stack_files = {"/p/out/rp/a.stk"};
  p.family = FAMILY_513;
  p.memory_model = 2;
  p.rp = 1;
  p.tavro = 1;
  p.project_file = d.file("demo.anp");
  p.output_folder = d.dir.string();
  // Every family gets a chip and a CPU, not just the current one. The reader case without CPU keys
  // ends in a rewrite, while the read below expects rewritten to be false.
  for (int i = 0; i < kFamilyCount; ++i) {
    p.options[i] = default_settings(i, true);
    p.options[i].Chip = kFamilies[i].default_chip;
    p.options[i].CpuType = kFamilies[i].default_cpu;
  }
  p.options[FAMILY_513].IncludeList = {"/inc"};
  p.options[FAMILY_513].StrictANSI = 1;
  p.analysis.DirectOption = {"-a", "-b", "-c"};
  ASSERT_TRUE(save_project_file(p.project_file, p));

  plat::ProfileFile f(p.project_file);
  ASSERT_TRUE(f.load());
  // The kind is stored behind the path after a star: c for kKindSource, p for kKindNone, x for
  // kKindOther. Element files count from File1, whereas include paths and macros count from 0.
  EXPECT_EQ(f.get_string("Elements\\Src", "File1"), "/p/a.c*c");
  EXPECT_EQ(f.get_string("Elements\\Src", "File2"), "/p/b.s*p");
  EXPECT_EQ(f.get_string("Elements\\Src", "File3"), "/p/n.txt*x");
  EXPECT_EQ(f.get_string("KEYINCLUDE", "IncludePath0"), "/inc");
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(f.get_int("Option\\Int", "MemoryModel", -1), 2);
  EXPECT_EQ(f.get_string("Header", "VersionInfo"), "V3.0.0.0");
  // All four families' sections are written.
  for (const FamilyRow& row : kFamilies) EXPECT_TRUE(f.has(row.main_section, "OptimizeLevel")) << row.main_section;

  const auto back = read(p.project_file);
  ASSERT_EQ(back->r.answer, 1);
  EXPECT_FALSE(back->r.other_version);
  EXPECT_FALSE(back->r.rewritten);
  EXPECT_EQ(back->p.family, FAMILY_513);
  EXPECT_EQ(back->p.rp, 1);
  ASSERT_EQ(back->p.sources.size(), 3u);
  EXPECT_EQ(back->p.sources[1]->kind, kKindNone);
  EXPECT_EQ(back->p.sources[2]->kind, kKindOther);
  // Sources, the header and the stack file of the calling form in use.
  ASSERT_EQ(back->files.size(), 5u);
  // With rp at 1 the active list is rp_stack_files; the path from stack_files, /p/out/a.stk, must
  // not turn up. This also explains the five files above: three sources, one header, one stack
  // file.
  EXPECT_EQ(back->p.active_stack_list(), std::vector<std::string>{"/p/out/rp/a.stk"});
  EXPECT_EQ(back->p.options[FAMILY_513].IncludeList, std::vector<std::string>{"/inc"});
  EXPECT_EQ(back->p.options[FAMILY_513].StrictANSI, 1);
  EXPECT_EQ(back->p.analysis.DirectOption.size(), 3u);

  // A save deletes no key: another program's section and the entries past
  // a shortened list stay, and the lists read back by their counts.
  plat::ProfileFile own(p.project_file);
  ASSERT_TRUE(own.load());
  // Plants a key that the project code does not know, to see it outlive the two saves that follow.
  own.set_string("Elsewhere", "Kept", "yes");
  ASSERT_TRUE(write_whole_file(p.project_file, own.text().serialize()));
  // Five macros are saved first and then cut to three, so that Macro3 and Macro4 are left in the
  // file beyond the new count.
  p.options[FAMILY_513].MacroList = {"A=1", "B", "C", "D", "E"};
  ASSERT_TRUE(save_project_file(p.project_file, p));
  p.options[FAMILY_513].MacroList.resize(3);
  p.analysis.DirectOption = {"-a"};
  p.family = FAMILY_742;
  p.sources.resize(1);
  ASSERT_TRUE(save_project_file(p.project_file, p));
  // Saving does not touch f, which still holds the values of its first load, so it has to be
  // loaded again.
  ASSERT_TRUE(f.load());
  EXPECT_EQ(f.get_string("Elsewhere", "Kept"), "yes");
  // Macro4 is the fifth entry because macros count from 0. It stays as E, but MacroCnt is now 3,
  // so the reader takes Macro0 to Macro2 and returns A=1, B and C.
  EXPECT_EQ(f.get_string("Options\\CompOptQcc513", "Macro4"), "E");
  EXPECT_EQ(f.get_int("Options\\CompOptQcc513", "MacroCnt", -1), 3);
  EXPECT_TRUE(f.has("Elements\\Src", "File2"));
  const auto again = read(p.project_file);
  EXPECT_EQ(again->p.family, FAMILY_742);
  EXPECT_EQ(again->p.sources.size(), 1u);
  EXPECT_EQ(again->p.options[FAMILY_513].MacroList, (std::vector<std::string>{"A=1", "B", "C"}));
  // The third option of the first save is still in the file, yet the list reads back with its
  // single new entry.
  EXPECT_EQ(f.get_string("Direct", "DirectOption3"), "-c");
  EXPECT_EQ(again->p.analysis.DirectOption, std::vector<std::string>{"-a"});
}

// A full disk (a file-size limit stands in for it) and a folder that
// cannot be written: the save fails and the old file stays whole, with no
// work file left beside it.
TEST(ProjectFile, FailedSaveLeavesTheOldFile) {
  // Root passes the permission checks whatever the mode bits say, so the denied cases below mean
  // something only for an ordinary user.
  if (m513_test::ran_unprivileged()) return;
  Folder d;
  const std::string old_text = "[Header]\nOutputDir=/x\n";
  const std::string path = d.write("old.anp", old_text);
  CAnaProject p;
  p.project_file = path;
  // Compares the bytes and also counts the folder's entries: exactly one means that no work file
  // was left. The ASSERT returns from this lambda alone, not from the test, and the file must be
  // readable again before it is called.
  auto unchanged = [&] {
    std::string text;
    ASSERT_TRUE(read_whole_file(path, text));
    EXPECT_EQ(text, old_text);
    EXPECT_EQ(std::distance(fs::directory_iterator(d.dir), fs::directory_iterator()), 1);
  };
  {
    // By default this signal kills the process when a write passes the size limit. Ignored, it
    // lets the write fail with an error that the save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The 22 bytes of the old file fit under this limit, but a saved project with the sections of
    // four families does not. Lowering just the soft limit allows it to be raised again without
    // privilege.
    small.rlim_cur = 256;
    ::setrlimit(RLIMIT_FSIZE, &small);
    ui::TestAnswers answers;
    answers.message(ui::kOk);  // the file error
    // The result is kept and checked after the limit is restored, because the limit holds for the
    // whole process and would also cut off a test report written to a file.
    const bool saved_ok = save_project_file(path, p);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(answers.messages().size(), 1u);
    unchanged();
  }
  {
    // The old file itself stays writable; what is forbidden is making, renaming or removing
    // entries in the folder. A plain overwrite in place would succeed here, so the expected
    // failure shows that the write goes through a second file.
    fs::permissions(d.dir, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(write_whole_file_quiet(path, "x"));
    fs::permissions(d.dir, fs::perms::owner_write, fs::perm_options::add);
    unchanged();
  }
  // A project file that stands there but cannot be read is not written
  // over: its other programs' keys would go with it.
  {
    // Replacing the mode leaves the file writable but unreadable, so a save that skipped reading
    // the old keys would get through. Read permission returns before unchanged() looks at the
    // text.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::replace);
    ui::TestAnswers answers;
    answers.message(ui::kOk);  // the file error
    EXPECT_FALSE(save_project_file(path, p));
    EXPECT_EQ(answers.messages().size(), 1u);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    unchanged();
  }
}

TEST(ProjectFile, ReaderCases) {
  Folder d;
  // Each check gets the project as read and the file as it stands on disk afterwards, so a case
  // can test values and rewriting together.
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const Read&, const plat::ProfileFile&)> check;
  };
  const std::string here = d.file("case.anp");
  // The stored path equals the real one and the version is current, so cases built on this header
  // are not taken for moved or older projects.
  const std::string head = "[Header]\nFullPathName=" + here + "\nVersionInfo=V3.0.0.0\n";
  const std::vector<Case> cases = {
      {"no version: older, StrictANSI as it is",
       "[Header]\nFullPathName=" + here + "\n[Option\\Int]\nSelectedTool=2\nStrictANSI=2\n",
       [](const Read& r, const plat::ProfileFile&) {
         EXPECT_TRUE(r.r.other_version);
         EXPECT_EQ(r.p.state, kOlderProjectFormat);
         EXPECT_EQ(r.p.options[FAMILY_318].StrictANSI, 2);
       }},
      {"another version counts StrictANSI from 1",
       "[Header]\nFullPathName=" + here + "\nVersionInfo=V2.1.0.0\n[Option\\Int]\nSelectedTool=2\nStrictANSI=2\n",
       [](const Read& r, const plat::ProfileFile&) { EXPECT_EQ(r.p.options[FAMILY_318].StrictANSI, 1); }},
      {"lower-case v3 is current", "[Header]\nFullPathName=" + here + "\nVersionInfo=v3.1\n",
       [](const Read& r, const plat::ProfileFile&) {
         EXPECT_FALSE(r.r.other_version);
         EXPECT_EQ(r.p.state, kCurrentProjectFormat);
       }},
      {"SelectedTool 4 reads no options",
       head + "[Option\\Int]\nSelectedTool=4\nWarningLevel=9\n[KEYINCLUDE]\nUsrIncludeCnt=1\nIncludePath0=/i\n"
              "[Inline]\nInlineOption=x\n",
       [](const Read& r, const plat::ProfileFile&) {
         EXPECT_EQ(r.p.family, 1);  // as before
         // The file says 9, but with this tool number the value is not taken over and 2 remains;
         // the include path and inline option are passed over likewise.
         EXPECT_EQ(r.p.warning_level, 2);
         EXPECT_TRUE(r.p.options[FAMILY_742].IncludeList.empty());
         EXPECT_EQ(r.p.analysis.InlineOption, "");
       }},
      {"SelectedTool 7 is 742", head + "[Option\\Int]\nSelectedTool=7\n",
       [](const Read& r, const plat::ProfileFile&) { EXPECT_EQ(r.p.family, FAMILY_742); }},
      {"stack files get .stk", head + "[Elements\\Num]\nStkNum=2\n[Elements\\Stk]\nFile1=/o/a\nFile2=/o/b.c\n",
       [](const Read& r, const plat::ProfileFile&) {
         // A name without extension gets .stk added, and an existing extension is replaced: /o/a
         // gives /o/a.stk and /o/b.c gives /o/b.stk.
         EXPECT_EQ(r.p.stack_files, (std::vector<std::string>{"/o/a.stk", "/o/b.stk"}));
       }},
      {"a moved project is rewritten", "[Header]\nFullPathName=/elsewhere/case.anp\nOutputDir=/elsewhere\nVersionInfo=V3\n",
       [&](const Read& r, const plat::ProfileFile& f) {
         // The stored path names another folder than the one the file was read from, so the reader
         // corrects both header keys on disk and the folder in memory.
         EXPECT_TRUE(r.r.rewritten);
         EXPECT_EQ(f.get_string("Header", "FullPathName"), here);
         EXPECT_EQ(f.get_string("Header", "OutputDir"), d.dir.string());
         EXPECT_EQ(r.p.output_folder, d.dir.string());
       }},
      {"three and ten direct options",
       head + "[Direct]\nDirectOption1=a\nDirectOption2=b\nDirectOption3=c\nDirectOption5=e\n",
       [](const Read& r, const plat::ProfileFile&) { EXPECT_EQ(r.p.analysis.DirectOption.size(), 3u); }},
      {"ten direct options at most", [&] {
         // Twelve entries give ten. In the case before, the list ends at the missing
         // DirectOption4, so three are read and DirectOption5 is not reached.
         std::string t = head + "[Direct]\n";
         for (int i = 1; i <= 12; ++i) t += "DirectOption" + std::to_string(i) + "=o\n";
         return t;
       }(),
       [](const Read& r, const plat::ProfileFile&) { EXPECT_EQ(r.p.analysis.DirectOption.size(), 10u); }},
      {"include paths fall back to KEYINCLUDE",
       head + "[Option\\Int]\nSelectedTool=1\n[Options\\CompOptQcc513]\nUsrIncludeCnt=0\n"
              "[KEYINCLUDE]\nUsrIncludeCnt=2\nIncludePath0=/k\nIncludePath1=/k\n[KEYMACRO]\nMacroCnt=2\nMacro0=A=1\nMacro1=a=2\n",
       [](const Read& r, const plat::ProfileFile&) {
         // A count of 0 in the family's own section sends the reader to the shared ones. Repeats
         // are dropped there: /k is kept once, and a=2 falls away because its name matches A
         // without regard to case, so the first value wins.
         EXPECT_EQ(r.p.options[FAMILY_513].IncludeList, std::vector<std::string>{"/k"});
         EXPECT_EQ(r.p.options[FAMILY_513].MacroList, std::vector<std::string>{"A=1"});
       }},
      {"missing CPU keys are written", head,
       [](const Read& r, const plat::ProfileFile& f) {
         EXPECT_TRUE(r.r.rewritten);
         EXPECT_EQ(f.get_string("Options\\OptCommon318", "CpuType"), "KQ47121");
         EXPECT_EQ(r.p.options[FAMILY_318].CpuTypeList.front(), "KQ47121");
       }},
      {"absurd counts", head + "[Elements\\Num]\nSrcNum=2147483647\nHNum=-1\n[Elements\\Src]\nFile1=/a.c*c\n",
       [](const Read& r, const plat::ProfileFile&) {
         // The count is a claim, not a size to rely on: of 2147483647 announced sources the one
         // present is read, and a count of -1 gives an empty list.
         EXPECT_EQ(r.p.sources.size(), 1u);
         EXPECT_TRUE(r.p.headers.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.write("case.anp", c.text);
    const auto r = read(here);
    ASSERT_EQ(r->r.answer, 1);
    // Loaded after the read, since the reader may have written to the file.
    plat::ProfileFile f(here);
    f.load();
    c.check(*r, f);
  }
}

TEST(ProjectFile, FilesThatAreNoProject) {
  Folder d;
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 rng(173);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  const std::string good = "[Header]\nFullPathName=/x/a.anp\n[Elements\\Num]\nSrcNum=1\n[Elements\\Src]\nFile1=/x/a.c*c\n";
  EXPECT_EQ(read(d.file("missing.anp"))->r.answer, -1);
  EXPECT_EQ(read(d.write("noise.anp", noise))->r.answer, -1);
  EXPECT_EQ(read(d.write("other.anp", "int main(void) { return 0; }\n"))->r.answer, -1);
  // Cut anywhere, the file reads or is refused; never more than it holds.
  for (size_t n = 0; n < good.size(); ++n) {
    // The full text holds one source, so no cut may yield more, wherever it falls, even between
    // SrcNum=1 and the File1 line that it announces.
    const auto r = read(d.write("cut.anp", good.substr(0, n)));
    EXPECT_LE(r->p.sources.size(), 1u);
  }
}

}  // namespace
}  // namespace cinspect
