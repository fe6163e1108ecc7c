/*
 * Tests the table through which a host reaches the control's members by name or number. The first
 * test checks the table itself; the next two call members through Invoke and confirm the effect on
 * the control; the last turns script words into argument values. Invoke's status says whether the
 * call fitted the table, while a member's own failure shows only in the value it returns.
 */
#include <set>
#include <vector>

#include "ide/editor/control/member_table.h"
#include "ide/editor/control/tests/control_fixture.h"

namespace uxo_test {
namespace {

using uxo::InvokeStatus;
using uxo::MemberValue;

TEST(MemberTable, EveryIdOnceAndTheNamesHostsCall) {
  std::set<int32_t> ids;
  std::set<std::string> names;
  for (const auto& row : uxo::kMembers) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  // Together with the two checks below this fixes the whole set: 1 to 230 are 230 ids, and the two
  // negative ones make 232, so there is no room for a stray id.
  EXPECT_EQ(ids.size(), 232u);
  for (int32_t id = 1; id <= 230; ++id) EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_TRUE(ids.count(-517) && ids.count(-552));

  struct Row {
    const char* name;
    int32_t id;
    uint8_t kinds;
    uxo::ParamType result;
    int params;
  } rows[] = {
      {"GetUndoRedoStackSize", 229, uxo::kMethod, uxo::ParamType::kI4, 0},
      {"Text", -517, uxo::kGet | uxo::kPut, uxo::ParamType::kBstr, 1},
      {"AutoIndent", 1, uxo::kGet | uxo::kPut, uxo::ParamType::kBool, 1},
      {"TabNum", 2, uxo::kGet | uxo::kPut, uxo::ParamType::kI2, 1},
      {"FName", 12, uxo::kGet | uxo::kPut, uxo::ParamType::kBstr, 1},
      {"Cut", 28, uxo::kMethod, uxo::ParamType::kNone, 0},
      {"Undo", 31, uxo::kMethod, uxo::ParamType::kBool, 0},
      {"RepAll", 105, uxo::kMethod, uxo::ParamType::kI4, 8},
      {"AboutBox", -552, uxo::kMethod, uxo::ParamType::kNone, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(uxo::DispIdOf(r.name), r.id);
    const uxo::MemberInfo* m = uxo::FindMember(r.id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kinds, r.kinds);
    EXPECT_EQ(m->result, r.result);
    EXPECT_EQ(m->param_count, r.params);
  }
  // An unknown name gives -1, which is no id in the table. Names are matched with their case, so
  // "undo" isn't found although "Undo" is.
  EXPECT_EQ(uxo::DispIdOf("NoSuchMember"), -1);
  EXPECT_EQ(uxo::DispIdOf("undo"), -1);
}

TEST_F(ControlTest, InvokeByNumberReachesTheMembersAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(control.GetIDOfName("DispNum"), 67);
  MemberValue r;
  const MemberValue one[] = {1};
  EXPECT_EQ(uxo::Invoke(control, 67, uxo::kMethod, one, &r), InvokeStatus::kOk);
  EXPECT_EQ(control.GetDpNum(), 1);
  const MemberValue text[] = {std::string("ab\r\ncd")};
  EXPECT_EQ(uxo::Invoke(control, -517, uxo::kPut, text), InvokeStatus::kOk);
  EXPECT_EQ(uxo::Invoke(control, 120, uxo::kMethod, {}, &r), InvokeStatus::kOk);
  EXPECT_EQ(std::get<int32_t>(r), 2);

  // Each refusal has one cause: a number beyond the table, a read of something that is only a
  // method, a missing argument, and a text where a number is due.
  EXPECT_EQ(uxo::Invoke(control, 999, uxo::kMethod, {}), InvokeStatus::kUnknownMember);
  EXPECT_EQ(uxo::Invoke(control, 67, uxo::kGet, {}), InvokeStatus::kBadKind);
  EXPECT_EQ(uxo::Invoke(control, 67, uxo::kMethod, {}), InvokeStatus::kBadArgCount);
  EXPECT_EQ(uxo::Invoke(control, 67, uxo::kMethod, text), InvokeStatus::kBadArgType);

  // A null text is an invalid argument: the member's failure value, nothing done.
  const MemberValue null_find[] = {std::monostate{}, 1, 1, 0, 0, 0, 0};
  // The call itself fits, so the status is kOk and the failure lies in the result. Its value
  // depends on the member: -1 here, 0 for the load below.
  EXPECT_EQ(uxo::Invoke(control, 103, uxo::kMethod, null_find, &r), InvokeStatus::kOk);
  EXPECT_EQ(std::get<int32_t>(r), -1);
  const MemberValue null_load[] = {std::monostate{}, 0, 0};
  EXPECT_EQ(uxo::Invoke(control, 174, uxo::kMethod, null_load, &r), InvokeStatus::kOk);
  EXPECT_EQ(std::get<int32_t>(r), 0);
  const MemberValue null_text[] = {std::monostate{}};
  EXPECT_EQ(uxo::Invoke(control, -517, uxo::kPut, null_text), InvokeStatus::kOk);
  EXPECT_EQ(control.GetText(), "ab\r\ncd");
  // A null replacement is the empty one.
  const MemberValue rep_null[] = {std::string("cd"), std::monostate{}, 1, 1, 0, 0, 0, 0};
  // One match is replaced by nothing, so the count is 1 and the line break stays.
  EXPECT_EQ(uxo::Invoke(control, 105, uxo::kMethod, rep_null, &r), InvokeStatus::kOk);
  EXPECT_EQ(std::get<int32_t>(r), 1);
  EXPECT_EQ(control.GetText(), "ab\r\n");
}

// One member of each shape by number, in order on one control: what the
// member gives back and, through the control's own functions, what it did.
// A narrow parameter gets the low half of the number, a text its bytes, and
// a member whose row has no result gives none though its function has one.
TEST_F(ControlTest, InvokeCallsEachShapeOfMemberWithItsArgumentsAndResult) {
  // The rows build on each other, so their order matters. SelLength gives 6 because SelectAll took
  // two letters, the two bytes of the break and two letters; JumpLine to 2 puts the caret at 4,
  // just after the break. FindPos keeps the low 16 bits of 0x10002, which is 2. SetTagCol keeps
  // the low byte of each number, the first one lowest: 0x12, 0x34 and 0x56 read back as 0x563412.
  control.SetText("ab\r\ncd");
  struct Case {
    const char* member;
    uxo::MemberKind kind;
    std::vector<MemberValue> args;
    MemberValue gives;
  } cases[] = {
      {"AutoIndent", uxo::kPut, {1}, {}},
      {"AutoIndent", uxo::kGet, {}, 1},
      {"FindPos", uxo::kPut, {0x10002}, {}},
      {"FindPos", uxo::kGet, {}, 2},
      {"FindStr", uxo::kPut, {std::string("cd")}, {}},
      {"FindStr", uxo::kGet, {}, std::string("cd")},
      {"SelectAll", uxo::kMethod, {}, {}},
      {"SelLength", uxo::kGet, {}, 6},
      {"JumpLine", uxo::kMethod, {2}, {}},
      {"GetCaretPos", uxo::kMethod, {}, 4},
      {"SetTagCol", uxo::kMethod, {0x12, 0x34, 0x10056}, {}},
      {"GetTagCol", uxo::kMethod, {}, 0x563412},
      {"SetWideUseKeywordKindName", uxo::kMethod, {16, std::string("Mine")}, 1},
      {"GetWideUseKeywordKindName", uxo::kMethod, {16}, std::string("Mine")},
      {"SetWideUseKeywordKindName", uxo::kMethod, {1, std::string("C")}, 0},
      {"SaveFile", uxo::kMethod, {std::string(), 0}, {}},
      {"Text", uxo::kGet, {}, std::string("ab\r\ncd")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.member);
    // Starts with a value that no row expects, so a member without a result must be seen to clear
    // it.
    MemberValue r = std::string("untouched");
    ASSERT_EQ(uxo::Invoke(control, uxo::DispIdOf(k.member), k.kind, k.args, &r), InvokeStatus::kOk);
    EXPECT_EQ(r, k.gives);
  }
  EXPECT_EQ(control.GetAutoIndent(), 1);
  EXPECT_EQ(control.GetFindStr(), "cd");
}

// Numbers may be decimal or hexadecimal, and a word of two quotes is the empty text. A word that
// doesn't fit gives no value at all: "yes" for a truth value, an empty number, or 99999999999,
// which is too large for 32 bits.
TEST(MemberTable, ScriptWordsBecomeValuesOfTheParameterType) {
  EXPECT_EQ(uxo::ParseMemberValue(uxo::ParamType::kI4, "-5"), MemberValue(-5));
  EXPECT_EQ(uxo::ParseMemberValue(uxo::ParamType::kI2, "0x0200"), MemberValue(0x200));
  EXPECT_EQ(uxo::ParseMemberValue(uxo::ParamType::kBstr, "CKWFileEx.txt"), MemberValue(std::string("CKWFileEx.txt")));
  EXPECT_EQ(uxo::ParseMemberValue(uxo::ParamType::kBstr, "\"\""), MemberValue(std::string()));
  EXPECT_FALSE(uxo::ParseMemberValue(uxo::ParamType::kBool, "yes"));
  EXPECT_FALSE(uxo::ParseMemberValue(uxo::ParamType::kI4, ""));
  EXPECT_FALSE(uxo::ParseMemberValue(uxo::ParamType::kI4, "99999999999"));
}

}  // namespace
}  // namespace uxo_test
