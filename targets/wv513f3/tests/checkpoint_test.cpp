// The checkpoint file: its layout, the checks of a restore, which change
// nothing when they refuse, and decoded entries emptied by a restore.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;

// Saves the fixture's machine to a file in a temporary directory, then inspects the raw bytes, or
// edits them or the live machine and restores. file() and rewrite() reach the disk without the
// engine, so a case can damage one byte and leave the rest as saved. State is altered between save
// and restore, which tells a restore that took effect from one that was refused. dummy_executor is
// there to give a decoded entry a non-null executor.
uint32_t dummy_executor(Machine*, DecodedInsn*) { return 0; }

class Checkpoint : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    char pattern[] = "/tmp/wv513f3_cpXXXXXX";
    // mkdtemp writes the final name over the X's, so pattern must be a writable array and is
    // copied to dir_ only afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/state.cp";
  }
  void TearDown() override {
    // The file goes first because rmdir removes only an empty directory.
    std::remove(path_.c_str());
    ::rmdir(dir_.c_str());
    EngineTest::TearDown();
  }
  std::vector<uint8_t> file() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void rewrite(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string dir_, path_;
};

TEST_F(Checkpoint, HoldsTheRegistersAndEveryBank) {
  map(0, 0xFFFF, 3);
  map(0xFF0000, 0xFFFFFF, 7);
  m().cpu.a = 0xA1B2C3D4;
  write_ps(m(), 0x2341);
  m().cpu.pc = 0x5678;
  poke(0xFF0000, {0x9A});
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  std::vector<uint8_t> f = file();
  // A 96-byte header, then 65536 bytes for each of the two mapped banks, 0 and 0xFF.
  ASSERT_EQ(f.size(), 96u + 131072u);
  EXPECT_EQ(std::string(f.begin(), f.begin() + 16), "V3QN16ISSCKPTFIL");
  EXPECT_EQ(std::string(f.begin() + 16, f.begin() + 20), "16L ");
  EXPECT_EQ(f[20], 1);
  EXPECT_EQ(f[32], 0xD4);
  EXPECT_EQ(f[35], 0xA1);
  EXPECT_EQ(f[40] | f[41] << 8, 0x2341);
  EXPECT_EQ(f[42] | f[43] << 8, 0x5678);
  // The bank map has one bit per bank, lowest bit first: bank 0 is bit 0 of byte 64, bank 0xFF is
  // bit 7 of byte 64 + 31 = 95.
  EXPECT_EQ(f[64], 0x01);
  EXPECT_EQ(f[95], 0x80);
  for (int i = 65; i < 95; ++i) EXPECT_EQ(f[i], 0) << i;
  // Banks lie packed in the file, so bank 0xFF directly follows bank 0.
  EXPECT_EQ(f[96 + 65536], 0x9A);
}

TEST_F(Checkpoint, AcceptsNewerVersionsAndRefusesOlderOnes) {
  map(0, 0xFFFF, 3);
  m().cpu.a = 0x1234;
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  std::vector<uint8_t> f = file();
  m().cpu.a = 0;
  f[20] = 2;
  rewrite(f);
  EXPECT_EQ(restore_checkpoint(m(), path_.c_str()), 0);
  EXPECT_EQ(m().cpu.a, 0x1234u);
  m().cpu.a = 0;
  f[20] = 0;
  rewrite(f);
  EXPECT_EQ(restore_checkpoint(m(), path_.c_str()), kSimBadRange);
  EXPECT_EQ(m().cpu.a, 0u);
}

TEST_F(Checkpoint, ARefusedRestoreChangesNothing) {
  map(0, 0xFFFF, 3);
  map(0x050000, 0x05FFFF, 3);
  m().cpu.a = 0x1111;
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  const std::vector<uint8_t> good = file();
  struct Damage {
    const char* what;
    size_t at;
    int value;  // -1: cut the file there
  };
  // The short file lacks its last byte, and the cut at 50 falls inside the header. Bank 0x40 is
  // bit 0 of map byte 64 + 8.
  const Damage damages[] = {
      {"magic", 3, 'x'}, {"tag", 18, 'M'}, {"short file", 96 + 65536 * 2 - 1, -1},
      {"a bank the session lacks", 64 + 0x40 / 8, 0x01}, {"header only", 50, -1},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> f = good;
    if (d.value < 0)
      f.resize(d.at);
    else
      f[d.at] = static_cast<uint8_t>(d.value);
    rewrite(f);
    // These differ from the saved values, so a restore that wrote anything here before refusing
    // would show.
    m().cpu.a = 0x2222;
    poke(0x1000, {0x33});
    EXPECT_EQ(restore_checkpoint(m(), path_.c_str()), kSimBadRange) << d.what;
    EXPECT_EQ(m().cpu.a, 0x2222u) << d.what;
    EXPECT_EQ(byte(0x1000), 0x33) << d.what;
  }
  EXPECT_EQ(restore_checkpoint(m(), (dir_ + "/none").c_str()), -1);
}

TEST_F(Checkpoint, ReadsNoMoreThanTheHeaderPromises) {
  map(0, 0xFFFF, 3);
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  std::vector<uint8_t> longer = file();
  longer.push_back(0);
  rewrite(longer);
  m().cpu.a = 0x2222;
  EXPECT_EQ(restore_checkpoint(m(), path_.c_str()), kSimBadRange);
  EXPECT_EQ(m().cpu.a, 0x2222u);
  // An endless input is refused on its header, not read to its end.
  EXPECT_EQ(restore_checkpoint(m(), "/dev/zero"), kSimBadRange);
}

TEST_F(Checkpoint, RestoredCodeIsDecodedAfresh) {
  map(0, 0xFFFF, 7);
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  entry(0x2000).executor = dummy_executor;
  entry(0x2000).length = 2;
  // Unlike the executor and length, the break flags must outlive the restore.
  entry(0x2000).break_flags = 1;
  cell(0x2001).flags |= kCellInsideInsn;
  refresh_plain(cell(0x2001));
  // Set after the save and expected to stay: a restore leaves tbr and the cycle count alone.
  m().cpu.tbr = 0x1234;
  m().run.cycles = 77;
  ASSERT_EQ(restore_checkpoint(m(), path_.c_str()), 0);
  EXPECT_EQ(cell(0x2000).decoded->executor, nullptr);
  EXPECT_EQ(cell(0x2000).decoded->length, 0);
  EXPECT_EQ(cell(0x2000).decoded->break_flags, 1);
  EXPECT_EQ(m().cpu.tbr, 0x1234);
  EXPECT_EQ(m().run.cycles, 77u);
}

TEST_F(Checkpoint, AFailedSaveKeepsTheOldFile) {
  map(0, 0xFFFF, 3);
  ASSERT_EQ(save_checkpoint(m(), path_.c_str()), 0);
  const std::vector<uint8_t> before = file();
  EXPECT_EQ(save_checkpoint(m(), (dir_ + "/missing/state.cp").c_str()), -1);
  EXPECT_EQ(file(), before);
}

}  // namespace
