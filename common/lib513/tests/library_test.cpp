#include "common/lib513/library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace lib513 {
namespace {

// A module of the object format: a format record, filler records to the
// size asked for, and the end record the library replaces.
std::vector<uint8_t> module_of(size_t filler_parts = 1, size_t filler_body = 2) {
  std::vector<uint8_t> out;
  const uint8_t start[] = {3, 2, 3, 3, 0, 0xFF};
  put_part(out, 0x80, start);
  for (size_t i = 0; i < filler_parts; ++i) put_part(out, 0xA2, std::vector<uint8_t>(filler_body, 0x55));
  return out;
}

// A whole library file of these modules and symbols, as the librarian
// writes it.
std::vector<uint8_t> library_of(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& modules,
                                const std::vector<SymbolPlan>& symbols) {
  std::vector<ModulePlan> plans;
  std::vector<uint16_t> counts(modules.size());
  for (const SymbolPlan& s : symbols) ++counts[s.module];
  for (size_t i = 0; i < modules.size(); ++i)
    plans.push_back({modules[i].first, "20261220010203", modules[i].second.size(), counts[i]});
  const LibraryLayout layout = lay_out_library("20250101000000", "20261220010203", plans, symbols);
  std::vector<uint8_t> out = layout.head;
  for (size_t i = 0; i < modules.size(); ++i) {
    EXPECT_EQ(out.size(), layout.offsets[i]);
    out.insert(out.end(), modules[i].second.begin(), modules[i].second.end());
    out.insert(out.end(), std::begin(kEndOfModule), std::end(kEndOfModule));
    out.resize(out.size() + padding_after(out.size()), 0);
  }
  EXPECT_EQ(out.size(), layout.end_offset);
  out.insert(out.end(), std::begin(kEndOfLibrary), std::end(kEndOfLibrary));
  return out;
}

TEST(Library, HeaderAndEndBytes) {
  const auto bytes = library_of({{"a", module_of()}, {"b", module_of()}}, {{"fa", 0}, {"fb", 1}});
  ASSERT_GE(bytes.size(), 64u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0xE0, 0x00, 0x33, 0xFF}));
  EXPECT_EQ(std::string(bytes.begin() + 41, bytes.begin() + 50), "U_V3QN-16");
  EXPECT_EQ(bytes[64], 0xE2);  // the module index, one part
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0xEF, 0x00, 0x04, 0x0C}));
  Library lib;
  ASSERT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
  EXPECT_EQ(lib.header.created, "20250101000000");
  ASSERT_EQ(lib.modules.size(), 2u);
  EXPECT_EQ(lib.modules[1].symbols, std::vector<std::string>{"fb"});
  EXPECT_EQ(module_records(bytes, lib.modules[0]).size(), module_of().size());
}

// A module's records as the framer judges them: each fault its own
// verdict, at the part where it lies; a kind no library holds is judged
// before the length that follows it, and a remnant too short for a
// length field is a module cut short, whatever its first byte.
TEST(Library, CheckModuleVerdicts) {
  const std::vector<uint8_t> good = module_of();
  struct Case {
    const char* what;
    std::vector<uint8_t> tail;  // after the good records
    size_t fault_at;
  };
  std::vector<uint8_t> bad_sum = {0xFF, 0x00, 0x04, 0xFB};
  const Case cases[] = {
      {"", {0xFF, 0x00, 0x04, 0xFC}, 0},
      {"module cut short", {}, good.size()},
      {"module cut short", {0x13, 0x00}, good.size()},
      {"module cut short", {0xA2, 0x00, 0x09, 0x55}, good.size()},
      {"record of an unknown kind", {0x13, 0x00, 0x01, 0x00}, good.size()},
      {"record length out of range", {0xA2, 0x00, 0x03, 0x00}, good.size()},
      {"record length out of range", {0xA2, 0x07, 0xD1, 0x00}, good.size()},
      {"check byte wrong", bad_sum, good.size()},
      {"end record with a body", {0xFF, 0x00, 0x05, 0x00, 0xFB}, good.size()},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(5, 0xEE);  // the module at an offset, as in a library
    bytes.insert(bytes.end(), good.begin(), good.end());
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    size_t end = 0;
    const LibraryError e = check_module(bytes, 5, end);
    SCOPED_TRACE(c.what);
    if (*c.what == 0) {
      EXPECT_EQ(e.fault, LibraryFault::kNone);
      EXPECT_EQ(end, 5 + good.size());
      continue;
    }
    EXPECT_EQ(e.fault, LibraryFault::kFormat);
    EXPECT_EQ(e.what, c.what);
    EXPECT_EQ(e.offset, 5 + c.fault_at);
  }
  std::vector<uint8_t> no_format;
  put_part(no_format, 0xA2, std::vector<uint8_t>(2, 0x55));
  size_t end = 0;
  EXPECT_EQ(check_module(no_format, 0, end).what, "module does not begin with its format record");
}

