// Go to definition of a name selected in the IDE's output window or
// editor: the IDE opens the defining file at its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/model/dialog_registry.h"
#include "debugger/core/dialogs/dialog_registry.h"

#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/symbols/symbol_info.h"
#include "debugger/engine/symbols/symbol_lookup.h"

namespace {

const char kSimulator[] =
    "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Target]\r\nAutoLoad=Enable\r\n";

class GoToDefinition : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/page.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("page.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
  }
  void TearDown() override {
    ide_->output_focus = 0;
    ide_->editor_open = false;
    ExecFixture::TearDown();
  }
  std::string opened() {
    std::string out;
    for (const std::string& call : ide_->calls)
      if (call.starts_with("OpenFileLine ")) out += call + "|";
    return out;
  }
};

TEST_F(GoToDefinition, ANameFromTheOutputWindowOrTheEditorOpensItsFileInTheIde) {
  struct Case {
    int32_t output_focus;
    bool editor_open;
    const char* output;
    const char* editor;
    int result;
    const char* file;  // the opened file's name, or nothing opened
  } cases[] = {
      {1, true, "  main\t", "alpha", 0, "page_a.c "},  // the output window comes first
      {0, true, "main", " alpha ", 0, "page_b.c "},
      {1, false, "   ", "alpha", -1, nullptr},  // blanks: refused, no other source asked
  };
  for (const Case& c : cases) {
    ide_->calls.clear();
    ide_->output_focus = c.output_focus;
    ide_->editor_open = c.editor_open;
    ide_->output_selection = c.output;
    ide_->editor_selection = c.editor;
    EXPECT_EQ(DebCmdGoToDefinition(nullptr), c.result) << c.output << c.editor << box_texts();
    const std::string calls = opened();
    if (!c.file) {
      EXPECT_EQ(calls, "");
      continue;
    }
    EXPECT_NE(calls.find(c.file), std::string::npos) << calls;
    EXPECT_EQ(calls.find('|'), calls.size() - 1) << "one file opened: " << calls;
  }
}

// The variable table finds where a name is defined: code has a line, data
// and a function's locals have none, and a name the symbols do not know
// is no symbol. Each refusal prints its message at once.
TEST_F(GoToDefinition, OnlyCodeHasADefiningLineAndEachRefusalSaysWhy) {
  deb_addr add_one{};
  ASSERT_EQ(DebGetCore()->var_table().ResolveAddress("add_one", add_one), 1);
  sym_set_current_position(&add_one);  // its parameter x is in scope
  std::string file;
  int line = 0;
  ASSERT_EQ(DebGetCore()->var_table().AddressToFileLine(add_one.address, file, line), 1);
  struct Case {
    const char* name;
    int result;
    const char* message;  // the number printed, or the file opened
  } cases[] = {
      {"add_one", 0, "page_a.c"},
      {"counter", -1, "E4205S"},  // 517
      {"x", -1, "E4205S"},
      {"no_such_name", -1, "E4017S"},  // 17
      {"add_one+0", -1, "E4017S"},     // an expression names no symbol, wherever its value lies
  };
  ide_->output_focus = 1;
  for (const Case& c : cases) {
    ide_->calls.clear();
    host_.lines.clear();
    host_.boxes.clear();
    ide_->output_selection = c.name;
    EXPECT_EQ(DebCmdGoToDefinition(nullptr), c.result) << c.name;
    EXPECT_EQ(err_count(), 0) << c.name;
    if (c.result == 0) {
      EXPECT_NE(opened().find(std::string(c.message) + " " + std::to_string(line) + "|"), std::string::npos)
          << opened();
      continue;
    }
    EXPECT_EQ(opened(), "") << c.name;
    std::string printed;
    for (const std::string& l : host_.lines) printed += l + "\n";
    for (const ide::BoxRequest& b : host_.boxes) printed += b.text + "\n";
    EXPECT_NE(printed.find(c.message), std::string::npos) << c.name << ": " << printed;
  }
}

class GoToDefinitionInWindows : public GoToDefinition {
 protected:
  fixture::TestKinds kinds_;
};

// A name selected in a debug window is shown in the source windows.
TEST_F(GoToDefinitionInWindows, ANameFromADebugWindowGoesToTheSourceWindows) {
  kinds_.open(kKindSource, "page_a.c");
  fixture::TestKind& symbols = kinds_.open(kKindSymbol);
  DebGetCore()->window_list().Activate(kKindSymbol, "");
  symbols.selection.text = " alpha ";
  ASSERT_EQ(DebCmdGoToDefinition(nullptr), 0) << box_texts();
  deb_addr alpha{};
  ASSERT_EQ(DebGetCore()->var_table().ResolveAddress("alpha", alpha), 1);
  std::string file;
  int line = 0;
  ASSERT_EQ(DebGetCore()->var_table().AddressToFileLine(alpha.address, file, line), 1);
  const fixture::TestKind& source = kinds_[kKindSource];
  ASSERT_EQ(source.requests.size(), 1u) << "the source window the list holds";
  EXPECT_EQ(source.requests[0].kind, kRequestShowLine);
  EXPECT_EQ(source.requests[0].value, line);
  EXPECT_EQ(source.requests[0].start, 1);
  EXPECT_EQ(source.requests[0].text, file);
  EXPECT_EQ(opened(), "") << "the IDE opens nothing";
}

