// The find-in-files dialog's model over a real control made without a
// window and stand-in services that record what reaches the output window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "common/ui/model/answers.h"
#include "ide/common/editor/find_dialog.h"
#include "ide/common/editor/find_files_dialog.h"
#include "ide/common/editor/keyword_list_dialog.h"
#include "ide/common/shell/texts.h"
#include "ide/editor/control/editor_module.h"
#include "ide/editor/control/uxoed_ctrl.h"
#include "tests/scratch.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;
namespace cmn {
namespace {

// The surroundings of a FindFilesDialog as plain fields: a test sets the inputs, and shown and
// added collect what the dialog gives out. The lambdas hold this, so a Stage has to outlive the
// dialogs made from its services.
struct Stage {
  bool output_focus = false;
  std::string output_sel, box;
  // No value means there is no editor or debugger to ask; an empty string means it is there with
  // nothing selected.
  std::optional<std::string> editor, debugger;
  std::string project;
  std::vector<std::string> shown;
  std::vector<std::pair<int, std::string>> added;

  FindFilesServices services() {
    FindFilesServices s;
    s.display = [this](const std::string& t) { shown.push_back(t); };
    s.output_has_focus = [this] { return output_focus; };
    s.output_selection = [this] { return output_sel; };
    s.editor_selection = [this] { return editor; };
    s.debugger_selection = [this] { return debugger; };
    s.find_box_text = [this] { return box; };
    s.project_dir = [this] { return project; };
    s.history = [](int) { return std::vector<std::string>{}; };
    s.add_history = [this](int w, const std::string& t) { added.emplace_back(w, t); };
    return s;
  }
};

// The rows fix the order of the sources: the output window while it has the focus, then the
// editor's or the debugger's selection, then the find box. An empty editor selection counts as
// none, so the fourth row ends at the box.
TEST(FindFilesDialog, WhereTheTextComesFrom) {
  struct Row {
    bool focus;
    std::string output_sel;
    std::optional<std::string> editor, debugger;
    std::string box, expected;
  } rows[] = {
      {true, "word", std::string("sel"), std::nullopt, "box", "word"},   // the output window, though an editor is active
      {false, "word", std::string("sel"), std::nullopt, "box", "sel"},
      {false, "", std::nullopt, std::string("dbg"), "box", "dbg"},
      {false, "", std::string(""), std::nullopt, "box", "box"},          // nothing selected anywhere
      {true, "", std::nullopt, std::nullopt, "", ""},
  };
  for (const Row& r : rows) {
    Stage st;
    st.output_focus = r.focus;
    st.output_sel = r.output_sel;
    st.editor = r.editor;
    st.debugger = r.debugger;
    st.box = r.box;
    FindFilesDialog d(st.services());
    d.Show();
    EXPECT_EQ(d.text, r.expected);
    EXPECT_EQ(d.start_enabled(), !r.expected.empty()) << "start needs all three boxes";
  }
}

TEST(FindFilesDialog, DefaultsAndTheChangeRule) {
  Stage st;
  st.box = "x";
  FindFilesDialog d(st.services());
  d.Show();
  EXPECT_EQ(d.types, "*.*");
  EXPECT_EQ(d.folder, fs::current_path().string()) << "no project: the current directory";
  EXPECT_TRUE(d.start_enabled());
  d.types.clear();
  d.Changed();
  EXPECT_FALSE(d.start_enabled());
  d.types = "*.c";
  d.Changed();
  d.FolderChosen(std::nullopt);
  EXPECT_EQ(d.folder, fs::current_path().string());
  st.project = "/somewhere/project";
  FindFilesDialog p(st.services());
  p.Show();
  EXPECT_EQ(p.folder, "/somewhere/project");
}

class FindFilesRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = m513_test::short_dir("cmnfind");
    std::string body;
    for (int i = 1; i < 42; ++i) body += "line\n";
    body += "  int answer = 42;\n";
    std::ofstream(root_ + "/a.c") << body;
  }
  void TearDown() override { fs::remove_all(root_); }
  // Runs the control's find notices by hand until the dialog reports its search over. The deadline
  // of 20 seconds turns a search that does not end into a failed assertion instead of a hung test
  // run.
  bool wait(uxo::EditorControl& c, FindFilesDialog& d) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (d.searching() && std::chrono::steady_clock::now() < until) {
      c.WaitFindNotices(50);
      c.RunFindNotices();
    }
    return !d.searching();
  }
  std::string root_;
};

