// The debug-information loader and its record readers on absolute
// modules written record by record: the model a program gives, every
// bad input refused with nothing loaded, the versions and their module
// lists, the memory image, and on-demand loading.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/debug_info/pool.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/class_listing.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/name_search.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/symbols/symbol_texts.h"
#include "debugger/engine/tests/debug_fixture.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

using dbgfix::Abs1;
using dbgfix::Abs2;
using dbgfix::Body;
using dbgfix::Bytes;

// Basic type codes as the fixture takes them, without the high bit. The tests in the 4-byte-length
// format pass kBasicTypeBit | 5 for the same int.
inline constexpr uint32_t kInt = 5, kLong = 7, kShort = 3;
inline constexpr uint8_t kNear = 4;

// The questions asked, and whether they are answered yes.
std::vector<uint32_t> g_asked;
bool g_answer_yes = false;
// Records the message before answering, so a test can compare the whole list of questions. The
// answer is 0 unless a test sets g_answer_yes.
int32_t ask(uint32_t message) {
  g_asked.push_back(message);
  return g_answer_yes ? kAnswerGoOn : 0;
}
// The other services keep their value-initialised state; a question is the one thing a test here
// can answer.
constexpr HostServices kHost = [] {
  HostServices h{};
  h.ask = ask;
  return h;
}();

// A program of one C module: CODE at FF0000, DATA at 1000, a structure,
// globals of several types, two functions with locals and a line table.
Abs1& program_debug(Abs1& a) {
  // The basic sizes come ahead of the symbols, whose types are given by code.
  a.debug_start().module_start(0).basic_sizes();
  // Type 16 is a 4-byte structure: x at offset 0 and y at offset 2, two bytes each. Later records
  // refer to it by that number.
  a.type_begin(16, 4, 1).member("x", kInt, 0, 2).attribute(kNear).member("y", kInt, 2, 2).attribute(kNear).type_end();
  a.type_name("pt", 16, 0);
  a.variable("gi", kInt, 2, 1, 0).attribute(kNear);
  // Storage 4 makes gl a file static, so a search among the globals must miss it, while its
  // neighbours with storage 2 are found.
  a.variable("gl", kLong, 4, 1, 2).attribute(kNear);
  // Three elements of 2 bytes from offset 6 take 6 to 0x0B, so gp follows at 0x0C.
  a.variable("ga", kShort, 2, 1, 6).attribute(kNear).array(2, {3}).attribute(kNear);
  a.variable("gp", 16, 2, 1, 0x0C).attribute(kNear).pointer().attribute(kNear);
  a.variable("pa", kInt, 2, 1, 0x0E).attribute(kNear).pointer().attribute(kNear).array(2, {4});
  a.variable("s", 16, 2, 1, 0x10).attribute(kNear);
  // simple_function leaves the scope of f open. The records up to the matching scope_end belong to
  // f, so the locals must be written before it.
  a.simple_function("f", 0, 0, 0x20, {{"a", 4}});
  a.frame_variable(1, "x", kInt, -2).frame_variable(1, "y", kInt, -4);
  // A static inside a function: it has an address, 0x1000 + 0x20 = 0x1020, like a global, but its
  // name is reached through f.
  a.variable("st", kInt, 4, 1, 0x20);
  // A nested block over offsets 4 to 0x0B. It has its own scope_end, so the scope of f is still
  // open afterwards.
  a.block_scope(0, 4, 8).frame_variable(1, "inner", kInt, -6).scope_end();
  a.scope_end();
  a.simple_function("g", 0, 0x20, 0x10).scope_end();
  a.lines({{0, 10, 0, 0}, {0, 12, 0, 4}, {0, 11, 0, 8}, {0, 13, 0, 0x10}, {0, 20, 0, 0x20}, {0, 21, 0, 0x28}});
  return a.end();
}

Abs1 program() {
  Abs1 a;
  // The entry point is module 0, section 0, offset 0, which is FF0000. Class 0x1F has kind 1 in
  // its high nibble, where the default 0x0F has kind 0.
  a.start().header(1, 0, 0, 0).module("m", 2, {"src/m.c"}).section(0xFF0000, 0x40).section(0x1000, 0x40, 0x1F, 0x50);
  // The code section gets two records: 0x11 at FF0000 to FF000F and 0x22 at FF0010 to FF001F. The
  // data section gets 0x33 in its first four bytes.
  a.select(0, 0).data(0, Bytes(16, 0x11)).data(16, Bytes(16, 0x22)).select(0, 1).data(0, Bytes(4, 0x33));
  // program_debug gives back a reference to the local a; returning by value copies the module
  // before a is destroyed.
  return program_debug(a);
}

// Starts each test from a reset engine bound to the fake target, and loads modules through real
// files because the loader takes a FILE and a path.
class DebugInfo : public ::testing::Test {
 protected:
  // The reset comes first, so the binding, the chip and the host services set after it stay in
  // force for the test.
  void SetUp() override {
    fake::reset_engine();
    fake::bind();
    fake::target().chip = 0x40;
    install_host_services(&kHost);
    g_asked.clear();
    g_answer_yes = false;
  }
  void TearDown() override {
    fake::reset_engine();
    // With DBGFIX_KEEP set the files stay for inspection. A path can be in the list several times,
    // as a test may load one name repeatedly; removing a file that is already gone is not an
    // error.
    if (!std::getenv("DBGFIX_KEEP"))
      for (const std::string& p : files_) std::filesystem::remove(p);
  }