// Without a selection a source window gives the word at its caret; other
// windows give nothing more, and a selection comes first.
TEST_F(GoToDefinitionInWindows, ASourceWindowWithoutASelectionOffersTheWordAtItsCaret) {
  deb_addr alpha{};
  ASSERT_EQ(DebGetCore()->var_table().ResolveAddress("alpha", alpha), 1);
  std::string file;
  int line = 0;
  ASSERT_EQ(DebGetCore()->var_table().AddressToFileLine(alpha.address, file, line), 1);
  fixture::TestKind& source = kinds_.open(kKindSource, "page_a.c");
  fixture::TestKind& symbols = kinds_.open(kKindSymbol);
  struct Case {
    const char* name;
    int32_t active;
    const char* selection;
    const char* caret_word;
    int result;
    int shown;  // source requests to show a line
  };
  const Case cases[] = {
      {"caret word", kKindSource, "", "alpha", 0, 1},
      {"selection first", kKindSource, "alpha", "no_such_name", 0, 1},
      {"neither", kKindSource, "", "", -1, 0},
      {"not a source window", kKindSymbol, "", "alpha", -1, 0},
  };
  host_.lines.clear();
  host_.boxes.clear();
  for (const Case& c : cases) {
    source.requests.clear();
    source.selection.text = symbols.selection.text = c.selection;
    source.caret_word = symbols.caret_word = c.caret_word;
    DebGetCore()->window_list().Activate(c.active, c.active == kKindSource ? "page_a.c" : "");
    EXPECT_EQ(DebCmdGoToDefinition(nullptr), c.result) << c.name << box_texts();
    ASSERT_EQ(static_cast<int>(source.requests.size()), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(source.requests[0].value, line) << c.name;
      EXPECT_EQ(source.requests[0].text, file) << c.name;
    }
  }
  EXPECT_EQ(host_.lines.size() + host_.boxes.size(), 0u) << "no refusal here prints a message";
}

// Two modules with a static function of one name: with the program's
// ambiguity dialog the user picks which one, and Cancel gives up; a
// name with its module or a name of one symbol asks nothing.
class AmbiguousDefinition : public fixture::ExecFixture {
 protected:
  void SetUp() override {
    ExecFixture::SetUp();
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/twins.abs";
    ASSERT_EQ(DebGetCore()->StartSession(0, write_setup("twins.sup", kSimulator).c_str()), 0) << box_texts();
    err_clear();
    DebRegisterDialog("CDebAmbiguityDlg", [this](ide::DialogRequest& r) {
      ++asked;
      offered = r.texts;
      r.values = {choice};
      return choice < 0 ? ide::kAnswerCancel : ide::kAnswerOk;
    });
  }
  void TearDown() override {
    ui::unregister_dialog("CDebAmbiguityDlg");
    ExecFixture::TearDown();
  }
  // The module holding a function's start, by its source file.
  std::string file_of(const std::string& text) {
    SymbolInfo info{};
    choice = -1;
    if (DebGetCore()->var_table().FindSymbolInteractive(text, info, true) != 1) return {};
    std::string file;
    int line = 0;
    DebGetCore()->var_table().AddressToFileLine(static_cast<uint32_t>(info.value), file, line);
    return file;
  }
  int asked = 0;
  int choice = 0;
  std::vector<std::string> offered;
};

TEST_F(AmbiguousDefinition, TheUserChoosesAmongTheStaticsOfOneName) {
  CDebVarTable& table = DebGetCore()->var_table();
  std::string files[2];
  for (int pick = 0; pick < 2; ++pick) {
    choice = pick;
    SymbolInfo info{};
    ASSERT_EQ(table.FindSymbolInteractive("step", info, true), 1) << box_texts();
    int line = 0;
    ASSERT_EQ(table.AddressToFileLine(static_cast<uint32_t>(info.value), files[pick], line), 1);
    ASSERT_EQ(offered.size(), 2u);
    // Each line says where the candidate lives.
    EXPECT_NE(offered[pick].find("step"), std::string::npos);
    EXPECT_NE(offered[0], offered[1]);
  }
  EXPECT_EQ(asked, 2);
  EXPECT_NE(files[0], files[1]) << "each choice is its own module's function";
  EXPECT_TRUE(files[0].ends_with("twins_a.c") || files[1].ends_with("twins_a.c")) << files[0] << files[1];
  // A candidate's name with its module, typed back, names that one alone.
  const std::string qualified = offered[1].substr(0, offered[1].find("  H'"));
  EXPECT_NE(qualified.find('\\'), std::string::npos) << qualified;
  EXPECT_EQ(file_of(qualified), files[1]) << qualified;
  EXPECT_EQ(asked, 2);

  // Cancel: go to definition gives up without a message.
  host_.lines.clear();
  host_.boxes.clear();
  choice = -1;
  SymbolInfo info{};
  EXPECT_EQ(table.FindSymbolInteractive("step", info, true), CDebVarTable::kCancelled);
  std::string file;
  int line = 0;
  EXPECT_EQ(table.FindSymbolSource("step", file, line), CDebVarTable::kCancelled);
  EXPECT_EQ(host_.lines.size() + host_.boxes.size(), 0u) << box_texts();
}

TEST_F(AmbiguousDefinition, ANameOfOneSymbolAsksNothing) {
  choice = 0;
  EXPECT_TRUE(file_of("other").ends_with("twins_b.c")) << box_texts();
  EXPECT_TRUE(file_of("main").ends_with("twins_a.c"));
  EXPECT_EQ(file_of("no_such_name"), "");
  EXPECT_EQ(asked, 0);
}

}  // namespace