TEST(Library, OneModuleWithoutSymbolsStartsAt96) {
  const auto bytes = library_of({{"A", module_of()}}, {});
  Library lib;
  ASSERT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
  EXPECT_EQ(lib.header.symbol_count, 0);
  EXPECT_EQ(lib.header.symbol_offset, 0u);
  EXPECT_EQ(lib.modules[0].offset, 96u);
}

TEST(Library, ModuleEndingAt130IsPaddedTo144) {
  // 96 + 30 bytes of records + the 4-byte end-of-module record: 130.
  const auto first = module_of(1, 10);
  ASSERT_EQ(first.size(), 24u);
  std::vector<uint8_t> records = first;
  put_part(records, 0xA2, std::vector<uint8_t>(2, 1));
  ASSERT_EQ(96 + records.size() + 4, 130u);
  const auto bytes = library_of({{"A", records}, {"B", module_of()}}, {});
  Library lib;
  ASSERT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
  EXPECT_EQ(lib.modules[0].offset, 128u);  // two index entries: 64 + 2 * 26 + 4, padded
  EXPECT_EQ(lay_out_library("20250101000000", "20250101000000",
                            std::vector<ModulePlan>{{"A", "20250101000000", 30, 0}, {"B", "20250101000000", 10, 0}}, {})
                .offsets,
            (std::vector<uint32_t>{128, 176}));
  const auto one = lay_out_library("20250101000000", "20250101000000",
                                   std::vector<ModulePlan>{{"A", "20250101000000", 30, 0}}, {});
  EXPECT_EQ(one.offsets[0] + 30 + 4, 130u);
  EXPECT_EQ(one.end_offset, 144u);
}

TEST(Library, LongIndexesAreCutIntoParts) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> modules;
  for (int i = 0; i < 120; ++i) modules.push_back({"module_" + std::to_string(1000 + i) + "_with_a_long_name", module_of()});
  std::vector<std::string> names;
  for (int i = 0; i < 120; ++i) names.push_back("symbol_" + std::to_string(1000 + i) + "_of_a_long_name_too");
  std::vector<SymbolPlan> symbols;
  for (int i = 0; i < 120; ++i) symbols.push_back({names[i], static_cast<uint16_t>(i)});
  const auto bytes = library_of(modules, symbols);
  Library lib;
  ASSERT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
  EXPECT_EQ(lib.modules.size(), 120u);
  EXPECT_EQ(lib.symbols.size(), 120u);
  EXPECT_EQ(bytes[64], 0x62);  // a first part that another follows
  size_t parts = 0;
  omf::Framer framer = framer_of(bytes);
  ASSERT_TRUE(framer.seek(64));
  omf::FramedPart p;
  while (framer.next_part(p) == omf::FrameFault::kNone && p.kind() == 0x62) {
    EXPECT_LE(p.length, kMaxPart);
    ++parts;
    if (p.last()) break;
  }
  EXPECT_GE(parts, 2u);
}

// The linker reads a library by fixed places alone: the symbol count at
// header byte 31, the symbol index's offset at byte 33, the tag at 37, the
// symbol index searched by halving, and the member table from offset 64
// with each member's offset at descriptor byte 14. Every symbol must lead
// it to a member that begins with the format record.
TEST(Library, TheLinkersViewFindsEachSymbolsMember) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> modules;
  std::vector<std::string> names;
  for (int i = 0; i < 150; ++i) modules.push_back({"member_" + std::to_string(1000 + i) + "_of_the_library", module_of(1, i % 5)});
  for (int i = 0; i < 300; ++i) names.push_back("entry_" + std::to_string(10000 + i) + "_defined_here");
  std::vector<SymbolPlan> symbols;
  for (int i = 0; i < 300; ++i) symbols.push_back({names[i], static_cast<uint16_t>(i / 2)});
  const auto bytes = library_of(modules, symbols);
  const std::span<const uint8_t> all(bytes);
  const auto header = all.subspan(3);
  const uint16_t count = get16(header, 31);
  const uint32_t directory = get32(header, 33);
  ASSERT_EQ(count, 300);
  ASSERT_EQ(header[37], 9);
  EXPECT_EQ(std::string(header.begin() + 38, header.begin() + 47), "U_V3QN-16");

  // The records of a kind from an offset, their bodies joined entry-wise.
  auto bodies_of = [&](size_t at, uint8_t kind) {
    std::vector<std::span<const uint8_t>> out;
    omf::Framer framer = framer_of(all);
    EXPECT_TRUE(framer.seek(at));
    for (;;) {
      omf::FramedPart p;
      EXPECT_EQ(framer.next_part(p), omf::FrameFault::kNone);
      EXPECT_EQ(p.kind(), kind);
      out.push_back(p.body());
      if (p.last()) return out;
    }
  };
  std::vector<std::pair<std::string, uint16_t>> dir;
  for (const auto body : bodies_of(directory, 0x64))
    for (size_t i = 0; i < body.size(); i += 3 + body[i + 2])
      dir.push_back({std::string(body.begin() + i + 3, body.begin() + i + 3 + body[i + 2]), get16(body, i)});
  ASSERT_EQ(dir.size(), count);
  EXPECT_TRUE(std::is_sorted(dir.begin(), dir.end()));
  std::vector<uint32_t> member_at;
  const auto table = bodies_of(64, 0x62);
  EXPECT_GE(table.size(), 2u);  // descriptors over several records, none split
  for (const auto body : table)
    for (size_t i = 0; i < body.size(); i += 25 + body[i + 24]) member_at.push_back(get32(body, i + 14));
  ASSERT_EQ(member_at.size(), modules.size());
  for (int i = 0; i < 300; ++i) {
    const auto it = std::lower_bound(dir.begin(), dir.end(), std::pair<std::string, uint16_t>{names[i], 0});
    ASSERT_TRUE(it != dir.end() && it->first == names[i]);
    ASSERT_EQ(it->second, i / 2);
    const auto member = all.subspan(member_at[it->second]);
    EXPECT_EQ(std::vector<uint8_t>(member.begin(), member.begin() + 10),
              (std::vector<uint8_t>{0x80, 0x00, 0x0A, 3, 2, 3, 3, 0, 0xFF, 0x6B}));
    const auto& records = modules[it->second].second;
    EXPECT_TRUE(std::equal(records.begin(), records.end(), member.begin()));
  }
}