  int load(const Bytes& bytes, uint32_t option = 0, const std::string& name = "p.abs") {
    // Kept files get the count of files so far as a prefix, so a later load in the same test does
    // not overwrite an earlier one.
    const std::string path = dbgfix::write_file(bytes, std::getenv("DBGFIX_KEEP") ? std::to_string(files_.size()) + name : name);
    files_.push_back(path);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const int r = dbg_load_abs(f, path.c_str(), option);
    // The stream is closed as soon as the load returns, so a module read on demand later cannot
    // depend on it.
    std::fclose(f);
    return r;
  }
  std::string path_of(const std::string& name) { return dbgfix::write_file({}, name); }

  std::vector<std::string> files_;
};

TEST_F(DebugInfo, AProgramGivesItsModulesSymbolsTypesScopesAndLines) {
  ASSERT_EQ(load(program().bytes()), 0) << err_number_at(0);
  const dbg_info* info = dbg_model();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->version, 0x0103);
  EXPECT_EQ(info->language_byte, 3);
  EXPECT_EQ(mod_count(), 1);
  EXPECT_EQ(info->code_ranges.size(), 2u);
  // Entry section base FF0000 plus offset 0.
  EXPECT_EQ(sym_entry_address().address, 0xFF0000u);
  const dbg_module& m = info->modules[0];
  EXPECT_EQ(m.language, kLanguageC);
  ASSERT_EQ(m.sources.size(), 1u);
  // The source was given as src/m.c; file_name holds the part after the folder.
  EXPECT_STREQ(m.sources[0].file_name, "m.c");
  // Section ends are inclusive: 0x1000 + 0x40 - 1 = 0x103F.
  EXPECT_EQ(m.sections[1].end, 0x103Fu);

  const dbg_symbol* gp = sym_find_global("gp", 0);
  ASSERT_NE(gp, nullptr);
  EXPECT_EQ(gp->value, 0x100C);
  ASSERT_NE(gp->type_record, nullptr);
  // The size is that of the structure pointed to, 4 bytes; the width below is that of the near
  // pointer itself, 2 bytes.
  EXPECT_EQ(gp->type_record->size, 4u);
  EXPECT_EQ(gp->width, 2);
  // Despite its name, x holds the member y, found through the pointer gp. As the last member of
  // the structure it carries the end mark that stops a walk over the members.
  const dbg_symbol* x = member_direct(gp, "y");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->value, 2);
  EXPECT_TRUE(x->kind & kLastOfBody);
  EXPECT_EQ(sym_find_global("gl", 0), nullptr);  // static: no global
  const dbg_symbol* ga = sym_find_global("ga", 0);
  ASSERT_NE(ga, nullptr);
  ASSERT_NE(ga->derivation, nullptr);
  EXPECT_EQ(ga->derivation->steps->dims[0], 3);

  // Scopes in start order; the function's locals follow it in its chain.
  ASSERT_EQ(m.scope_index.size(), 2u);
  EXPECT_EQ(m.scope_index[0]->start, 0xFF0000u);
  // Also inclusive: length 0x20 from FF0000 ends at FF001F. Two scopes are indexed, those of f and
  // g, so the nested block of f has no entry.
  EXPECT_EQ(m.scope_index[0]->end, 0xFF001Fu);
  EXPECT_EQ(m.scope_index[0]->frame_register, 0x2328u);
  // FF0025 is inside g, which covers FF0020 to FF002F, and not at its start: the search goes by
  // range.
  EXPECT_STREQ(func_of_addr(0xFF0025)->function->name, "g");
  const dbg_symbol* st = sym_find_member(const_cast<dbg_module*>(&m), "f", "st", 0);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->derivation->owner_function->name, std::string("f"));
  // The search goes into nested blocks: inner is found by naming f alone. Its value is the signed
  // frame offset.
  EXPECT_EQ(sym_find_member(const_cast<dbg_module*>(&m), "f", "inner", 0)->value, -6);
  EXPECT_EQ(sym_find_member(const_cast<dbg_module*>(&m), "g", "x", 0), nullptr);

  // The file's slice by line, the index by address, the sentinel at the
  // highest end of the code.
  ASSERT_EQ(m.line_count, 6u);
  // Collects the line numbers in both orders, from the slice of source 0 and from the address
  // index, to compare the two sorts.
  std::vector<uint32_t> by_line, by_address;
  for (uint32_t i = 0; i < m.line_count; ++i) {
    by_line.push_back(m.lines_of_source[0][i].line);
    by_address.push_back(m.lines_by_address[i]->line);
  }
  EXPECT_EQ(by_line, (std::vector<uint32_t>{10, 11, 12, 13, 20, 21}));
  EXPECT_EQ(by_address, (std::vector<uint32_t>{10, 12, 11, 13, 20, 21}));
  // Index 6 is one past the six lines. The sentinel's address is the end of the code section,
  // FF0000 + 0x40 - 1, and not the end of g at FF002F.
  EXPECT_EQ(m.lines_by_address[6]->address, 0xFF003Fu);
  // The image went into memory; the program counter to the entry.
  EXPECT_EQ(fake::target().memory[0xFF0010], 0x22);
  EXPECT_EQ(fake::target().memory[0x1003], 0x33);
}