TEST_F(FindFilesRun, SearchIntoTheOutputWindow) {
  Stage st;
  st.box = "answer";
  FindFilesDialog d(st.services());
  // The dialog is the control's event sink, so it is made first and, locals being destroyed in
  // reverse, outlives the control. SetControl then gives the dialog its way back to the control.
  uxo::EditorControl c(&d);
  d.SetControl(&c, false, 0);
  d.Show();
  d.folder = root_;
  d.types = "*.c";
  d.Changed();
  ASSERT_TRUE(d.Start());
  EXPECT_TRUE(d.searching());
  EXPECT_FALSE(d.close_enabled());
  EXPECT_FALSE(d.cancel_enabled());
  EXPECT_FALSE(d.start_enabled());
  // The second call must also leave no trace: shown and added below hold the lines and histories
  // of one search. A start refused for its folder is different and does record the histories, see
  // RefusedStartAndAbort.
  EXPECT_FALSE(d.Start()) << "one search at a time";
  ASSERT_TRUE(wait(c, d));
  ASSERT_EQ(st.shown.size(), 3u);
  EXPECT_EQ(st.shown[0], "Searching for 'answer'...\n");
  EXPECT_EQ(st.shown[1], root_ + "/a.c(42) :   int answer = 42;\n");
  EXPECT_EQ(st.shown[2], "1 lines containing the string <answer> were found.\n");
  EXPECT_TRUE(d.close_enabled());
  EXPECT_TRUE(d.start_enabled());
  // The histories got the text, the folder and the types.
  EXPECT_EQ(st.added, (std::vector<std::pair<int, std::string>>{{0, "answer"}, {1, root_}, {2, "*.c"}}));
  // The control's own result file is gone.
  const auto& params = uxo::CEditorModule::instance().find_files();
  ASSERT_TRUE(params);
  EXPECT_FALSE(params->result_path.empty());
  EXPECT_FALSE(fs::exists(params->result_path));
}

// A hit line read back for the output window's double click when the
// manager offers no error scan: the first "(digits) : " that ends an
// existing file's path wins.
TEST_F(FindFilesRun, HitLinesReadBack) {
  // The file's own name contains "(1) : ", so a parser that stopped at the first match would cut
  // the path to root_/x, which does not exist.
  std::ofstream(root_ + "/x(1) : y.c") << "t\n";
  const std::string a = root_ + "/a.c";
  struct Case {
    std::string line;
    bool found;
    std::string path;
    int32_t number;
  };
  // A hit may end right after the colon, as in the second row, but the blank before the colon is
  // required, as the "(3): t" row shows. The folder row exists on disk but is no file, and
  // 99999999999 does not fit an int32_t, whose largest value is 2147483647.
  const Case cases[] = {
      {FindFilesDialog::HitLine(a, 42, "  int answer = 42;"), true, a, 42},
      {a + "(7) :", true, a, 7},
      {a + "(5) : call(9) : more", true, a, 5},
      {root_ + "/x(1) : y.c(3) : t", true, root_ + "/x(1) : y.c", 3},
      {root_ + "/missing.c(3) : t", false, "", 0},
      {root_ + "(3) : a folder", false, "", 0},
      {a + "(99999999999) : t", false, "", 0},
      {a + "() : t", false, "", 0},
      {a + "(3): t", false, "", 0},
      {"Searching for 'answer'...", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string path;
    int32_t number = 0;
    EXPECT_EQ(FindFilesDialog::ParseHitLine(c.line, path, number), c.found) << c.line;
    if (!c.found) continue;
    EXPECT_EQ(path, c.path) << c.line;
    EXPECT_EQ(number, c.number) << c.line;
  }
}

TEST_F(FindFilesRun, RefusedStartAndAbort) {
  Stage st;
  st.box = "answer";
  FindFilesDialog d(st.services());
  uxo::EditorControl c(&d);
  d.SetControl(&c, false, 0);
  d.Show();
  d.folder = root_ + "/missing";
  d.Changed();
  EXPECT_FALSE(d.Start());
  EXPECT_FALSE(d.searching());
  EXPECT_TRUE(st.shown.empty());
  EXPECT_EQ(st.added.size(), 3u) << "the histories are recorded all the same";
  // Abort with nothing running goes back to idle without a word.
  d.Abort();
  EXPECT_TRUE(st.shown.empty());
}


// --- the keyword list -----------------------------------------------------------

class KeywordList : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = m513_test::short_dir("cmnkw");
    answers.on_unanswered = [](const std::string&) {};
  }
  // FailedSaveKeepsTheOldFile takes write permission from the folder, and its files could not be
  // removed without giving it back first.
  void TearDown() override {
    ::chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_);
  }
  // Replaces a file of the same name, which UnsavedWordQuestion relies on to start its rows from
  // one word. Binary mode keeps zero bytes and line ends as given.
  std::string put(const std::string& name, const std::string& bytes) {
    const std::string p = dir_ + "/" + name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_;
  ui::TestAnswers answers;
};

