/*
 * Saves logs through a document and reopens them, then checks the display records and the layout
 * file. The writer tests compare samples or file text before and after write_log(), and look at
 * what a refused or cancelled save leaves behind. In the record tests a Display serves as the
 * document's display link: closing stores its values, and opening the same path brings them back.
 * So a test sets view.d between open and close, and clears it before the next open to see what the
 * record brings.
 */
#include <sys/stat.h>

#include "platform/profile_file.h"
#include "ramview/model/settings/layout_file.h"
#include "test_env.h"

namespace {

using ramview::SampleBlock;
using ramview_test::Env;
using ramview_test::FixedRange;
using ramview_test::FixtureLog;

// Reads the log in blocks of 16. The last block may reach past the end, so the inner loop stops at
// last_sample(); a failed read ends the list early and it comes out short.
std::vector<ramview::SampleRecord> samples(ramview::LogDocument& doc) {
  std::vector<ramview::SampleRecord> out;
  SampleBlock b;
  for (int64_t n = 0; n <= doc.last_sample(); n += 16) {
    if (doc.get_block(n, b, false) < 0) break;
    for (int i = 0; i < 16 && n + i <= doc.last_sample(); ++i) out.push_back(b[i]);
  }
  return out;
}

// Value slots from channels upwards are not compared, as they belong to no channel of the log.
bool same(const ramview::SampleRecord& a, const ramview::SampleRecord& b, uint32_t channels) {
  bool ok = a.cpu_stop == b.cpu_stop && a.valid_channels == b.valid_channels && a.valid_count == b.valid_count &&
            a.word_e == b.word_e && a.word_f == b.word_f && a.word_g == b.word_g && a.lost == b.lost &&
            a.event == b.event;
  for (uint32_t c = 0; c < channels; ++c) ok = ok && a.value[c] == b.value[c];
  return ok;
}

// Fills fields that a round trip could lose: CPU stops at samples 16, 17 and 31 (0x8003 is bits 0,
// 1 and 15), 9 valid samples in block 2, events at 35, lost data at 52 on channels 0 and 2 (5 is
// bits 0 and 2), and sample 49 valid on channels 0 and 1 alone.
FixtureLog rich_log(uint32_t order, uint8_t width) {
  FixtureLog log = ramview_test::counting_log(3, 4);
  log.extended = 1;
  log.byte_order = order;
  log.value_width = width;
  log.origin_low = 7;
  log.origin_high = 1;
  log.blocks[1].stop_mask = 0x8003;
  log.blocks[2].valid_count = 9;
  log.blocks[2].event[3] = 0x0102;
  log.blocks[3].lost[4] = 5;
  log.blocks[3].valid_masks[1] = 3;
  // With width 0 the value is kept within 16 bits: 0x4567 is the low part of the wide one.
  log.blocks[0].word_g[2] = width ? 0x1234567u : 0x4567u;
  return log;
}

TEST(LogWriter, SavedLogsReopenWithTheSameSamples) {
  for (uint32_t order : {0u, 1u}) {
    for (uint8_t width : {uint8_t{0}, uint8_t{1}}) {
      for (const char* out : {"out.csv", "out.srl"}) {
        Env env;
        ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("in.srl", ramview_test::raw_bytes(rich_log(order, width)))));
        const auto before = samples(env.doc);
        FixedRange all(0, env.doc.last_sample());
        ramview::NoProgress progress;
        ASSERT_TRUE(env.doc.write_log(env.scratch.path(out), all, progress));
        EXPECT_EQ(env.messages.take(), "Saved");
        // A second Env, so samples and channels come from the saved file and not from what the
        // first document still holds.
        Env again;
        ASSERT_TRUE(again.doc.on_open_document(env.scratch.path(out))) << again.messages.take();
        const auto after = samples(again.doc);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
          EXPECT_TRUE(same(before[i], after[i], 3)) << out << " order " << order << " width " << int(width) << " sample " << i;
        EXPECT_EQ(again.doc.header().origin1, 1u);
        EXPECT_EQ(again.doc.header().origin2, 7u);
        EXPECT_EQ(again.doc.channels()[2].address, env.doc.channels()[2].address);
        EXPECT_EQ(again.doc.channels()[2].symbol_text(), "ch2");
      }
    }
  }
}