TEST_F(DebugInfo, ADamagedRecordAnywhereLoadsNothing) {
  const Abs1 good = program();
  const Bytes bytes = good.bytes();
  // A good load first, so the failures below also show that a failed load leaves no earlier model
  // behind.
  ASSERT_EQ(load(bytes), 0);
  const std::vector<size_t>& starts = good.record_starts();
  for (size_t i = 0; i < starts.size(); ++i) {
    // A record runs up to the start of the next one, and the last record up to the end of the
    // file. Its final byte is the check byte.
    const size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
    // The record's check byte broken, and the file cut at its start.
    Bytes broken = bytes;
    // An exclusive or with a nonzero value is sure to change the byte, whatever it held.
    broken[end - 1] ^= 0x5A;
    // Without clearing the log, the register write of the good load would still be in it and the
    // RegWrite check would fail.
    fake::target().log.clear();
    err_clear();
    EXPECT_EQ(load(broken), -1) << "record " << i;
    EXPECT_EQ(err_number_at(0), 520u) << "record " << i;
    EXPECT_EQ(dbg_model(), nullptr) << "record " << i;
    // No register write means the program counter was left alone. Memory writes are not checked
    // here, since data records may come before the damaged one.
    EXPECT_EQ(fake::calls("RegWrite"), "") << "record " << i;
    // For the first record the cut leaves an empty file, which must be refused like the others.
    Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(starts[i]));
    err_clear();
    EXPECT_EQ(load(cut), -1) << "cut at " << i;
    EXPECT_EQ(err_number_at(0), 520u) << "cut at " << i;
    EXPECT_EQ(dbg_model(), nullptr);
  }
}

// Records out of place or with values out of range: each ends the load.
TEST_F(DebugInfo, BadRecordsEndTheLoadWithTheirNumber) {
  // Each case adds its records to the same valid beginning, so the fault under test is the first
  // one met. The module has two sections, which puts section 5 out of range; 0x80000012 is the
  // basic type bit with code 18; type 99 has no type group.
  struct Case {
    const char* what;
    void (*debug)(Abs1&);
    uint32_t error;
  } cases[] = {
      {"a block end with byte 0",
       [](Abs1& a) { a.function("f", kInt, 2, 0, 0).block(0, 0).block(0, 0); }, 520},
      {"a type group's second record a begin",
       [](Abs1& a) { a.type_begin(16, 4, 1).type_begin(17, 2, 1); }, 520},
      {"an unknown register name",
       [](Abs1& a) { a.register_variable(1, "r", kInt, "RW9"); }, 269},
      {"a scope of length 0",
       [](Abs1& a) { a.function("f", kInt, 2, 0, 0).block(0).block(1).scope_begin(0, 0, 0); }, 13},
      {"a frame register not in the table",
       [](Abs1& a) { a.function("f", kInt, 2, 0, 0).block(0).block(1).scope_begin(0, 0, 8).frame("XX"); }, 269},
      {"a symbol of kind 10", [](Abs1& a) { a.symbol(10, kInt, "k", Body().u8(0)); }, 520},
      {"a variable's storage 7", [](Abs1& a) { a.symbol(1, kInt, "v", Body().u8(7)); }, 520},
      {"a section number past the module's", [](Abs1& a) { a.variable("v", kInt, 2, 5, 0); }, 520},
      {"a basic type 18", [](Abs1& a) { a.symbol(1, 0x80000012, "v", Body().u8(3).str("_v")); }, 520},
      {"a type number without its type", [](Abs1& a) { a.variable("v", 99, 2, 1, 0); }, 520},
      {"an enumerator of nine bytes",
       [](Abs1& a) { a.symbol(6, kInt, "e", Body().u8(9).raw({1, 2, 3, 4, 5, 6, 7, 8, 9})); }, 520},
      {"an array step of an unknown attribute",
       [](Abs1& a) { a.variable("v", kInt, 2, 1, 0).attribute(9); }, 520},
  };
  for (const Case& c : cases) {
    Abs1 a;
    a.start().header(1).module("m", 2, {"m.c"}).section(0xFF0000, 0x40).section(0x1000, 0x40, 0x1F, 0x50);
    a.debug_start().module_start(0).basic_sizes();
    c.debug(a);
    a.raw_record(0x7F, Body());
    err_clear();
    EXPECT_NE(load(a.bytes()), 0) << c.what;
    EXPECT_EQ(err_number_at(0), c.error) << c.what;
    EXPECT_EQ(dbg_model(), nullptr) << c.what;
  }
}

