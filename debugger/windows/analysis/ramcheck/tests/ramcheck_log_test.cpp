// The RAM-checker log as a GO writes it, read back by a reader of the
// file layout's own and by ramview.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "debugger/windows/analysis/ramcheck/ramcheck_doc.h"
#include "debugger/windows/analysis/ramcheck/tests/ramcheck_fake.h"
#include "test_env.h"

namespace {

// The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher bytes.
uint32_t be32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}
uint32_t le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}
uint16_t le16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// A binary log as its layout describes it.
struct RawLog {
  uint32_t channels = 0, byte_order = 0, period = 0, per_block = 0;
  uint8_t masked = 0;
  uint64_t time_offset = 0;
  std::vector<std::pair<uint32_t, uint32_t>> channel;  // address, size code
  std::vector<std::string> symbols;
  struct Record {
    uint32_t valid = 0;
    std::vector<uint16_t> rows;  // 5 x 16, as stored (target order bytes kept as read LSB first)
    std::vector<std::string> parts;
    // The prefix and the running words are filled for a masked log and stay empty for a plain one.
    std::string mask_prefix;
    std::vector<uint16_t> running;
  };
  std::vector<Record> records;
};

// Checks the fixed parts of the layout while reading it. The offsets are plain numbers rather than
// the writer's constants, so a changed constant fails here instead of moving both sides. The
// function returns a value and therefore cannot use ASSERT; a missing or cut-off header is
// reported and then makes substr throw.
RawLog read_raw(const std::string& s) {
  RawLog log;
  EXPECT_GE(s.size(), 256u);
  EXPECT_EQ(s.substr(0, 20), std::string("RAM Logger RAW DATA\n"));
  EXPECT_EQ(s.substr(20, 35), std::string("RAM CHECKER SAMPLE LOG FORMAT V201\n"));
  // The two title lines take 20 + 35 = 55 bytes, and 73 zeros fill the block up to 128.
  EXPECT_EQ(s.substr(55, 73), std::string(73, '\0'));
  // The length is given because the text holds zero bytes, at which a plain literal would end.
  EXPECT_EQ(s.substr(128, 4), std::string("\x02\x01\x00\x00", 4));
  log.period = be32(s, 132);
  log.per_block = be32(s, 136);
  EXPECT_EQ(be32(s, 140), 0u);
  log.channels = be32(s, 144);
  log.byte_order = be32(s, 148);
  EXPECT_EQ(s[152], 0);
  log.masked = static_cast<uint8_t>(s[153]);
  // The low half comes first in the file, at 156, the high half at 160.
  log.time_offset = uint64_t{le32(s, 160)} << 32 | le32(s, 156);
  EXPECT_EQ(s.substr(164, 92), std::string(92, '\0'));
  for (uint32_t i = 0; i < log.channels; ++i) {
    const size_t at = 256 + 128 * i;
    log.channel.emplace_back(be32(s, at), be32(s, at + 4));
    // Read up to the first zero byte, so the symbol must be terminated inside its record.
    log.symbols.emplace_back(s.c_str() + at + 8);
  }
  // 176 is the 16-byte group and 160 bytes of rows; a masked record has 4 bytes of prefix and 32
  // of running words before them.
  const size_t fixed = log.masked ? 212 : 176;
  const size_t size = fixed + 32 * log.channels;
  size_t at = 256 + 128 * log.channels;
  // A partly written record at the end of the file leaves a remainder here, and the loop below
  // skips it.
  EXPECT_EQ((s.size() - at) % size, 0u) << "whole records only";
  for (; at + size <= s.size(); at += size) {
    RawLog::Record r;
    size_t p = at;
    if (log.masked) {
      r.mask_prefix = s.substr(p, 4);
      for (int j = 0; j < 16; ++j) r.running.push_back(le16(s, p + 4 + 2 * j));
      // Past the prefix and the running words, so the offsets below hold for both kinds of record.
      p += 36;
    }
    r.valid = be32(s, p);
    EXPECT_EQ(s.substr(p + 4, 12), std::string(12, '\xFF'));
    // Five rows of sixteen words, one after another: row r's word j is at rows[16 * r + j].
    for (int k = 0; k < 80; ++k) r.rows.push_back(le16(s, p + 16 + 2 * k));
    for (uint32_t c = 0; c < log.channels; ++c) r.parts.push_back(s.substr(p + 176 + 32 * c, 32));
    log.records.push_back(r);
  }
  return log;
}

