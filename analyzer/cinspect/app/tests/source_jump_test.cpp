/*
 * Follows a jump to a source line along its two routes, the built-in editor and an external
 * program. OpenSourceAtLine gets its collaborators through a SourceJumpContext, so the tests put
 * in fake documents and a start function that records its arguments instead of running anything.
 * The argument vectors are also checked alone, and the last test starts a real child process to
 * see what arrives there.
 */
#include "analyzer/cinspect/app/source_jump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>

#include "analyzer/cinspect/app/resources.h"
#include "common/srcgui/editor/tests/fake_control.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

using Args = std::vector<std::string>;

TEST(SourceJump, ArgumentVectorsOfTheTemplates) {
  struct Case {
    const char* command_line;
    const char* file;
    Args argv;
  };
  const Case cases[] = {
      {"%f %l", "/src/a.c", {"/ed", "/src/a.c", "12"}},
      {"-g %%l %f", "/src/a.c", {"/ed", "-g", "12", "/src/a.c"}},
      {"", "/src/a.c", {"/ed", "/src/a.c"}},
      {"%f", "\"/src/my a.c\"", {"/ed", "/src/my a.c"}},           // quoted once, kept one argument
      {"+%l %f", "/src/a b;rm x.c", {"/ed", "+12", "/src/a b;rm x.c"}},  // a path adds no word
      {"\"--at %f:%l\" -p %x", "/s.c", {"/ed", "--at /s.c:12", "-p", "/proj dir"}},
      {"%%f", "/s.c", {"/ed", "/s.c"}},  // %f is marked before %% becomes %: the file is put in
  };
  const srcgui::ExtEditorEntry base{"ed", "/ed", "", ""};
  for (const Case& c : cases) {
    srcgui::ExtEditorEntry e = base;
    e.command_line = c.command_line;
    const std::string file = c.file;
    EXPECT_EQ(editor_arguments(e, &file, 12, "/proj dir"), c.argv) << c.command_line;
  }
  // Without a file just the program remains. An empty template with a file differs, as it gets the
  // path added at the end.
  EXPECT_EQ(editor_arguments(base, nullptr, 12, ""), Args{"/ed"});
}

// Stands in for the application's open documents, and counts open and open_new calls so that tests
// can tell reuse from a second opening.
struct FakeDocuments : EditorDocuments {
  struct Open {
    srcgui::CIntEditorDoc doc;
    srcgui_test::FakeControl control;
    // The view is built on the doc and control above it, so it is declared last and destroyed
    // first. Each Open lives on the heap, which keeps their addresses fixed when it moves into the
    // map.
    std::unique_ptr<srcgui::CIntEditorView> view;
  };
  std::map<std::string, std::unique_ptr<Open>> open_docs;
  int opened = 0, new_docs = 0;
  srcgui::CIntEditorView* find(const std::string& p) override {
    auto it = open_docs.find(p);
    return it == open_docs.end() ? nullptr : it->second->view.get();
  }
  srcgui::CIntEditorView* open(const std::string& p) override {
    ++opened;
    auto o = std::make_unique<Open>();
    o->view = std::make_unique<srcgui::CIntEditorView>(o->doc, o->control, srcgui::EditorViewHost{});
    // A failed open has already been counted, but it leaves no entry in the map; the half-built
    // Open is freed here.
    if (!o->doc.OnOpenDocument(p)) return nullptr;
    return (open_docs[p] = std::move(o))->view.get();
  }
  void open_new() override { ++new_docs; }
};

struct SourceFile {
  SourceFile() { std::ofstream(path) << "int main(void)\n{\n}\n"; }
  // The folder must be declared before the path, which is made from it. Both are ready when the
  // constructor body writes the file.
  m513_test::ScratchDir dir{"jump_source"};
  std::string path = dir.file("jump_source.c");
};

