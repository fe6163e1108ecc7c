// The list phases' reader of the load module: the kinds each phase takes,
// the parts it skips, the index of the bodies and the body records, and
// the messages of a load module that is not as the writer left it.
#include "toolchain/link/lists/load_module.h"

#include <map>

#include "toolchain/link/tests/linker_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using lnk::Phase;

// One part: kind byte as on disk, length, body, check byte.
Bytes part(uint8_t kind_byte, const Bytes& body, int check_delta = 0) {
  // The length counts the whole part: the kind byte, two length bytes with the high one first, the
  // body and the check byte.
  const size_t length = body.size() + 4;
  Bytes p;
  p.reserve(length);
  p.push_back(kind_byte);
  p.push_back(static_cast<uint8_t>(length >> 8));
  p.push_back(static_cast<uint8_t>(length));
  for (uint8_t b : body) p.push_back(b);
  uint8_t sum = 0;
  for (uint8_t b : p) sum = static_cast<uint8_t>(sum + b);
  // The check byte is the complement of the sum, so all bytes of a good part add up to 0xFF modulo
  // 256. For the end record FF + 00 + 04 gives 03, and its complement is FC. A check_delta other
  // than 0 spoils the part on purpose.
  p.push_back(static_cast<uint8_t>(~sum + check_delta));
  return p;
}
// Unit and section are 16-bit words with the high byte first, followed by a zero word; the part is
// 10 bytes long.
Bytes block_header(uint16_t unit, uint16_t section) {
  return part(0xA0, {static_cast<uint8_t>(unit >> 8), static_cast<uint8_t>(unit), static_cast<uint8_t>(section >> 8),
                     static_cast<uint8_t>(section), 0, 0});
}
// The count is a single byte, so data must not exceed 255 bytes. The offset is relative to the
// section of the block header before it.
Bytes text(uint16_t offset, const Bytes& data) {
  Bytes body = {static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset), static_cast<uint8_t>(data.size())};
  body.insert(body.end(), data.begin(), data.end());
  return part(0xA2, body);
}
// Written out byte by byte, so that these two records do not depend on part(). On disk the top bit
// of the kind byte is set: 0x80 is kind 0x00 and 0xFF is kind 0x7F.
const Bytes kFormat = {0x80, 0x00, 0x0A, 0x03, 0x02, 0x03, 0x03, 0x00, 0xFF, 0x6B};
const Bytes kEnd = {0xFF, 0x00, 0x04, 0xFC};

Bytes module(std::initializer_list<Bytes> parts) {
  Bytes m;
  for (const Bytes& p : parts) m.insert(m.end(), p.begin(), p.end());
  return m;
}

// Two units: 0 with sections at 0x1000 and 0x2000, 5 with one at 0x030000.
class Units : public lnk::ListUnits {
 public:
  std::map<uint16_t, std::vector<uint32_t>> sections = {{0, {0x1000, 0x2000}}, {5, {0x030000}}};
  // A second note for the same unit replaces the first, which lets the index test see that a unit
  // was noted again.
  std::map<uint16_t, long> positions;
  bool has_unit(uint16_t n) override { return sections.count(n) != 0; }
  void set_body_position(uint16_t n, long position) override { positions[n] = position; }
  std::optional<uint32_t> section_address(uint16_t n, uint16_t index) override {
    auto it = sections.find(n);
    if (it == sections.end() || index >= it->second.size()) return std::nullopt;
    return it->second[index];
  }
};

// Keeps one reader for the whole test; hold writes a load module and opens it with that reader,
// and may be called several times in a test.
class LoadModule : public lnk_test::Linker {
 protected:
  void SetUp() override {
    Linker::SetUp();
    // Messages about the load module name the output file, not the work file that is read. That is
    // why the tests look for "p.abs".
    run().output_name = "p.abs";
    run().temps.load_module = dir_ + "tmp/__load";
  }
  // The load module holds these bytes and is open.
  void hold(const Bytes& bytes, Phase phase = Phase::kAbsoluteList) {
    write("tmp/__load", std::string(bytes.begin(), bytes.end()));
    run().phase = phase;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(lnk::open_load_module(run(), reader), 0);
  }
  lnk::LoadModuleReader reader;
};

