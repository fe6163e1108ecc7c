/*
 * Writes small logs to scratch files, opens them through the document and checks its header,
 * channel table, sample counts, blocks and messages. A FixtureLog describes a log and
 * counting_log() fills it with predictable values; raw_bytes() and csv_text() turn the same
 * description into either format, so loops over csv hold both readers to one result. get_block()
 * returns the sample's place within its block of 16, or -1 when reading fails. Each take() empties
 * the message list, so a later check sees new messages only. The tests of the value rule and the
 * progress scale need no file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_env.h"

namespace {

using ramview::SampleBlock;
using ramview_test::counting_log;
using ramview_test::csv_text;
using ramview_test::Env;
using ramview_test::FixtureLog;
using ramview_test::raw_bytes;

constexpr const char* kCantOpen = "Can't open file.";
constexpr const char* kNoData = "The logging file does not have data to display.";
// Compared as a whole string, including the two spaces between the sentences.
constexpr const char* kVersion = "Can't load files of this version.  Use the latest Viewer.";
constexpr const char* kAbnormal = "The file format is abnormal.";

TEST(LogDocument, VersionsUpTo210OpenAndReadBackAs210) {
  struct Case {
    std::array<uint8_t, 4> version;
    bool opens;
  } cases[] = {{{1, 9, 9, 7}, true}, {{2, 0, 5, 0}, true}, {{2, 1, 0, 3}, true},
               {{2, 2, 0, 0}, false}, {{2, 1, 1, 0}, false}, {{3, 0, 0, 0}, false}};
  // The limit applies to the first three numbers: 2.1.0 with a fourth byte of 3 opens, while 2.1.1
  // is refused.
  for (bool csv : {false, true}) {
    for (const Case& c : cases) {
      Env env;
      FixtureLog log = counting_log(1, 1);
      log.version = c.version;
      const std::string path = env.scratch.write(csv ? "v.csv" : "v.srl", csv ? csv_text(log) : raw_bytes(log));
      EXPECT_EQ(env.doc.on_open_document(path), c.opens) << int(c.version[0]) << int(c.version[1]) << csv;
      if (c.opens) {
        const auto& v = env.doc.header().version;
        EXPECT_EQ((std::array<uint8_t, 4>{v[0], v[1], v[2], v[3]}), (std::array<uint8_t, 4>{2, 1, 0, c.version[3]}));
        // The raw header bytes are changed along with the parsed version, even for a log that
        // began with 1.
        EXPECT_EQ(env.doc.header().raw[0x80], 2);
        EXPECT_EQ(env.messages.take(), "");
      } else {
        EXPECT_EQ(env.messages.take(), kVersion);
        EXPECT_EQ(env.doc.channel_count(), 0u);
      }
    }
  }
}

TEST(LogDocument, TheMarkerIsComparedWithoutCaseOnItsFirst29Characters) {
  struct Case {
    const char* marker;
    bool opens;
  } cases[] = {{"ram checker sample log format V999", true},
               {"RAM CHECKER SAMPLE LOG FORMAT", true},
               {"RAM CHECKER SAMPLE LOG FORMAX V201", false},
               {"RAM CHECKER SAMPLE", false}};
  // FORMAT ends at character 29, so the version text behind it isn't compared, while the X of
  // FORMAX is character 29 itself. A marker that stops earlier fails as well.
  for (const Case& c : cases) {
    for (bool csv : {false, true}) {
      Env env;
      FixtureLog log = counting_log(1, 1);
      log.marker = c.marker;
      const std::string path = env.scratch.write(csv ? "m.csv" : "m.srl", csv ? csv_text(log) : raw_bytes(log));
      EXPECT_EQ(env.doc.on_open_document(path), c.opens) << c.marker << csv;
      EXPECT_EQ(env.messages.take(), c.opens ? "" : kCantOpen);
    }
  }
}

TEST(LogDocument, CountsWholeBlocksAndWholeLines) {
  Env env;
  // Two channels and three blocks of 16 make 48 samples.
  FixtureLog log = counting_log(2, 3);
  std::string raw = raw_bytes(log);
  // A RAW log counts in whole blocks, so five bytes less cost all 16 samples of the last one.
  raw.resize(raw.size() - 5);  // the last block cut short
  ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("p.srl", raw)));
  EXPECT_EQ(env.doc.sample_count(), 32);
  EXPECT_EQ(env.doc.last_sample(), 31);
  // 64 is 2 channels * 16 samples * 2 bytes; the 176 bytes before it don't depend on the channels.
  EXPECT_EQ(env.doc.block_size(), 176u + 64u);

  Env env2;
  std::string csv = csv_text(log);
  // A CSV log counts line by line, so the cut costs four samples and not a whole block. Each line
  // is 47 bytes here, 29 plus 9 for each channel, and block_size() gives that line length.
  csv.resize(csv.size() - 3 * 47 - 10);  // three lines and part of a fourth gone
  ASSERT_TRUE(env2.doc.on_open_document(env2.scratch.write("p.csv", csv)));
  EXPECT_EQ(env2.doc.block_size(), 29u + 18u);
  EXPECT_EQ(env2.doc.sample_count(), 48 - 4);
}

TEST(LogDocument, BlocksReadBackInEveryLayout) {
  // Byte orders, widths and the extended layout, RAW and CSV alike.
  for (uint32_t order : {0u, 1u}) {
    for (uint8_t width : {uint8_t{0}, uint8_t{1}}) {
      for (uint8_t ext : {uint8_t{0}, uint8_t{1}}) {
        for (bool csv : {false, true}) {
          Env env;
          FixtureLog log = counting_log(3, 2);
          log.byte_order = order;
          log.value_width = width;
          log.extended = ext;
          log.origin_low = 0x89ABCDEF;
          log.origin_high = 0x01234567;
          // The changes go into the second block, samples 16 to 31, so a reader that ignored the
          // block offset would return plain counting values.
          auto& b = log.blocks[1];
          // One bit for each record: 0x8001 marks records 0 and 15 as stopped.
          b.stop_mask = 0x8001;
          b.block_word = 0x1234;
          // Record 3 has valid data for channels 0 and 2. Without the extended layout this mask
          // isn't read and each channel counts as valid.
          b.valid_masks[3] = 0x0005;
          b.valid_count = 11;
          b.word_e[2] = 0xBEEF;
          // With narrow values a slot holds 16 bits, so the expected number is the lower half.
          b.word_g[4] = width ? 0x12345678u : 0x5678u;
          b.lost[5] = 0x0004;
          b.event[6] = 0x0100;
          b.values[2][7] = width ? 0xCAFEF00Du : 0xF00Du;
          const std::string path =
              env.scratch.write(csv ? "l.csv" : "l.srl", csv ? csv_text(log) : raw_bytes(log));
          ASSERT_TRUE(env.doc.on_open_document(path)) << env.messages.take();
          SampleBlock blk;
          // Sample 23 lies in block 1 at place 7. The call fills the whole block, so the other
          // records can be checked from it.
          ASSERT_EQ(env.doc.get_block(16 + 7, blk, true), 7);
          const std::string what = std::to_string(order) + std::to_string(width) + std::to_string(ext) + (csv ? "csv" : "raw");
          EXPECT_EQ(blk[2].word_e, 0xBEEF) << what;
          EXPECT_EQ(blk[4].word_g, width ? 0x12345678u : 0x5678u) << what;
          EXPECT_EQ(blk[5].lost, 4) << what;
          EXPECT_EQ(blk[6].event, 0x100) << what;
          EXPECT_EQ(blk[7].value[2], width ? 0xCAFEF00Du : 0xF00Du) << what;
          // Channel 1 counts from 1000, and record 8 of this block is sample 24.
          EXPECT_EQ(blk[8].value[1], 1000u + 24u) << what;
          EXPECT_EQ(blk[0].valid_count, csv ? 11u : 11u) << what;
          EXPECT_EQ(blk[0].cpu_stop, ext ? 1 : 0) << what;
          EXPECT_EQ(blk[15].cpu_stop, ext ? 1 : 0) << what;
          EXPECT_EQ(blk[1].cpu_stop, 0) << what;
          EXPECT_EQ(blk[3].valid_channels, ext ? 0x0005 : 0xFFFF) << what;
          // CSV carries just the low byte of this word, so 0x1234 comes back as 0x34.
          EXPECT_EQ(blk[0].ext_word, ext ? (csv ? 0x34 : 0x1234) : 0) << what;
          if (ext) {
            // The high half comes first, and time_base() joins the two into one 64-bit number.
            EXPECT_EQ(env.doc.header().origin1, 0x01234567u) << what << ": the high half at 0xA0";
            EXPECT_EQ(env.doc.header().origin2, 0x89ABCDEFu) << what;
            EXPECT_EQ(env.doc.header().time_base(), 0x0123456789ABCDEFull);
          }
        }
      }
    }
  }
}

TEST(LogDocument, ChannelValueRule) {
  struct Case {
    uint32_t order, bits, address, word, value;
  } cases[] = {
      {0, 8, 0x101, 0x1234, 0x12},     {0, 8, 0x100, 0x1234, 0x34},     {0, 16, 0x101, 0x3412, 0x1234},
      {0, 16, 0x100, 0x3412, 0x3412},  {0, 32, 0x103, 0xDEADBEEF, 0xDEADBEEF},
      {1, 8, 0x100, 0x11223344, 0x11}, {1, 8, 0x101, 0x11223344, 0x22}, {1, 8, 0x102, 0x11223344, 0x33},
      {1, 8, 0x103, 0x11223344, 0x44}, {1, 16, 0x100, 0x11223344, 0x1122}, {1, 16, 0x101, 0x11223344, 0x1122},
      {1, 16, 0x102, 0x11223344, 0x3344}, {1, 32, 0x102, 0x11223344, 0x11223344},
  };
  // In order 0 an odd address picks the high byte of the word, 0x12 of 0x1234, and swaps the bytes
  // of a 16-bit value. In order 1 the lowest two address bits count bytes from the top, so 0x101
  // gives 0x22 of 0x11223344; a 16-bit value looks at the upper of those bits alone, so 0x100 and
  // 0x101 both give 0x1122. A 32-bit value is the whole word in either order.
  for (const Case& c : cases) {
    ramview::ChannelSetting ch;
    ch.bit_num = c.bits;
    ch.address = c.address;
    EXPECT_EQ(ramview::channel_value(c.word, ch, c.order), c.value) << c.order << " " << c.bits << " " << c.address;
  }
}

TEST(LogDocument, OpeningDefaultsTheChannelTable) {
  Env env;
  FixtureLog log = counting_log(0, 1);
  // Width codes 0, 1 and 2 become 8, 16 and 32 bits; the unknown 7 gives 0 bits but doesn't stop
  // the file from opening. The name of 130 characters is cut to 119.
  log.channels = {{0x2001, 0, "flag"}, {0x2002, 1, std::string(130, 'n')}, {0x2004, 2, ""}, {0x2008, 7, "odd"}};
  // Built after the channels are set, since the block needs a value slot for each of the four.
  log.blocks = {ramview_test::counting_block(log, 0)};
  ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("t.srl", raw_bytes(log))));
  const auto& t = env.doc.channels();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].bit_num, 8u);
  EXPECT_EQ(t[0].max, 0xFFu);
  // Right after opening, channel 0 is on display and channel 1 is hidden.
  EXPECT_EQ(t[0].Show, 1);
  EXPECT_EQ(t[1].Show, 0);
  EXPECT_EQ(t[1].symbol_text().size(), 119u);
  EXPECT_EQ(t[1].max, 0xFFFFu);
  EXPECT_EQ(t[2].max, 0xFFFFFFFFu);
  EXPECT_EQ(t[3].bit_num, 0u);
  EXPECT_EQ(t[2].mode, 2);
  EXPECT_EQ(t[2].bits, 0xFFFFFFFFu);
  EXPECT_EQ(t[3].index, 3);
}

TEST(LogDocument, BadFilesGiveTheirMessageAndLeaveTheDocumentEmpty) {
  Env env;
  FixtureLog good = counting_log(2, 2);
  FixtureLog none = good;
  none.blocks.clear();
  FixtureLog zero = good;
  zero.header_channels = 0;
  // One channel more than the 16 that a block's channel masks have bits for.
  FixtureLog many = counting_log(17, 1);
  std::string csv_short = csv_text(good);
  // Leaves three version numbers where the header line needs four.
  csv_short.replace(csv_short.find("02,01,00,00"), 11, "02,01,00");
  std::string csv_no_channel_field = csv_text(good);
  // Leaves the channel line with its address alone, without width and name.
  csv_no_channel_field.replace(csv_no_channel_field.find("00000100,1,ch0"), 14, "00000100");
  // Opening a pipe for reading normally waits for a writer, and none comes here; the document has
  // to refuse it without hanging.
  mkfifo(env.scratch.path("fifo.srl").c_str(), 0600);
  mkdir(env.scratch.path("dir.srl").c_str(), 0700);
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
    bool make = true;
  } cases[] = {
      {"missing.srl", "", kCantOpen, false},
      {"fifo.srl", "", kCantOpen, false},
      {"dir.srl", "", kCantOpen, false},
      {"empty.srl", "", kCantOpen},
      {"empty.csv", "", kCantOpen},
      {"garbage.srl", std::string(5000, '\x5A'), kCantOpen},
      {"header.srl", raw_bytes(none), kNoData},
      {"header.csv", csv_text(none), kNoData},
      {"truncated.srl", raw_bytes(good).substr(0, 300), kNoData},
      {"zero.srl", raw_bytes(zero), "Can't ensure enough memory."},
      {"many.srl", raw_bytes(many), kCantOpen},
      {"many.csv", csv_text(many), kCantOpen},
      {"short.csv", csv_short, kCantOpen},
      {"nochan.csv", csv_no_channel_field, kCantOpen},
  };
  // One document goes through all the cases, so each open also starts from the state that the
  // failure before it left. Entries marked false use a path that already exists or must not exist,
  // so nothing is written for them.
  for (const Case& c : cases) {
    const std::string path = c.make ? env.scratch.write(c.name, c.bytes) : env.scratch.path(c.name);
    EXPECT_FALSE(env.doc.on_open_document(path)) << c.name;
    EXPECT_EQ(env.messages.take(), c.message) << c.name;
    EXPECT_EQ(env.doc.channel_count(), 0u) << c.name;
    EXPECT_FALSE(env.doc.is_open()) << c.name;
  }
}

TEST(LogDocument, AFailedOpenBringsThePreviousLogBack) {
  Env env;
  const std::string a = env.scratch.write("a.srl", raw_bytes(counting_log(2, 4)));
  ASSERT_TRUE(env.doc.on_open_document(a));
  EXPECT_FALSE(env.doc.on_open_document(env.scratch.path("nowhere.srl")));
  EXPECT_EQ(env.messages.take(), kCantOpen);
  // The document opened the earlier path again by itself, with all 4 * 16 samples.
  EXPECT_EQ(env.doc.file_path(), a);
  EXPECT_EQ(env.doc.sample_count(), 64);
  // And when the previous log went meanwhile, the retry ends once.
  unlink(a.c_str());
  EXPECT_FALSE(env.doc.on_open_document(env.scratch.path("nowhere.srl")));
  // One message for the new file and one for the retry of the old; a third would mean that the
  // retry had started another.
  EXPECT_EQ(env.messages.take(), std::string(kCantOpen) + " | " + kCantOpen);
  EXPECT_FALSE(env.doc.is_open());
}

TEST(LogDocument, CsvDataLinesOfTheWrongShapeAreAbnormal) {
  FixtureLog log = counting_log(1, 2);
  const std::string good = csv_text(log);
  // The search text begins with the line end before the first data line, and adding 2 steps over
  // it.
  const size_t line = good.find("\r\n01,0000") + 2;  // the first data line
  struct Case {
    const char* what;
    size_t at;
    std::string with;
  } cases[] = {
      {"a field missing", line + 25, ",,,,,,,,"},
      {"not hexadecimal", line + 3, "00G0"},
      {"line end early", line + 20, "\r\n"},
  };
  for (const Case& c : cases) {
    Env env;
    std::string bad = good;
    // Overwrites as many bytes as it puts in, so the file keeps its size. The sample count still
    // comes out right and opening succeeds; the damage shows once the block is read.
    bad.replace(c.at, c.with.size(), c.with);
    ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("bad.csv", bad))) << c.what;
    SampleBlock blk;
    // A mark that shows whether a failed read clears the caller's block.
    blk[0].word_e = 77;
    EXPECT_EQ(env.doc.get_block(4, blk, true), -1) << c.what;
    EXPECT_EQ(env.messages.take(), kAbnormal) << c.what;
    EXPECT_EQ(blk[0].word_e, 0) << "the block is cleared";
    // The damaged line belongs to sample 0, yet the end is set from the sample requested: 4 - 1 =
    // 3.
    EXPECT_EQ(env.doc.last_sample(), 3) << "the log ends before the sample asked for";
    EXPECT_EQ(env.doc.sample_count(), 4) << c.what;
  }
}

TEST(LogDocument, NegativeSamplesReadNothing) {
  Env env;
  ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("n.srl", raw_bytes(counting_log(1, 1)))));
  SampleBlock blk;
  blk[0].word_e = 99;
  // A negative sample is no read failure: the result is 0, there is no shortening of the log, and
  // the caller's block keeps its 99.
  EXPECT_EQ(env.doc.get_block(-1, blk, true), 0);
  EXPECT_EQ(env.doc.get_block(-17, blk, false), 0);
  EXPECT_EQ(blk[0].word_e, 99);
}

TEST(LogDocument, TheCacheServesAWindowAndRestartsOutsideIt) {
  Env env;
  // 4200 blocks are 67200 samples, while one window of 4096 blocks covers 65536.
  const int blocks = 4200;  // beyond one window of 4096 blocks
  const std::string path = env.scratch.write("big.srl", raw_bytes(counting_log(1, blocks)));
  ASSERT_TRUE(env.doc.on_open_document(path));
  SampleBlock blk;
  // The order jumps past the window and back: 66000 lies outside the one that starts at 0, 65535
  // is the last sample inside it, and 67199 is the last of the log.
  for (int64_t n : {int64_t{5}, int64_t{66000}, int64_t{65519 + 16}, int64_t{3}, int64_t{67000}, int64_t{16 * 4199 + 15}}) {
    ASSERT_GE(env.doc.get_block(n, blk, true), 0);
    // Values wrap at 16 bits, so sample 66000 holds 464.
    EXPECT_EQ(blk[n % 16].value[0], static_cast<uint32_t>(n & 0xFFFF)) << n;  // 16-bit slots
  }
  // A block read once comes from the window after its file is gone.
  env.doc.get_block(100, blk, true);
  // Sample 100 was read just before, which put its block, 96 to 111, into the window.
  truncate(path.c_str(), 0);
  ASSERT_EQ(env.doc.get_block(101, blk, true), 5);
  EXPECT_EQ(blk[5].value[0], 101u);
  EXPECT_EQ(env.doc.get_block(101, blk, false), -1) << "without the cache the file is read";
  EXPECT_EQ(env.messages.take(), kAbnormal);
  // The failed read of sample 101 moves the end of the log to 100.
  EXPECT_EQ(env.doc.last_sample(), 100);
}

TEST(LogDocument, RefreshCountsAppendedSamples) {
  for (bool csv : {false, true}) {
    Env env;
    FixtureLog log = counting_log(2, 2);
    const std::string name = csv ? "g.csv" : "g.srl";
    const std::string path = env.scratch.write(name, csv ? csv_text(log) : raw_bytes(log));
    ASSERT_TRUE(env.doc.on_open_document(path));
    // Differs from what opening sets, so a recount that rebuilt the table would show.
    env.doc.channels()[1].Show = 2;
    SampleBlock blk;
    // Brings the last block into the cache before the file grows.
    env.doc.get_block(31, blk, true);
    FixtureLog more = log;
    for (int b = 2; b < 5; ++b) more.blocks.push_back(ramview_test::counting_block(log, b));
    // Writes the longer log under the same name; its first two blocks are unchanged.
    env.scratch.write(name, csv ? csv_text(more) : raw_bytes(more));
    env.doc.recount();
    EXPECT_EQ(env.doc.sample_count(), 80) << csv;
    EXPECT_EQ(env.doc.last_sample(), 79);
    EXPECT_EQ(env.doc.channels()[1].Show, 2) << "the table stays";
    ASSERT_EQ(env.doc.get_block(70, blk, true), 6);
    // Channel 1 starts at 1000, so sample 70 holds 1070; it lies in a block that didn't exist at
    // opening.
    EXPECT_EQ(blk[6].value[1], 1070u);
  }
}

TEST(LogDocument, RefreshRereadsTheBlockALogEndedIn) {
  // A CSV log ending inside a block: the block's later records were read
  // as empty and must not come from the cache after the refresh.
  Env env;
  FixtureLog log = counting_log(1, 2);
  const std::string whole = csv_text(log);
  // Length of a data line with one channel: 29 + 9 bytes.
  const size_t line = 38;
  // Twelve lines less leave samples 0 to 19, so the second block holds four records.
  ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("p.csv", whole.substr(0, whole.size() - 12 * line))));
  SampleBlock blk;
  ASSERT_EQ(env.doc.get_block(19, blk, true), 3);
  // Place 9 is sample 25, past the end at this point, and reads as zero.
  EXPECT_EQ(blk[9].value[0], 0u);
  env.scratch.write("p.csv", whole);
  env.doc.recount();
  ASSERT_EQ(env.doc.last_sample(), 31);
  ASSERT_EQ(env.doc.get_block(25, blk, true), 9);
  EXPECT_EQ(blk[9].value[0], 25u);
}

TEST(ProgressScale, BothEndsFit32BitsAndNothingDividesByZero) {
  ramview::ProgressScale s;
  // An empty range must still give a divisor of at least 1.
  s.set_range(0, 0);
  EXPECT_EQ(s.scale, 1);
  EXPECT_EQ(s.position(0), 0);
  s.set_range(0, 5000000000LL);
  // Half of 5000000000 is still above 0x7FFFFFFF, so 3 is the smallest divisor that brings the
  // upper end into range, at about 1.67 thousand million.
  EXPECT_EQ(s.scale, 3);
  EXPECT_LE(s.upper, 0x7FFFFFFF);
}

}  // namespace
