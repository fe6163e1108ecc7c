// The coverage file's layout and its refusals, and the coverage commands'
// paths that only an emulator takes, over the fake target.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/qualifier_translation.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/coverage/coverage_files.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

std::vector<std::string>& printed() {
  static std::vector<std::string> lines;
  return lines;
}
void print_line(const char* line) { printed().push_back(line); }

using Bytes = std::vector<uint8_t>;

Bytes read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void put32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}
uint32_t get32(const Bytes& b, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{b[at + size_t(i)]} << (8 * i);
  return v;
}

// A header block holding the areas, as a save writes it.
Bytes header(const std::vector<cov_area>& areas) {
  Bytes h(kCovHeaderSize, 0);
  h[1] = 2;
  h[2] = 1;
  h[3] = 1;
  put32(h, 8, uint32_t(areas.size()));
  for (size_t k = 0; k < areas.size(); ++k) {
    put32(h, 12 + 8 * k, areas[k].start.address);
    put32(h, 16 + 8 * k, areas[k].end);
  }
  return h;
}

std::vector<cov_area> engine_areas() {
  std::vector<cov_area> v;
  for (const cov_area_node& n : cov_state().areas) v.push_back({n.start, n.end});
  return v;
}

class CoverageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
    printed().clear();
    services_.print_line = print_line;
    install_host_services(&services_);
    char dir[] = "/tmp/covfilesXXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
  }
  void TearDown() override {
    install_host_services(nullptr);
    fake::reset_engine();
    std::string cmd = "rm -rf '" + dir_ + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  static void add(uint32_t start, uint32_t end) {
    const cov_area a{{start, 0, 0}, end};
    ASSERT_EQ(cov_set_area(&a), 0) << err_number_at(0);
  }
  static int run(const char* text) {
    char line[512];
    std::snprintf(line, sizeof line, "%s", text);
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    if (code <= 0) return -100;
    cmd_translate_qualifiers(&args);
    CmdHandler h = cmd_handler_for(code);
    const int r = h ? h(&args) : -100;
    cmd_args_free(&args);
    return r;
  }
  HostServices services_{};
  std::string dir_;
};

struct LayoutCase {
  uint32_t start, end;
  size_t data_bytes;  // before the padding
  size_t file_size;
};

// Each area's data covers its even-aligned range, a byte a pair, and is
// padded to whole blocks of 512 bytes.
TEST_F(CoverageFiles, SaveWritesHeaderThenPaddedDataOfEachArea) {
  const LayoutCase cases[] = {
      {0x1000, 0x1003, 2, 1024},
      {0x1001, 0x1002, 2, 1024},
      {0x1000, 0x13FF, 512, 1024},
      {0x2000, 0x2400, 513, 1536},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.start);
    cov_clear_areas();
    fake::target().cov_packed.clear();
    add(c.start, c.end);
    for (uint32_t a = c.start & ~1u; a <= c.end; a += 2) fake::target().cov_packed[a] = 0x11;
    ASSERT_EQ(cov_file_save(path("one").c_str()), 0) << err_number_at(0);
    const Bytes f = read_file(path("one.cov"));
    ASSERT_EQ(f.size(), c.file_size);
    EXPECT_EQ(Bytes(f.begin(), f.begin() + 4), (Bytes{0x00, 0x02, 0x01, 0x01}));
    EXPECT_EQ(get32(f, 4), 0u);
    EXPECT_EQ(get32(f, 8), 1u);
    EXPECT_EQ(get32(f, 12), c.start);
    EXPECT_EQ(get32(f, 16), c.end);
    for (size_t i = 20; i < kCovHeaderSize; ++i) ASSERT_EQ(f[i], 0) << i;
    for (size_t i = 0; i < f.size() - kCovHeaderSize; ++i)
      ASSERT_EQ(f[kCovHeaderSize + i], i < c.data_bytes ? 0x11 : 0) << i;
  }
}