TEST_F(KeywordList, BothFormsReadAndWritten) {
  // A word fills a 15-byte field padded with zeros: "if" takes 2 + 13, "sizeof" 6 + 9, together
  // 30. The length 21 is passed because a plain C string would end at the first zero.
  EXPECT_EQ(KeywordListDialog::PlainForm({"if", "sizeof"}), std::string("if\0\0\0\0\0\0\0\0\0\0\0\0\0sizeof", 21) + std::string(9, '\0'));
  // A 15-letter word leaves no room for its closing zero in one field, so it takes two: 30 bytes.
  EXPECT_EQ(KeywordListDialog::PlainForm({std::string(15, 'w')}).size(), 30u);
  EXPECT_EQ(KeywordListDialog::PlainForm({}), "");
  // The plain file loads back without padding; the header never lists.
  const std::string plain = put("c.key", KeywordListDialog::PlainForm({"sizeof", "if"}) + std::string(1920, '\0'));
  KeywordListDialog p(plain, false);
  p.Load();
  EXPECT_EQ(p.items(), (std::vector<std::string>{"if", "sizeof"}));
  ASSERT_TRUE(p.Ok());
  EXPECT_EQ(read(plain).size(), 30u) << "no padding written";
  const std::string ext = put("e.key", "int\r\nwhile\r\n\r\nInt\r\n");
  KeywordListDialog e(ext, true);
  e.Load();
  // The blank line gives no entry, and of int and Int, which differ in case alone, one is left.
  EXPECT_EQ(e.items(), (std::vector<std::string>{"Int", "while"}));
  ASSERT_TRUE(e.Ok());
  EXPECT_EQ(read(ext), "[UxoEd EXTENDED KEYWORD_FILE]\r\nInt\r\nwhile\r\n");
}

TEST_F(KeywordList, EditingTheList) {
  KeywordListDialog d(put("k.key", KeywordListDialog::PlainForm({"int", "while"})), false);
  d.Load();
  // Blanks around the word are dropped before it is compared, and the comparison ignores case.
  d.EditNewWord("  Int ");
  d.Add();
  EXPECT_EQ(d.items().size(), 2u) << "Int beside int adds nothing";
  EXPECT_EQ(d.new_word, "");
  d.EditNewWord("auto");
  d.Add();
  EXPECT_EQ(d.items().front(), "auto");
  // Rename returns the place the word has after sorting: zeta moves from 0 to behind int and
  // while, which is 2.
  EXPECT_EQ(d.Rename(0, "zeta"), 3u - 1);
  // The indexes mean the list before the call: int, while, zeta. Removing 0 must not shift what 2
  // refers to, and the repeated 0 must not take a second word.
  d.Delete({0, 2, 0});
  EXPECT_EQ(d.items(), (std::vector<std::string>{"while"}));
  d.kind = -1;
  EXPECT_FALSE(d.reset_enabled());
  d.Reset();
  EXPECT_EQ(d.items().size(), 1u);
  d.kind = 0;
  d.Reset();
  EXPECT_EQ(d.items().size(), 43u);
  d.kind = 3;
  d.Reset();
  EXPECT_TRUE(d.items().empty());
}

