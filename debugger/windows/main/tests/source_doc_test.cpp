// The source window's document and holder: reading, locating, binding,
// following the program counter and the requests that reach it.
#include <gtest/gtest.h>

#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/messages/message_table.h"
#include "ide/shared/host_link.h"
#include "debugger/windows/main/source/source_bookmarks.h"

#include "debugger/windows/main/source/source_doc.h"
#include "debugger/windows/main/source/source_holder.h"
#include "debugger/windows/main/source/source_view.h"
#include "debugger/windows/main/tests/source_fake.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

using fixture::FakeSourceServices;
using fixture::WindowsFixture;

// The first test feeds raw bytes to SourceText, and the others open files through the source
// window's holder on top of FakeSourceServices. The fake supplies search results, file contents,
// settings and the program counter, and it records messages, directory questions and addresses
// sent to the disassembly. A request therefore runs from the holder through the fake to a document
// and its first view, and the tests check both ends. Views count lines from 0, while GotoLine,
// requests and saved state count from 1, so many checks differ by one. Documents have to be closed
// before the fake is detached.
struct TextCase {
  const char* name;
  std::string bytes;
  std::vector<size_t> lengths;
};

// A line past the limit stays one line (the line table's numbers name
// the lines below it), cut to the limit without splitting a double-byte
// character.
TEST(SourceTextTest, LinesEndAtLfOrCrLfAndLongLinesAreCutToTheLimit) {
  // A final newline adds no extra line, and a final line without one still counts. The limit is
  // 2048 bytes. After 2047 x's a two-byte character would end at byte 2049, so it is dropped whole
  // and 2047 bytes stay. After 2046 it ends exactly at 2048 and is kept, and the x behind it is
  // cut. The line after a cut one must still come out as its own line of length 1.
  const TextCase cases[] = {
      {"lf", "ab\ncd\n", {2, 2}},
      {"crlf", "ab\r\ncd", {2, 2}},
      {"empty lines", "\n\n", {0, 0}},
      {"lone cr stays", "a\rb\n", {3}},
      {"3000", std::string(3000, 'x') + "\nz", {2048, 1}},
      {"a pair across the limit", std::string(2047, 'x') + "\x93\xfa" + "\nz", {2047, 1}},
      {"a pair at the limit", std::string(2046, 'x') + "\x93\xfa" + "x\r\nz", {2048, 1}},
      {"exactly the limit", std::string(2048, 'y') + "\n", {2048}},
      {"nothing", "", {}},
  };
  for (const TextCase& c : cases) {
    SourceText t;
    t.Load(c.bytes);
    ASSERT_EQ(t.line_count(), static_cast<int>(c.lengths.size())) << c.name;
    // The expected hint is the longest line after cutting, plus 9: the "lf" case gives 2 + 9 = 11,
    // and an empty text gives 9.
    size_t longest = 0;
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      EXPECT_EQ(t.line(static_cast<int>(i)).size(), c.lengths[i]) << c.name << " line " << i;
      longest = std::max(longest, c.lengths[i]);
    }
    EXPECT_EQ(t.length_hint(), static_cast<int>(longest) + 9) << c.name;
    EXPECT_TRUE(t.line(static_cast<int>(c.lengths.size())).empty()) << c.name;
  }
  SourceText t;
  t.Load("ab\r\ncd\n");
  // The buffer holds the lines joined without their line ends, and offsets count in that joined
  // text. Offset 3 is the d of "abcd", which belongs to the second line, index 1.
  EXPECT_EQ(t.buffer(), "abcd");
  EXPECT_EQ(t.LineOfOffset(3), 1);
}