TEST_F(LoadModule, AMissingFileCannotBeOpened) {
  EXPECT_EQ(lnk::open_load_module(run(), reader), 3);
  EXPECT_NE(queued().find("9015"), std::string::npos);
  // After a failed open the stream is null, so a caller can tell that there is nothing to read or
  // close.
  EXPECT_EQ(reader.stream, nullptr);
}

struct FilterCase {
  const char* name;
  Phase phase;
  bool debug;
  uint8_t kind;
  uint8_t wanted;
  // 0 also covers a part that is not wanted but may stand there, such as a fixup (0x24) met by the
  // local symbol list on its way to 0x30. The reader skips such a part; a refusal ends the read
  // instead.
  uint16_t refusal;  // 0: taken
  // Expected to be set in a single row: the end record met while any body or debug part is wanted.
  bool end_flag = false;
};
constexpr uint8_t kAny = lnk::kAnyBodyOrDebug;

// The kinds are given without the disk's top bit. One kind can be taken or refused depending on
// phase, debug reading and the kind asked for: the cross-reference takes a block header when any
// body will do, but refuses it with 107 when it asks for 0x30.
constexpr FilterCase kFilterCases[] = {
    {"LibraryListInTheAbsoluteList", Phase::kAbsoluteList, false, 0x05, 0x05, 108},
    {"NamedValuesInTheAbsoluteList", Phase::kAbsoluteList, false, 0x06, 0x06, 109},
    {"GlobalSectionsInTheAbsoluteList", Phase::kAbsoluteList, false, 0x07, 0x07, 110},
    {"FixupInTheAbsoluteList", Phase::kAbsoluteList, true, 0x24, kAny, 111},
    {"LibraryListInTheSectionMap", Phase::kSectionMap, false, 0x05, 0x05, 0},
    {"FixupInTheLocalSymbols", Phase::kLocalSymbols, false, 0x24, 0x30, 0},
    {"TextWithoutDebugReading", Phase::kAbsoluteList, false, 0x22, 0x22, 107},
    {"TextUnderDebugReading", Phase::kAbsoluteList, true, 0x22, 0x22, 0},
    {"BlockHeaderInTheLocalSymbols", Phase::kLocalSymbols, false, 0x20, 0x30, 0},
    {"BlockHeaderWhenAnyBodyIsWanted", Phase::kCrossReference, false, 0x20, kAny, 0},
    {"BlockHeaderInTheCrossReference", Phase::kCrossReference, false, 0x20, 0x30, 107},
    {"EndInTheLocalSymbols", Phase::kLocalSymbols, false, 0x7F, 0x30, 0},
    {"EndUnderDebugReading", Phase::kAbsoluteList, true, 0x7F, 0x30, 0},
    {"EndWhenAnyBodyIsWanted", Phase::kAbsoluteList, false, 0x7F, kAny, 0, true},
    {"EndOtherwise", Phase::kSectionMap, false, 0x7F, 0x30, 106},
    {"Summary", Phase::kAbsoluteList, false, 0x10, 0x10, 0},
    {"LinkerControl", Phase::kAbsoluteList, false, 0x70, 0x70, 0},
    {"LineRecord", Phase::kCrossReference, false, 0x58, 0x58, 0},
    {"UnknownKind", Phase::kLocalSymbols, true, 0x11, 0x11, 112},
    {"KindNoReaderKnows", Phase::kSectionMap, false, 0x7E, 0x30, 112},
};

TEST_F(LoadModule, TheKindFilterOfEachPhase) {
  for (const FilterCase& c : kFilterCases) {
    // A fresh reader for each row, so that an end flag set by one row cannot show up in the next.
    lnk::LoadModuleReader r;
    r.debug_reading = c.debug;
    EXPECT_EQ(lnk::load_kind_refusal(c.phase, r, c.kind, c.wanted), c.refusal) << c.name;
    EXPECT_EQ(r.end_of_module, c.end_flag) << c.name;
  }
}

