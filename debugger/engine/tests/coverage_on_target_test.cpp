// Coverage measured by the simulator over a run of a compiled program:
// the instruction bytes it executed read covered, the data it wrote does
// not, and every stop makes the engine read the flags again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/load/load_files.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/tests/program_image.h"

namespace {

inline constexpr uint32_t kRegIp = 0x4006;

TEST(CoverageOnTarget, ExecutedBytesReadCoveredAndDataBytesNot) {
  fixture::Session session;
  fixture::ProgramImage image;
  std::string error;
  ASSERT_TRUE(session.open("Wv513f3", error)) << error;
  const std::string path = std::string(M513_PROGRAMS) + "/calls_small.abs";
  ASSERT_TRUE(fixture::load_program(path, image, error)) << error;
  ASSERT_EQ(load_abs(path.c_str(), 0), 0);
  err_clear();
  ASSERT_EQ(reg_write(kRegIp, *image.entry), 0);
  const uint32_t g = image.symbols.at("_g"), f = image.symbols.at("_f"), depth = image.symbols.at("_depth");
  const cov_area code{{g, 0, 0}, f - 1}, data{{depth, 0, 0}, depth + 1};
  ASSERT_EQ(cov_set_area(&code), 0) << err_number_at(0);
  ASSERT_EQ(cov_set_area(&data), 0) << err_number_at(0);
  ASSERT_EQ(cov_enable(1), 0);
  const deb_addr done{image.symbols.at("done"), 0, 0};
  ASSERT_EQ(brk_set_at(&done), 0);
  ASSERT_NE(fixture::run_to_stop(kRunGo).find("by breakpoint"), std::string::npos);

  std::vector<uint8_t> cells(f - g);
  ASSERT_EQ(cov_read_map(&code, cells.data()), 0);
  // g runs straight through: every byte up to its RET.
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(cov_is_hit(cells[i])) << std::hex << g + i;
  uint8_t data_cells[2];
  ASSERT_EQ(cov_read_map(&data, data_cells), 0);
  EXPECT_TRUE(cov_is_measured(data_cells[0]));
  EXPECT_FALSE(cov_is_hit(data_cells[0]));
  double rate = 0;
  ASSERT_EQ(cov_rate_range(&code, &rate), 0);
  EXPECT_DOUBLE_EQ(rate, 100.0);

  // The program's own code sections as areas; setting them clears what
  // was measured, so every byte reads measured and none covered.
  ASSERT_EQ(cov_set_auto(), 0);
  int count = 0;
  cov_area areas[kCovMaxAreas];
  cov_get_areas(&count, areas);
  ASSERT_GE(count, 1);
  bool holds_g = false;
  for (int i = 0; i < count; ++i) holds_g |= areas[i].start.address <= g && areas[i].end >= f;
  EXPECT_TRUE(holds_g);
  double total = 0;
  ASSERT_EQ(cov_rate_total(&total), 0);
  EXPECT_DOUBLE_EQ(total, 0.0);

  // The stop of the next run leaves the cells unread.
  ASSERT_FALSE(cov_state().areas.front().cells.empty());
  fixture::run_to_stop(kRunStep, 1);
  for (uint8_t c : cov_state().areas.front().cells) ASSERT_EQ(c, kCellUnread);
}

}  // namespace

namespace {

// The session's start resets cleanly on both simulators, the one without
// coverage memory too; with the area option AUTO a load sets the
// program's code as the areas where coverage applies, and MANUAL leaves
// the areas as they were.
TEST(CoverageOnTarget, AutomaticAreasFollowALoadWhereCoverageApplies) {
  const std::string path = std::string(M513_PROGRAMS) + "/calls_small.abs";
  for (const char* module : {"Wv513f3", "Wd513s1"}) {
    SCOPED_TRACE(module);
    fixture::Session session;
    std::string error;
    ASSERT_TRUE(session.open(module, error)) << error;
    err_clear();
    EXPECT_EQ(dbg_session_init(), 0);
    EXPECT_EQ(err_count(), 0) << err_number_at(0);
    // The start clears the user's map: the session's areas again.
    const WvdiMapRecord ram{{0, 0, 0}, 0xFFFF, 3, {}}, rom{{0xFF0000, 0, 0}, 0xFFFFFF, 7, {}};
    ASSERT_EQ(CallWvdiMapSet(&ram) | CallWvdiMapSet(&rom), 0);
    const bool measures = std::string(module) == "Wv513f3";
    EXPECT_EQ(cov_area_auto_get(), 0);
    ASSERT_EQ(load_abs(path.c_str(), 0), 0);
    int count = -1;
    cov_area areas[kCovMaxAreas];
    cov_get_areas(&count, areas);
    EXPECT_EQ(count, 0);
    cov_area_auto_set(1);
    ASSERT_EQ(load_abs(path.c_str(), 0), 0) << err_number_at(0);
    cov_get_areas(&count, areas);
    const std::vector<cov_area> code = cov_program_ranges(-1);
    ASSERT_FALSE(code.empty());
    if (measures) {
      ASSERT_GE(count, 1);
      EXPECT_EQ(areas[0].start.address, code.front().start.address);
      EXPECT_EQ(areas[count - 1].end, code.back().end);
    } else {
      EXPECT_EQ(count, 0);
    }
    err_remove_notices();  // the loads' notice of the program's MCU series
    EXPECT_EQ(err_count(), 0) << err_number_at(0);
  }
}

}  // namespace
