// The policy rows against the tables they come from: each compiler
// diagnostic, by the number it prints, is printed under its check number
// with its items, or never printed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "checker/front/policy.h"
#include "toolchain/cc/common/number_tables.h"

namespace {

using chk::Item;

// The compiler's printed number of an internal one (0: none).
uint16_t printed_of(char severity, uint16_t internal) {
  // A generic lambda lets one linear search serve all three tables, whatever their array types; it
  // needs no sorted order.
  const auto find = [&](const auto& table) -> uint16_t {
    for (const cc::NumberPair& p : table)
      if (p.internal == internal) return p.printed;
    // Zero cannot match a real printed number, so a policy row whose internal number the
    // compiler's table lacks is never found by the lookup below.
    return 0;
  };
  return severity == 'W' ? find(cc::kWarningNumbers) : severity == 'E' ? find(cc::kErrorNumbers) : find(cc::kInfoNumbers);
}

// The policy is keyed by internal number and the tests by printed number, so each row is
// translated before it is compared. The first match wins: if two internal numbers print alike, the
// later row is not looked at. The pointer refers into kPolicy itself; nullptr means no row.
const chk::PolicyRow* row_printed_as(char severity, uint16_t printed) {
  for (const chk::PolicyRow& r : chk::kPolicy)
    if (r.severity == severity && printed_of(severity, r.internal) == printed) return &r;
  return nullptr;
}

// Bit i is written as kNames[i], in bit order with commas between: bits 1 and 3 give `t,m`, and no
// bits give an empty string. An `always` set returns before its bits are read.
std::string items_text(const chk::ItemSet& s) {
  if (s.always) return "always";
  static constexpr std::string_view kNames[] = {"q", "t", "e", "m", "s0", "s1", "s2", "s3",
                                                "s4", "s5", "s6", "s7", "pn", "pa", "c"};
  // Catches an item added without a name, but not a changed order: kNames must follow the
  // enumerators of Item one for one.
  static_assert(std::size(kNames) == static_cast<size_t>(Item::kCount));
  std::string out;
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (s.bits >> i & 1) {
      if (!out.empty()) out += ',';
      out += kNames[i];
    }
  return out;
}

struct UnderCheck {
  char severity;
  uint16_t compiler;  // as the compiler prints it
  uint16_t check;
  const char* items;  // in the option record's order
  // Can differ from `severity`: the compiler's error 4066 comes out as warning 8200.
  char check_severity;
};

TEST(CheckerPolicy, CompilerDiagnosticsPrintedUnderTheirCheckNumbers) {
  // Several compiler numbers may share one check: W1039, W1040 and E4066 all lead to 8200. E4158
  // and W1141 share 8910 but keep their own severities.
  const UnderCheck rows[] = {
      // expressions
      {'W', 1134, 8047, "m", 'W'},   {'W', 1268, 8210, "t,m", 'W'}, {'W', 1269, 8211, "m", 'W'},
      {'W', 1230, 8208, "m", 'W'},   {'E', 4070, 8913, "t,m", 'E'}, {'E', 4066, 8200, "m", 'W'},
      {'W', 1039, 8200, "m", 'W'},   {'W', 1040, 8200, "m", 'W'},
      // stores and calls
      {'W', 1276, 8213, "t,m", 'W'}, {'E', 4127, 8917, "t,m", 'E'}, {'E', 4129, 8991, "always", 'E'},
      {'W', 1350, 8523, "m", 'W'},   {'W', 1353, 8417, "m", 'W'},   {'W', 1202, 8540, "t,pn", 'W'},
      {'E', 4151, 8921, "t,m", 'E'}, {'E', 4152, 8553, "m", 'E'},   {'W', 1041, 8503, "m", 'W'},
      {'W', 1043, 8505, "m", 'W'},   {'W', 1042, 8504, "m", 'W'},   {'W', 1044, 8506, "m", 'W'},
      {'W', 1054, 8403, "t,m", 'W'}, {'E', 4158, 8910, "t,m", 'E'}, {'W', 1141, 8910, "t,m", 'W'},
      // conditions and statements
      {'W', 1024, 8600, "m,pn", 'W'}, {'W', 1226, 8427, "c", 'W'}, {'W', 1264, 8605, "m", 'W'},
      {'W', 1133, 8521, "m,pn", 'W'},
      // function ends and reachability
      {'W', 1025, 8601, "m,pn", 'W'}, {'W', 1216, 8604, "m,pn", 'W'}, {'W', 1015, 8500, "m", 'W'},
      {'W', 1026, 8502, "m,pn", 'W'},
      // declarations
      {'W', 1082, 8023, "t,m", 'W'}, {'W', 1083, 8024, "t,m", 'W'}, {'W', 1084, 8025, "t,m", 'W'},
      {'W', 1085, 8026, "t,m", 'W'}, {'W', 1086, 8027, "t,m", 'W'}, {'W', 1148, 8415, "t", 'W'},
      {'W', 1087, 8028, "m", 'W'},   {'W', 1112, 8045, "m", 'W'},   {'W', 1089, 8030, "m", 'W'},
      {'W', 1104, 8513, "m", 'W'},   {'W', 1065, 8510, "m,pn", 'W'}, {'W', 1090, 8031, "m", 'W'},
      {'W', 1270, 8079, "m", 'W'},   {'W', 1103, 8041, "m", 'W'},   {'W', 1116, 8097, "m", 'W'},
      {'W', 1219, 8069, "m", 'W'},   {'W', 1017, 8002, "t,m", 'W'}, {'W', 1393, 8050, "m", 'W'},
  };
  for (const UnderCheck& u : rows) {
    SCOPED_TRACE(testing::Message() << u.severity << u.compiler);
    const chk::PolicyRow* row = row_printed_as(u.severity, u.compiler);
    // A missing row ends the whole test here, so the entries after it are not tried in that run;
    // the EXPECT lines below let the loop go on.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->policy, chk::Policy::kUnderCheck);
    EXPECT_EQ(row->check, u.check);
    // Compares text, so order counts: an entry written `pn,m` would fail where the set reads
    // `m,pn`.
    EXPECT_EQ(items_text(row->items), u.items);
    EXPECT_EQ(row->check_severity, u.check_severity);
  }
}

TEST(CheckerPolicy, CompilerDiagnosticsNeverPrinted) {
  // Numbers as the compiler prints them, all looked up as warnings; an error to be suppressed
  // would need a table of its own.
  const uint16_t warnings[] = {
      // expressions
      1160, 1135, 1177, 1184, 1214, 1176, 1197, 1201, 1273, 1213, 1205, 1210, 1228, 1229, 1231, 1232, 1233,
      1234, 1235, 1191, 1263, 1056, 1129, 1127, 1223, 1057, 1277, 1278, 1137, 1138, 1139, 1208, 1161, 1271,
      1058, 1289, 1203, 1048, 1049,
      // stores and calls
      1122, 1351, 1349, 1373,
      // statements and function ends
      1225, 1242, 1243, 1068, 1215,
      // declarations
      1109, 1196, 1106, 1115, 1119, 1081, 1260, 1150, 1088, 1198, 1105, 1168, 1199};
  for (uint16_t w : warnings) {
    SCOPED_TRACE(testing::Message() << 'W' << w);
    const chk::PolicyRow* row = row_printed_as('W', w);
    ASSERT_NE(row, nullptr);
    // Only the policy is compared; a check number or items in such a row would go unnoticed here.
    EXPECT_EQ(row->policy, chk::Policy::kNever);
  }
}

}  // namespace
