/*
 * Runs the project commands end to end on real files in a scratch folder: new, open, save, save
 * as, close, adding, dropping and importing files. Fixture replaces the name and file choosers
 * with queues that a test fills beforehand, and ui::TestAnswers does the same for message boxes
 * and the open dialog. A command takes what it needs from these queues in turn, so the order of
 * filling must match the order of asking. Results are read from the application's file entries,
 * the project's fields and the folder on disk.
 */
#include "analyzer/cinspect/app/project_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/app/tests/test_store.h"
#include "analyzer/cinspect/app/whole_file.h"
#include "analyzer/cinspect/options/compiler_data.h"
#include "common/ui/model/answers.h"
#include "platform/profile_file.h"
#include "tests/unprivileged.h"

namespace cinspect {
namespace {

namespace fs = std::filesystem;

// Every bar is reported as visible and docked, and requests are dropped, so bar handling cannot
// disturb these tests. Only the title is kept, as it shows which project is open.
class QuietWindow : public FrameWindow {
 public:
  bool bar_visible(int) const override { return true; }
  void show_bar(int, bool) override {}
  bool bar_floating(int) const override { return false; }
  void float_bar(int, srcgui::Point, bool) override {}
  void dock_bar(int) override {}
  void focus_active_child_or_frame() override {}
  void activate_bar(int) override {}
  void set_title(const std::string& t) override { title = t; }
  void set_status_text(const std::string&) override {}
  void close_child_windows() override {}
  std::string title;
};

// The store comes first because its folder holds the work folder and its store goes to the
// application. The callbacks capture this and use the two queues when a command runs, by which
// time all members are built.
struct Fixture {
  Fixture() : app(s.store.get()), frame(app, false), work(s.dir / "work") {
    register_resources();
    frame.attach(&window);
    // The folders must exist before the loop below, as an output stream does not create them. Both
    // hold an a.c, an a.h and a u.stk, which gives the tests files of equal name in different
    // places.
    fs::create_directories(work / "src");
    fs::create_directories(work / "other");
    for (const char* f : {"src/a.c", "src/b.c", "src/a.i", "src/a.h", "other/a.c", "other/a.h", "src/u.stk", "other/u.stk"})
      std::ofstream(work / f) << "/* */\n";
    // An empty queue stands for a cancelled dialog. Otherwise the first pair is copied out before
    // it is erased, and the folder is created so that the command finds it.
    cmd().ask_project_name = [this](std::string& folder, std::string& name) {
      if (names.empty()) return false;
      folder = names.front().first;
      name = names.front().second;
      names.erase(names.begin());
      fs::create_directories(folder);
      return true;
    };
    // Here too an empty queue means that the user chose nothing.
    cmd().choose_files = [this](int, const std::string&) -> std::optional<AddFilesChoice> {
      if (choices.empty()) return std::nullopt;
      AddFilesChoice c = choices.front();
      choices.erase(choices.begin());
      return c;
    };
  }
  ProjectCommands& cmd() { return frame.project_commands(); }
  std::string at(const std::string& rel) const { return (work / rel).string(); }
  std::vector<std::string> paths_of_kind(int kind) const {
    std::vector<std::string> out;
    for (const auto& e : app.project_files)
      if (e->kind == kind) out.push_back(e->path());
    return out;
  }
  // A new project in work/p named demo, holding the given files.
  void make_project(std::vector<std::string> files) {
    names = {{at("p"), "demo"}};
    for (std::string& f : files) f = at(f);
    choices = {{files, kKindByExtension}};
    cmd().OnNewProject();
  }