// The refusal ends the read with 999 and its detail.
TEST_F(LoadModule, APhaseTwentyReadRefusesALibraryList) {
  // Kind 0x05 is not the one asked for, yet it is not skipped: the filter runs on each part the
  // search passes in this phase.
  hold(module({part(0x85, {0, 1, 1, 'c'}), kEnd}));
  EXPECT_EQ(lnk::read_load_record(run(), reader, 0x30), 3);
  EXPECT_NE(queued().find("Internal error : 108"), std::string::npos);
}

TEST_F(LoadModule, PhaseFortySkipsBodiesUncheckedUpToTheDebugStart) {
  // The text and the fixup carry wrong check bytes. The read must still succeed, because parts
  // that are skipped are not summed up.
  hold(module({kFormat, block_header(0, 0), part(0xA2, {0, 0, 1, 9}, 1), part(0xA4, {1, 2, 3}, 5), part(0xB0, {}),
               part(0xB2, {0, 0}), kEnd}),
       Phase::kLocalSymbols);
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x00), 0);
  EXPECT_EQ(reader.part, kFormat);
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x30), 0);
  EXPECT_EQ(reader.part, part(0xB0, {}));
  // Asking for 0x34 returns the 0x32 that comes first, so the caller has to look at kind() before
  // it uses the body.
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x34), 0) << "any debug record when one is wanted";
  EXPECT_EQ(reader.kind(), 0x32);
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x34), 0);
  EXPECT_EQ(reader.kind(), 0x7F) << "the end record always stops the search";
  EXPECT_EQ(queued(), "");
}

TEST_F(LoadModule, AnAcceptedPartIsChecked) {
  // The same kind of wrong check byte that passes in a skipped part is an error in the part asked
  // for.
  hold(module({kFormat, part(0x90, {1, 2, 3}, 1), kEnd}), Phase::kSectionMap);
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x10), 3);
  EXPECT_NE(queued().find("Internal error : 105"), std::string::npos);
}

TEST_F(LoadModule, PartLengths) {
  // 2044 body bytes and the 4 around them make 2048, the longest part taken. One byte more gives
  // 104.
  Bytes longest = part(0x90, Bytes(2044, 0x11));
  ASSERT_EQ(longest.size(), 2048u);
  hold(module({longest, part(0x90, Bytes(2045, 0x22)), kEnd}), Phase::kSectionMap);
  ASSERT_EQ(lnk::read_load_record(run(), reader, 0x10), 0);
  EXPECT_EQ(reader.body().size(), 2044u);
  EXPECT_EQ(lnk::read_load_record(run(), reader, 0x10), 3) << "a part of 2049 bytes";
  EXPECT_NE(queued().find("Internal error : 104"), std::string::npos);

  // A length of 2 cannot even cover the kind, the length and the check byte, so it is refused
  // before any body is read.
  hold({0x90, 0x00, 0x02, 0xAA, 0xBB}, Phase::kSectionMap);
  EXPECT_EQ(lnk::read_load_record(run(), reader, 0x10), 3) << "shorter than its header";
  EXPECT_NE(queued().find("Internal error : 104"), std::string::npos);
}

TEST_F(LoadModule, ATruncatedModuleCannotBeRead) {
  const Bytes whole = module({kFormat, part(0x90, {1, 2, 3, 4, 5})});
  // Every end inside the second part, and the end of the file before an
  // end record.
  for (size_t cut = kFormat.size(); cut <= whole.size(); ++cut) {
    hold(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)), Phase::kSectionMap);
    ASSERT_EQ(lnk::read_load_record(run(), reader, 0x00), 0);
    EXPECT_EQ(lnk::read_load_record(run(), reader, 0x30), 3) << cut;
    EXPECT_NE(queued().find("Can not read file : p.abs"), std::string::npos) << cut;
  }
}

