/*
 * Checks the message file that several tools share: records marked by a kind for each tool,
 * followed by a chain of usage texts. Loading for one tool picks out its records and its usage
 * item and can convert both from EUC to SJIS. Some files come from the library's own builder,
 * others are written by hand so that counts, lengths and the chain can be wrong. Damage costs
 * content, never the load itself; only a missing file returns -1.
 */
#include "common/msg/tool_messages.h"
#include "tests/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ToolMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (m513_test::scratch_root() / "toolmsg.XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& bytes) {
    // A new name for each file; n_ - 1 is therefore the last one written, which the loops further
    // down use to delete it.
    std::string name = std::to_string(n_++);
    name += ".msg";
    std::string path = (fs::path(dir_) / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::vector<uint16_t> keys(const msg::ToolMessages& m) {
    std::vector<uint16_t> k;
    for (const auto& e : m.table.entries()) k.push_back(e.key);
    return k;
  }

  std::string dir_;
  // Starts at 0 for each test, as googletest builds a new fixture object every time.
  int n_ = 0;
};

// A file of all three tools, records given out of order.
std::string three_tools() {
  // Number 936 occurs in all three tools with different texts, so only the record kind can tell
  // them apart.
  return msg::build_tool_message_file({
      {&msg::kLinkerMessages, {{3, 936, 936, "linker memory"}, {2, 110, 110, "group $1"}}, "linker usage\n"},
      {&msg::kLibrarianMessages, {{3, 936, 936, "librarian memory"}}, "librarian usage\n"},
      {&msg::kConverterMessages, {{12, 107, 107, "-f ignored"}, {2, 102, 102, "unknown $1"}, {3, 936, 936, "m"}},
       "converter usage\n"},
  });
}

TEST_F(ToolMessagesTest, EachToolTakesItsOwnRecordsAndUsage) {
  const std::string path = write(three_tools());
  struct Case {
    const msg::ToolKind* kind;
    std::vector<uint16_t> keys;
    std::string usage;
  } cases[] = {
      {&msg::kLinkerMessages, {110, 936}, "linker usage\n"},
      {&msg::kLibrarianMessages, {936}, "librarian usage\n"},
      {&msg::kConverterMessages, {102, 107, 936}, "converter usage\n"},
  };
  for (const Case& c : cases) {
    msg::ToolMessages m;
    ASSERT_EQ(msg::load_tool_messages(path, *c.kind, false, m), 0);
    EXPECT_EQ(keys(m), c.keys) << c.kind->name;
    ASSERT_TRUE(m.usage) << c.kind->name;
    // Safe to dereference only after the check above; a tool without an item has no usage, which
    // is not the same as an empty one.
    EXPECT_EQ(*m.usage, c.usage);
  }
  msg::ToolMessages m;
  msg::load_tool_messages(path, msg::kConverterMessages, false, m);
  const msg::Entry* e = msg::find_tool_message(m, 107);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->cls, 12);
  EXPECT_EQ(e->text, "-f ignored");
  EXPECT_EQ(msg::find_tool_message(m, 110), nullptr);  // the linker's
}

TEST_F(ToolMessagesTest, HeaderOfTheBuiltFile) {
  const std::string d = three_tools();
  // The casts keep bytes from 0x80 up from turning negative where char is signed.
  auto be16 = [&](size_t at) { return (static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1]); };
  EXPECT_EQ(be16(16), 0);  // shared
  EXPECT_EQ(be16(20), 0);  // assembler
  // The tools' own counts: linker at 22, librarian at 24, converter at 26.
  EXPECT_EQ(be16(22), 2);
  EXPECT_EQ(be16(24), 1);
  EXPECT_EQ(be16(26), 3);
  // Bytes 46 and 47 give the chain's place in units of 256 bytes. The records end at 48 + 106 =
  // 154, so the chain can start at 256 at the earliest.
  const size_t chain = static_cast<size_t>(be16(46)) * 256;
  ASSERT_GT(chain, 48u);
  EXPECT_EQ(static_cast<unsigned char>(d[chain]), 0xF3);
  // Every record text carries its zero.
  EXPECT_EQ(static_cast<unsigned char>(d[48]), 0x30);
  // The first record is the linker's 110, though 936 was given first: the builder sorts. Its
  // length of 9 counts the zero after the 8 letters.
  EXPECT_EQ(d[48 + 6], static_cast<char>(sizeof "group $1"));
  EXPECT_EQ(d.substr(48 + 7, sizeof "group $1"), std::string("group $1", sizeof "group $1"));
}

// Records and a usage chain written by hand, so they can lie.
struct Rec {
  uint8_t kind;
  // Written twice, as the key and as the number shown.
  uint16_t number;
  std::string text;  // stored as it stands
};
std::string image(uint16_t shared, uint16_t own26, const std::vector<Rec>& recs, size_t chain_unit,
                  const std::string& chain) {
  // The counts of the other tools keep the filler 0x5555, so a loader reading one of them would
  // take too many records.
  std::string d(48, '\x55');
  d[16] = static_cast<char>(shared >> 8), d[17] = static_cast<char>(shared);
  d[26] = static_cast<char>(own26 >> 8), d[27] = static_cast<char>(own26);
  d[46] = static_cast<char>(chain_unit >> 8), d[47] = static_cast<char>(chain_unit);
  for (const Rec& r : recs) {
    d += static_cast<char>(r.kind);
    d += '\x02';
    d += static_cast<char>(r.number >> 8), d += static_cast<char>(r.number);
    d += static_cast<char>(r.number >> 8), d += static_cast<char>(r.number);
    d += static_cast<char>(r.text.size());
    d += r.text;
  }
  // Pads up to the chain's place. Records that already reach past it are not cut; the chain then
  // simply follows them.
  if (chain_unit * 256 > d.size()) d.resize(chain_unit * 256, '\0');
  return d + chain;
}