// A function's scope in the 4-byte-length format, where an open-ended
// scope may carry a length.
TEST_F(DebugInfo, AnOpenEndedScopeWithALength) {
  // The two files differ in one byte of the scope record. The length is 8 in both, so the flag
  // alone decides whether the load is refused.
  for (uint8_t flag : {0, 1}) {
    Abs2 a("030100");
    a.start().header(1).module("m", 1, {"m.c"}).section(0xFF0000, 0x40).directory({});
    for (const char* n : {"m", "m.c", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
    a.raw_record(0xB0, Body()).raw_record(0xB2, Body().u32(0).u32(0));
    // These names are entered before debug_strings() places the table; the symbol and frame
    // records after it refer to them by offset.
    for (const char* n : {"f", "_f", "RW3"}) a.debug_name(n);
    a.debug_strings();
    // The symbol f by hand: kind 0, type int, storage 2, then section and offset 0, the name _f
    // and body flag 0. The records after it are its empty parameter block, its scope and its
    // frame.
    a.raw_record(0xB4, Body().u8(0).u32(kBasicTypeBit | 5).u32(a.debug_name("f")).u8(2).u32(0).u16(0).u32(a.debug_name("_f")).u8(0));
    a.raw_record(0xD0, Body().u8(0).u32(0).u8(0)).raw_record(0xD0, Body().u8(1));
    a.raw_record(0xD2, Body().u8(0).u8(1).u32(0).u16(0).u32(0).u8(flag).u16(8));
    a.raw_record(0xD4, Body().u32(a.debug_name("RW3")).u32(a.debug_name("RW3")).u16(0));
    a.raw_record(0xD2, Body().u8(1)).end();
    err_clear();
    const int r = load(a.bytes(), kLoadDebugOnly);
    // With flag 1 the length of 8 ends the load with error 13. With flag 0 the load succeeds, and
    // 4354 is just the notice that the header names no entry point.
    EXPECT_EQ(r, flag ? -1 : 0) << int(flag);
    EXPECT_EQ(err_number_at(0), flag ? 13u : 4354u) << int(flag);
  }
}

TEST_F(DebugInfo, BasicTypeSizeRecordsAndCode13) {
  Abs1 a;
  a.start().header(1).module("m", 1, {"m.c"}).section(0x1000, 0x40, 0x1F, 0x50);
  // Code 12 is given 8 bytes and code 13 is given 10, so the size of d tells which of the two
  // records was used.
  a.debug_start().module_start(0).basic(12, 8).basic(13, 10).symbol(1, 13, "d", Body().u8(2).u16(0).u16(0).str("_d"));
  a.end();
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0) << err_number_at(0);
  const dbg_symbol* d = sym_find_global("d", 0);
  ASSERT_NE(d, nullptr);
  // A symbol of type 13 is stored as basic type 12 and takes that code's size, 8 and not 10.
  EXPECT_EQ(d->type, static_cast<int32_t>(kBasicTypeBit | 12));
  EXPECT_EQ(d->size, 8u);

  Abs1 b;
  b.start().header(1).module("m", 1, {"m.c"}).section(0x1000, 0x40, 0x1F, 0x50);
  // A size record for code 18 is refused by itself, although no symbol uses the type.
  b.debug_start().module_start(0).basic(18, 1).end();
  err_clear();
  EXPECT_EQ(load(b.bytes(), kLoadDebugOnly), -1);
  EXPECT_EQ(err_number_at(0), 520u);
}

// An accepted header can still leave a notice: a CPU name that continues the known one loads with
// 4610, while an unrelated name ends the load.
TEST_F(DebugInfo, HeadersOfEveryVersionAndKind) {
  struct Case {
    const char* version;
    const char* cpu;
    uint8_t kind;
    int result;
    uint32_t first_error;
  } cases[] = {
      {"0102", "V3QN-16L", 0, 0, 0},       {"0103", "V3QN-16L", 0, 0, 0},   {"0101", "V3QN-16L", 0, -1, 520},
      {"0203", "V3QN-16L", 0, -1, 520},    {"0103", "V3QN-16L", 1, -1, 520}, {"0103", "V3QN-16LX", 0, 0, 4610},
      {"0103", "Z80", 0, -1, 520},
  };
  for (const Case& c : cases) {
    Abs1 a;
    a.start().header(1, 0, 0, 0, c.cpu, c.version, c.kind).module("m", 1, {"m.c"}).section(0xFF0000, 4).end();
    err_clear();
    EXPECT_EQ(load(a.bytes()), c.result) << c.version << " " << c.cpu;
    EXPECT_EQ(err_number_at(0), c.first_error) << c.version << " " << c.cpu;
    // A model exists exactly when the load returned 0; a notice alone does not drop it.
    EXPECT_EQ(dbg_model() != nullptr, c.result == 0);
  }
  // The check switched off takes any CPU name.
  dbg_cpu_check_set(0);
  Abs1 a;
  a.start().header(1, 0, 0, 0, "Z80").module("m", 1, {"m.c"}).section(0xFF0000, 4).end();
  err_clear();
  EXPECT_EQ(load(a.bytes()), 0);
  // Switched on again at once, so what follows does not run with the check off.
  dbg_cpu_check_set(1);
  // A first record of another kind.
  Abs1 b;
  // No start() here, so the header is the first record of the file.
  b.header(1).module("m", 1, {"m.c"}).section(0xFF0000, 4).end();
  err_clear();
  EXPECT_EQ(load(b.bytes()), -1);
  EXPECT_EQ(err_number_at(0), 520u);
  EXPECT_EQ(dbg_model(), nullptr);
}

TEST_F(DebugInfo, SectionsOfNoneAndOfSizeZero) {
  Abs1 a;
  // Entry module -1 means the program has no entry point.
  a.start().header(2, -1).module("empty", 0, {}).module("zero", 1, {}).section(0x2000, 0);
  a.debug_start().module_start(0).lines({}).end();
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0) << err_number_at(0);
  EXPECT_EQ(err_number_at(0), 4354u);  // no entry point
  const dbg_info* info = dbg_model();
  // A module without sections still has one element in its section list, so code that reads the
  // first element finds one.
  EXPECT_EQ(info->modules[0].sections.size(), 1u);
  // With no lines and no code the address index still ends in its sentinel, here with address 0.
  EXPECT_EQ(info->modules[0].lines_by_address.back()->address, 0u);
  // For size 0 the end equals the start instead of falling one below it. A one-byte section at
  // 0x2000 would have the same end, so kSectionSized is what tells the two apart.
  EXPECT_EQ(info->modules[1].sections[0].end, 0x2000u);
  EXPECT_FALSE(info->modules[1].sections[0].attributes & kSectionSized);
  EXPECT_TRUE(info->code_ranges.empty());
}