TEST_F(LoadModule, IndexBodiesNotesEachUnitsFirstBlockHeader) {
  // The head takes 10 + 6 + 5 = 21 bytes, unit 0 takes 37 and unit 5 takes 18. Unit 0 is therefore
  // first noted at 21, unit 5 at 58, and unit 0 again at 76.
  const Bytes head = module({kFormat, part(0x84, {0, 0}), part(0x90, {0})});
  const Bytes unit0 = module({block_header(0, 0), text(0, {1, 2}), block_header(0, 1), text(4, {3})});
  const Bytes unit5 = module({block_header(5, 0), text(0, {4})});
  // The header of unit 9 behind the debug start is a trap: Units has no unit 9, so reading that
  // far would fail with 118.
  hold(module({head, unit0, unit5, block_header(0, 1), part(0xB0, {}), block_header(9, 0), kEnd}));
  Units units;
  ASSERT_EQ(lnk::index_bodies(run(), reader, units), 0);
  const std::map<uint16_t, long> want = {{0, static_cast<long>(head.size())},
                                         {5, static_cast<long>(head.size() + unit0.size())}};
  // The rule looks only at the header before: a unit met again after
  // another is noted again. Nothing after the debug start is read.
  EXPECT_EQ(units.positions.at(5), want.at(5));
  EXPECT_EQ(units.positions.at(0), static_cast<long>(head.size() + unit0.size() + unit5.size()));
  // The phase reads the load module from its beginning after the index is built, so the position
  // must be restored.
  EXPECT_EQ(std::ftell(reader.stream), 0) << "back at the start";
  EXPECT_EQ(queued(), "");
}

TEST_F(LoadModule, IndexBodiesFaults) {
  Units units;
  // Unit 3 has a block header but is not known to Units, which gives 118.
  hold(module({kFormat, block_header(3, 0), kEnd}));
  EXPECT_EQ(lnk::index_bodies(run(), reader, units), 3);
  EXPECT_NE(queued().find("Internal error : 118"), std::string::npos);

  hold(module({kFormat, block_header(0, 0)}));
  EXPECT_EQ(lnk::index_bodies(run(), reader, units), 3) << "no end record";
  EXPECT_NE(queued().find("Can not read file : p.abs"), std::string::npos);

  // The part itself is well formed with a good check byte; its one body byte is too short for the
  // unit number.
  hold(module({kFormat, part(0xA0, {0})}));
  EXPECT_EQ(lnk::index_bodies(run(), reader, units), 3) << "a block header without its unit";
  EXPECT_NE(queued().find("Internal error : 104"), std::string::npos);
}

TEST_F(LoadModule, BodyRecordsGiveAbsoluteAddresses) {
  hold(module({kFormat, block_header(0, 1), text(0x10, {1, 2, 3}), part(0xA4, {0}), block_header(5, 0),
               text(0xFFF0, {}), part(0xB0, {}), kEnd}),
       Phase::kCrossReference);
  Units units;
  // A block header selects the unit and section for the texts after it. Section 1 of unit 0 starts
  // at 0x2000, so offset 0x10 gives 0x2010, and three bytes end at 0x2012: the last address is
  // inclusive.
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x20), 0);
  EXPECT_EQ(reader.current_unit, 0);
  EXPECT_EQ(reader.current_section, 1);
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x22), 0);
  EXPECT_EQ(reader.first_address, 0x2010u);
  EXPECT_EQ(reader.last_address, 0x2012u);
  EXPECT_EQ(Bytes(reader.data.begin(), reader.data.end()), (Bytes{1, 2, 3}));
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x22), 0) << "the fixup part is taken, not interpreted";
  EXPECT_EQ(reader.kind(), 0x24);
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x20), 0);
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x22), 0);
  EXPECT_EQ(reader.first_address, 0x03FFF0u);
  EXPECT_EQ(reader.last_address, 0x03FFF0u) << "an empty text ends where it starts";
  // Asking for a body at the end of the bodies succeeds with the debug start, 0x30. The caller
  // recognises the end by the kind, not by the result.
  ASSERT_EQ(lnk::read_body_record(run(), reader, units, 0x20), 0);
  EXPECT_EQ(reader.kind(), 0x30);
  EXPECT_EQ(queued(), "");
}

