// The command table's rows against what the handlers do with them.
#include <gtest/gtest.h>

#include <set>

#include "debugger/core/object/command_table.h"

namespace {

// Whether a function's address is null is no constant under every build,
// so the rows' bodies are checked here.
TEST(CommandTable, EveryBodyRowHasItsBodyAndOnlyTheWatchAndPowerOnRowsARequest) {
  std::set<int> with_request;
  for (const CommandRow& r : DebCommandTable()) {
    EXPECT_EQ(r.kind == CommandKind::kBody, r.body != nullptr) << r.text.id;
    if (r.request.flags) with_request.insert(r.text.id);
  }
  EXPECT_EQ(with_request, (std::set<int>{35436, 35506, 35507, 35508, 35576}));
  EXPECT_EQ(DebCommandRow(35507)->request.value, 2) << "watch window 3";
  EXPECT_EQ(DebCommandRow(35799), nullptr);
  EXPECT_EQ(DebCommandRow(35300)->kind, CommandKind::kRowOnly);
  EXPECT_EQ(DebCommandRow(35300)->text.caption, nullptr);
}

}  // namespace