// Read as binary so that CR LF and zero bytes arrive unchanged. A file that cannot be opened gives
// an empty string, not an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The lines come back without their CR LF, which is why the length checks in the tests add 2.
std::vector<std::string> csv_lines(const std::string& s) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < s.size()) {
    const size_t end = s.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Without this the next start would wrap round, npos + 2 being 1, and the loop would not end.
    if (end == std::string::npos) break;
    out.push_back(s.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// The member order matters: the port takes its folder from scratch and the document takes the
// port, so each must be made after the one it uses.
struct LoggedGo {
  ramview_test::Scratch scratch;
  std::shared_ptr<FakeRamCheck> port = std::make_shared<FakeRamCheck>(scratch.dir());
  CRChkDoc doc{port};

  LoggedGo() {
    // A byte channel and a word channel. The blocks still carry sixteen channel parts, so a log
    // that copied them all would show in its size.
    port->areas[0] = {0x1000, 0, "_flag"};
    port->areas[1] = {0x2002, 1, "_count"};
  }
  // A GO: the log started, its header, the reads and the stop.
  void go() {
    // A failed ASSERT leaves go() only; the test that called it carries on and fails at the file's
    // contents.
    ASSERT_EQ(doc.StartLog(), 1);
    doc.WriteLogHeader();
    while (!port->reads.empty()) doc.UpdateLog();
    doc.StopLog();
  }
  std::string file(const std::string& name) const { return slurp(scratch.path(name)); }
};

// The head bytes stay 0, which means full blocks of 16 samples; a test changes them afterwards.
FakeRead read_of(int blocks, bool big = false) {
  FakeRead r;
  for (int i = 0; i < blocks; ++i) r.blocks.push_back(fake_block(big));
  return r;
}

TEST(RamCheckLog, TwoChannelBinaryLogHasItsHeaderAndPlainRecords) {
  for (bool big : {false, true}) {
    LoggedGo run;
    run.port->big = big;
    run.port->reads.push_back(read_of(2, big));
    run.go();
    const std::string s = run.file("log.SRL");
    const RawLog log = read_raw(s);
    EXPECT_EQ(log.period, 1000u);
    EXPECT_EQ(log.per_block, 16u);
    EXPECT_EQ(log.channels, 2u);
    EXPECT_EQ(log.byte_order, big ? 1u : 0u);
    EXPECT_EQ(log.masked, 0);
    EXPECT_EQ(log.time_offset, 0u);
    ASSERT_EQ(log.channel.size(), 2u);
    EXPECT_EQ(log.channel[1], std::make_pair(0x2002u, 1u));
    EXPECT_EQ(log.symbols[1], "_count");
    // The header is 256 + 2 * 128 = 512 bytes and a record 16 + 160 + 2 * 32 = 240.
    EXPECT_EQ(s.size(), 512u + 2 * 240u);
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].valid, 16u);
    // The rows and channel parts as the emulator sent them; channels past
    // the two logged are left out.
    const std::vector<uint8_t> block = fake_block(big);
    // Channel 1's part starts at 160 + 32 = 192 in the block.
    EXPECT_EQ(log.records[1].parts[1], std::string(block.begin() + 192, block.begin() + 224));
    // The first record starts at 512, and its rows follow the 16-byte group. Comparing bytes for
    // both targets shows that nothing was swapped.
    EXPECT_EQ(s.substr(512 + 16, 160), std::string(block.begin(), block.begin() + 160));
    EXPECT_EQ(run.port->active, 0);
    EXPECT_EQ(run.port->messages, std::vector<std::string>{});
  }
}

TEST(RamCheckLog, ValidCountsFollowTheOverCountAndTheFinalBlock) {
  struct Case {
    int blocks;
    uint8_t status, over, rcms;
    std::vector<uint32_t> valid;
  } cases[] = {
      {3, 0x00, 1, 0x00, {0, 0, 0}},   // an over count keeps the rest of the read at 0
      {3, 0x80, 0, 0x05, {16, 16, 5}},  // the final block's samples
      {2, 0x80, 2, 0x05, {0, 0}},
      {2, 0x00, 0, 0x05, {16, 16}},     // rcms counts only in the final read
  };
  // In the third case the final block's 5 samples must not replace the 0 left by the over count.
  for (const Case& c : cases) {
    LoggedGo run;
    FakeRead r = read_of(c.blocks);
    r.status = c.status;
    r.over = c.over;
    r.rcms = c.rcms;
    run.port->reads.push_back(r);
    run.go();
    // Blocks without a valid sample are expected in the file as well, as records with a count of
    // 0.
    const RawLog log = read_raw(run.file("log.SRL"));
    std::vector<uint32_t> valid;
    for (const auto& rec : log.records) valid.push_back(rec.valid);
    EXPECT_EQ(valid, c.valid) << c.blocks << " blocks, status " << int(c.status) << " over " << int(c.over);
  }
}

