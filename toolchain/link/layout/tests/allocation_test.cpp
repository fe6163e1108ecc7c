// The overlap check against its definition, pair by pair: every entry and
// every later one of its bank, both non-empty, overlap when either is
// full-bank or the later one's first or last byte lies inside the
// earlier. Lists in address order and lists a group took out of it must
// give the same reports in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "toolchain/link/layout/allocation.h"
#include "toolchain/link/layout/sections.h"
#include "toolchain/link/tests/linker_fixture.h"

namespace {

using lnk_test::Linker;

uint32_t first(const lnk::AddressEntry& e) {
  return e.side == lnk::Side::kA ? e.section->a.address : e.section->b.address;
}

std::string expected_reports(const std::vector<lnk::AddressEntry>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j) {
      const lnk::AddressEntry &e1 = list[i], &e2 = list[j];
      if ((e1.size == 0 && !e1.full_bank) || (e2.size == 0 && !e2.full_bank)) continue;
      if (first(e1) >> 16 != first(e2) >> 16) continue;
      const uint32_t f1 = first(e1), l1 = f1 + e1.size - 1, f2 = first(e2), l2 = f2 + e2.size - 1;
      if (e1.full_bank || e2.full_bank || (f2 >= f1 && f2 <= l1) || (l2 >= f1 && l2 <= l1))
        out.append("*** W0150L: Sections overlap : ")
            .append(e1.section->name)
            .append(" , ")
            .append(e2.section->name)
            .append("\n");
    }
  return out;
}

TEST_F(Linker, OverlapsAsEveryPairGivesThem) {
  std::mt19937 random(513);
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back(std::string(1, 'S').append(std::to_string(i)));
  for (int round = 0; round < 200; ++round) {
    run().layout.sections.clear();
    std::vector<lnk::AddressEntry> list;
    for (int i = 0; i < 40; ++i) {
      lnk::Section& s = lnk::new_section(run().layout);
      s.name = names[i];
      const bool b_side = random() % 8 == 0;
      const uint32_t address = (random() % 2) << 16 | (random() % 64);
      (b_side ? s.b : s.a).address = address;
      lnk::AddressEntry e{&s, b_side ? lnk::Side::kB : lnk::Side::kA, static_cast<uint32_t>(random() % 9), false};
      if (random() % 30 == 0) {
        e.full_bank = true;
        e.size = 0;
      }
      list.push_back(e);
    }
    const bool in_order = round % 2 == 0;
    if (in_order)
      std::stable_sort(list.begin(), list.end(),
                       [](const lnk::AddressEntry& x, const lnk::AddressEntry& y) { return first(x) < first(y); });
    run().layout.by_address = list;
    lnk::check_overlaps(run(), run().layout);
    ASSERT_EQ(queued(), expected_reports(list)) << "round " << round;
  }
}

}  // namespace