// Gives each test one known file, main.asm, described in separate maps: modules makes it known,
// found says where the search locates it, and files holds the text at that path. Tests remove or
// change one of the maps to reach a particular failure.
class SourceDocTest : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    DebSetSourceServices(&fake_);
    // The reference directory is kept outside the fixture, and a test that picks a directory
    // changes it. Resetting it here keeps the search of one test independent of the others.
    DebSetSourceReferenceDirectory("");
    // main.asm: six lines, code on 2..5 (two 2-byte instructions a line).
    fake_.known_file = "main.asm";
    fake_.modules["main.asm"] = 1;
    fake_.found["main.asm"] = "/src/main.asm";
    fake_.files["/src/main.asm"] = "one\ntwo\nthree\nfour\nfive\nsix\n";
    for (uint32_t l = 2; l <= 5; ++l) fake_.code_line(l, 0x100 + 4 * (l - 2), 0x104 + 4 * (l - 2));
  }
  void TearDown() override {
    // Closes from the back and fetches the holder and its list anew each time round, because
    // closing changes the list. It ends as well when there is no holder. All this happens while
    // the fake is still installed; its pointer is cleared afterwards because fake_ dies with the
    // fixture.
    for (;;) {
      CSrcWindowKind* h = holder();
      if (!h || h->documents().empty()) break;
      h->CloseDocument(*h->documents().back());
    }
    DebSetSourceServices(nullptr);
    WindowsFixture::TearDown();
  }
  CSrcWindowKind* holder() { return DebSourceHolder(); }
  // Returns the document at the back of the holder's list, which is the one just opened if the
  // call added a window. If the name was already open, nothing is added and the back may be
  // another document, so this suits names that are new or already last. The holder owns the
  // document, and the pointer ends with its window.
  CSrcDoc* open(const std::string& name) {
    if (holder()->OpenWindow(name, nullptr) != 1 || holder()->documents().empty()) return nullptr;
    return static_cast<CSrcDoc*>(holder()->documents().back().get());
  }
  FakeSourceServices fake_;
};

TEST_F(SourceDocTest, ABareNameFindsTheKnownFileAndTwoPathsShareOneWindow) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->full_path(), "/src/main.asm");
  EXPECT_EQ(doc->line_count(), 6);
  EXPECT_TRUE(doc->known());
  // A known file is matched by its bare name, whatever directory is asked for. The open request
  // below therefore finds the existing window and still answers 1.
  EXPECT_EQ(holder()->FindSource("/elsewhere/main.asm"), doc);
  ASSERT_EQ(holder()->OpenWindow("other/main.asm", nullptr), 1);
  EXPECT_EQ(holder()->documents().size(), 1u);
}

TEST_F(SourceDocTest, AnUnknownFileOpensAsNamedAndIsKnownByItsWholeName) {
  fake_.files["/work/notes.txt"] = "a\nb\n";
  CSrcDoc* doc = open("notes.txt");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->full_path(), "/work/notes.txt");
  EXPECT_FALSE(doc->known());
  // A file that is not known is matched by its whole path, so the same name in another directory
  // is a different file.
  EXPECT_EQ(holder()->FindSource("/work/notes.txt"), doc);
  EXPECT_EQ(holder()->FindSource("/other/notes.txt"), nullptr);
  EXPECT_TRUE(fake_.messages.empty());
  // Neither found nor readable nor known: no window.
  EXPECT_EQ(holder()->OpenWindow("ghost.txt", nullptr), 0);
  EXPECT_EQ(holder()->documents().size(), 1u);
}

TEST_F(SourceDocTest, ThePathIsTheRequestedNameMadeAbsoluteAgainstTheEnginesDirectory) {
  struct PathCase {
    const char* name;
    std::string cwd, requested, path;
  };
  // A name and directory of exactly 260 characters together take the same
  // rule as any other.
  const std::string deep = "/" + std::string(250, 'd');
  const PathCase cases[] = {
      {"relative", "/work", "sub/a.txt", "/work/sub/a.txt"},
      {"dot dot folded", "/work/deep", "../b.txt", "/work/b.txt"},
      {"already absolute", "/work", "/abs/c.txt", "/abs/c.txt"},
      {"260 together", deep, "sub/d.txt", deep + "/sub/d.txt"},
  };
  for (const PathCase& c : cases) {
    // Checks the table itself: the sum must be 260 in the case named for it and in no other. An
    // edit to the strings cannot silently move the case off its length.
    ASSERT_EQ(c.cwd.size() + c.requested.size() == 260, std::string(c.name) == "260 together") << c.name;
    fake_.cwd = c.cwd;
    fake_.files[c.path] = "x\n";
    CSrcDoc* doc = open(c.requested);
    ASSERT_NE(doc, nullptr) << c.name;
    // All three names have to be the absolute path. Later lookups and the saved state use these
    // names, so a relative name left in one of them would make the same file look like two.
    EXPECT_EQ(doc->full_path(), c.path) << c.name;
    EXPECT_EQ(doc->requested_name(), c.path) << c.name;
    EXPECT_EQ(doc->GetName(), c.path) << c.name;
  }
}