TEST(LogWriter, RangesAreWholeBlocksAndAdvanceTheStartTime) {
  Env env;
  FixtureLog log = ramview_test::counting_log(1, 2);
  std::string csv = ramview_test::csv_text(log);
  // A line for one channel is 38 characters: 2 digits, five fields of 4, one of 8, six commas, CR
  // and LF. 32 lines less 12 leave 20.
  csv.resize(csv.size() - 12 * 38);  // 20 samples: 0..19
  ASSERT_TRUE(env.doc.on_open_document(env.scratch.write("in.csv", csv)));
  ASSERT_EQ(env.doc.last_sample(), 19);
  // 5 goes down to 0 and 20 up to 31, the ends of their blocks, so two blocks are written though
  // the log stops at 19.
  FixedRange r(5, 20);
  ramview::NoProgress progress;
  ASSERT_TRUE(env.doc.write_log(env.scratch.path("part.csv"), r, progress));
  const std::string text = env.scratch.read("part.csv");
  const size_t data = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;  // after the channel line
  const std::string lines = text.substr(data);
  EXPECT_EQ(lines.size(), 32u * 38u) << "samples 0..31";
  EXPECT_EQ(lines.substr(20 * 38, 38), "00,0000,0000,0000,0000,0000,00000000\r\n") << "past the end: zero, valid 0";
  EXPECT_EQ(lines.substr(19 * 38, 38), "01,0000,0000,0000,0000,0000,00000013\r\n");

  Env raw;
  FixtureLog big = ramview_test::counting_log(1, 4);
  big.start_time = 100;
  big.period = 1000;
  ASSERT_TRUE(raw.doc.on_open_document(raw.scratch.write("in.srl", ramview_test::raw_bytes(big))));
  // 40 goes down to 32. The new log's sample 0 is the old 32, so the start time has to move by 32
  // periods to 32100, or the samples would show earlier times than before.
  FixedRange from40(40, 63);
  ASSERT_TRUE(raw.doc.write_log(raw.scratch.path("tail.srl"), from40, progress));
  Env tail;
  ASSERT_TRUE(tail.doc.on_open_document(raw.scratch.path("tail.srl")));
  EXPECT_EQ(tail.doc.sample_count(), 32) << "from sample 32";
  EXPECT_EQ(tail.doc.header().start_time, 100u + 32u * 1000u);
  SampleBlock b;
  tail.doc.get_block(0, b, true);
  EXPECT_EQ(b[0].value[0], 32u);
}

TEST(LogWriter, NothingHalfWrittenIsKept) {
  Env env;
  const std::string in = env.scratch.write("in.srl", ramview_test::raw_bytes(ramview_test::counting_log(1, 4)));
  ASSERT_TRUE(env.doc.on_open_document(in));
  ramview::NoProgress progress;
  // Here the range itself reports a cancel. That makes write_log() return false, but it is no
  // error and gives no message.
  FixedRange cancel(0, 63);
  cancel.cancel = true;
  EXPECT_FALSE(env.doc.write_log(env.scratch.path("c.srl"), cancel, progress));
  EXPECT_FALSE(env.scratch.exists("c.srl"));
  EXPECT_EQ(env.messages.take(), "");
  FixedRange all(0, 63);
  // Opening the log for output would empty the file the samples are read from, so its bytes are
  // compared below.
  EXPECT_FALSE(env.doc.write_log(in, all, progress)) << "the open log is refused as output";
  EXPECT_EQ(env.messages.take(), "Can't open file.");
  EXPECT_EQ(env.scratch.read("in.srl"), ramview_test::raw_bytes(ramview_test::counting_log(1, 4)));
  EXPECT_FALSE(env.doc.write_log(env.scratch.path("no/dir/x.srl"), all, progress));
  EXPECT_EQ(env.messages.take(), "Can't open file.\n" + env.scratch.path("no/dir/x.srl") + " (No such file or directory)");
  // A folder, a FIFO or a device under the name is told for what it is.
  ASSERT_EQ(::mkdir(env.scratch.path("folder.srl").c_str(), 0755), 0);
  // A plain open of a FIFO for writing waits for a reader, so the kind of file has to be found out
  // first, or the test would hang.
  ASSERT_EQ(::mkfifo(env.scratch.path("pipe.srl").c_str(), 0600), 0);
  for (const auto& [name, cause] : {std::pair<std::string, std::string>{env.scratch.path("folder.srl"), "Is a folder"},
                                    {env.scratch.path("pipe.srl"), "Is a FIFO"},
                                    {"/dev/null", "Is a device"}}) {
    EXPECT_FALSE(env.doc.write_log(name, all, progress)) << name;
    EXPECT_EQ(env.messages.take(), "Can't open file.\n" + name + " (" + cause + ")");
  }
  // A cancel in the progress leaves no file and an old one as it was.
  env.scratch.write("old.srl", "old");
  struct CancelAt : ramview::NoProgress {
    // True on the third poll alone. A writer that went on would hear false again and finish the
    // file, so the first true has to end the save.
    bool poll_cancel() override { return ++polls == 3; }
    int polls = 0;
  } cancel_later;
  EXPECT_FALSE(env.doc.write_log(env.scratch.path("old.srl"), all, cancel_later));
  EXPECT_EQ(env.scratch.read("old.srl"), "old");
  EXPECT_EQ(env.messages.take(), "");
}