  ScratchStore s;
  CInspectApp app;
  CMainFrame frame;
  QuietWindow window;
  ui::TestAnswers answers;
  fs::path work;
  std::vector<std::pair<std::string, std::string>> names;
  std::vector<AddFilesChoice> choices;
};

// Follows one project through its life: created, closed, then opened again after its folder was
// changed by hand.
TEST(ProjectCommands, NewSaveCloseOpen) {
  Fixture f;
  f.make_project({"src/a.c", "src/b.c", "src/a.h"});
  ASSERT_TRUE(f.app.project_open);
  const std::string anp = f.at("p/demo.anp");
  EXPECT_EQ(f.app.project.project_file, anp);
  EXPECT_FALSE(f.app.project.modified);
  EXPECT_EQ(f.window.title, "C Inspector - [demo.anp]");
  // The folder holds the project, the four option files and data files.
  for (const char* name : {"demo.anp", "QCC742CMP.opt", "QCC513CMP.opt", "QCC318CMP.opt", "ANSI32CMP.opt",
                           "Compiler742.opt", "Compiler513.opt", "Compiler318.opt", "CompilerANSI.opt"})
    EXPECT_TRUE(fs::exists(f.work / "p" / name)) << name;
  std::string text;
  ASSERT_TRUE(read_whole_file(f.at("p/QCC318CMP.opt"), text));
  EXPECT_NE(text.find("-s DIRINIT=DIRINIT,DIR "), std::string::npos);
  EXPECT_NE(text.find("-s DIRDATA=DIRDATA,DIR "), std::string::npos);
  ASSERT_TRUE(read_whole_file(f.at("p/QCC742CMP.opt"), text));
  EXPECT_NE(text.find("-J a "), std::string::npos);

  // A user's file in the output folder survives the close; ours go.
  std::ofstream(f.work / "p" / "notes.tmp") << "mine\n";
  // Both files end in .tmp, so the extension alone cannot decide which one the close deletes.
  std::ofstream(f.work / "p" / "sana1234.tmp") << "ours\n";
  EXPECT_TRUE(f.cmd().OnCloseProject());
  EXPECT_FALSE(f.app.project_open);
  EXPECT_TRUE(fs::exists(f.work / "p" / "notes.tmp"));
  EXPECT_FALSE(fs::exists(f.work / "p" / "sana1234.tmp"));
  EXPECT_TRUE(f.app.project_files.empty());
  EXPECT_EQ(f.window.title, "C Inspector");

  // A deleted option file comes back on the next open; the others stay.
  fs::remove(f.work / "p" / "QCC513CMP.opt");
  // Opening the stream cuts the old file down to this text. Finding exactly "-S mine" after the
  // open shows that opening writes only the option files that are gone.
  std::ofstream(f.work / "p" / "QCC742CMP.opt") << "-S mine";
  f.answers.file(anp);
  f.cmd().OnOpenProject();
  ASSERT_TRUE(f.app.project_open);
  EXPECT_EQ(f.paths_of_kind(kKindSource), (std::vector<std::string>{f.at("src/a.c"), f.at("src/b.c")}));
  EXPECT_EQ(f.paths_of_kind(kKindHeader), std::vector<std::string>{f.at("src/a.h")});
  ASSERT_TRUE(read_whole_file(f.at("p/QCC513CMP.opt"), text));
  EXPECT_EQ(text.substr(0, 8), "-S -O 2 ");
  ASSERT_TRUE(read_whole_file(f.at("p/QCC742CMP.opt"), text));
  EXPECT_EQ(text, "-S mine");
  // Nothing is left in the queue, so the file answer was used.
  EXPECT_EQ(f.answers.pending(), 0u);
}

// A project in a folder that cannot be written opens and shows: nothing
// is written there, no box is shown, and the message bar says it once.
TEST(ProjectCommands, AProjectInAReadOnlyFolderOpensWithoutWriting) {
  // Missing write permission does not stop a superuser, so the test needs an ordinary user. When
  // the helper answers true, the rest is skipped here.
  if (m513_test::ran_unprivileged()) return;
  Fixture f;
  f.make_project({"src/a.c", "src/a.h"});
  ASSERT_TRUE(f.app.project_open);
  const std::string anp = f.at("p/demo.anp");
  EXPECT_TRUE(f.cmd().OnCloseProject());
  // With these files gone, opening has something it would normally write back, which is what puts
  // the read-only case to the test.
  for (const char* gone : {"Compiler742.opt", "Compiler513.opt", "QCC318CMP.opt"}) fs::remove(f.work / "p" / gone);
  std::vector<std::string> before;
  for (const auto& e : fs::directory_iterator(f.work / "p")) before.push_back(e.path().filename().string());
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(before.begin(), before.end());
  // Only the write bits go; the folder can still be listed and its files read. They are given back
  // before the checks, so that the scratch folder can be removed later.
  fs::permissions(f.work / "p", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // An empty log lets the later comparison cover the whole text: one line and nothing else, so the
  // message came exactly once.
  f.frame.message_bar().frame().ClearAll();
  const bool opened = f.cmd().OpenProjectFromPath(anp);
  std::vector<std::string> after;
  for (const auto& e : fs::directory_iterator(f.work / "p")) after.push_back(e.path().filename().string());
  std::sort(after.begin(), after.end());
  fs::permissions(f.work / "p", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(f.app.project_open);
  EXPECT_EQ(f.paths_of_kind(kKindSource), std::vector<std::string>{f.at("src/a.c")});
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(f.answers.messages().empty()) << f.answers.messages().front();
  EXPECT_EQ(after, before);
  EXPECT_EQ(f.frame.message_bar().frame().log(), format_text(ids::kFolderNotWritable, f.at("p")) + "\n");
  // The compile options still come back from what opening built.
  CCompilerData& data = *f.app.compilers[FAMILY_513];
  // A marker value that Restore has to overwrite. Compiler513.opt was deleted above and has not
  // come back, so the values must come from the project's options passed in.
  data.WarningLevel = 7;
  data.Restore(f.app.project.options[FAMILY_513], f.app.project.memory_model);
  EXPECT_NE(data.WarningLevel, 7);
  EXPECT_TRUE(f.answers.messages().empty());
}

// A closed project leaves its family behind: the next new one is for the
// 513 family, whose compiler the suite has.
TEST(ProjectCommands, ANewProjectAfterAClosedOneIsForThe513Family) {
  Fixture f;
  f.make_project({"src/a.c"});
  ASSERT_TRUE(f.app.project_open);
  EXPECT_EQ(f.app.project.family, FAMILY_513);
  ASSERT_TRUE(f.cmd().OnCloseProject());
  // The queues are filled by hand because make_project uses the folder p and the name demo each
  // time.
  f.names = {{f.at("q"), "next"}};
  f.choices = {{{f.at("src/a.c")}, kKindByExtension}};
  f.cmd().OnNewProject();
  ASSERT_TRUE(f.app.project_open);
  EXPECT_EQ(f.app.project.family, FAMILY_513);
}

TEST(ProjectCommands, AcceptanceOfAddedFiles) {
  Fixture f;
  f.make_project({"src/a.i", "src/a.h"});
  f.app.project.tavro = 1;
  // a.c beside a.i (same title), a.c from elsewhere once a.c is in, a
  // second header of one name (added), a stack file of a known name.
  f.choices = {{{f.at("src/a.c"), f.at("other/a.h"), f.at("src/u.stk")}, kKindByExtension}};
  f.answers.message(ui::kOk);  // the refused list
  f.cmd().OnAddFiles();
  // The second a.h is accepted although one of that name is in, and the entries keep the order in
  // which they were added.
  EXPECT_EQ(f.paths_of_kind(kKindHeader), (std::vector<std::string>{f.at("src/a.h"), f.at("other/a.h")}));
  EXPECT_EQ(f.app.project.stack_files, std::vector<std::string>{f.at("src/u.stk")});
  EXPECT_TRUE(f.app.project.modified);
  // One box for the whole batch: it names the refused src/a.c, while the other two files are still
  // added.
  ASSERT_EQ(f.answers.messages().size(), 1u);
  EXPECT_NE(f.answers.messages()[0].find(f.at("src/a.c")), std::string::npos);

  f.choices = {{{f.at("other/u.stk")}, kKindByExtension}};
  f.answers.message(ui::kYes);  // replace the stack file
  f.cmd().OnAddFiles();
  // Yes puts the new file in the place of the old one, in the project's list and among the entries
  // alike, so neither keeps src/u.stk.
  EXPECT_EQ(f.app.project.stack_files, std::vector<std::string>{f.at("other/u.stk")});
  EXPECT_EQ(f.paths_of_kind(kKindStack), std::vector<std::string>{f.at("other/u.stk")});
}

TEST(ProjectCommands, AcceptanceTable) {
  ProjectFiles entries;
  entries.push_back(std::make_unique<CProjectFile>("/s/a.c", kKindSource));
  entries.push_back(std::make_unique<CProjectFile>("/s/h.h", kKindHeader));
  entries.push_back(std::make_unique<CProjectFile>("/o/u.stk", kKindStack));
  struct Case {
    const char* path;
    int kind;
    int answer;
    const char* conflict;
  };
  // Sources clash by title, ignoring case, folder and extension: /x/A.C and /s/a.i both meet
  // /s/a.c. The very same path is refused without naming a conflict, while /S/a.c, whose folder
  // differs in case, is refused with one. Headers of equal name in other folders are new files,
  // and a header may share its title with a source. A stack file of a known name gets an answer of
  // its own, so that the caller can offer to replace it.
  for (const Case& c : {Case{"/s/a.c", kKindSource, kRefused, ""}, Case{"/x/A.C", kKindSource, kRefused, "/s/a.c"},
                        Case{"/s/a.i", kKindSource, kRefused, "/s/a.c"}, Case{"/x/h.h", kKindHeader, kNewFile, ""},
                        Case{"/x/U.stk", kKindStack, kDuplicateStack, "/o/u.stk"}, Case{"/s/b.c", kKindSource, kNewFile, ""},
                        Case{"/s/a.h", kKindHeader, kNewFile, ""}, Case{"/S/a.c", kKindSource, kRefused, "/s/a.c"}}) {
    // Starting from a question mark shows that the function sets the text itself, also to empty
    // when there is nothing to name.
    std::string conflict = "?";
    EXPECT_EQ(AcceptProjectFile(entries, CProjectFile(c.path, c.kind), &conflict), c.answer) << c.path;
    EXPECT_EQ(conflict, c.conflict) << c.path;
  }
}

TEST(ProjectCommands, DroppedFiles) {
  Fixture f;
  // Two project files at once: refused, nothing happens.
  f.answers.message(ui::kOk);
  f.cmd().OnDropFiles({f.at("x.anp"), f.at("y.anp")});
  EXPECT_FALSE(f.app.project_open);
  // Sources without a project: a new project takes them.
  f.names = {{f.at("d"), "dropped"}};
  // The answers are used in this order: first whether to take the files, then whether to make a
  // new project for them.
  f.answers.message(ui::kYes);  // take them
  f.answers.message(ui::kYes);  // a new project
  f.cmd().OnDropFiles({f.at("src/a.c"), f.at("src/b.c")});
  ASSERT_TRUE(f.app.project_open);
  EXPECT_EQ(f.paths_of_kind(kKindSource).size(), 2u);
  EXPECT_TRUE(fs::exists(f.work / "d" / "dropped.anp"));
  EXPECT_EQ(f.answers.pending(), 0u);
}

TEST(ProjectCommands, ListFile) {
  register_resources();  // the header text
  const std::string header = "# C Inspector file list\n# made by hand\n";
  // Both header lines must start with the # sign; each of these two texts lacks it on one of them.
  EXPECT_FALSE(parse_list_file("C Inspector file list\n# x\n/a.c\n").valid);
  EXPECT_FALSE(parse_list_file("# C Inspector file list\nx\n/a.c\n").valid);
  // Case and the kind of slash do not make a different path: /a.c, /A.C and \a.c come out as the
  // single /a.c, in the spelling met first. The carriage return is dropped, and the last line
  // counts without a line end.
  const ListFileResult r = parse_list_file(header + "/a.c\r\n/A.C\n\\a.c\n/b.c");
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.paths, (std::vector<std::string>{"/a.c", "/b.c"}));
  // A long list is read in one pass.
  std::string big = header;
  for (int i = 0; i < 100000; ++i) big += "/f/" + std::to_string(i) + ".c\n";
  EXPECT_EQ(parse_list_file(big).paths.size(), 100000u);

  Fixture f;
  f.make_project({"src/a.c"});
  const std::string list = f.at("files.txt");
  // The list names one new file and one that is in already: the known one leads to a box, the new
  // one is added all the same.
  std::ofstream(list) << header << f.at("src/b.c") << "\n" << f.at("src/a.c") << "\n";
  f.answers.file(list);
  f.answers.message(ui::kOk);  // a.c is in already
  f.cmd().OnImportFileList();
  EXPECT_EQ(f.paths_of_kind(kKindSource), (std::vector<std::string>{f.at("src/a.c"), f.at("src/b.c")}));
  // The stream replaces the earlier content, leaving a valid header with no paths, which is
  // reported and not taken as a success.
  std::ofstream(list) << header;
  f.answers.file(list);
  f.answers.message(ui::kOk);
  f.cmd().OnImportFileList();
  EXPECT_NE(f.answers.messages().back().find("names no files"), std::string::npos);
}

TEST(ProjectCommands, SaveAsStartsTheStackTreeAnew) {
  Fixture f;
  f.make_project({"src/a.c"});
  CStackCtrl& stack = f.frame.project_bar().frame().stack_tree();
  // The entry is owned by the application's list, and the tree record gets a plain pointer to it,
  // so the file goes into the list before the tree.
  f.app.project_files.push_back(std::make_unique<CProjectFile>(f.at("src/u.stk"), kKindStack));
  ASSERT_TRUE(stack.AddEntry(CTreeItemData{0, f.app.project_files.back().get()}));
  CTreeItemData record;
  // The item is kept past the save so that its old handle can be looked up afterwards: the tree
  // must be empty, and the handle must have no record any more.
  const srcgui::TreeItem entry = stack.GetFirstChild(stack.root(), record);
  ASSERT_NE(entry, srcgui::kNoItem);
  f.names = {{f.at("q"), "moved"}};
  EXPECT_TRUE(f.cmd().OnSaveProjectAs());
  EXPECT_EQ(stack.GetFirstChild(stack.root(), record), srcgui::kNoItem);
  EXPECT_EQ(stack.record(entry), nullptr);
}

TEST(ProjectCommands, ImportedProjectAsksBeforeSaving) {
  Fixture f;
  f.make_project({"src/a.c"});
  // The state makes the open project look like one read from an older format, without needing such
  // a file.
  f.app.project.state = kOlderProjectFormat;
  f.names = {{f.at("q"), "moved"}};
  f.answers.message(ui::kNo);  // do not convert in place
  f.answers.message(ui::kOk);  // save it elsewhere
  // The first No declines to write over the old project, and the save then turns into a save under
  // another name, which takes its folder and name from the queue.
  EXPECT_TRUE(f.cmd().OnSaveProject());
  EXPECT_EQ(f.app.project.project_file, f.at("q/moved.anp"));
  EXPECT_TRUE(fs::exists(f.work / "q" / "moved.anp"));
  EXPECT_TRUE(fs::exists(f.work / "q" / "QCC513CMP.opt"));
  EXPECT_TRUE(fs::exists(f.work / "q" / "Compiler513.opt"));
  // The compiler data object must follow the project to its new folder; with the old path, later
  // saves would go to p.
  EXPECT_EQ(f.app.compilers[FAMILY_513]->DataFilePath, f.at("q/Compiler513.opt"));
  EXPECT_EQ(f.answers.pending(), 0u);
  // A project that cannot be read leaves nothing open.
  std::ofstream(f.at("bad.anp")) << "garbage";
  f.answers.file(f.at("bad.anp"));
  f.answers.message(ui::kOk);
  f.cmd().OnOpenProject();
  // The moved project was open before this attempt, so a failed read does not bring it back: the
  // application ends with none open.
  EXPECT_FALSE(f.app.project_open);
  EXPECT_NE(f.answers.messages().back().find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace cinspect