// The entry decoders both readers share: an entry cut anywhere is refused
// and leaves the position where it was; an empty name is the caller's to
// judge (read_library refuses it, the linker's search never finds it).
TEST(Library, IndexEntriesCutAnywhereAreRefused) {
  std::vector<uint8_t> module(kDateLength, '0');
  put32(module, 0x12000040);
  put32(module, 0x20);
  put16(module, 2);
  put_counted(module, "mod");
  std::vector<uint8_t> symbol = {0, 7};
  put_counted(symbol, "sym");
  for (size_t n = 0; n <= module.size(); ++n) {
    size_t at = 0;
    ModuleIndexEntry e;
    EXPECT_EQ(next_module_entry(std::span(module).first(n), at, e), n == module.size()) << n;
    EXPECT_EQ(at, n == module.size() ? n : 0u);
  }
  size_t at = 0;
  ModuleIndexEntry m;
  ASSERT_TRUE(next_module_entry(module, at, m));
  EXPECT_EQ(m.offset, 0x12000040u);
  EXPECT_EQ(m.size, 0x20u);
  EXPECT_EQ(m.symbol_count, 2);
  EXPECT_EQ(m.name, "mod");
  for (size_t n = 0; n <= symbol.size(); ++n) {
    at = 0;
    SymbolIndexEntry e;
    EXPECT_EQ(next_symbol_entry(std::span(symbol).first(n), at, e), n == symbol.size()) << n;
  }
  const std::vector<uint8_t> unnamed = {0, 1, 0};
  at = 0;
  SymbolIndexEntry e;
  EXPECT_TRUE(next_symbol_entry(unnamed, at, e));
  EXPECT_EQ(e.module, 1);
  EXPECT_TRUE(e.name.empty());
  EXPECT_EQ(at, 3u);
}

TEST(Library, NamesCompareAsUnsignedBytes) {
  const auto bytes = library_of({{"Z", module_of()}, {"a", module_of()}, {"\xE9", module_of()}}, {});
  Library lib;
  EXPECT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
  const auto unsorted = library_of({{"a", module_of()}, {"Z", module_of()}}, {});
  EXPECT_EQ(read_library(unsorted, true, lib).fault, LibraryFault::kFormat);
}

TEST(Library, EmptyLibrary) {
  const auto bytes = library_of({}, {});
  EXPECT_EQ(bytes.size(), 68u);
  Library lib;
  EXPECT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kNone);
}

TEST(Library, TagAndCountChecks) {
  auto bytes = library_of({}, {});
  Library lib;
  // A symbol count without modules, its check byte mended.
  bytes[35] = 1;
  bytes[50] = static_cast<uint8_t>(bytes[50] - 1);
  EXPECT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kFormat);
  bytes = library_of({}, {});
  bytes[41] = 'X';
  bytes[50] = static_cast<uint8_t>(bytes[50] + 'U' - 'X');
  EXPECT_EQ(read_library(bytes, true, lib).fault, LibraryFault::kTag);
  EXPECT_EQ(read_library(bytes, false, lib).fault, LibraryFault::kNone);
}

// Every cut and every changed byte of a library is found.
TEST(Library, EveryCutAndFlipIsAFault) {
  const auto bytes = library_of({{"a", module_of(3)}, {"b", module_of(2, 7)}}, {{"fa", 0}, {"fb", 1}});
  Library lib;
  for (size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    EXPECT_NE(read_library(cut, true, lib).fault, LibraryFault::kNone) << "cut at " << n;
    auto flipped = bytes;
    flipped[n] ^= 0x5A;
    EXPECT_NE(read_library(flipped, true, lib).fault, LibraryFault::kNone) << "flip at " << n;
  }
}

}  // namespace
}  // namespace lib513