TEST(DisplayRecords, TenFilesMostRecentFirst) {
  Env env;
  std::vector<std::string> paths;
  for (int i = 0; i < 11; ++i) {
    std::string name = std::to_string(i);
    name += ".srl";
    paths.push_back(env.scratch.write(name, ramview_test::raw_bytes(ramview_test::counting_log(1, 2))));
    // No close in between: opening the next file has to store the record of the one before. The
    // last file gets its record from the close after the loop.
    ASSERT_TRUE(env.doc.on_open_document(paths.back()));
  }
  env.doc.on_close_document();
  for (int n = 0; n < 10; ++n) EXPECT_EQ(env.records.find(paths[static_cast<size_t>(10 - n)]), n);
  EXPECT_EQ(env.records.find(paths[0]), -1) << "the eleventh pushed the oldest out";
  // A file with an entry moves it to FILE_00, the ones before it down.
  ASSERT_TRUE(env.doc.on_open_document(paths[5]));
  env.doc.on_close_document();
  // Path 5 was at 10 - 5 = 5. Entries 0 to 4 (paths 10 to 6) move down by one, 6 to 9 (paths 4 to
  // 1) keep their places, and none drops out.
  EXPECT_EQ(env.records.find(paths[5]), 0);
  EXPECT_EQ(env.records.find(paths[10]), 1);
  EXPECT_EQ(env.records.find(paths[6]), 5);
  EXPECT_EQ(env.records.find(paths[4]), 6) << "the entries after its old place stay";
  EXPECT_EQ(env.records.find(paths[1]), 9);
}

// Holds the display as a plain value in place of a view, so a test can set what a close stores and
// read what an open applies.
class Display : public ramview::DisplayLink {
 public:
  ramview::ViewDisplay display() const override { return d; }
  void apply_display(const ramview::ViewDisplay& v) override { d = v; }
  void reset_display() override { d = {}; }
  ramview::ViewDisplay d;
};

TEST(DisplayRecords, ARecordComesBackWhenItFits) {
  Env env;
  Display view;
  env.doc.set_display_link(&view);
  const std::string path = env.scratch.write("a.srl", ramview_test::raw_bytes(ramview_test::counting_log(2, 8)));
  ASSERT_TRUE(env.doc.on_open_document(path));
  // Cursor, start, end, zoom and filter, in this order.
  view.d = {40, 20, 120, 0.25, 1};
  env.doc.channels()[1].Show = 2;
  env.doc.channels()[0].set_bit_name(3, "rdy");
  env.doc.on_close_document();
  EXPECT_EQ(env.store.get_dword("FILE_00", "range"), 4u) << "zoom 0.25 is range 4";
  view.d = {};
  ASSERT_TRUE(env.doc.on_open_document(path));
  EXPECT_EQ(env.messages.take(), "");
  EXPECT_EQ(view.d.cursor, 40);
  EXPECT_EQ(view.d.start, 19) << "one less with a cursor other than 0";
  EXPECT_EQ(view.d.zoom, 0.25);
  EXPECT_EQ(view.d.filter, 1);
  EXPECT_EQ(env.doc.channels()[1].Show, 2);
  EXPECT_STREQ(env.doc.channels()[0].bit_name[3], "rdy");
  env.doc.on_close_document();
  // The file became shorter than the stored view end: refused.
  env.scratch.write("a.srl", ramview_test::raw_bytes(ramview_test::counting_log(2, 4)));
  view.d = {};
  env.doc.channels()[1].Show = 0;
  ASSERT_TRUE(env.doc.on_open_document(path));
  EXPECT_EQ(env.messages.take(), "The restoration information on a display and the information on a file are not in agreement.");
  EXPECT_EQ(env.doc.channels()[1].Show, 0);
  EXPECT_EQ(view.d.cursor, 0);
}