TEST_F(SourceDocTest, AMissingKnownFileAsksThenOpensFromTheProjectOnCancel) {
  // The file stays known but the search no longer locates it. With no choice prepared in the fake,
  // the directory question counts as cancelled, and the copy in the project directory is used.
  fake_.found.clear();
  fake_.files["/proj/main.asm"] = "x\n";
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(fake_.messages, (std::vector<std::string>{"286 (main.asm)"}));
  EXPECT_EQ(fake_.chooser_asked, (std::vector<std::string>{"main.asm"}));
  EXPECT_EQ(doc->full_path(), "/proj/main.asm");
}

TEST_F(SourceDocTest, TheChosenDirectoryIsSearchedAndRemembered) {
  // The search now succeeds just for the name joined to the chosen directory, so the document can
  // open only if the choice was put in front of the file name.
  fake_.found = {{"/pick/main.asm", "/pick/main.asm"}};
  fake_.files["/pick/main.asm"] = "x\n";
  fake_.choices = {"/pick"};
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->full_path(), "/pick/main.asm");
  // The remembered directory ends in a separator although the choice was given without one.
  EXPECT_EQ(DebSourceReferenceDirectory(), "/pick/");
}

TEST_F(SourceDocTest, AskModeOffOrAPendingPositionFailsWithoutAsking) {
  fake_.found.clear();
  fake_.settings.ask_mode = false;
  EXPECT_EQ(holder()->OpenWindow("main.asm", nullptr), 0);
  EXPECT_TRUE(fake_.messages.empty());
  // Display mode off with a line pending: the line's address goes to the
  // disassembly window.
  fake_.settings = {};
  fake_.settings.display_mode = false;
  const DebWindowRequest arg = DebSourceArgRequest({kOpenLine, 0, 3});
  EXPECT_EQ(holder()->OpenWindow("main.asm", &arg), 0);
  EXPECT_TRUE(fake_.chooser_asked.empty());
  EXPECT_EQ(fake_.disassembly, (std::vector<uint32_t>{0x104}));
}

TEST_F(SourceDocTest, AnUnreadableKnownFileShowsItsLineTableWithoutText) {
  // The search still locates main.asm but its text cannot be read, so the line count has to come
  // from the line table's last line, 40. Its lines exist and are empty.
  fake_.files.clear();
  fake_.last_lines["main.asm"] = 40;
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(doc->text_loaded());
  EXPECT_EQ(doc->line_count(), 40);
  EXPECT_EQ(doc->GetLine(3), "");
  // Without a last line there is neither text nor table, and the open fails. The window is closed
  // first, since a known file that is already open would simply be found again.
  fake_.last_lines.clear();
  holder()->CloseDocument(*doc);
  EXPECT_EQ(holder()->OpenWindow("main.asm", nullptr), 0);
}

TEST_F(SourceDocTest, LinesPastTheTextAreIgnored) {
  // The line table reaches line 5; the text has three lines.
  fake_.files["/src/main.asm"] = "a\nb\nc\n";
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->line_count(), 3);
  EXPECT_EQ(doc->GotoLine(3, false), 1);
  EXPECT_EQ(doc->first_view().caret().line, 2);
  EXPECT_EQ(doc->GotoLine(5, false), 0);
  EXPECT_EQ(doc->GotoLine(0, false), 0);
  EXPECT_EQ(doc->first_view().caret().line, 2);
}