// A chain item is a kind byte, a big-endian 16-bit length and the bytes, so an item of length 0
// still takes 3 bytes.
std::string item(uint8_t kind, const std::string& bytes) {
  std::string s(1, static_cast<char>(kind));
  s += static_cast<char>(bytes.size() >> 8);
  s += static_cast<char>(bytes.size());
  return s + bytes;
}

TEST_F(ToolMessagesTest, SharedAndOwnCountsAddUpAndTextsReadWithOrWithoutZero) {
  const std::string z("zero\0", 5);
  // 1 shared and 2 own make 3 records of the converter's kind 0x50. The 0x40 and 0x30 records do
  // not use up the count, so 2, 4 and 5 are read and 6 is not.
  auto path = write(image(1, 2,
                          {{0x40, 1, "librarian's"},
                           {0x50, 2, z},
                           {0x30, 3, "linker's"},
                           {0x50, 4, "plain"},
                           {0x50, 5, "third"},
                           {0x50, 6, "beyond the count"}},
                          1, item(0xF5, std::string("use\0", 4))));
  msg::ToolMessages m;
  ASSERT_EQ(msg::load_tool_messages(path, msg::kConverterMessages, false, m), 0);
  EXPECT_EQ(keys(m), (std::vector<uint16_t>{2, 4, 5}));
  EXPECT_EQ(msg::find_tool_message(m, 2)->text, "zero");
  EXPECT_EQ(msg::find_tool_message(m, 4)->text, "plain");
  EXPECT_EQ(m.usage, "use");
}

TEST_F(ToolMessagesTest, UsageChainIsWalkedToTheToolsItem) {
  struct Case {
    const char* what;
    size_t unit;
    std::string chain;
    std::optional<std::string> usage;
  } cases[] = {
      {"after two others", 1, item(0xF3, "lnk") + item(0xF2, "") + item(0xF5, "conv"), "conv"},
      {"no item of the kind", 1, item(0xF3, "lnk") + item(0xF4, "lib"), std::nullopt},
      {"no chain at all", 1, "", std::nullopt},
      {"item cut short", 1, item(0xF5, "conv").substr(0, 5), std::nullopt},
      {"length cut short", 1, std::string("\xF3\x00", 2), std::nullopt},
      {"an other item runs past the end", 1, item(0xF3, "lnk").substr(0, 4), std::nullopt},
      {"chain inside the header", 0, item(0xF5, "x"), std::nullopt},
      {"chain past the end", 9, "", std::nullopt},
  };
  for (const Case& c : cases) {
    msg::ToolMessages m;
    // The load returns 0 in each case; a broken chain only leaves the usage unset.
    ASSERT_EQ(msg::load_tool_messages(write(image(0, 0, {}, c.unit, c.chain)), msg::kConverterMessages, false, m), 0);
    EXPECT_EQ(m.usage, c.usage) << c.what;
  }
}

TEST_F(ToolMessagesTest, SjisConvertsRecordsAndUsage) {
  // A row-80 kanji (EUC F0 A1), "a" (A4 A2) and a half-width katakana.
  const std::string euc = "\xF0\xA1\xA4\xA2\x8E\xB1";
  // One byte shorter than the EUC form, because the half-width katakana loses its 8E prefix.
  // Stored lengths therefore cannot be reused after the conversion.
  const std::string sjis = "\xE8\x9F\x82\xA0\xB1";
  auto path = write(msg::build_tool_message_file({{&msg::kConverterMessages, {{2, 101, 101, euc}}, euc}}));
  msg::ToolMessages m;
  ASSERT_EQ(msg::load_tool_messages(path, msg::kConverterMessages, true, m), 0);
  EXPECT_EQ(msg::find_tool_message(m, 101)->text, sjis);
  EXPECT_EQ(m.usage, sjis);
  // The same object is loaded again and must hold the unconverted text, with nothing left from the
  // load before.
  ASSERT_EQ(msg::load_tool_messages(path, msg::kConverterMessages, false, m), 0);
  EXPECT_EQ(msg::find_tool_message(m, 101)->text, euc);
}

TEST_F(ToolMessagesTest, MissingFileAndCutOrFlippedFilesNeverFail) {
  msg::ToolMessages m;
  EXPECT_EQ(msg::load_tool_messages(dir_ + "/none.msg", msg::kConverterMessages, false, m), -1);
  EXPECT_TRUE(m.table.empty());
  EXPECT_FALSE(m.usage);
  // Every cut and every byte flipped: the loader takes what it can.
  const std::string whole = three_tools();
  // Runs up to and including the full size, so the undamaged file is covered as well.
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    ASSERT_EQ(msg::load_tool_messages(write(whole.substr(0, cut)), msg::kConverterMessages, true, m), 0);
    EXPECT_LE(m.table.size(), 3u);
    // Removed at once, or the directory would collect a file for every byte of the image.
    fs::remove(fs::path(dir_) / (std::to_string(n_ - 1) + ".msg"));
  }
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string d = whole;
    // Inverting a byte hits counts, kinds, lengths and the chain's place in turn: the converter's
    // count of 3 becomes 252, more than the file holds. The content is not compared, only that the
    // load returns 0, here with the conversion running over damaged text.
    d[at] = static_cast<char>(~d[at]);
    ASSERT_EQ(msg::load_tool_messages(write(d), msg::kConverterMessages, true, m), 0);
    fs::remove(fs::path(dir_) / (std::to_string(n_ - 1) + ".msg"));
  }
}

}  // namespace