// A word typed but not yet added makes Ok ask. No saves the list without it, Yes adds it first,
// and Cancel keeps the dialog open, so the 0 in that row is never compared.
TEST_F(KeywordList, UnsavedWordQuestion) {
  struct Row {
    int answer;
    bool closes;
    size_t saved;
  } rows[] = {{ui::kNo, true, 1}, {ui::kYes, true, 2}, {ui::kCancel, false, 0}};
  for (const Row& r : rows) {
    const std::string path = put("q.key", KeywordListDialog::PlainForm({"int"}));
    KeywordListDialog d(path, false);
    d.Load();
    d.EditNewWord("typed");
    answers.message(r.answer);
    EXPECT_EQ(d.Ok(), r.closes);
    if (r.closes) {
      KeywordListDialog again(path, false);
      again.Load();
      EXPECT_EQ(again.items().size(), r.saved) << r.answer;
    }
  }
}

TEST_F(KeywordList, FailedSaveKeepsTheOldFile) {
  // Permission bits do not stop root, so the read-only folder refuses the save for an ordinary
  // user only.
  if (m513_test::ran_unprivileged()) return;
  // A folder that cannot take the work file (read-only; a file for a
  // folder).
  const std::string old = KeywordListDialog::PlainForm({"old"});
  // Both files have to be written before the folder loses its write permission.
  const std::string ro = put("ro.key", old);
  put("plain", "x");
  ::chmod(dir_.c_str(), 0555);
  for (const std::string& p : {ro, dir_ + "/plain/k.key"}) {
    KeywordListDialog d(p, false);
    d.Load();
    d.EditNewWord("new");
    d.Add();
    answers.message(ui::kOk);
    EXPECT_FALSE(d.Ok()) << "the dialog stays open";
    EXPECT_NE(d.error().find(p), std::string::npos);
  }
  EXPECT_EQ(read(ro), old);
  // A file too large to list is neither listed nor overwritten.
  ::chmod(dir_.c_str(), 0755);
  const std::string big = put("big.key", std::string(kKeywordFileLimit + 1, 'a'));
  KeywordListDialog b(big, false);
  b.Load();
  EXPECT_TRUE(b.items().empty());
  EXPECT_FALSE(b.error().empty());
  // Ok lets the dialog close although nothing is saved: the empty list stands for a file that was
  // not read, and writing it would wipe out the file's words.
  EXPECT_TRUE(b.Ok());
  EXPECT_EQ(fs::file_size(big), kKeywordFileLimit + 1);
}


// --- the find dialog ---------------------------------------------------------------

class CountingControl : public uxo::EditorControl {
 public:
  // Notes the text and the direction (1 down, 0 up), then runs the real search, so a test sees
  // both the call chosen and its result.
  int32_t StartFind(const std::string& t, const int d, const int16_t p, const int w, const int c, const int r,
                    const int a) override {
    calls.push_back("start " + t + " " + std::to_string(d));
    return EditorControl::StartFind(t, d, p, w, c, r, a);
  }
  int32_t NextFind() override {
    calls.push_back("next");
    return EditorControl::NextFind();
  }
  std::vector<std::string> calls;
};

// active points at the member a and the lambdas hold this, so a FindStage must stay where it was
// made: a copy would still point into the first.
struct FindStage {
  CountingControl a, b;
  uxo::DUxoEd2* active = &a;
  bool debugger = false;
  std::vector<std::pair<std::string, int>> options;
  std::optional<int> debugger_answer = 0;
  std::vector<std::string> added;
  FindServices services() {
    FindServices s;
    s.active_document = [this]() -> void* { return active; };
    s.active_control = [this] { return active; };
    s.debugger_window = [this] { return debugger; };
    s.debugger_selection = [] { return std::string("dbgsel"); };
    s.debugger_option = [this](const char* n, int v) { return options.emplace_back(n, v), true; };
    s.debugger_find = [this](const std::string&) { return debugger_answer; };
    s.add_history = [this](const std::string& t) { added.push_back(t); };
    return s;
  }
};