TEST_F(SourceDocTest, TheProgramCounterOpensItsFileOrTheDisassembly) {
  DebWindowUpdate pc_moved{kEventPc, 0};
  // An address without a source line is passed to the disassembly and opens no source window, yet
  // the update still answers 1 because the position was shown.
  fake_.pc = 0x900;  // no source position
  EXPECT_EQ(holder()->Update(pc_moved), 1);
  EXPECT_EQ(fake_.disassembly, (std::vector<uint32_t>{0x900}));
  EXPECT_TRUE(holder()->documents().empty());

  fake_.pc = 0x108;  // line 4
  EXPECT_EQ(holder()->Update(pc_moved), 1);
  CSrcDoc* doc = holder()->FindSource("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->first_view().caret().line, 3);
  EXPECT_TRUE(doc->first_view().pc_row_shown());
  EXPECT_EQ(holder()->last_pc(), 0x108u);

  // Here 0 means that the program counter could not be read, which is different from an address
  // that has no source line.
  fake_.pc_readable = false;
  EXPECT_EQ(holder()->Update(pc_moved), 0);
}

TEST_F(SourceDocTest, AfterTheDisassemblyHadTheFocusANewWindowStartsMixed) {
  // While the disassembly holds the claim, the last mode reads 0 and a window opened by following
  // the program counter starts in mixed mode.
  holder()->SetDisasmFocus(true);
  EXPECT_EQ(holder()->GetLastMode(), 0);
  fake_.pc = 0x100;
  ASSERT_EQ(holder()->Update({kEventPc, 0}), 1);
  CSrcDoc* doc = holder()->FindSource("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->first_view().mode(), kModeMixed);
  // A source view taking the focus ends the disassembly's claim.
  holder()->NoteViewFocus(doc->first_view(), true);
  EXPECT_EQ(holder()->GetLastMode(), kModeMixed);
  EXPECT_EQ(fake_.current_file, "main.asm");
}

TEST_F(SourceDocTest, MultiModeOffReplacesTheLastWindowButTheOpenCommandAdds) {
  fake_.files["/work/a.txt"] = "a\n";
  ASSERT_NE(open("a.txt"), nullptr);
  // With multi mode off, following the program counter into main.asm takes the place of a.txt, so
  // the count stays at 1. Opening b.txt by name is a separate path that ignores the setting and
  // brings it to 2.
  fake_.settings.multi_mode = false;
  fake_.pc = 0x104;
  ASSERT_EQ(holder()->Update({kEventPc, 0}), 1);
  ASSERT_EQ(holder()->documents().size(), 1u);
  EXPECT_NE(holder()->FindSource("main.asm"), nullptr);
  fake_.files["/work/b.txt"] = "b\n";
  ASSERT_NE(open("b.txt"), nullptr);
  EXPECT_EQ(holder()->documents().size(), 2u);
}

TEST_F(SourceDocTest, RegistersChangedDoesNothing) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  // Opening the window may read on its own account, so the record is emptied first and what is
  // checked belongs to the register event.
  fake_.reads.clear();
  EXPECT_EQ(holder()->Update({kEventRegisters, 0}), 1);
  EXPECT_TRUE(fake_.reads.empty());
  EXPECT_TRUE(fake_.disassembly.empty());
}

TEST_F(SourceDocTest, ShowLineTakesTheNamedFileElseTheCurrentOne) {
  DebWindowRequest r;
  r.kind = kRequestShowLine;
  r.value = 5;
  EXPECT_EQ(holder()->Request(r), 0);  // no file at all
  // A request without text falls back on the current file. Before this line there was none, so the
  // same request was answered with 0.
  fake_.current_file = "main.asm";
  EXPECT_EQ(holder()->Request(r), 1);
  CSrcDoc* doc = holder()->FindSource("main.asm");
  ASSERT_NE(doc, nullptr);
  // The request's value is a line number from 1, so 5 puts the caret at index 4.
  EXPECT_EQ(doc->first_view().caret().line, 4);
  r.value = 2;
  // The directory differs from the document's, but a known file is matched by its bare name, so
  // the request moves the caret in the window already open.
  r.text = "/any/main.asm";
  EXPECT_EQ(holder()->Request(r), 1);
  EXPECT_EQ(doc->first_view().caret().line, 1);
}

TEST_F(SourceDocTest, ShowAddressWithoutAPositionGoesToTheDisassembly) {
  DebWindowRequest r;
  r.kind = 3;
  r.value = 0x10;
  EXPECT_EQ(holder()->Request(r), 1);
  EXPECT_EQ(fake_.disassembly, (std::vector<uint32_t>{0x10}));
  r.value = 0x10A;
  EXPECT_EQ(holder()->Request(r), 1);
  CSrcDoc* doc = holder()->FindSource("main.asm");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->first_view().caret().line, 3);
}