TEST(SourceJump, BuiltInEditorReusesTheOpenDocument) {
  register_resources();
  SourceFile src;
  FakeDocuments docs;
  SourceJumpContext c;
  c.documents = &docs;
  c.error_jump = true;
  OpenSourceAtLine(c, &src.path, 2, 0);
  // The second call names the same file in quotes. They have to come off before the lookup, or
  // find would miss the open document and opened would reach 2.
  const std::string quoted = "\"" + src.path + "\"";
  OpenSourceAtLine(c, &quoted, 3, 1);
  EXPECT_EQ(docs.opened, 1);
  const auto& calls = docs.open_docs.at(src.path)->control.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetErr 2"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTag 3"), calls.end());
  // A null path asks for a new, empty document.
  OpenSourceAtLine(c, nullptr, 0, 0);
  EXPECT_EQ(docs.new_docs, 1);
}

TEST(SourceJump, MissingFileIsWarnedOfAndNothingStarts) {
  register_resources();
  FakeDocuments docs;
  srcgui::CExtEditorSettings editors;
  editors.AddEntry("ed", "/bin/true", "", "");
  editors.use = 1;
  int started = 0;
  SourceJumpContext c;
  c.documents = &docs;
  c.editors = &editors;
  // Counts the call and then reports success, so a wrongly started editor would show in the
  // counter.
  c.start = [&started](const Args&, const std::string&) { return ++started, true; };
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  const std::string missing = "/nonexistent/m513/gone.c";
  OpenSourceAtLine(c, &missing, 1, 0);
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("\"" + missing + "\""), std::string::npos);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(docs.opened, 0);
}

TEST(SourceJump, ExternalEditorStartsInItsFolderAndEchoes) {
  register_resources();
  SourceFile src;
  srcgui::CExtEditorSettings editors;
  editors.AddEntry("vi", "/usr/bin/vi", "/tmp", "+%l %f");
  editors.use = 1;
  Args got;
  std::string folder;
  std::string echoed;
  SourceJumpContext c;
  c.editors = &editors;
  c.echo = true;
  c.message = [&echoed](const std::string& t) { echoed += t; };
  // Records the arguments and the folder in place of a real start, so vi need not be installed.
  c.start = [&](const Args& a, const std::string& f) {
    got = a;
    folder = f;
    return true;
  };
  OpenSourceAtLine(c, &src.path, 7, 0);
  EXPECT_EQ(got, (Args{"/usr/bin/vi", "+7", src.path}));
  EXPECT_EQ(folder, "/tmp");
  // The echo holds the entry's name, a line break, and the arguments joined by spaces.
  EXPECT_NE(echoed.find("vi\n/usr/bin/vi +7 " + src.path), std::string::npos);
  c.start = [](const Args&, const std::string&) { return false; };
  echoed.clear();
  OpenSourceAtLine(c, &src.path, 7, 0);
  // The whole text is compared, so after a failed start the command line must not be echoed as
  // well.
  EXPECT_EQ(echoed, "The editor could not be started.\n");
}

TEST(SourceJump, RealStartRunsNoShellAndKeepsOurFolder) {
  const m513_test::ScratchDir dir("jump_args");
  // The script receives this path as $0: pwd creates the file and printf appends the remaining
  // arguments, one a line.
  const std::string out = dir.file("jump_args.txt");
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  // The arguments as the child got them, one a line, written in /.
  ASSERT_TRUE(start_editor_program({"/bin/sh", "-c", "pwd > \"$0\"; printf '%s\\n' \"$@\" >> \"$0\"", out, "a b", "$(x)"}, "/"));
  // The start does not wait for the child, so this polls for up to 2 seconds (100 times 20 ms). A
  // file that does not exist yet also peeks as EOF.
  for (int i = 0; i < 100 && std::ifstream(out).peek() == EOF; ++i) usleep(20000);
  // The first bytes may be those of pwd alone; the pause gives printf time to append.
  usleep(50000);
  std::ifstream in(out);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The words a b stay on one line and $(x) arrives unexpanded, so no further shell has handled
  // the arguments.
  EXPECT_EQ(all, "/\na b\n$(x)\n");
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  // The change to / must take place in the child, since the application's own relative paths
  // depend on its current folder.
  EXPECT_STREQ(before, after);
  // A program that cannot be run has to be reported to the caller, which is what the message about
  // a failed start relies on.
  EXPECT_FALSE(start_editor_program({"/nonexistent/editor"}, ""));
}

}  // namespace
}  // namespace cinspect