// A save reads by the target's receive length; a load writes by its send
// length, each chunk whole blocks of the file.
TEST_F(CoverageFiles, TransfersFollowTheTargetsLengths) {
  add(0x1000, 0x1FFF);
  fake::target().cov_packed[0x1000] = 7;
  fake::target().cov_packed[0x1FFE] = 1;
  fake::target().receive_length = 160;  // 512 bytes a read
  fake::target().log.clear();
  ASSERT_EQ(cov_file_save(path("big").c_str()), 0);
  EXPECT_EQ(fake::calls("CovReadData"),
            "CovReadData(001000-0013FF); CovReadData(001400-0017FF); CovReadData(001800-001BFF); "
            "CovReadData(001C00-001FFF)");
  ASSERT_EQ(read_file(path("big.cov")).size(), kCovHeaderSize + 2048);

  fake::target().cov_packed.clear();
  fake::target().send_length = 288;  // 1024 bytes a write
  fake::target().log.clear();
  ASSERT_EQ(cov_file_load(path("big").c_str()), 0) << err_number_at(0);
  EXPECT_EQ(fake::calls("CovWriteData"), "CovWriteData(001000-0017FF); CovWriteData(001800-001FFF)");
  EXPECT_EQ(fake::target().cov_packed[0x1000], 7);
  EXPECT_EQ(fake::target().cov_packed[0x1FFE], 1);
  EXPECT_EQ(engine_areas().size(), 1u);
}

TEST_F(CoverageFiles, SaveAndLoadBringBackEveryArea) {
  add(0x300, 0x303);
  add(0xFF8000, 0xFF800F);
  fake::target().cov_packed[0x300] = 5;
  fake::target().cov_packed[0xFF800E] = 1;
  ASSERT_EQ(cov_file_save(path("two.cov").c_str()), 0);
  ASSERT_EQ(read_file(path("two.cov")).size(), kCovHeaderSize + 2 * 512);
  ASSERT_EQ(cov_clear_areas(), 0);
  fake::target().cov_packed.clear();
  ASSERT_EQ(cov_file_load(path("two.cov").c_str()), 0);
  const std::vector<cov_area> areas = engine_areas();
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].start.address, 0x300u);
  EXPECT_EQ(areas[1].end, 0xFF800Fu);
  EXPECT_EQ(fake::target().cov_packed[0x300], 5);
  EXPECT_EQ(fake::target().cov_packed[0xFF800E], 1);
}

TEST_F(CoverageFiles, SaveWithoutAreasWritesNothing) {
  EXPECT_NE(cov_file_save(path("none").c_str()), 0);
  EXPECT_EQ(err_number_at(0), 281u);
  EXPECT_TRUE(read_file(path("none.cov")).empty());
}

// A failed save leaves the older file as it was.
TEST_F(CoverageFiles, FailedSaveKeepsTheOlderFile) {
  add(0x300, 0x303);
  ASSERT_EQ(cov_file_save(path("keep").c_str()), 0);
  const Bytes before = read_file(path("keep.cov"));
  cov_clear_areas();
  EXPECT_NE(cov_file_save(path("keep").c_str()), 0);
  EXPECT_EQ(read_file(path("keep.cov")), before);
}

struct RefusedCase {
  const char* what;
  Bytes file;
};

// A file of another format, or one whose area list runs past the header,
// sets no area; a data part shorter than its areas leaves the areas set.
TEST_F(CoverageFiles, LoadRefusesWhatIsNoCoverageFile) {
  Bytes wrong_mark = header({{{0x300, 0, 0}, 0x303}});
  wrong_mark[3] = 2;
  Bytes long_extension = header({});
  put32(long_extension, 4, 256);
  Bytes past_block = header({});
  put32(past_block, 8, 63);  // 12 + 8 x 63 bytes
  const RefusedCase cases[] = {
      {"format mark", wrong_mark},
      {"extension", long_extension},
      {"area list past the header", past_block},
      {"short header", Bytes(100, 0)},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    err_clear();
    write_file(path("bad.cov"), c.file);
    fake::target().log.clear();
    EXPECT_NE(cov_file_load(path("bad.cov").c_str()), 0);
    EXPECT_EQ(err_number_at(0), 520u);
    EXPECT_TRUE(engine_areas().empty());
    EXPECT_EQ(fake::calls("CovSetArea"), "");
    EXPECT_EQ(fake::calls("CovWriteData"), "");
  }

  err_clear();
  Bytes short_data = header({{{0x300, 0, 0}, 0x303}});
  short_data.resize(kCovHeaderSize + 100, 0);
  write_file(path("short.cov"), short_data);
  EXPECT_NE(cov_file_load(path("short.cov").c_str()), 0);
  EXPECT_EQ(err_number_at(0), 520u);
  EXPECT_EQ(engine_areas().size(), 1u);
  EXPECT_EQ(fake::calls("CovWriteData"), "");
}