TEST(RamCheckLog, CsvLogLinesAndTheFinalBlocksFlags) {
  LoggedGo run;
  run.port->csv = 1;
  run.port->log_name = "log.CSV";
  FakeRead r = read_of(2);
  r.status = 0x80;
  r.rcms = 5;
  run.port->reads.push_back(r);
  run.go();
  const std::vector<std::string> lines = csv_lines(run.file("log.CSV"));
  // The title, the parameters and two channel lines, then sixteen lines for each of the two
  // blocks.
  ASSERT_EQ(lines.size(), 4u + 32u);
  EXPECT_EQ(lines[0], "RAM Logger CSV DATA RAM CHECKER SAMPLE LOG FORMAT V201");
  // 000003E8 is the sample period of 1000, 00000002 the number of channels.
  EXPECT_EQ(lines[1], "02,01,00,00,000003E8,00000000,00000002,00,00");
  EXPECT_EQ(lines[2], "00001000,0,_flag");
  EXPECT_EQ(lines[3], "00002002,1,_count");
  // The flag takes 2 characters, the five row words 5 each with their comma, the two values 9 each
  // and CR LF 2: 2 + 25 + 18 + 2 = 47.
  for (size_t i = 4; i < lines.size(); ++i) EXPECT_EQ(lines[i].size() + 2, 47u) << lines[i];
  // Sample 3 of the first block: the rows' words, then each channel's value.
  EXPECT_EQ(lines[4 + 3], "01,0003,1003,2003,3003,4003,00000003,00000103");
  for (int j = 0; j < 16; ++j) EXPECT_EQ(lines[20 + j].substr(0, 2), j < 5 ? "01" : "00") << j;
}

TEST(RamCheckLog, MaskedBlocksAreExpandedAndCarryTheRunningMask) {
  for (bool csv : {false, true}) {
    LoggedGo run;
    run.port->csv = csv;
    run.port->log_name = csv ? "m.CSV" : "m.SRL";
    // The layout is told by the read at the start of logging, so the masked bit must be set there
    // as well as in the scripted read.
    run.port->first_status = kRamCheckMasked;
    FakeRead r;
    r.status = kRamCheckMasked;
    // Mask 0x0003 says that samples 0 and 1 are missing.
    r.blocks.push_back(fake_block(false, 16, 0x0003, true));
    run.port->reads.push_back(r);
    run.go();
    const std::string s = run.file(run.port->log_name);
    if (!csv) {
      const RawLog log = read_raw(s);
      EXPECT_EQ(log.masked, 1);
      ASSERT_EQ(log.records.size(), 1u);
      const RawLog::Record& rec = log.records[0];
      EXPECT_EQ(rec.mask_prefix.substr(0, 2), std::string("\x03\x00", 2));
      for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(rec.rows[16 * row + 0], 0);
        EXPECT_EQ(rec.rows[16 * row + 1], 0);
        // Positions 2 to 15 hold the packed entries 0 to 13.
        for (int j = 2; j < 16; ++j) EXPECT_EQ(rec.rows[16 * row + j], (row << 12) + j - 2) << row << "," << j;
      }
      EXPECT_EQ(le16(rec.parts[1], 0), 0);
      // Channel 1's packed entry 0 is 0x100 and moves to position 2; entry 13, 0x10D, ends at
      // position 15.
      EXPECT_EQ(le16(rec.parts[1], 2 * 2), 0x100);
      EXPECT_EQ(le16(rec.parts[1], 2 * 15), 0x10D);
      // Cleared at a missing sample, then gathering row 0 above the mask.
      EXPECT_EQ(rec.running[0], 0);
      EXPECT_EQ(rec.running[1], 0);
      EXPECT_EQ(rec.running[2], 0);
      EXPECT_EQ(rec.running[3], 1);
      // The values 0 to 13 of row 0 combined by OR give 0x0F, although no single one of them is
      // 15.
      EXPECT_EQ(rec.running[15], 0x0F);
    } else {
      const std::vector<std::string> lines = csv_lines(s);
      ASSERT_EQ(lines.size(), 4u + 16u);
      // A masked run adds the 01 and the time offset in 16 hexadecimal digits to the parameter
      // line.
      EXPECT_EQ(lines[1], "02,01,00,00,000003E8,00000000,00000002,00,00,01,0000000000000000");
      // The first column marks the sample as missing, while the fourth, the valid flag, stays 01:
      // a missing sample still counts as valid.
      EXPECT_EQ(lines[4 + 0], "01,00,0000,01,0000,0000,0000,0000,0000,00000000,00000000");
      EXPECT_EQ(lines[4 + 3], "00,00,0001,01,0001,1001,2001,3001,4001,00000001,00000101");
      // Each masked line is 11 characters longer than a plain one, for the missing bit, the
      // prefix's second word and the running word with their commas: 47 + 11 = 58.
      for (size_t i = 4; i < lines.size(); ++i) EXPECT_EQ(lines[i].size() + 2, 40u + 18u) << lines[i];
    }
  }
}

