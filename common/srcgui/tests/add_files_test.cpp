#include "common/srcgui/model/add_files.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace srcgui
