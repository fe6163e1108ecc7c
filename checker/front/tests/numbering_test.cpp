/*
 * Looks up internal numbers in the checker's numbering tables and compares what they print as,
 * first for chosen cases, then for the compiler's warnings and the check texts. The last test
 * sends diagnostics through the policy with and without item m. All table lookups share row_of,
 * which stays visible to the tests after the second group of includes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "checker/front/numbering.h"

namespace {

template <size_t N>
const cc::NumberPair* row_of(const std::array<cc::NumberPair, N>& table, uint16_t internal) {
  // The binary search relies on the table being sorted by ascending internal number; in an
  // unsorted table a row that is present could be taken for missing.
  auto it = std::lower_bound(table.begin(), table.end(), internal,
                             [](const cc::NumberPair& p, uint16_t n) { return p.internal < n; });
  // lower_bound gives the first row not below the number, so the end test must come first and the
  // equality test then rules out a neighbouring row.
  return it != table.end() && it->internal == internal ? &*it : nullptr;
}

TEST(CheckerNumbering, OrdinaryRowsPrintAsTheCompilersAndCheckRowsUnderThemselves) {
  struct Case {
    char severity;
    uint16_t internal;
    int printed;  // -1: no row
  };
  // The tables are separate by severity: 8000 has a row as a warning but none as an error, while
  // 8554 has one in both.
  const Case cases[] = {
      {'W', 2474, 1073}, {'W', 9203, 9203}, {'W', 8000, 8000}, {'W', 9965, 9965}, {'W', 8084, -1},
      {'W', 4311, -1},   {'W', 8554, 8554}, {'W', 8910, 8910}, {'E', 8554, 8554}, {'E', 8910, 8910},
      {'E', 8098, 8098}, {'E', 8991, 8991}, {'E', 2122, -1},   {'E', 7005, -1},   {'E', 1000, 4000},
      {'E', 8000, -1},   {'I', 2451, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.severity << c.internal);
    const cc::NumberPair* row = c.severity == 'W'   ? row_of(chk::kCheckerWarningNumbers, c.internal)
                                : c.severity == 'E' ? row_of(chk::kCheckerErrorNumbers, c.internal)
                                                    : row_of(chk::kCheckerInfoNumbers, c.internal);
    if (c.printed < 0) {
      EXPECT_EQ(row, nullptr);
    } else {
      // ASSERT leaves the test when the row is missing, so the next line does not dereference a
      // null pointer.
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->printed, c.printed);
    }
  }
}

// Every row the compiler has and the checker keeps is there unchanged.
TEST(CheckerNumbering, KeepsEveryOtherCompilerRow) {
  for (const cc::NumberPair& p : cc::kWarningNumbers) {
    // The one compiler warning expected to have no row; the case table above lists it with -1.
    if (p.internal == 4311) continue;
    const cc::NumberPair* row = row_of(chk::kCheckerWarningNumbers, p.internal);
    ASSERT_NE(row, nullptr) << p.internal;
    EXPECT_EQ(row->printed, p.printed);
  }
}

}  // namespace

#include "checker/front/check_texts.h"
#include "checker/front/policy.h"

namespace {

// Every check number the check layer raises has a text and a row of its
// severity, so that it prints under itself.
TEST(CheckerNumbering, EveryCheckRaisedHasATextAndARow) {
  for (const chk::CheckText& t : chk::kCheckTexts) {
    SCOPED_TRACE(t.number);
    const cc::NumberPair* row = t.severity == 'W' ? row_of(chk::kCheckerWarningNumbers, t.number)
                                                  : row_of(chk::kCheckerErrorNumbers, t.number);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->printed, t.number);
  }
  for (const chk::PolicyRow& p : chk::kPolicy) {
    // Rows of other policies are not printed under a check number, so no text is asked of them.
    if (p.policy != chk::Policy::kUnderCheck) continue;
    SCOPED_TRACE(p.check);
    EXPECT_NE(chk::check_text(p.check), nullptr);
  }
}

TEST(CheckerPolicy, RoutesByItems) {
  chk::CheckItems none, m;
  m.set(chk::Item::m);
  using A = cc::DiagRoute::Action;
  // The same warning under two item sets: dropped with none on, renumbered to 8058 with m on.
  EXPECT_EQ(chk::route_diagnostic(none, 'W', cc::m::kCommentEndOutside).action, A::kDrop);
  const cc::DiagRoute r = chk::route_diagnostic(m, 'W', cc::m::kCommentEndOutside);
  EXPECT_EQ(r.action, A::kRenumber);
  EXPECT_EQ(r.number, 8058);
  // Item m does not release every warning: this one is dropped even with it, while the next is
  // renumbered with no item on at all.
  EXPECT_EQ(chk::route_diagnostic(m, 'W', cc::m::kIdentTruncated).action, A::kDrop);
  EXPECT_EQ(chk::route_diagnostic(none, 'W', cc::m::kWideCharTooLong).action, A::kRenumber);
  // A row is keyed by severity too: an error of the same number prints.
  EXPECT_EQ(chk::route_diagnostic(m, 'E', cc::m::kCommentEndOutside).action, A::kPrint);
  EXPECT_EQ(chk::route_diagnostic(m, 'W', 2474).action, A::kPrint);
}

}  // namespace