TEST(FindDialog, NewSearchOrNext) {
  FindStage st;
  st.a.SetText("alpha beta alpha beta");
  st.b.SetText("beta");
  ui::TestAnswers answers;
  answers.on_unanswered = [](const std::string&) {};
  FindDialog d(st.services());
  d.Show();
  EXPECT_EQ(d.text, "") << "no selection empties the text";
  EXPECT_FALSE(d.find_next_enabled());
  d.text = "beta";
  d.TextChanged();
  d.FindNext();
  d.FindNext();
  EXPECT_EQ(st.a.calls, (std::vector<std::string>{"start beta 1", "next"}));
  d.options.down = false;
  d.OptionClicked();
  d.FindNext();
  EXPECT_EQ(st.a.calls.back(), "start beta 0") << "a direction change restarts";
  st.active = &st.b;
  d.FindNext();
  EXPECT_EQ(st.b.calls, (std::vector<std::string>{"start beta 0"})) << "another editor restarts";
  // A continued search is kept in the history as well: one start, one next and two restarts.
  EXPECT_EQ(st.added.size(), 4u);
}

// The end of a search is told as the module tells it everywhere (string
// 8060, the replace dialog's too), in the module's language.
TEST(FindDialog, EndOfTheSearchIsTheModulesText) {
  for (const bool japanese : {true, false}) {
    cmn::set_japanese(japanese);
    FindStage st;
    st.a.SetText("alpha");
    ui::TestAnswers answers;
    FindDialog d(st.services());
    d.Show();
    d.text = "zzz";
    d.TextChanged();
    answers.message(ui::kOk);
    EXPECT_EQ(d.FindNext(), -1);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_EQ(answers.messages()[0], japanese ? "検索が終了しました。" : "The search has finished.");
  }
  cmn::set_japanese(false);
}

TEST(FindDialog, DebuggerTarget) {
  FindStage st;
  st.active = nullptr;
  st.debugger = true;
  FindDialog d(st.services());
  d.options.start = 1;
  d.Show();
  EXPECT_EQ(d.text, "dbgsel");
  EXPECT_FALSE(d.editor_options_enabled());
  EXPECT_FALSE(d.find_all_enabled());
  EXPECT_TRUE(d.find_next_enabled());
  EXPECT_EQ(d.options.start, 0) << "the cursor button is selected";
  d.options.word = true;
  d.FindNext();
  EXPECT_EQ(st.options, (std::vector<std::pair<std::string, int>>{{"SetFindDirect", 1}, {"SetFindStartPos", 0},
                                                                    {"SetFindWord", 1}, {"SetFindCase", 0},
                                                                    {"SetFindReg", 0}, {"SetFindAmbig", 0}}));
  EXPECT_EQ(st.added, std::vector<std::string>{"dbgsel"});
  st.debugger_answer = -1;
  EXPECT_EQ(d.FindNext(), -1);
  EXPECT_EQ(st.added.size(), 1u) << "nothing found: no history";
  st.debugger_answer = std::nullopt;
  d.FindNext();
  EXPECT_EQ(st.added.size(), 2u) << "without FindStringCmd the history is still kept";
}

// Global because get_entry is passed as a plain function, which can carry no list of its own.
std::vector<std::string> g_entries;
// Returns -1 past the end, the length when the entry was copied, and the size needed when it was
// not. The last two cannot be confused: with size 256, a copied entry gives at most 255 and one
// that does not fit at least 257.
int get_entry(int i, char* buffer, int size) {
  if (i >= static_cast<int>(g_entries.size())) return -1;
  const std::string& e = g_entries[static_cast<size_t>(i)];
  if (static_cast<int>(e.size()) + 1 > size) return static_cast<int>(e.size()) + 1;
  std::copy(e.begin(), e.end(), buffer);
  buffer[e.size()] = 0;
  return static_cast<int>(e.size());
}

TEST(FindDialog, HistoryEntriesLongerThanTheBuffer) {
  // The empty entry at the end must come back too: length 0 is an entry, and -1 alone ends the
  // list.
  g_entries = {"short", std::string(700, 'x'), ""};
  EXPECT_EQ(ReadHistory(&get_entry), g_entries);
}

}  // namespace
}  // namespace cmn