TEST_F(SourceDocTest, AReloadReadsTheFileAgainAndKeepsTheViewInIt) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  // The caret goes to the sixth line so that it lies outside the two lines left after the reload.
  // Caret and top line must then both be brought back to index 1 or less.
  ASSERT_EQ(doc->GotoLine(6, false), 1);
  fake_.files["/src/main.asm"] = "only\ntwo lines\n";
  EXPECT_EQ(doc->Update({kEventReload, 0}), 1);
  EXPECT_EQ(doc->line_count(), 2);
  EXPECT_EQ(doc->GetLine(1), "two lines");
  EXPECT_LE(doc->first_view().caret().line, 1);
  EXPECT_LE(doc->first_view().top().line, 1);
  // Gone from everywhere: the reload fails and the text shown stays.
  fake_.files.clear();
  // A failed reload must not empty the document before the new text is there; the lines read
  // earlier remain available.
  EXPECT_EQ(doc->Update({kEventReload, 0}), 0);
  EXPECT_EQ(doc->GetLine(1), "two lines");
}

TEST_F(SourceDocTest, AReloadThatCannotFindTheFileClosesOnlyItsWindow) {
  fake_.found["other.asm"] = "/src/other.asm";
  fake_.files["/src/other.asm"] = "a\nb\n";
  ASSERT_NE(open("main.asm"), nullptr);
  ASSERT_NE(open("other.asm"), nullptr);
  // Removing both the text and the search result leaves main.asm nowhere to be found, while
  // other.asm is untouched. With ask mode off no directory question is put.
  fake_.files.erase("/src/main.asm");
  fake_.found.erase("main.asm");
  fake_.choices = {""};
  fake_.settings.ask_mode = false;
  // The PC stands where the windows last followed it: no window opens to
  // show it. Where an earlier test of the process left the simulator's PC,
  // the session's start may have opened one.
  fake_.pc = holder()->last_pc();
  const size_t framed = frames_.framed.size();
  holder()->Update({kEventReload, 0});
  ASSERT_EQ(holder()->documents().size(), 1u);
  EXPECT_EQ(static_cast<CSrcDoc&>(*holder()->documents()[0]).requested_name(), "/src/other.asm");
  // One frame fewer than before shows that a single window closed and that none was opened in its
  // place.
  EXPECT_EQ(frames_.framed.size(), framed - 1);
}

TEST_F(SourceDocTest, TheOpenWindowsAreWalkedByHandleAndTheActiveOneNamed) {
  fake_.found["other.asm"] = "/src/other.asm";
  fake_.files["/src/other.asm"] = "a\nb\n";
  DebWindowQuery q;
  q.code = kQueryFirstDocument;
  EXPECT_EQ(holder()->Query(q), 0);  // no source window
  ASSERT_NE(open("main.asm"), nullptr);
  ASSERT_NE(open("other.asm"), nullptr);
  // The first query gives the handle of the first document. Each next query names the document of
  // the handle passed in and replaces it with the following one, and 0 ends the walk. Two rounds
  // thus give both names.
  ASSERT_EQ(holder()->Query(q), 1);
  std::vector<std::string> names;
  // The guard ends the loop after five rounds, so a chain of handles that never reaches 0 fails
  // the comparison below instead of hanging the test.
  for (int guard = 0; q.value != 0 && guard < 5; ++guard) {
    q.code = kQueryNextDocument;
    ASSERT_EQ(holder()->Query(q), 1);
    names.push_back(q.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"/src/main.asm", "/src/other.asm"}));

  DebWindowQuery active;
  active.code = kQueryActiveSource;
  // Clears the active window that opening left behind, so the query has to answer 0 although two
  // source windows exist.
  list().Deactivate();
  EXPECT_EQ(holder()->Query(active), 0);
  // The name is already open and last in the list, so open() hands back that same document and
  // adds no window.
  holder()->NoteViewFocus(open("other.asm")->first_view(), true);
  list().Activate(kSourceKindId, "other.asm");
  ASSERT_EQ(holder()->Query(active), 1);
  EXPECT_EQ(active.name, "/src/other.asm");
}