TEST_F(DebugInfo, TheImageJoinsConsecutiveRecordsAndModeTwoWritesNothing) {
  Abs1 a;
  a.start().header(1).module("m", 1, {"m.c"}).section(0xFF0000, 0x100);
  // Offsets 0 to 7 and 8 to 15 touch, so they reach the target as one write of 16 bytes. The data
  // after the record in between still goes to the section selected before it.
  a.select(0, 0).data(0, Bytes(8, 1)).data(8, Bytes(8, 2)).raw_record(0x24, Body());
  a.data(0x80, Bytes(4, 3)).data(0x84, Bytes(4, 4)).end();
  ASSERT_EQ(load(a.bytes()), 0) << err_number_at(0);
  // Four records become two writes: the gap from 0x10 to 0x80 keeps the blocks apart, and 0x80 and
  // 0x84 join to 8 bytes.
  EXPECT_EQ(fake::calls("MemWrite"), "MemWrite(FF0000,16); MemWrite(FF0080,8)");
  EXPECT_EQ(fake::calls("SendCommand"), "SendCommand(3,4,{1,1}); SendCommand(3,5,0); SendCommand(3,257,0)");
  EXPECT_EQ(fake::target().memory[0xFF0087], 4);

  // Emptied so the checks below see the calls of the debug-only load alone.
  fake::target().log.clear();
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0);
  EXPECT_EQ(fake::calls("MemWrite"), "");
  EXPECT_EQ(fake::calls("SendCommand"), "");
  EXPECT_EQ(fake::calls("RegWrite"), "");

  // Code only: the debug information is dropped again.
  ASSERT_EQ(load(program().bytes(), kLoadCodeOnly), 0);
  EXPECT_EQ(dbg_model(), nullptr);

  // Data that would run past the top of the address space.
  Abs1 b;
  // Nine bytes from FFFFF8 would put the last one at 1000000, one past the highest 24-bit address.
  // Eight bytes would still fit.
  b.start().header(1).module("m", 1, {"m.c"}).section(0xFFFFF0, 0x10).select(0, 0).data(8, Bytes(9, 5)).end();
  fake::target().log.clear();
  err_clear();
  EXPECT_EQ(load(b.bytes()), -1);
  EXPECT_EQ(err_number_at(0), 520u);
  EXPECT_EQ(fake::calls("MemWrite"), "");
}

// The same type name in two modules: the first one's is the global one.
TEST_F(DebugInfo, AGlobalTypeNameIsTheFirstModules) {
  Abs1 a;
  a.start().header(2).module("a", 1, {"a.c"}).section(0x1000, 4, 0x1F, 0x50).module("b", 1, {"b.c"});
  a.section(0x1004, 4, 0x1F, 0x50).debug_start();
  // Both modules use type number 16, with sizes 2 and 4: type numbers count within a module, and
  // the size tells whose type was found.
  for (uint32_t n : {0u, 1u}) {
    a.module_start(n).basic_sizes().type_begin(16, 2 + 2 * n, 1).member("v", kInt, 0, 2).type_end();
    a.type_name("t", 16, 0);
  }
  a.end();
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0) << err_number_at(0);
  ASSERT_EQ(dbg_model()->names.size(), 1u);
  EXPECT_EQ(dbg_model()->names[0]->module, 0u);
  EXPECT_EQ(type_name_find("t")->type_record->size, 2u);
}

// A global of two modules: the first module's, and a notice when the
// second's differs.
TEST_F(DebugInfo, AGlobalDefinedTwice) {
  // Both sections start at 0x1000, so second = 0 gives dup the same address in both modules and
  // second = 2 gives 0x1002 in the other.
  for (uint32_t second : {0u, 2u}) {
    Abs1 a;
    a.start().header(2).module("a", 1, {"a.c"}).section(0x1000, 4, 0x1F, 0x50).module("b", 1, {"b.c"});
    a.section(0x1000, 4, 0x1F, 0x50).debug_start();
    a.module_start(0).basic_sizes().variable("dup", kInt, 2, 0, 0);
    a.module_start(1).basic_sizes().variable("dup", kInt, 2, 0, second).end();
    ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0);
    // Cleared after the load, so a 4353 found below comes from the lookup itself.
    err_clear();
    const dbg_symbol* s = sym_find_global("dup", 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->module, 0u);
    EXPECT_EQ(err_number_at(0), second ? 4353u : 0u) << second;
    EXPECT_EQ(sym_current_module()->number, 0);
  }
}

TEST_F(DebugInfo, NothingLoaded) {
  EXPECT_EQ(mod_count(), 0);
  // The language byte without a program is 3, the same value the loaded test program gives.
  EXPECT_EQ(dbg_language_byte(), 3);
  EXPECT_EQ(mod_find("m"), nullptr);
  EXPECT_EQ(sym_find_global("x", 0), nullptr);
  EXPECT_EQ(func_of_addr(0xFF0000), nullptr);
  // mod_load reports failure by an error number here, so a caller must test for nonzero and not
  // for negative values.
  EXPECT_EQ(mod_load(0), 269);
}