TEST(RamCheckLog, SplitFileContinuesUnderItsNumberWithTheTimeOffset) {
  LoggedGo run;
  // Files of the header and three records on a volume with room for more.
  run.port->max_file = 512 + 3 * 240;
  run.port->free_bytes = run.port->reserve + 40000;
  run.port->reads.push_back(read_of(2));
  run.port->reads.push_back(read_of(2));
  run.port->reads.push_back(read_of(1));
  run.go();
  EXPECT_EQ(run.doc.sequence(), 1);
  const RawLog first = read_raw(run.file("log.SRL"));
  const RawLog second = read_raw(run.file("log#01.SRL"));
  // The second read goes whole into the next file although one more record would have fitted; that
  // file then ends at exactly 1232 bytes.
  EXPECT_EQ(first.records.size(), 2u);
  EXPECT_EQ(second.records.size(), 3u);
  EXPECT_EQ(first.time_offset, 0u);
  // Two blocks of 16 samples at a period of 1000 came before this file, so its offset is 32000.
  EXPECT_EQ(second.time_offset, 2u * 16000u);
  EXPECT_EQ(second.channels, 2u);
}

// The steps of go() are written out because the name has to be checked while the run is on: the
// free name is set by StartLog and the user's own name is back after StopLog.
TEST(RamCheckLog, ExistingFileTakesAFreeNameForTheRunOnly) {
  LoggedGo run;
  run.scratch.write("log.SRL", "old");
  run.scratch.write("log_001.SRL", "older");
  run.port->free_name = 1;
  run.port->reads.push_back(read_of(1));
  ASSERT_EQ(run.doc.StartLog(), 1);
  // log_001.SRL is taken too, so the search has to go on to the next number.
  EXPECT_EQ(run.port->log_name, "log_002.SRL");
  run.doc.WriteLogHeader();
  run.doc.UpdateLog();
  run.doc.StopLog();
  EXPECT_EQ(run.port->log_name, "log.SRL");
  EXPECT_EQ(run.file("log.SRL"), "old");
  EXPECT_EQ(read_raw(run.file("log_002.SRL")).records.size(), 1u);
}

TEST(RamCheckLog, GoDoesNotStartWithoutAFile) {
  {  // No name: 515, then the file dialog, which is cancelled.
    LoggedGo run;
    run.port->log_name.clear();
    EXPECT_EQ(run.doc.StartLog(), 0);
    // The bare number, since there is no name to give as the argument.
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"515"});
    EXPECT_EQ(run.port->file_dialogs, 1);
  }
  {  // An existing file, "No" to overwriting and the chooser cancelled.
    LoggedGo run;
    run.scratch.write("log.SRL", "keep");
    run.port->overwrite = false;
    EXPECT_EQ(run.doc.StartLog(), 0);
    EXPECT_EQ(run.port->asked, std::vector<std::string>{"log.SRL"});
    // The refused file must keep its contents, so it may not be opened for writing before the
    // answer is known.
    EXPECT_EQ(run.file("log.SRL"), "keep");
  }
  {  // Less free space than the reserve.
    LoggedGo run;
    run.port->free_bytes = run.port->reserve - 1;
    EXPECT_EQ(run.doc.StartLog(), 0);
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"8708 log.SRL"});
  }
  {  // A file that cannot be made says why.
    LoggedGo run;
    run.port->log_name = "no/such/dir/log.SRL";
    EXPECT_EQ(run.doc.StartLog(), 0);
    // The reason is the system's own text for a missing folder.
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"515 no/such/dir/log.SRL (No such file or directory)"});
  }
  // A folder or a FIFO under the name is refused for what it is, the FIFO
  // at once (read and written by the log itself, it would fill and hold
  // the run).
  for (const char* kind : {"folder", "FIFO"}) {
    LoggedGo run;
    const std::string path = run.scratch.path("log.SRL");
    ASSERT_EQ(std::string(kind) == "folder" ? ::mkdir(path.c_str(), 0700) : ::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(run.doc.StartLog(), 0) << kind;
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"515 log.SRL (Is a " + std::string(kind) + ")"});
  }
}

