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

namespace {

// No row is left without a body: every command of the emulator's menus
// runs one, also those with nothing to do.
TEST(CommandTable, NoRowAwaitsItsBody) {
  std::set<int> pending;
  for (const CommandRow& r : DebCommandTable())
    if (r.kind == CommandKind::kFeature || r.kind == CommandKind::kEditView || r.kind == CommandKind::kWindow)
      pending.insert(r.text.id);
  EXPECT_EQ(pending, std::set<int>{}) << "rows answering \"not handled\"";
  for (int id : {35204, 35208, 35212, 35413, 35416, 35420, 35470, 35471, 35473, 35474, 35491, 35500, 35503, 35560,
                 35566, 35577, 35579, 35602, 35603, 35604, 35605, 35606, 35607, 35608, 35611, 35614, 35712, 35718,
                 35727, 35740, 35742, 35743})
    EXPECT_EQ(DebCommandRow(id)->kind, CommandKind::kBody) << id;
}

}  // namespace