// The window list's commands and requests for the source kind reach every
// source window, not only the first; with none open they are answered.
TEST_F(SourceDocTest, TheListsCommandsAndRequestsReachEverySourceWindow) {
  EXPECT_EQ(list().CommandKind7(kSourceKindId), 1);
  fake_.found["other.asm"] = "/src/other.asm";
  fake_.files["/src/other.asm"] = "a\nb\n";
  CSrcDoc* first = open("main.asm");
  CSrcDoc* second = open("other.asm");
  ASSERT_TRUE(first && second);
  // Changing the colour in the settings does not by itself prove anything; the command has to make
  // each open view take it over, and both views are compared with the new value.
  core_->setup().colours().source_pc = 0x0000F0;
  EXPECT_EQ(list().CommandKind7(kSourceKindId), 1);
  for (CSrcDoc* d : {first, second}) EXPECT_EQ(d->first_view().colours(kSlotPc).back, 0xF0u) << d->full_path();
  EXPECT_EQ(list().CommandKind(kSourceKindId, 120, "Mono A"), 1);
  for (CSrcDoc* d : {first, second}) EXPECT_EQ(d->font_face(), "Mono A") << d->full_path();
  // The same change by the other route, a request. A different face is used, so the values set by
  // the command before cannot satisfy the checks.
  DebWindowRequest font;
  font.kind = kRequestFont;
  font.value = 90;
  font.text = "Mono B";
  EXPECT_EQ(list().RequestKind(kSourceKindId, font), 1);
  for (CSrcDoc* d : {first, second}) {
    EXPECT_EQ(d->font_face(), "Mono B") << d->full_path();
    EXPECT_EQ(d->font_tenths(), 90) << d->full_path();
  }
}

TEST_F(SourceDocTest, ThePropertiesCommandAsksTheHostForTheSourcePageAndEitherAnswerLeavesTheWindow) {
  DebWindowQuery q;
  q.code = kQueryProperties;
  EXPECT_EQ(holder()->Query(q), 0) << "no source window";
  // With no source window the query answers 0 and must not have put a dialog up.
  EXPECT_TRUE(host_.dialog_requests.empty());
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  holder()->NoteViewFocus(doc->first_view(), true);
  // The edit command goes to the active window, so the source window has to be active in the list
  // and its view noted as the last one focused.
  list().Activate(kSourceKindId, "main.asm");
  ASSERT_EQ(list().GetActiveKind(), kSourceKindId);
  for (const int answer : {ide::kAnswerCancel, ide::kAnswerOk}) {
    host_.dialog_requests.clear();
    // The answer is captured by value because the host keeps the function beyond this statement.
    // Requests are cleared in each round so that the count of 1 belongs to a single answer.
    host_.on_dialog = [answer](ide::DialogRequest&) { return answer; };
    EXPECT_EQ(DebCmdEditProperty(nullptr), 0) << answer;
    ASSERT_EQ(host_.dialog_requests.size(), 1u) << answer;
    const ide::DialogRequest& sheet = host_.dialog_requests[0];
    EXPECT_EQ(sheet.name, "CEditPropertySheet");
    EXPECT_EQ(sheet.page, kSheetSourcePage);
    EXPECT_TRUE(sheet.texts.empty()) << "the page reads the last source view";
    EXPECT_EQ(sheet.values, std::vector<int32_t>{kCaptionSourceFile});
    EXPECT_EQ(holder()->FindSource("main.asm"), doc);
    EXPECT_EQ(doc->line_count(), 6);
  }
  host_.on_dialog = nullptr;
}

// The run-to-cursor and break commands act on the window's selection: a
// caret on a line of code selects that line's address, one on a line
// without code only the line.
TEST_F(SourceDocTest, TheCaretsLineOfCodeIsTheWindowsAddressSelection) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  struct Case {
    int caret;  // the caret's line, from 0
    int32_t kind;
    uint32_t address;
  };
  const Case cases[] = {{2, kSelectionAddress, 0x104}, {4, kSelectionAddress, 0x10C}, {0, kSelectionNone, 0}};
  for (const Case& c : cases) {
    doc->first_view().SetCaret({c.caret, 0}, 0);
    DebWindowQuery q;
    q.code = kQuerySelection;
    ASSERT_EQ(doc->Query(q), 1) << c.caret;
    EXPECT_EQ(q.selection_kind, c.kind) << c.caret;
    // The line number, counted from 1, is filled in even when no address is selected. The address
    // is compared just for the cases that have one.
    EXPECT_EQ(q.value, c.caret + 1) << c.caret;
    if (c.kind == kSelectionAddress) {
      EXPECT_EQ(q.address, c.address) << c.caret;
    }
  }
}