TEST(RamCheckLog, SwitchedOffWritesNothingAndAFailedReadEndsTheLog) {
  {
    LoggedGo run;
    run.port->enabled = 0;
    // Starting still succeeds when the checker is off, so the GO itself is not held up; it is the
    // header step that leaves logging off.
    ASSERT_EQ(run.doc.StartLog(), 1);
    run.doc.WriteLogHeader();
    EXPECT_FALSE(run.doc.logging());
    EXPECT_EQ(run.port->active, 0);
    run.doc.Redraw();
    EXPECT_EQ(run.doc.lines()[0].text, "RAM Logging : disable");
  }
  {
    LoggedGo run;
    FakeRead fail;
    fail.fail = true;
    run.port->reads.push_back(read_of(1));
    run.port->reads.push_back(fail);
    ASSERT_EQ(run.doc.StartLog(), 1);
    run.doc.WriteLogHeader();
    EXPECT_EQ(run.port->active, 1);
    EXPECT_EQ(run.doc.UpdateLog(), 0);
    // The failed read itself ends the log: the active mark is already cleared before StopLog is
    // called.
    EXPECT_NE(run.doc.UpdateLog(), 0);
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"9219 RAM checker internal error"});
    EXPECT_EQ(run.port->active, 0);
    run.doc.StopLog();
    // The block read before the failure stays in the file, with its header.
    EXPECT_EQ(read_raw(run.file("log.SRL")).records.size(), 1u);
  }
  {  // An overflow writes no block; the dump shows the head first.
    LoggedGo run;
    run.port->dump = 1;
    FakeRead over = read_of(2);
    // 0xFF in the over count is kRamCheckOverflow and not a number of blocks, so the two blocks in
    // the read are dropped instead of being logged with 0 samples.
    over.over = 0xFF;
    run.port->reads.push_back(over);
    run.go();
    EXPECT_EQ(run.port->lines, std::vector<std::string>{"HEAD status(00), bank(02), over(FF), rcms(00)"});
    EXPECT_EQ(run.port->messages, std::vector<std::string>{"9219 RAM checker over-flow"});
    // The header was written before the read, so the file is still a complete log, with no
    // records.
    EXPECT_EQ(read_raw(run.file("log.SRL")).records.size(), 0u);
  }
}

TEST(RamCheckLog, RamviewReadsTheSamplesTheDebuggerLogged) {
  struct Case {
    bool csv, masked;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    LoggedGo run;
    run.port->csv = c.csv;
    run.port->log_name = c.csv ? "v.CSV" : "v.SRL";
    FakeRead r;
    // Mask 0 means that no sample is missing, so the masked case expects the same values as the
    // plain ones.
    for (int i = 0; i < 2; ++i) r.blocks.push_back(fake_block(false, 16, 0, c.masked));
    if (c.masked) {
      run.port->first_status = kRamCheckMasked;
      r.status = kRamCheckMasked;
    }
    run.port->reads.push_back(r);
    run.go();
    ramview_test::Env env;
    ASSERT_TRUE(env.doc.on_open_document(run.scratch.path(run.port->log_name))) << env.messages.take();
    EXPECT_EQ(env.doc.channel_count(), 2u);
    EXPECT_EQ(env.doc.sample_count(), 32);
    ramview::SampleBlock block;
    // Sample 23 is sample 7 of the second block, which shows that the viewer steps over the first
    // record correctly.
    env.doc.get_block(16 + 7, block, false);
    // Channel 1's sample 7 is 0x100 + 7; the comparison covers the low 16 bits, the width of the
    // logged value.
    EXPECT_EQ(block[7].value[1] & 0xFFFF, 0x107u) << (c.csv ? "csv" : "raw") << (c.masked ? " masked" : "");
  }
}

TEST(RamCheckLog, RamviewOpensEachSplitFile) {
  LoggedGo run;
  // The limits of the split test, here with two reads of two blocks: one read goes into each file,
  // so each opens with 2 * 16 = 32 samples.
  run.port->max_file = 512 + 3 * 240;
  run.port->free_bytes = run.port->reserve + 40000;
  run.port->reads.push_back(read_of(2));
  run.port->reads.push_back(read_of(2));
  run.go();
  for (const char* name : {"log.SRL", "log#01.SRL"}) {
    ramview_test::Env env;
    // The second file must open without the first, which works because each split file has a full
    // header.
    ASSERT_TRUE(env.doc.on_open_document(run.scratch.path(name))) << name << ": " << env.messages.take();
    EXPECT_EQ(env.doc.sample_count(), 32) << name;
  }
}

}  // namespace