TEST_F(LoadModule, BodyRecordFaults) {
  struct {
    const char* name;
    Bytes bodies;
    // In the fourth case the header fails first with 102, as unit 0 has no section 7. The text
    // after it must then give 103 instead of using an earlier section.
    std::vector<uint8_t> asks;  // the kinds asked for, in turn
    uint16_t detail;
  } cases[] = {
      {"UnitMissing", module({block_header(2, 0), text(0, {1})}), {0x20}, 101},
      {"SectionMissing", module({block_header(5, 1), text(0, {1})}), {0x20}, 102},
      {"TextBeforeAnyHeader", module({text(0, {1}), block_header(0, 0)}), {0x22}, 103},
      {"TextAfterAFailedHeader", module({block_header(0, 7), text(0, {1})}), {0x20, 0x22}, 103},
      {"TextShorterThanItsCount", module({block_header(0, 0), part(0xA2, {0, 0, 3, 1})}), {0x20, 0x22}, 104},
      {"HeaderShorterThanItsWords", module({part(0xA0, {0, 0, 0})}), {0x20}, 104},
  };
  for (const auto& c : cases) {
    hold(module({c.bodies, kEnd}), Phase::kCrossReference);
    Units units;
    int rc = 0;
    // The result of the last read counts; an earlier failure in the same case is expected and
    // shows up in the queue only.
    for (uint8_t kind : c.asks) rc = lnk::read_body_record(run(), reader, units, kind);
    EXPECT_EQ(rc, 3) << c.name;
    EXPECT_NE(queued().find("Internal error : " + std::to_string(c.detail)), std::string::npos) << c.name;
  }
}

// A negative width swaps the two halves of the field: for -4 the bytes 01 02 03 04 become
// 0x03040102. The variable is given by its size in bytes.
struct ConversionCase {
  const char* name;
  int width;
  size_t variable;
  uint16_t detail;  // 0: converted
  uint64_t want;
};
// 0x55 in the last column means the variable was left alone. The width is checked against the
// variable first: 8 bytes into 4 give 113. Then sizes 3 and 2 are refused with 114 and 115, even
// where the field would fit. The rest depends on the pair: 3 bytes go into 4, but 5 do not go into
// 8.
constexpr ConversionCase kConversions[] = {
    {"Nothing", 0, 4, 0, 0x55},
    {"Word", 2, 4, 0, 0x0102},
    {"ThreeBytes", 3, 4, 0, 0x010203},
    {"Long", 4, 4, 0, 0x01020304},
    {"LongIntoEight", 4, 8, 0, 0x01020304},
    {"Eight", 8, 8, 0, 0x0102030405060708},
    {"WordHalvesSwapped", -2, 4, 0, 0x0201},
    {"LongHalvesSwapped", -4, 4, 0, 0x03040102},
    {"EightHalvesSwapped", -8, 8, 0, 0x0506070801020304},
    {"BeyondEight", 9, 8, 113, 0x55},
    {"WiderThanTheVariable", 8, 4, 113, 0x55},
    {"NegativeWiderThanTheVariable", -8, 4, 113, 0x55},
    {"ThreeByteVariable", 2, 3, 114, 0x55},
    {"TwoByteVariable", 2, 2, 115, 0x55},
    {"OneByteIntoFour", 1, 4, 116, 0x55},
    {"FiveBytesIntoEight", 5, 8, 117, 0x55},
    {"OddHalves", -3, 8, 117, 0x55},
};

TEST_F(LoadModule, CheckedNumberConversion) {
  const uint8_t field[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const ConversionCase& c : kConversions) {
    // Neither the field's bytes nor a zeroed variable give 0x55, so an unwanted write would be
    // seen.
    uint64_t v = 0x55;
    EXPECT_EQ(lnk::convert_field(run(), field, c.width, c.variable, v), c.detail ? 3 : 0) << c.name;
    EXPECT_EQ(v, c.want) << c.name;
    // Taken once per case, since reading the queue empties it and the next case must start without
    // messages.
    const std::string lines = queued();
    if (c.detail)
      EXPECT_NE(lines.find("Internal error : " + std::to_string(c.detail)), std::string::npos) << c.name;
    else
      EXPECT_EQ(lines, "") << c.name;
  }
}

}  // namespace