TEST_F(SourceDocTest, BookmarkRequestsToggleAtTheCaretAndJumpInTheirDirection) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  // The bookmarks are kept outside the document and outlive a window, so the store is emptied here
  // and again at the end of the test.
  DebClearSourceBookmarks();
  CSrcView& v = doc->first_view();
  DebWindowRequest toggle;
  toggle.kind = kRequestViewToggleBookmark;
  for (int line : {2, 5}) {
    ASSERT_EQ(doc->GotoLine(line, false), 1);
    ASSERT_EQ(doc->Control(toggle), 1);
  }
  DebWindowQuery count;
  count.code = kQueryViewBookmarks;
  ASSERT_EQ(doc->Query(count), 1);
  EXPECT_EQ(count.value, 2);
  struct Case {
    int caret;  // line from 1
    int forward;
    int result, line;
  } cases[] = {{1, 1, 1, 2}, {2, 1, 1, 5}, {5, 1, 0, 5}, {6, 0, 1, 5}, {5, 0, 1, 2}, {2, 0, 0, 2}};
  for (const Case& c : cases) {
    ASSERT_EQ(doc->GotoLine(c.caret, false), 1);
    DebWindowRequest jump;
    jump.kind = kRequestViewNextBookmark;
    jump.value = c.forward;
    EXPECT_EQ(doc->Control(jump), c.result) << c.caret << " " << c.forward;
    DebWindowQuery caret;
    caret.code = kQueryViewCaret;
    ASSERT_EQ(doc->Query(caret), 1);
    // A jump that fails must leave the caret on the line it started from.
    EXPECT_EQ(caret.value + 1, c.result ? c.line : c.caret) << c.caret << " " << c.forward;
  }
  EXPECT_EQ(v.JumpToBookmark(true, false), 1);  // the last of the file
  EXPECT_EQ(v.caret().line + 1, 5);
  DebClearSourceBookmarks();
}

// The IDE's find box and the debugger's find next reach the window
// through the edit commands; a search that finds nothing is still done,
// and answered as a miss, so that the search goes on to other windows.
TEST_F(SourceDocTest, FindRequestsSelectTheHitAndAnswerAMissAsNone) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  CSrcView& v = doc->first_view();
  ASSERT_EQ(doc->GotoLine(1, false), 1);
  struct Case {
    const char* text;
    int forward, match_case;
    int line;  // of the hit from 1; 0 for none (the selection stays)
  } cases[] = {{"f", 1, 0, 4}, {"f", 1, 0, 5}, {"f", 1, 0, 0}, {"f", 0, 0, 4}, {"ONE", 0, 1, 0}, {"ONE", 0, 0, 1}};
  for (const Case& c : cases) {
    const int before = v.caret().line;
    DebCmdRequest find;
    // The flags tell the command which fields of the request are filled in: the text and all three
    // values.
    find.flags = kRequestText | kRequestValue | kRequestValue2 | kRequestValue3;
    find.text = c.text;
    find.value = 0, find.value2 = c.forward, find.value3 = c.match_case;
    EXPECT_EQ(DebCmdEditFindText(&find), c.line ? 0 : -1) << c.text << " " << c.forward;
    ASSERT_FALSE(fake_.statuses.empty());
    EXPECT_EQ(fake_.statuses.back(), c.line ? kStringFound : kStringNotFound) << c.text << " " << c.forward;
    EXPECT_EQ(v.caret().line + 1, c.line ? c.line : before + 1) << c.text << " " << c.forward;
    if (c.line) {
      // The selection holds the file's own letters, so a search for "ONE" that ignores case
      // selects "one".
      EXPECT_EQ(v.SelectedText(), std::string(c.text).size() == 1 ? "f" : "one");
    }
  }
  // The window's own answer tells found from not found.
  DebWindowRequest again;
  again.kind = kRequestViewFind;
  again.text = "six";
  again.value = 1;
  EXPECT_EQ(doc->Control(again), 1);
  EXPECT_EQ(v.caret().line + 1, 6);
  EXPECT_EQ(doc->Control(again), 0);

  // Find next searches the window with the core's text.
  DebGetCore()->SetFindText("two");
  EXPECT_EQ(DebCmdEditFindPrevious(nullptr), 0);
  EXPECT_EQ(v.caret().line + 1, 2);
  EXPECT_EQ(v.SelectedText(), "two");
}