// Two modules sharing a section (subkind 2): the lower module number.
TEST_F(DebugInfo, ASharedSectionBelongsToTheLowerModule) {
  Abs1 a;
  a.start().header(3).module("a", 1, {}).section(0x2000, 0x10, 0x0F).module("b", 1, {}).section(0x3000, 0x10, 0x02);
  a.module("c", 1, {}).section(0x3000, 0x10, 0x02).end();
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0);
  int module = -1;
  // 0x3008 is in the sections of modules 1 and 2, so the answer must not depend on which one a
  // search happens to meet first. 0x1FFF, one below the first section, belongs to none.
  ASSERT_EQ(addr_module_index(0x3008, &module, nullptr), 1);
  EXPECT_EQ(module, 1);
  EXPECT_EQ(addr_module_index(0x1FFF, &module, nullptr), 0);
}

TEST_F(DebugInfo, SymbolPaths) {
  ASSERT_EQ(load(program().bytes()), 0);
  char text[64];
  // The names are heap copies because the reference is handed to sym_ref_free at the end; string
  // literals must not be freed.
  sym_ref statik{0, strdup("m"), strdup("f"), strdup("st"), 0, 0, nullptr};
  ASSERT_GE(sym_path_text(&statik, text, sizeof text), 0);
  EXPECT_STREQ(text, "m\\f\\st");
  sym_ref global{1, nullptr, nullptr, strdup("gi"), 0, 0, nullptr};
  ASSERT_GE(sym_path_text(&global, text, sizeof text), 0);
  // A global has no module or function in its path, just a leading backslash.
  EXPECT_STREQ(text, "\\gi");
  sym_ref_free(&statik);
  sym_ref_free(&global);
  ASSERT_EQ(addr_to_symbol_text(0x1020, text, sizeof text), 1);
  EXPECT_STREQ(text, "m\\f\\st");
  ASSERT_EQ(addr_to_symbol_text(0xFF0020, text, sizeof text), 1);
  EXPECT_STREQ(text, "\\g");
  // One byte past the start of g gives no text: the address must match a symbol exactly, unlike
  // func_of_addr, which takes an address inside the function.
  EXPECT_EQ(addr_to_symbol_text(0xFF0021, text, sizeof text), 0);
}

// Versions 2.x skip from each module but the last to the next module
// record; the lists are read after the last one only. Version 1.x reads
// them after every module.
TEST_F(DebugInfo, TheModuleListsOfEachVersion) {
  Abs2 a("020200");
  a.start().header(3);
  for (int n = 0; n < 3; ++n) {
    // The first two announce lists that the skip passes over unread.
    a.module(std::string("m").append(std::to_string(n)), 1, {"m.c"}, n < 2 ? 9 : 1, n < 2 ? 9 : 1).section(0x1000 + 0x10 * n, 0x10);
    if (n < 2) a.raw_record(0x94, Body().u8(0x55));
    else a.externals({"e"}).publics({"p"});
  }
  a.raw_record(0xFF, Body());
  ASSERT_EQ(load(a.bytes(), kLoadDebugOnly), 0) << err_number_at(0);
  EXPECT_EQ(mod_count(), 3);
  EXPECT_STREQ(mod_name_at(2), "m2");

  // Lists after every module, counted off by their records.
  Abs1 b;
  b.start().header(2).module("a", 1, {}, "C_V3QN-16", 0, 0, 1).section(0x1000, 4).publics({"p"});
  b.module("b", 1, {}, "C_V3QN-16", 0, 0, 1).section(0x1010, 4).publics({"q"}).end();
  err_clear();
  ASSERT_EQ(load(b.bytes(), kLoadDebugOnly), 0) << err_number_at(0);
  Abs1 c;
  // Module a announces one public, but the next record is already module b, so the list cannot be
  // read and the load fails.
  c.start().header(2).module("a", 1, {}, "C_V3QN-16", 0, 0, 1).section(0x1000, 4);
  c.module("b", 1, {}).section(0x1010, 4).end();
  err_clear();
  EXPECT_EQ(load(c.bytes(), kLoadDebugOnly), -1);
  EXPECT_EQ(err_number_at(0), 520u);
}

