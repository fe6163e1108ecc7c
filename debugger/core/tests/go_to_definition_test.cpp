// Go to definition of a name selected in the IDE's output window or
// editor: the IDE opens the defining file at its line.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/exec_fixture.h"
#include "debugger/engine/errors.h"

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

}  // namespace