// The find box asks first for a window that holds the keyboard focus.
TEST_F(SourceDocTest, TheFocusConditionFollowsThePanesFocus) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  DebCmdRequest find;
  find.flags = kRequestText | kRequestValue | kRequestValue2;
  find.text = "three";
  // The first value sets the condition that the window must hold the focus; the test above passes
  // 0 there and needs no focus. The second one asks for a forward search.
  find.value = 1, find.value2 = 1;
  for (const bool focused : {false, true, false}) {
    doc->first_view().SetFocused(focused);
    DebWindowQuery q;
    q.code = kQueryViewFocus;
    ASSERT_EQ(doc->Query(q), 1);
    EXPECT_EQ(q.value, focused ? 1 : 0);
    // Without the focus the window is passed over and the command ends as a miss, the same answer
    // as for text that is not there.
    EXPECT_EQ(DebCmdEditFindText(&find), focused ? 0 : -1) << focused;
  }
  EXPECT_EQ(doc->first_view().caret().line + 1, 3);
}

TEST_F(SourceDocTest, TheSavedStateIsTheTopLineAndTheDisplayMode) {
  CSrcDoc* doc = open("main.asm");
  ASSERT_NE(doc, nullptr);
  CSrcView& v = doc->first_view();
  v.SetMode(kModeMixed);
  v.SetTop({3, 0});
  DebWindowQuery q;
  q.code = kQueryStoreState;
  q.name = doc->requested_name();
  // The 0 answered here goes with a state that was stored, so the result is judged by what the
  // set-up holds. The name tells the holder which document to store.
  EXPECT_EQ(holder()->Query(q), 0);
  EXPECT_EQ(core_->setup().SourceLine(doc->requested_name()), 4);
  EXPECT_EQ(core_->setup().SourceMode(doc->requested_name()), kModeMixed);
}

TEST_F(SourceDocTest, TheListedFilesOpenInTheStoresOrderPassingOverOnesThatWillNotOpen) {
  fake_.found["other.asm"] = "/src/other.asm";
  fake_.files["/src/other.asm"] = "a\nb\n";
  // The bookmarks name files by their full paths, which the search finds.
  fake_.found["/src/main.asm"] = "/src/main.asm";
  fake_.found["/src/other.asm"] = "/src/other.asm";
  // The lost file would otherwise lead to a directory question; with asking off it fails quietly
  // and the walk can go on to the next name.
  fake_.settings.ask_mode = false;
  DebClearSourceBookmarks();
  DebToggleSourceBookmark("/src/main.asm", 2);
  DebToggleSourceBookmark("/gone/lost.asm", 1);
  DebToggleSourceBookmark("/src/other.asm", 1);
  using L = CSrcWindowKind::Listed;
  // Starting at the first entry needs no document to start from. The other steps take the document
  // whose place in the list they go on from.
  CSrcView* first = holder()->OpenListed(L::kFirst, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->document().full_path(), "/src/main.asm");
  CSrcView* next = holder()->OpenListed(L::kNext, &first->document());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->document().full_path(), "/src/other.asm");
  // Nothing follows the last listed file, and the walk does not start again at the front.
  EXPECT_EQ(holder()->OpenListed(L::kNext, &next->document()), nullptr);
  CSrcView* back = holder()->OpenListed(L::kPrevious, &next->document());
  ASSERT_NE(back, nullptr);
  // Going back passes over the lost file too and returns the window already open for main.asm, so
  // the count below stays at 2.
  EXPECT_EQ(&back->document(), &first->document());
  EXPECT_EQ(holder()->documents().size(), 2u);
  DebClearSourceBookmarks();
}

}  // namespace
