#include "common/srcgui/model/add_files.h"

#include <gtest/gtest.h>

#include "common/ui/model/answers.h"

namespace srcgui {
namespace {

TEST(AddFiles, StackKindWantsStackFiles) {
  struct Case {
    int kind, type;
    const char* names;
    bool accepted;
  };
  const Case cases[] = {
      {3, 0, "\"a.stk\"", false},                 // a type that is not the stack files'
      {3, 1, "\"a.stk\"", false},
      {3, 2, "\"a.c\" \"b.c\"", true},            // the stack files' type: any names
      {3, 3, "\"a.stk\" \"b.STK\"", true},
      {3, 3, "\"a.stk\" \"b.c\"", false},
      {3, 3, "\"a.stk\" \"b.s\"", false},         // only the start of .stk
      {3, 3, "a.stk", true},
      {3, 3, "", true},
      {0, 0, "\"a.c\"", true},                     // other kinds are never checked
      {1, 3, "\"x.stk\"", true},
      {4, 0, "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(add_files_selection_accepted(c.kind, c.type, c.names), c.accepted) << c.kind << c.type << c.names;
}

// The chooser model checks the kind against the filter in force at OK and
// keeps the chooser open (the focus on the kind row) when it refuses.
TEST(AddFiles, ModelRefusesAStackKindOfSourcesAndSplitsTheNames) {
  CAddFilesModel m("Sources|*.c|C|*.c|Stack|*.stk|All|*.*||", "/p", 0, 3);
  EXPECT_EQ(m.mode, ui::FileChooserModel::Mode::kOpenMany);
  EXPECT_EQ(m.template_id(), 660);
  ui::TestAnswers answers;
  answers.message(ui::kOk);
  EXPECT_FALSE(m.OnFileNamesOK({"/p/a.c"}, "\"a.c\""));
  EXPECT_EQ(m.focus, 1352);
  EXPECT_EQ(answers.messages().size(), 1u);
  m.filter_index = 2;
  EXPECT_TRUE(m.OnFileNamesOK({"/p/a.stk"}, "\"a.stk\""));
  EXPECT_EQ(m.kind(), 3);
  EXPECT_EQ(ui::split_file_names("\"a b.c\" \"c.c\""), (std::vector<std::string>{"a b.c", "c.c"}));
  EXPECT_EQ(ui::split_file_names("one.c"), std::vector<std::string>{"one.c"});
  EXPECT_EQ(ui::split_file_names("\"open.c"), std::vector<std::string>{"open.c"});
  EXPECT_TRUE(ui::split_file_names("").empty());
}

}  // namespace
}  // namespace srcgui