// Version 3.1 in on-demand mode: the module part and the name
// directories at load time, each module's records when a lookup needs
// them.
class OnDemand : public DebugInfo {
 protected:
  // Two modules that both define dup, at offset 0 in a and at dup_value in b, and each have a
  // static of their own at offset 4.
  Bytes file(uint32_t dup_value = 2) {
    Abs2 a("030100");
    a.start().header(2);
    a.module("a", 1, {"a.c"}).section(0x1000, 0x10).directory({{"dup", 1}, {"sa", 2}});
    a.module("b", 1, {"b.c"}).section(0x1010, 0x10).directory({{"dup", 1}, {"sb", 2}});
    // The string table comes before the records in the file, so a name added later could lengthen
    // it and shift the positions measured below. All names are therefore entered first.
    for (const char* n : {"a", "a.c", "b", "b.c", "dup", "sa", "sb", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
    // The debug part written twice, the second time with the modules'
    // offsets known.
    const Abs2 head = a;
    // Works on a copy of the common head, so both passes start from the same bytes. The deduced
    // return type is a plain Abs2, so d is copied out although end() gives a reference to it.
    auto debug = [&](const std::vector<int32_t>& offsets, std::vector<int32_t>* found) {
      Abs2 d = head;
      d.debug_start().module_offsets(offsets);
      for (uint32_t n = 0; n < 2; ++n) {
        // The size of the file so far is the position where the next record, this module's start,
        // will be.
        if (found) found->push_back(static_cast<int32_t>(d.bytes().size()));
        d.module_start(n);
        for (const char* s : {"dup", "_dup", n ? "sb" : "sa"}) d.debug_name(s);
        d.debug_strings().basic(5, 2);
        d.variable("dup", kBasicTypeBit | 5, 2, 0, n ? dup_value : 0);
        d.variable(n ? "sb" : "sa", kBasicTypeBit | 5, 4, 0, 4);
      }
      return d.end();
    };
    std::vector<int32_t> offsets;
    // The zeros are placeholders. There are as many offsets in both passes, so the second writes
    // the real values without moving the modules.
    debug({0, 0}, &offsets);
    return debug(offsets, nullptr).bytes();
  }
};

TEST_F(OnDemand, ModulesAreReadWhenALookupNeedsThem) {
  ASSERT_EQ(load(file(), kLoadDebugOnly | kLoadOnDemand), 0) << err_number_at(0);
  EXPECT_EQ(dbg_is_on_demand(), 1);
  EXPECT_EQ(mod_load_state(0), kNotLoaded);
  EXPECT_EQ(mod_load_state(1), kNotLoaded);
  // Listed as a global in both directories: the first module's, a notice,
  // and only the first module read.
  err_clear();
  const dbg_symbol* dup = sym_find_global("dup", 0);
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->module, 0u);
  EXPECT_EQ(err_number_at(0), 4353u);
  EXPECT_EQ(mod_load_state(0), kLoaded);
  EXPECT_EQ(mod_load_state(1), kNotLoaded);
  // A file-static of a module not yet read.
  int count = 0;
  // sb is in no module read so far; the name directory of b tells which module to read, and the
  // lookup loads it.
  const dbg_symbol* sb = sym_find_any("sb", &count, 0);
  ASSERT_NE(sb, nullptr);
  EXPECT_EQ(sb->module, 1u);
  EXPECT_EQ(mod_load_state(1), kLoaded);
}

TEST_F(OnDemand, ARebuiltFileIsNotReadAndAFailedModuleNeverAgain) {
  const Bytes bytes = file();
  ASSERT_EQ(load(bytes, kLoadDebugOnly | kLoadOnDemand), 0);
  // The same size, a later time: rebuilt.
  const std::string path = dbg_model()->file_name.get();
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  // The host answers 0 to the question, so the read is given up. The state stays kNotLoaded and
  // not kLoadFailed: the module's records were not found bad.
  EXPECT_EQ(mod_load(0), -1);
  EXPECT_EQ(g_asked, std::vector<uint32_t>{8354});
  EXPECT_EQ(mod_load_state(0), kNotLoaded);
  // Damaged where the module's records are: loading fails once and is
  // not tried again.
  Bytes broken = bytes;
  broken[broken.size() - 12] ^= 0xFF;
  // The load itself succeeds because on demand the module's records are not read yet; the damage
  // shows at mod_load.
  ASSERT_EQ(load(broken, kLoadDebugOnly | kLoadOnDemand), 0);
  err_clear();
  EXPECT_EQ(mod_load(1), 520);
  EXPECT_EQ(err_number_at(0), 520u);
  EXPECT_EQ(mod_load_state(1), kLoadFailed);
  err_clear();
  // A return of 0 does not mean the module is loaded: for one that failed before, it means nothing
  // was tried. The state has to be asked separately.
  EXPECT_EQ(mod_load(1), 0);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(sym_find_any("sb", nullptr, 0), nullptr);
}

TEST_F(OnDemand, AnOlderVersionAsksForAFullLoad) {
  g_answer_yes = true;
  // The 2-byte-length file cannot be read on demand. A yes turns the request into a full load with
  // the module read at once; a no ends the load, and the earlier model is gone as well.
  ASSERT_EQ(load(program().bytes(), kLoadOnDemand), 0);
  EXPECT_EQ(g_asked, std::vector<uint32_t>{8352});
  EXPECT_EQ(dbg_is_on_demand(), 0);
  EXPECT_EQ(mod_load_state(0), kLoaded);
  g_answer_yes = false;
  EXPECT_EQ(load(program().bytes(), kLoadOnDemand), -1);
  EXPECT_EQ(dbg_model(), nullptr);
}

// A type name of a module not read yet is listed as a class by name
// only, without reading the module; once read, a name that is no record
// type there drops out.
TEST_F(OnDemand, AClassOfAModuleNotReadIsANameUntilTheModuleIs) {
  Abs2 a("030100");
  a.start().header(2);
  a.module("a", 1, {"a.c"}).section(0x1000, 0x10).directory({{"sa", 2}});
  // Kind 3 lists T as a type name, but the debug records of b hold no such symbol, so the
  // directory is the one source for it.
  a.module("b", 1, {"b.c"}).section(0x1010, 0x10).directory({{"T", 3}, {"sb", 2}});
  for (const char* n : {"a", "a.c", "b", "b.c", "sa", "sb", "T", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
  const Abs2 head = a;
  auto debug = [&](const std::vector<int32_t>& offsets, std::vector<int32_t>* found) {
    Abs2 d = head;
    d.debug_start().module_offsets(offsets);
    for (uint32_t n = 0; n < 2; ++n) {
      if (found) found->push_back(static_cast<int32_t>(d.bytes().size()));
      d.module_start(n);
      d.debug_name(n ? "sb" : "sa");
      d.debug_strings().basic(5, 2);
      d.variable(n ? "sb" : "sa", kBasicTypeBit | 5, 4, 0, 4);
    }
    return d.end();
  };
  std::vector<int32_t> offsets;
  debug({0, 0}, &offsets);
  ASSERT_EQ(load(debug(offsets, nullptr).bytes(), kLoadDebugOnly | kLoadOnDemand), 0) << err_number_at(0);
  int position = 0;
  ClassEntry e;
  ASSERT_EQ(class_next(&position, &e), 1);
  EXPECT_STREQ(e.name, "T");
  // No symbol marks an entry known by name alone; a caller must check for null before using it.
  EXPECT_EQ(e.symbol, nullptr);
  EXPECT_EQ(e.module, 1);
  EXPECT_EQ(class_next(&position, &e), 0);
  EXPECT_EQ(mod_load_state(1), kNotLoaded);
  ASSERT_EQ(mod_load(1), 0);
  // The position is the whole state of the walk, so setting it to 0 starts again. T is gone
  // because reading b showed no type of that name.
  position = 0;
  EXPECT_EQ(class_next(&position, &e), 0);
}

// The global type names in on-demand mode: a module not read yet gives
// the name alone and stays unread; a module read gives its type name.
TEST_F(OnDemand, TypeNamesListTheTypesOfModulesRead) {
  Abs2 a("030100");
  a.start().header(2);
  a.module("a", 1, {"a.c"}).section(0x1000, 0x10).directory({{"sa", 2}});
  a.module("b", 1, {"b.c"}).section(0x1010, 0x10).directory({{"T", 3}, {"sb", 2}});
  for (const char* n : {"a", "a.c", "b", "b.c", "sa", "sb", "T", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
  const Abs2 head = a;
  auto debug = [&](const std::vector<int32_t>& offsets, std::vector<int32_t>* found) {
    Abs2 d = head;
    d.debug_start().module_offsets(offsets);
    for (uint32_t n = 0; n < 2; ++n) {
      if (found) found->push_back(static_cast<int32_t>(d.bytes().size()));
      d.module_start(n);
      for (const char* s : {n ? "sb" : "sa", "T", "t"}) d.debug_name(s);
      d.debug_strings().basic(5, 2);
      // Here module b does define the type: number 16, 2 bytes, with the single int member t, then
      // the name T for it. Module a has nothing of the kind.
      if (n) {
        d.raw_record(0xC3, Body().u8(0).u32(16).u16(2).u8(1));
        d.raw_record(0xB4, Body().u8(5).u32(0x80000005).u32(d.debug_name("t")).u8(0).u16(0).u16(2));
        d.raw_record(0xC3, Body().u8(1));
        d.raw_record(0xB4, Body().u8(4).u32(16).u32(d.debug_name("T")).u8(3));
      }
      d.variable(n ? "sb" : "sa", kBasicTypeBit | 5, 4, 0, 4);
    }
    return d.end();
  };
  std::vector<int32_t> offsets;
  debug({0, 0}, &offsets);
  ASSERT_EQ(load(debug(offsets, nullptr).bytes(), kLoadDebugOnly | kLoadOnDemand), 0) << err_number_at(0);
  SymbolInfo d{};
  ASSERT_EQ(sym_type_names_start(&d), kEnumTypeNames);
  ASSERT_EQ(sym_enum_next(&d), 1);
  EXPECT_STREQ(d.name, "T");
  EXPECT_EQ(d.module, 1);
  // The directory entry gives name and module; the symbol stays null until the module is read, and
  // the walk does not cause the reading.
  EXPECT_EQ(d.symbol, nullptr);
  EXPECT_EQ(sym_enum_next(&d), 0);
  EXPECT_EQ(mod_load_state(1), kNotLoaded);
  ASSERT_EQ(mod_load(1), 0);
  // Started anew after the load, because the answers now come from the records of b.
  ASSERT_EQ(sym_type_names_start(&d), kEnumTypeNames);
  ASSERT_EQ(sym_enum_next(&d), 1);
  EXPECT_STREQ(d.name, "T");
  ASSERT_NE(d.symbol, nullptr);
  EXPECT_EQ(d.kind, kSymTypeName);
  // T is a structure with the member t, so it can be opened.
  EXPECT_EQ(d.has_children, 1);
  EXPECT_EQ(sym_enum_next(&d), 0);
}

TEST(DebugPool, BlocksOfThePool) {
  // Emptied first, as the block counts below are absolute and blocks left from other tests would
  // add to them.
  dbg_pool_free_all();
  void* a = dbg_alloc(1, kAllocPool);
  void* b = dbg_alloc(1, kAllocPool);
  // Pieces keep a pointer's alignment: the records carved out hold pointers.
  EXPECT_EQ(static_cast<size_t>(static_cast<char*>(b) - static_cast<char*>(a)), alignof(void*));
  EXPECT_EQ(dbg_pool_blocks(), 1u);
  // A whole block's request goes to a block of its own once the last is used.
  EXPECT_NE(dbg_alloc(kPoolBlockSize, kAllocPool), nullptr);
  EXPECT_EQ(dbg_pool_blocks(), 2u);
  EXPECT_EQ(dbg_alloc(kPoolBlockSize + 1, kAllocPool), nullptr);
  dbg_pool_free_all();
  EXPECT_NE(dbg_alloc(kPoolBlockSize, kAllocPool | kAllocZero), nullptr);
  EXPECT_EQ(dbg_pool_blocks(), 1u);
  dbg_pool_free_all();
  // With kAllocHeap the piece is released singly, and dbg_free is given the same flags as the
  // allocation.
  void* heap = dbg_alloc(8, kAllocPool | kAllocHeap);
  dbg_free(heap, kAllocPool | kAllocHeap);
}

}  // namespace