// Two logs whose names differ in letter case only are two files: each
// keeps its own display record.
TEST(DisplayRecords, NamesDifferingInCaseAreTwoFiles) {
  Env env;
  Display view;
  env.doc.set_display_link(&view);
  // Needs a file system that tells upper from lower case; on another the second write would
  // replace the first file.
  const std::string upper = env.scratch.write("Run.srl", ramview_test::raw_bytes(ramview_test::counting_log(1, 8)));
  const std::string lower = env.scratch.write("run.srl", ramview_test::raw_bytes(ramview_test::counting_log(1, 8)));
  ASSERT_TRUE(env.doc.on_open_document(upper));
  view.d = {40, 20, 120, 0.5, 0};
  env.doc.on_close_document();
  view.d = {};
  ASSERT_TRUE(env.doc.on_open_document(lower));
  EXPECT_EQ(view.d.cursor, 0) << "the other file's display is not taken";
  view.d = {7, 0, 60, 1.0, 0};
  env.doc.on_close_document();
  EXPECT_EQ(env.records.find(lower), 0);
  EXPECT_EQ(env.records.find(upper), 1);
  view.d = {};
  ASSERT_TRUE(env.doc.on_open_document(upper));
  EXPECT_EQ(view.d.cursor, 40);
  EXPECT_EQ(view.d.zoom, 0.5);
}

TEST(DisplayRecords, AbsurdStoredValuesComeBackSafe) {
  Env env;
  Display view;
  env.doc.set_display_link(&view);
  const std::string path = env.scratch.write("b.srl", ramview_test::raw_bytes(ramview_test::counting_log(1, 8)));
  // The entry is written by hand. Its channel count, address, symbol and bit number fit the log,
  // and the end of 100 lies within 128 samples, so the record is accepted and the absurd values
  // reach the code that limits them.
  env.store.set_string("FILE_00", "FileName", path);
  env.store.set_dword("FILE_00", "ChannelNum", 1);
  env.store.set_dword("FILE_00\\ChannelInfo00", "address", 0x100);
  env.store.set_string("FILE_00\\ChannelInfo00", "symbol", "ch0");
  env.store.set_dword("FILE_00\\ChannelInfo00", "bit_num", 16);
  env.store.set_string("FILE_00\\ChannelInfo00", "bit_name00", "toolongname");
  // Stored as 0xFFFFFFF8, it has to be read back as signed: as a huge positive range it would give
  // 1 / 128 instead of 1.
  env.store.set_dword("FILE_00", "range", static_cast<uint32_t>(-8));
  env.store.set_dword("FILE_00", "cursor_smplLOW", 5000);
  env.store.set_dword("FILE_00", "end_smplLOW", 100);
  ASSERT_TRUE(env.doc.on_open_document(path));
  EXPECT_EQ(env.messages.take(), "");
  EXPECT_EQ(view.d.zoom, 1.0) << "a negative range";
  EXPECT_EQ(view.d.cursor, 127) << "a cursor past the log";
  // A bit name keeps 5 characters.
  EXPECT_STREQ(env.doc.channels()[0].bit_name[0], "toolo");
  // The zoom has to be one of the eight steps that halving reaches from 1 to 1 / 128, also for
  // ranges such as 3 or 100 that are no step themselves.
  for (int32_t range : {0, 1, 2, 3, 5, 100, 1000}) {
    const double z = ramview::zoom_from_range(range);
    EXPECT_TRUE(z == 1.0 || z == 0.5 || z == 0.25 || z == 0.125 || z == 1.0 / 16 || z == 1.0 / 32 || z == 1.0 / 64 ||
                z == 1.0 / 128)
        << range;
  }
  EXPECT_EQ(ramview::zoom_from_range(2), 0.5);
  EXPECT_EQ(ramview::zoom_from_range(1000), 1.0 / 128);
  EXPECT_EQ(ramview::range_from_zoom(3.0), 0);
  // A stored entry of more than 16 channels fits no log.
  env.doc.on_close_document();
  // Set after the close, since closing stores the entry anew.
  env.store.set_dword("FILE_00", "ChannelNum", 40);
  ASSERT_TRUE(env.doc.on_open_document(path));
  EXPECT_EQ(env.messages.take(), "The restoration information on a display and the information on a file are not in agreement.");
}