// The areas after one the target refuses are not set, and their data is
// passed over rather than read into the areas before.
TEST_F(CoverageFiles, AreasAfterARefusedOneAreSkipped) {
  Bytes f = header({{{0x300, 0, 0}, 0x303}, {{0x1000, 0, 0}, 0x1003}});
  f.resize(kCovHeaderSize + 1024, 0);
  f[kCovHeaderSize] = 9;
  f[kCovHeaderSize + 512] = 8;
  write_file(path("two.cov"), f);
  // The first area's list is taken; the second is refused, and so is
  // nothing after the old list goes back.
  fake::target().cov_set_answers = {0, 1303};
  EXPECT_NE(cov_file_load(path("two.cov").c_str()), 0);
  ASSERT_EQ(engine_areas().size(), 1u);
  EXPECT_EQ(fake::calls("CovWriteData"), "CovWriteData(000300-000303)");
  EXPECT_EQ(fake::target().cov_packed[0x300], 9);
}

class CoverageOnEmulator : public CoverageFiles {
 protected:
  void SetUp() override {
    CoverageFiles::SetUp();
    // The kind is read when the target is bound.
    fake::target().debug_type = 0;
    fake::bind();
  }
};

TEST_F(CoverageOnEmulator, AttributesOnlyOnTheBaseModelAndCodeAloneInRealTimeModes) {
  add(0x300, 0x303);
  fake::target().run_mode = 1;
  EXPECT_NE(run("SET COVERAGE /READ"), 0);
  EXPECT_EQ(err_number_at(0), 1041u);
  err_clear();
  EXPECT_EQ(run("SET COVERAGE /CODE"), 0);
  EXPECT_EQ(fake::calls("CovSetMapAttr"), "CovSetMapAttr(4)");

  fake::target().monitor_id = 328;
  fake::target().cov_memory_mode = 1;
  EXPECT_NE(run("SET COVERAGE /CODE"), 0);
  EXPECT_EQ(err_number_at(0), 2u);
}

struct KindCase {
  int32_t model;
  int32_t memory_mode;
  int result;
  uint32_t error;  // 0: none
};

TEST_F(CoverageOnEmulator, ModelsDecideWhetherCoverageServes) {
  const KindCase cases[] = {
      {320, 0, -1, 287},
      {328, 0, 0, 4357},  // a notice: the command does nothing
      {328, 1, 0, 0},
      {0, 0, 0, 0},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.model);
    err_clear();
    printed().clear();
    fake::target().monitor_id = c.model;
    fake::target().cov_memory_mode = c.memory_mode;
    EXPECT_EQ(run("SHOW COVERAGE /STATUS"), c.result);
    EXPECT_EQ(err_number_at(0), c.error);
    EXPECT_EQ(printed().empty(), c.error != 0);
  }
}

// Model 328 measures without areas; the other models need one.
TEST_F(CoverageOnEmulator, EnableWithoutAreas) {
  fake::target().monitor_id = 328;
  fake::target().cov_memory_mode = 1;
  EXPECT_EQ(run("ENABLE COVERAGE"), 0);
  EXPECT_TRUE(printed().empty());
  fake::target().monitor_id = 0;
  EXPECT_EQ(run("ENABLE COVERAGE"), 0);
  ASSERT_EQ(printed().size(), 1u);
  EXPECT_EQ(printed()[0], "Coverage area not defined");
}

}  // namespace