TEST(LayoutFile, DefaultsEmptyValuesAndEveryKeyWritten) {
  ramview_test::Scratch s;
  ramview::Layout layout;
  EXPECT_FALSE(ramview::load_layout(s.path("ramview.ini"), layout));
  EXPECT_TRUE(layout.toolbar);
  s.write("ramview.ini", "[COLOR]\nBACK=\nGRID=255\nBIT3=-1\n[TOOLBAR]\nTOOLBAR=0\n[MAIN_POS]\nSHOW=3\nLEFT=10\nRIGHT=-99999999\n");
  ASSERT_TRUE(ramview::load_layout(s.path("ramview.ini"), layout));
  EXPECT_EQ(layout.colours[0], 0u) << "an empty colour keeps its default";
  EXPECT_EQ(layout.colours[1], 255u);
  // BIT3 is at 7 + 3 = 10, behind the seven named colours, and -1 is cut to the 24 bits of a
  // colour.
  EXPECT_EQ(layout.colours[10], 0xFFFFFFu);
  EXPECT_FALSE(layout.toolbar);
  EXPECT_TRUE(layout.statusbar);
  EXPECT_EQ(layout.placement.show, 3);
  // Left is 10 and right lies far below it, so the rectangle has no width to show.
  EXPECT_FALSE(ramview::placement_usable(layout.placement));
  ramview::Layout fresh;
  // The folder cfg does not exist yet; save_layout() has to make it.
  ASSERT_TRUE(ramview::save_layout(s.path("cfg/ramview.ini"), fresh));
  const std::string text = s.read("cfg/ramview.ini");
  for (const char* key : {"FLAG=", "SHOW=", "LEFT_MAX=", "RIGHT_MAX=", "STOPCPU=4227327", "BIT31=65535", "TOOLBAR=1",
                          "STATUSBAR=1", "GRID=8421504"})
    EXPECT_NE(text.find(key), std::string::npos) << key;
  EXPECT_NE(text.find("\r\n"), std::string::npos);
}

// Each default colour as the layout file holds it: a Windows colour value
// (0x00BBGGRR) in decimal, the bit colours repeating every eight bits.
TEST(LayoutFile, DefaultColoursAreWrittenAsTheirDecimalValues) {
  struct Row {
    const char* key;
    const char* decimal;
  };
  constexpr Row kNamed[] = {{"BACK", "0"},       {"GRID", "8421504"},    {"CURSOR", "65535"},   {"TRG", "255"},
                            {"LOST", "8421504"}, {"STOPCPU", "4227327"}, {"ANALOG", "16777215"}};
  // BIT31 takes entry 31 % 8 = 7. As an example of the layout, 41215 is 0x00A0FF: blue 0, green
  // 160, red 255.
  constexpr const char* kBits[8] = {"65280", "16711680", "41215", "16711935", "16776960", "16777215", "255", "65535"};
  ramview_test::Scratch s;
  ASSERT_TRUE(ramview::save_layout(s.path("ramview.ini"), ramview::Layout{}));
  plat::ProfileFile f(s.path("ramview.ini"));
  ASSERT_TRUE(f.load());
  for (const Row& r : kNamed) EXPECT_EQ(f.get_string("COLOR", r.key), r.decimal) << r.key;
  for (int k = 0; k < 32; ++k)
    EXPECT_EQ(f.get_string("COLOR", "BIT" + std::to_string(k)), kBits[k % 8]) << "BIT" << k;
  // And read back, a file of the defaults gives the default table.
  ramview::Layout again;
  // A new Layout already holds the defaults, so without this a load that read no colours would
  // pass.
  again.colours.fill(0x123456);
  ASSERT_TRUE(ramview::load_layout(s.path("ramview.ini"), again));
  for (int i = 0; i < ramview::kColours; ++i)
    EXPECT_EQ(again.colours[static_cast<size_t>(i)], ramview::default_colour(i)) << i;
}

}  // namespace
