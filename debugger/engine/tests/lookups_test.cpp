// Source files and search paths, line lookups, the scope walk, symbol
// enumerations and class members over loaded programs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/source/line_lookup.h"
#include "debugger/engine/source/source_files.h"
#include "debugger/engine/symbols/class_members.h"
#include "debugger/engine/symbols/decl_printer.h"
#include "debugger/engine/symbols/module_queries.h"
#include "debugger/engine/symbols/name_search.h"
#include "debugger/engine/symbols/scope_walk.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/tests/debug_fixture.h"
#include "debugger/engine/tests/fake_target.h"
#include "tests/scratch.h"

namespace {

namespace fs = std::filesystem;
using dbgfix::Abs1;
using dbgfix::Abs2;
using dbgfix::Body;
using dbgfix::Bytes;

// The type number given to the variables of lines_program(). The C++ images below write the same
// number with the top bit set, 0x80000005.
inline constexpr uint32_t kInt = 5;

// Gives each test a scratch directory that serves as the engine's current directory, without
// changing that of the process, and a way to load a program image built in memory.
class Loaded : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::reset_engine();
    // The target's fields are filled in before bind(); the tests that change arch[9] later bind
    // again for the same reason.
    fake::target().chip = 0x40;
    fake::bind();
    dir_ = m513_test::unique_dir("lookups_");
    fs::create_directories(dir_ / "src");
    cwd_set(dir_.string().c_str(), 0);
    // The search path outlives a single test, so it is emptied here as well as at the end.
    src_path_set("");
  }
  void TearDown() override {
    fake::reset_engine();
    cwd_set("", 0);
    src_path_set("");
    fs::remove_all(dir_);
  }
  // Writes the image to the scratch directory and loads it through the engine's own loader. The
  // stream is a temporary, so it is flushed and closed at the end of its statement, before fopen
  // reads the file. A fatal check in here leaves only this helper, not the test that called it.
  void load(const Bytes& bytes) {
    const std::string path = (dir_ / "p.abs").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(dbg_load_abs(f, path.c_str(), kLoadDebugOnly), 0) << err_number_at(0);
    std::fclose(f);
    // Tests examine the error list from its first entry, so it has to start empty.
    err_clear();
  }
  fs::path dir_;
};

// Module m with sources src/main.c and lib.s: lines 10, 12, 15 and 20
// of main.c in f and g; a second module n with n.c.
Bytes lines_program() {
  Abs1 a;
  a.start().header(2, 0, 0, 0).module("m", 2, {"src/main.c", "lib.s"}).section(0xFF0000, 0x40).section(0x1000, 0x40, 0x1F, 0x50);
  a.module("n", 1, {"n.c"}).section(0xFF0100, 0x10);
  a.debug_start().module_start(0).basic_sizes();
  // f takes the first 0x10 bytes of the code section and g the next 0x10. The rest of the section,
  // up to 0x40, belongs to no function, which the address lookups use.
  a.simple_function("f", 0, 0, 0x10, {{"a", 4}});
  a.frame_variable(1, "x", kInt, -2);
  a.block_scope(0, 4, 4).frame_variable(1, "inner", kInt, -4).scope_end();
  a.scope_end();
  a.simple_function("g", 0, 0x10, 0x10).scope_end();
  a.variable("gv", kInt, 2, 1, 0);
  a.lines({{0, 10, 0, 0}, {0, 12, 0, 6}, {1, 3, 0, 8}, {0, 15, 0, 0x10}, {0, 20, 0, 0x18}});
  a.module_start(1).basic_sizes().lines({{0, 1, 0, 0}});
  a.end();
  return a.bytes();
}

TEST_F(Loaded, FilesByNameAndLinesBothWays) {
  load(lines_program());
  // Case does not matter, but a name must be complete: "mai" finds nothing. main may lose its
  // extension, while "lib" does not stand for lib.s.
  struct NameCase {
    const char* name;
    const char* module;
  } names[] = {{"main", "m"}, {"MAIN", "m"}, {"main.c", "m"}, {"MAIN.C", "m"}, {"mai", nullptr},
               {"", nullptr}, {"lib.s", "m"}, {"lib", nullptr}, {"n", "n"}};
  for (const NameCase& c : names) {
    // A missing module is compared as an empty string, because a std::string must not be built
    // from a null pointer.
    const dbg_module* m = mod_find_file(c.name);
    EXPECT_EQ(std::string(m ? m->name : ""), std::string(c.module ? c.module : "")) << c.name;
  }
  struct LineCase {
    uint32_t line;
    int exact;
    uint32_t address;  // 0: none
  } lines[] = {{10, 1, 0xFF0000}, {11, 1, 0}, {11, 0, 0xFF0000}, {12, 1, 0xFF0006}, {14, 0, 0xFF0006},
               {9, 0, 0},         {20, 1, 0xFF0018}, {25, 0, 0xFF0018}};
  for (const LineCase& c : lines) {
    deb_addr a{};
    const SourcePosition p{"main.c", c.line};
    EXPECT_EQ(line_to_addr(&p, &a, c.exact), c.address ? 1 : 0) << c.line;
    if (c.address) {
      EXPECT_EQ(a.address, c.address) << c.line;
    }
  }
  // An address inside a statement, such as 0xFF0003, is found only when the nearest line is asked
  // for. Even then 0xFF0030 gives nothing: it is in the module's section but behind the end of g.
  struct AddressCase {
    uint32_t address;
    int nearest;
    const char* file;
    uint32_t line;
  } addresses[] = {{0xFF0000, 0, "main.c", 10}, {0xFF0003, 0, nullptr, 0}, {0xFF0003, 1, "main.c", 10},
                   {0xFF0008, 1, "lib.s", 3},   {0xFF001C, 1, "main.c", 20}, {0xFF0100, 0, "n.c", 1},
                   {0xFF0030, 1, nullptr, 0}};
  for (const AddressCase& c : addresses) {
    SourcePosition p{};
    EXPECT_EQ(addr_line_info(&p, c.address, c.nearest), c.file ? 1 : 0) << std::hex << c.address;
    if (c.file) {
      EXPECT_STREQ(p.file, c.file) << std::hex << c.address;
      EXPECT_EQ(p.line, c.line) << std::hex << c.address;
    }
  }
  DebStatementRange range{};
  const deb_addr at{0xFF0007, 0, 0};
  ASSERT_EQ(addr_stmt_range(&at, &range), 1);
  EXPECT_EQ(range.start.address, 0xFF0006u);
  EXPECT_EQ(range.end, 0xFF0007u);
  // The record serves both ways: the file name goes in, the line comes back in the same object.
  SourcePosition last{"main", 0};
  ASSERT_EQ(file_last_line(&last), 1);
  EXPECT_EQ(last.line, 20u);
}

TEST_F(Loaded, SourceFilesThroughThePathsTheyMayLieOn) {
  {
    // The inner block ends the stream's life, so the file is complete on disk before the engine
    // opens it.
    std::ofstream out(dir_ / "src" / "main.c");
    for (int i = 1; i <= 400; ++i) {
      if (i == 3) {
        out << "ab\tc\n";
      } else if (i == 5) {
        out << "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF\x82\xB1\x82\xB3\x82\xB5\n";
      } else {
        out << "line " << i << "\n";
      }
    }
  }
  load(lines_program());
  char path[kPathMax + 1];
  ASSERT_EQ(src_find_file("main", path), 1);
  EXPECT_EQ(std::string(path), (dir_ / "src" / "main.c").string());
  // main.c is there, but a wrong extension must not be replaced by the right one.
  EXPECT_EQ(src_find_file("main.s", path), 0);
  ASSERT_EQ(src_open("main"), 0);
  // The order jumps forward and back on purpose: reading must work from any position, not only
  // onward from the last line read.
  EXPECT_STREQ(src_get_line(300, 2048), "line 300");
  EXPECT_STREQ(src_get_line(10, 2048), "line 10");
  EXPECT_STREQ(src_get_line(200, 2048), "line 200");
  EXPECT_STREQ(src_get_line(150, 2048), "line 150");
  // The tab fills up to column 8, so six blanks follow "ab".
  EXPECT_STREQ(src_get_line(3, 2048), "ab      c");
  // With a limit of 10 the text stops after 8 bytes, four whole characters, and does not split the
  // fifth.
  EXPECT_EQ(std::strlen(src_get_line(5, 10)), 8u);
  EXPECT_EQ(src_get_line(401, 2048), nullptr);
  EXPECT_EQ(src_line_count(), 400u);
  char text[64];
  ASSERT_EQ(src_line_text(0xFF0006, sizeof text, text), 1);
  EXPECT_STREQ(text, "main.c$12 line 12");
  src_close();

  // The recorded directory gone: the search path finds the file, and
  // later lookups take that path without searching.
  fs::rename(dir_ / "src", dir_ / "moved");
  EXPECT_EQ(src_open("main.c"), 515);
  // Entries are separated by semicolons and taken relative to the engine's current directory. The
  // first does not exist, so the search has to go on to the second.
  src_path_set("elsewhere;moved");
  ASSERT_EQ(src_find_file("main.c", path), 1);
  EXPECT_EQ(std::string(path), (dir_ / "moved" / "main.c").string());
  EXPECT_EQ(src_replacement_state("main.c"), 1);
  // With the search path empty again, only the remembered replacement can lead to the file.
  src_path_set("");
  EXPECT_EQ(src_open("main.c"), 0);
  EXPECT_STREQ(src_get_line(7, 2048), "line 7");
  // A name with a directory is taken as it is, against the engine's
  // current directory.
  ASSERT_EQ(src_find_file("moved/main.c", path), 1);
  // main.c has a replacement by now, but a name that carries a directory does not use it, and src
  // was renamed away.
  EXPECT_EQ(src_find_file("src/main.c", path), 0);
}

// The library's start-up source is recorded relative to the tool root:
// not in the engine's current directory, it is found below the tool root
// the debugger runs from; an absolute record is not looked for there.
TEST_F(Loaded, ARelativeRecordedDirectoryIsFoundBelowTheToolRoot) {
  Abs1 a;
  // Two records in one module: crt0.asm with a relative directory and exit.asm with an absolute
  // one.
  a.start().header(1, 0, 0, 0).module("crt0", 1, {"lib/513/startup/crt0.asm", "/gone/exit.asm"}).section(0xFF0000, 0x40);
  a.debug_start().module_start(0).basic_sizes().lines({{0, 5, 0, 0}, {1, 2, 0, 8}});
  a.end();
  load(a.bytes());
  const fs::path root = dir_ / "root";
  // Both names are put into the library directory, and exit.asm also below root/gone. Either place
  // would catch a lookup that wrongly joins an absolute record to the tool root or borrows the
  // directory of its neighbour.
  for (const char* name : {"crt0.asm", "exit.asm"}) {
    fs::create_directories(root / "lib/513/startup");
    std::ofstream(root / "lib/513/startup" / name) << "; " << name << "\n";
  }
  fs::create_directories(root / "gone");
  std::ofstream(root / "gone/exit.asm") << "; not this one\n";
  ::setenv("LUMTRA", root.c_str(), 1);
  char path[kPathMax + 1];
  // The results are kept and checked only after the environment variable is unset, as it holds for
  // the whole process. The first path is copied because the second call uses the same buffer.
  const bool crt0 = src_find_file("crt0.asm", path) == 1;
  const std::string found = crt0 ? path : "";
  const bool exit_found = src_find_file("exit.asm", path) == 1;
  ::unsetenv("LUMTRA");
  EXPECT_TRUE(crt0);
  EXPECT_EQ(found, (root / "lib/513/startup/crt0.asm").string());
  EXPECT_FALSE(exit_found);
}

// The engine's directory always reads back with a separator at its end, so that a file name can be
// appended directly. A relative one is completed with the directory of the process.
TEST(CurrentDirectory, RelativeAndAbsolute) {
  char process[4096];
  ASSERT_NE(::getcwd(process, sizeof process), nullptr);
  cwd_set("sub", 0);
  EXPECT_EQ(std::string(cwd_get()), std::string(process) + "/sub/");
  cwd_set("/tools", 0);
  EXPECT_STREQ(cwd_get(), "/tools/");
  // With 1 as the second argument the text names a file, and its last part is dropped.
  cwd_set("\\tools\\x.c", 1);
  EXPECT_STREQ(cwd_get(), "\\tools\\");
  // The path is completed in place, so the buffer has the full length and not just that of the
  // name.
  char p[kPathMax + 1] = "a.c";
  path_make_absolute(p);
  EXPECT_STREQ(p, "\\tools\\a.c");
  std::strcpy(p, "/abs.c");
  path_make_absolute(p);
  EXPECT_STREQ(p, "/abs.c");
  // An empty directory leaves relative names alone, and setting it also puts the global state
  // back, as this test has no fixture to do so.
  cwd_set("", 0);
  EXPECT_STREQ(cwd_get(), "");
  std::strcpy(p, "a.c");
  path_make_absolute(p);
  EXPECT_STREQ(p, "a.c");
}

TEST_F(Loaded, LocalsAndTheScopeOfThePosition) {
  load(lines_program());
  // The two registers together spell 0xFF0006, the same address that is set as the current
  // position below, which lies in f.
  fake::target().regs[8] = 0xFF;
  fake::target().regs[6] = 0x0006;
  const deb_addr at{0xFF0006, 0, 0};
  sym_set_current_position(&at);
  ScopeText scope{};
  scope_read(&scope);
  EXPECT_STREQ(scope.module_name, "m");
  EXPECT_STREQ(scope.function_name, "f");
  SymbolInfo d{};
  // Without a reference the lookup starts a listing of the locals; sym_enum_next then hands them
  // out one by one until it gives 0. The function itself comes first, then its parameter, its
  // variable and that of the inner block.
  ASSERT_EQ(sym_lookup_text(&d, nullptr), kEnumLocals);
  std::string listed;
  while (sym_enum_next(&d)) listed += std::string(d.name) + " ";
  EXPECT_EQ(listed, "f a x inner ");
  sym_ref globals{};
  // Setting root asks for the globals instead, so neither a nor x may appear.
  globals.root = 1;
  ASSERT_EQ(sym_lookup_text(&d, &globals), kEnumGlobals);
  listed.clear();
  while (sym_enum_next(&d)) listed += std::string(d.name) + " ";
  EXPECT_EQ(listed, "f g gv ");
  // The walk has the innermost frame only.
  EXPECT_EQ(scope_down(), -1);
  EXPECT_EQ(err_number_at(0), 278u);
  err_clear();
  // g exists in the same module, but the position is in f, so g has no active frame and is refused
  // with error 31. f is then accepted with the same kind of record.
  ScopeRecord g{1, nullptr, "g"};
  EXPECT_EQ(scope_check_active(&g), -1);
  EXPECT_EQ(err_number_at(0), 31u);
  ScopeRecord f{1, nullptr, "f"};
  err_clear();
  EXPECT_EQ(scope_check_active(&f), 0);
}

TEST(Enumerations, NothingLoaded) {
  // No fixture here, so the test clears away by itself whatever an earlier one loaded.
  fake::reset_engine();
  SymbolInfo d{};
  EXPECT_EQ(sym_lookup_text(&d, nullptr), kEnumNone);
  EXPECT_EQ(sym_enum_next(&d), 0);
  sym_ref r{};
  sym_ref_set(&r.name, "x");
  // A lookup by name must also come back empty-handed. The reference holds a name set by
  // sym_ref_set, so it is released with sym_ref_free whatever the result.
  EXPECT_EQ(sym_lookup(&d, &r, kLookupScope, 0), 0);
  sym_ref_free(&r);
}

// A C++ module: classes A and B with a member a each, C derived from
// both, D from A with its own a.
Bytes classes() {
  // The layout the test relies on: A has a at 0; B has b at 0 and a at 2; C has A at 0, B at 2 and
  // its own c at 6; D has A at 0 and its own a at 2.
  Abs2 a("030100");
  a.start().header(1).module("k", 1, {"k.cc"}).section(0x1000, 0x40).directory({});
  for (const char* n : {"k", "k.cc", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
  a.debug_start().module_start(0);
  // The names are entered before debug_strings(); the lambdas below ask debug_name() again for the
  // number to put into a record.
  for (const char* n : {"A", "B", "C", "D", "a", "b", "__b_A", "__b_B", "c", "_c"}) a.debug_name(n);
  a.debug_strings().basic(5, 2);
  // group() opens a class and end() closes it, so the order of calls decides which class a base or
  // member belongs to. tag() comes after end() and ties the class name to the type number.
  auto group = [&](uint32_t index, uint32_t size) { a.raw_record(0xC3, Body().u8(0).u32(index).u16(size).u8(4)); };
  auto end = [&] { a.raw_record(0xC3, Body().u8(1)); };
  auto member = [&](const char* n, uint32_t type, uint32_t offset) {
    a.raw_record(0xB4, Body().u8(5).u32(type).u32(a.debug_name(n)).u8(0).u16(offset).u16(2));
  };
  auto base = [&](uint32_t type, uint8_t offset) { a.raw_record(0xC4, Body().u32(type).u8(0).u8(1).u16(offset)); };
  auto tag = [&](const char* n, uint32_t type) { a.raw_record(0xB4, Body().u8(4).u32(type).u32(a.debug_name(n)).u8(3)); };
  group(16, 2);
  member("a", 0x80000005, 0);
  end();
  tag("A", 16);
  group(17, 4);
  member("b", 0x80000005, 0);
  member("a", 0x80000005, 2);
  end();
  tag("B", 17);
  group(18, 6);
  base(16, 0);
  base(17, 2);
  member("__b_A", 16, 0);
  member("c", 0x80000005, 6);
  end();
  tag("C", 18);
  group(19, 4);
  base(16, 0);
  member("a", 0x80000005, 2);
  end();
  tag("D", 19);
  a.variable("c", 18, 2, 0, 0);
  return a.end().bytes();
}

TEST_F(Loaded, ClassMembersAndTheirBases) {
  load(classes());
  const dbg_symbol* c = sym_find_global("c", 0);
  ASSERT_NE(c, nullptr);
  int32_t offset = -1;
  // In both bases: ambiguous, the first one's.
  err_clear();
  // An ambiguous name is still answered: the member found first is returned, and error 4353 is
  // recorded beside it.
  const dbg_symbol* a = member_search(c, "a", &offset, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(err_number_at(0), 4353u);
  EXPECT_EQ(offset, 0);
  // In one base only, with its offset.
  err_clear();
  // The offset 2 is where B begins in C, b being at 0 in B.
  const dbg_symbol* b = member_search(c, "b", &offset, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(offset, 2);
  EXPECT_EQ(err_count(), 0);
  // The base's pseudo member answers for the base's name.
  EXPECT_STREQ(member_search(c, "A", &offset, nullptr)->name, "__b_A");
  // A class's own member hides its bases'.
  const dbg_symbol* d = type_name_find("D");
  ASSERT_NE(d, nullptr);
  err_clear();
  // D has an a at 2 and inherits another at 0. The value 2 and the empty error list show that its
  // own was taken without any ambiguity.
  EXPECT_EQ(member_search(d, "a", &offset, nullptr)->value, 2);
  EXPECT_EQ(err_count(), 0);
  EXPECT_EQ(member_classify(member_direct(c, "__b_A")), kBaseSubobject);
  // A qualified name: a member must be its last part.
  EXPECT_EQ(qualified_member("C::c", &offset)->value, 6);
  EXPECT_EQ(qualified_member("C::c::x", &offset), nullptr);
}

// Classes with bases reached three ways: C holds its base A embedded
// ("__b_A"), E holds a pointer to its virtual base V ("__p_V" at 2), F
// holds its base A as "__v_A"; V holds its base U at 4. G holds H at 0
// and E at 2, so its pointer to V lies at 4. Objects c at 0x1000, e at
// 0x1010 (its V at 0x1020), f at 0x1030, g at 0x1040 (its V at 0x1050).
Bytes base_classes() {
  Abs2 a("030100");
  a.start().header(1).module("k", 1, {"k.cc"}).section(0x1000, 0x60).directory({});
  for (const char* n : {"k", "k.cc", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
  a.debug_start().module_start(0);
  for (const char* n : {"A", "V", "C", "E", "F", "a", "v", "w", "__b_A", "c", "e", "__p_V", "__v_A", "f", "_c", "_e", "_f",
                        "H", "G", "U", "h", "gg", "u", "__b_H", "__b_E", "__b_U", "g", "_g"})
    a.debug_name(n);
  a.debug_strings().basic(5, 2);
  auto group = [&](uint32_t index, uint32_t size) { a.raw_record(0xC3, Body().u8(0).u32(index).u16(size).u8(4)); };
  auto end = [&] { a.raw_record(0xC3, Body().u8(1)); };
  auto member = [&](const char* n, uint32_t type, uint32_t offset) {
    a.raw_record(0xB4, Body().u8(5).u32(type).u32(a.debug_name(n)).u8(0).u16(offset).u16(2));
  };
  // Unlike in classes(), the caller says whether the base is virtual, and may leave out the
  // offset, which is then 0.
  auto base = [&](uint32_t type, uint8_t is_virtual, uint8_t flag, uint16_t offset = 0) {
    a.raw_record(0xC4, Body().u32(type).u8(is_virtual).u8(flag).u16(offset));
  };
  auto tag = [&](const char* n, uint32_t type) { a.raw_record(0xB4, Body().u8(4).u32(type).u32(a.debug_name(n)).u8(3)); };
  group(16, 2);
  member("a", 0x80000005, 0);
  end();
  tag("A", 16);
  group(17, 6);
  // U lies at 4 inside V, behind v and w. A path to u therefore adds 4 to wherever the pointer to
  // V leads.
  base(23, 0, 1, 4);
  member("v", 0x80000005, 0);
  member("w", 0x80000005, 2);
  member("__b_U", 23, 4);
  end();
  tag("V", 17);
  group(18, 4);
  base(16, 0, 1);
  member("__b_A", 16, 0);
  member("c", 0x80000005, 2);
  end();
  tag("C", 18);
  group(19, 6);
  base(17, 1, 1);
  member("e", 0x80000005, 0);
  // The member takes 4 bytes, which makes E 6 bytes long: 2 for e and 4 for the pointer. Its
  // recorded type is the class V itself, number 17, not a pointer type.
  member("__p_V", 17, 2);
  a.raw_record(0xC8, Body());
  end();
  tag("E", 19);
  group(20, 4);
  base(16, 0, 0);
  member("__v_A", 16, 0);
  member("f", 0x80000005, 2);
  end();
  tag("F", 20);
  group(21, 2);
  member("h", 0x80000005, 0);
  end();
  tag("H", 21);
  // H fills bytes 0 and 1, E bytes 2 to 7, and gg bytes 8 and 9, which gives the size of 10.
  group(22, 10);
  base(21, 0, 1, 0);
  base(19, 0, 1, 2);
  member("__b_H", 21, 0);
  member("__b_E", 19, 2);
  member("gg", 0x80000005, 8);
  end();
  tag("G", 22);
  group(23, 2);
  member("u", 0x80000005, 0);
  end();
  tag("U", 23);
  // The last number is the offset in the section at 0x1000, so e at 0x10 stands at 0x1010.
  a.variable("c", 18, 2, 0, 0);
  a.variable("e", 19, 2, 0, 0x10);
  a.variable("f", 20, 2, 0, 0x30);
  a.variable("g", 22, 2, 0, 0x40);
  return a.end().bytes();
}

TEST_F(Loaded, PathsThroughAVirtualBaseFollowItsPointer) {
  load(base_classes());
  // Runs with both byte orders, as the pointers are read from target memory. bind() is repeated
  // after arch[9] changes, and the pointers are written anew to suit the order.
  for (const int big : {0, 1}) {
    fake::target().arch[9] = big;
    fake::bind();
    const uint8_t pointer[2][4] = {{0x20, 0x10, 0x00, 0x00}, {0x00, 0x00, 0x10, 0x20}};
    // e is at 0x1010 and its pointer 2 further on. The target 0x1020 is stored as 20 10 00 00 or
    // as 00 00 10 20.
    std::memcpy(&fake::target().memory[0x1012], pointer[big], 4);
    const uint8_t g_pointer[2][4] = {{0x50, 0x10, 0x00, 0x00}, {0x00, 0x00, 0x10, 0x50}};
    std::memcpy(&fake::target().memory[0x1044], g_pointer[big], 4);
    struct PathCase {
      const char* path;
      int32_t address;
      const char* name;
    } cases[] = {
        {"e.e", 0x1010, "e"},    {"e.__p_V", 0x1020, "V"}, {"e.V", 0x1020, "V"}, {"e.__p_V.w", 0x1022, "w"},
        {"e.w", 0x1022, "w"},    {"e.v", 0x1020, "v"},     {"c.a", 0x1000, "a"}, {"c.A.a", 0x1000, "a"},
        {"c.c", 0x1002, "c"},    {"f.a", 0x1030, "a"},     {"e.u", 0x1024, "u"}, {"e.V.u", 0x1024, "u"},
        // Past the base E at 2 of G: its pointer at 2 + 2.
        {"g.w", 0x1052, "w"},    {"g.v", 0x1050, "v"},     {"g.u", 0x1054, "u"}, {"g.V", 0x1050, "V"},
        {"g.V.w", 0x1052, "w"},  {"g.E.w", 0x1052, "w"},   {"g.__b_E.w", 0x1052, "w"},
        {"g.E.__p_V.w", 0x1052, "w"}, {"g.e", 0x1042, "e"}, {"g.h", 0x1040, "h"}, {"g.gg", 0x1048, "gg"},
    };
    for (const PathCase& c : cases) {
      sym_ref r{};
      sym_ref_set(&r.name, c.path);
      SymbolInfo d{};
      err_clear();
      // For e.u the lookup goes from 0x1010 to the pointer at 0x1012, follows it to V at 0x1020
      // and adds 4 for U, giving 0x1024. Fatal on failure, because the record is read next.
      ASSERT_EQ(sym_lookup(&d, &r, kLookupScope, 0), 1) << c.path << " big " << big;
      EXPECT_EQ(d.value, c.address) << c.path << " big " << big;
      EXPECT_STREQ(d.name, c.name) << c.path;
      EXPECT_EQ(err_count(), 0) << c.path;
      sym_ref_free(&r);
      // The evaluator's member operators reach the same object.
      EvalResult e;
      ASSERT_EQ(expr_parse(c.path, &e), 0) << c.path << " " << err_number_at(0);
      EXPECT_EQ(e.has_address, 1) << c.path;
      EXPECT_EQ(e.address.address, static_cast<uint32_t>(c.address)) << c.path << " big " << big;
    }
  }
  // The base named through the pointer is the object, no pointer to it.
  sym_ref r{};
  sym_ref_set(&r.name, "e.__p_V");
  SymbolInfo d{};
  ASSERT_EQ(sym_lookup(&d, &r, kLookupScope, 0), 1);
  // No steps and no derivations are left on the type, so a caller can go on to the members without
  // a dereference of its own.
  EXPECT_EQ(d.step_count, 0);
  EXPECT_EQ(d.derivations, nullptr);
  EXPECT_EQ(d.base_type, kBaseClass);
  sym_ref_free(&r);
}

// Virtual bases inside virtual bases: Y : virtual X { y at 0, "__p_X"
// at 2 }, X : virtual W { x at 0, "__p_W" at 2 }, W : virtual T { m at
// 0, n at 2, "__p_T" at 4 }, T { t at 0 }; Z holds K at 0 and Y at 2
// { z at 8 }. Object y at 0x1060 (its X at 0x1070, that one's W at
// 0x1080, that one's T at 0x1090), z at 0x10A0 (X at 0x10B0, W at
// 0x10C0, T at 0x10D0).
Bytes nested_virtual_bases() {
  Abs2 a("030100");
  a.start().header(1).module("k", 1, {"k.cc"}).section(0x1000, 0x100).directory({});
  // The builder calls follow the same order as in base_classes(): image names, debug names, string
  // table, then the classes, each before the ones that refer to it.
  for (const char* n : {"k", "k.cc", "S", "prog", "V3QN-16L", "C_V3QN-16"}) a.name(n);
  a.debug_start().module_start(0);
  for (const char* n : {"T", "W", "X", "Y", "K", "Z", "t", "m", "n", "x", "y", "k", "z", "__p_T", "__p_W", "__p_X",
                        "__b_K", "__b_Y", "_y", "_z"})
    a.debug_name(n);
  a.debug_strings().basic(5, 2);
  auto group = [&](uint32_t index, uint32_t size) { a.raw_record(0xC3, Body().u8(0).u32(index).u16(size).u8(4)); };
  auto end = [&] { a.raw_record(0xC3, Body().u8(1)); };
  auto member = [&](const char* n, uint32_t type, uint32_t offset) {
    a.raw_record(0xB4, Body().u8(5).u32(type).u32(a.debug_name(n)).u8(0).u16(offset).u16(2));
  };
  auto base = [&](uint32_t type, uint8_t is_virtual, uint16_t offset) {
    a.raw_record(0xC4, Body().u32(type).u8(is_virtual).u8(1).u16(offset));
  };
  auto tag = [&](const char* n, uint32_t type) { a.raw_record(0xB4, Body().u8(4).u32(type).u32(a.debug_name(n)).u8(3)); };
  group(16, 2);
  member("t", 0x80000005, 0);
  end();
  tag("T", 16);
  group(17, 8);
  // W has its two ints at 0 and 2 and the 4-byte pointer to T at 4, hence the size 8. X and Y hold
  // one int each, so their pointers lie at 2.
  base(16, 1, 0);
  member("m", 0x80000005, 0);
  member("n", 0x80000005, 2);
  member("__p_T", 16, 4);
  end();
  tag("W", 17);
  group(18, 6);
  base(17, 1, 0);
  member("x", 0x80000005, 0);
  member("__p_W", 17, 2);
  end();
  tag("X", 18);
  group(19, 6);
  base(18, 1, 0);
  member("y", 0x80000005, 0);
  member("__p_X", 18, 2);
  end();
  tag("Y", 19);
  group(20, 2);
  member("k", 0x80000005, 0);
  end();
  tag("K", 20);
  group(21, 10);
  // Z embeds both bases without a pointer: K fills the first 2 bytes, Y the 6 from offset 2, and z
  // follows at 8.
  base(20, 0, 0);
  base(19, 0, 2);
  member("__b_K", 20, 0);
  member("__b_Y", 19, 2);
  member("z", 0x80000005, 8);
  end();
  tag("Z", 21);
  a.variable("y", 19, 2, 0, 0x60);
  a.variable("z", 21, 2, 0, 0xA0);
  return a.end().bytes();
}

// The pointers of nested_virtual_bases(), each in the target's byte order.
void put_nested_pointers(int big) {
  // Each pair is the place of a pointer and the address stored there. For z the first one is at
  // 0x10A0 + 2 for Y + 2 inside Y, which is 0x10A4; the later ones lie in the object the previous
  // pointer leads to.
  const std::pair<uint32_t, uint32_t> pointers[] = {
      {0x1062, 0x1070}, {0x1072, 0x1080}, {0x1084, 0x1090}, {0x10A4, 0x10B0}, {0x10B2, 0x10C0}, {0x10C4, 0x10D0}};
  // Byte i takes the bits from 8 * i upward for a little-endian target and from 8 * (3 - i) for a
  // big-endian one, so 0x1070 starts with 70 in the first case and with 00 in the second.
  for (const auto& [at, value] : pointers)
    for (int i = 0; i < 4; ++i)
      fake::target().memory[at + static_cast<uint32_t>(i)] =
          static_cast<uint8_t>(value >> (8 * (big ? 3 - i : i)));
}

TEST_F(Loaded, PathsThroughVirtualBasesInsideVirtualBasesFollowEveryPointer) {
  load(nested_virtual_bases());
  for (const int big : {0, 1}) {
    fake::target().arch[9] = big;
    fake::bind();
    put_nested_pointers(big);
    struct PathCase {
      const char* path;
      int32_t address;
      const char* name;
    } cases[] = {
        {"y.y", 0x1060, "y"},          {"y.x", 0x1070, "x"},        {"y.m", 0x1080, "m"},
        {"y.n", 0x1082, "n"},          {"y.t", 0x1090, "t"},        {"y.X", 0x1070, "X"},
        {"y.W", 0x1080, "W"},          {"y.T", 0x1090, "T"},        {"y.X.n", 0x1082, "n"},
        {"y.W.t", 0x1090, "t"},        {"y.X.W.T.t", 0x1090, "t"},  {"y.__p_X.__p_W.__p_T.t", 0x1090, "t"},
        // Y at 2 of Z: its pointer to X at 2 + 2.
        {"z.k", 0x10A0, "k"},          {"z.y", 0x10A2, "y"},        {"z.z", 0x10A8, "z"},
        {"z.x", 0x10B0, "x"},          {"z.m", 0x10C0, "m"},        {"z.n", 0x10C2, "n"},
        {"z.t", 0x10D0, "t"},          {"z.W", 0x10C0, "W"},        {"z.T", 0x10D0, "T"},
        {"z.Y.n", 0x10C2, "n"},        {"z.__b_Y.X.t", 0x10D0, "t"},
    };
    // z.t needs all three pointers: 0x10A4 leads to X at 0x10B0, 0x10B2 to W at 0x10C0, and 0x10C4
    // to T at 0x10D0. Naming the bases on the way, or leaving them out, must end at the same
    // place.
    for (const PathCase& c : cases) {
      sym_ref r{};
      sym_ref_set(&r.name, c.path);
      SymbolInfo d{};
      err_clear();
      ASSERT_EQ(sym_lookup(&d, &r, kLookupScope, 0), 1) << c.path << " big " << big;
      EXPECT_EQ(d.value, c.address) << c.path << " big " << big;
      EXPECT_STREQ(d.name, c.name) << c.path;
      EXPECT_EQ(err_count(), 0) << c.path;
      sym_ref_free(&r);
      EvalResult e;
      ASSERT_EQ(expr_parse(c.path, &e), 0) << c.path << " " << err_number_at(0);
      EXPECT_EQ(e.has_address, 1) << c.path;
      EXPECT_EQ(e.address.address, static_cast<uint32_t>(c.address)) << c.path << " big " << big;
    }
    // The texts the variable windows give a member of a member.
    const std::pair<const char*, uint32_t> children[] = {
        {"(y).__p_X", 0x1070},   {"((y).__p_X).__p_W", 0x1080}, {"(((y).__p_X).__p_W).n", 0x1082},
        {"(z).m", 0x10C0},       {"((z).__b_Y).t", 0x10D0},     {"(((z).__b_Y).__p_X).__p_W", 0x10C0},
    };
    // Every level is put in parentheses, so the evaluator has to carry the class of an
    // intermediate result along and cannot treat the text as one dotted path.
    for (const auto& [text, address] : children) {
      EvalResult e;
      ASSERT_EQ(expr_parse(text, &e), 0) << text << " " << err_number_at(0);
      EXPECT_EQ(e.address.address, address) << text << " big " << big;
    }
  }
}

// Collects the printed lines. It is a global because print_line is a plain function pointer and
// gives the callback nothing but the text.
std::vector<std::string> g_examined;
void keep_examined(const char* line) { g_examined.emplace_back(line); }

TEST_F(Loaded, ExamineShowsEachVirtualBaseWhereItsPointerLeads) {
  load(nested_virtual_bases());
  HostServices host{};
  host.print_line = keep_examined;
  install_host_services(&host);
  // The command tables are global; an earlier test may have installed them already.
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  for (const int big : {0, 1}) {
    fake::target().arch[9] = big;
    fake::bind();
    put_nested_pointers(big);
    // Each member's value is its own address's low byte.
    for (uint32_t at : {0x1060u, 0x1070u, 0x1080u, 0x1082u, 0x1090u, 0x10A0u, 0x10A2u, 0x10A8u, 0x10B0u, 0x10C0u,
                        0x10C2u, 0x10D0u}) {
      // The low byte goes to the second place on a big-endian target and to the first otherwise,
      // the other byte being zero. The int at 0x10C2 thus reads 00C2 in both orders, and a value
      // in the listing tells which address was read.
      fake::target().memory[at + static_cast<uint32_t>(big)] = static_cast<uint8_t>(at);
      fake::target().memory[at + static_cast<uint32_t>(1 - big)] = 0;
    }
    // The list would otherwise still hold the lines of the first byte order.
    g_examined.clear();
    // A writable array, since the parser is given the line itself and not a constant text.
    char line[] = "EXAMINE/HEXADECIMAL z";
    cmd_args args;
    const int code = cmd_parse_args(line, &args);
    ASSERT_GT(code, 0) << err_number_at(0);
    // The parser's code selects the handler, so it must be known to be positive before it is used
    // here. The arguments are released once the handler is done with them.
    ASSERT_EQ(cmd_handler_for(code)(&args), 0) << err_number_at(0);
    cmd_args_free(&args);
    // Each virtual base is unfolded in the place of its pointer member, four blanks deeper for
    // every level, and shows values from where the pointer leads: x is 00B0, although Y itself
    // ends at 0x10A7.
    const std::vector<std::string> expected = {
        "z = {",
        "    __b_K = {",
        "        k = H'00A0",
        "    }",
        "    __b_Y = {",
        "        y = H'00A2",
        "        __p_X = {",
        "            x = H'00B0",
        "            __p_W = {",
        "                m = H'00C0",
        "                n = H'00C2",
        "                __p_T = {",
        "                    t = H'00D0",
        "                }",
        "            }",
        "        }",
        "    }",
        "    z = H'00A8",
        "}",
    };
    EXPECT_EQ(g_examined, expected) << "big " << big;
  }
  // Takes the callback out again, so that later tests do not print into the list.
  install_host_services(nullptr);
}

TEST_F(Loaded, BasePseudoMembersAreListedAsTheirBase) {
  load(base_classes());
  // A listing reads nothing from the target, not even a base's pointer.
  fake::target().log.clear();
  // In the listings 14 is the code of a class and 3 that of an int. The tags for c read "C|A||": C
  // before the first step, A after the base, and nothing after the int c.
  struct ListCase {
    const char* variable;
    const char* listed;  // name and base-type code of each member
    const char* tags;    // the tag name at the start and after each step
  } cases[] = {
      {"c", "A:14 c:3 ", "C|A||"},
      {"e", "e:3 V:14 ", "E||V|"},
      {"f", "A:14 f:3 ", "F|A||"},
      {"c.__b_A", "a:3 ", "A||"},
      {"e.__p_V", "v:3 w:3 U:14 ", "V|||U|"},
      {"g", "H:14 E:14 gg:3 ", "G|H|E||"},
  };
  for (const ListCase& c : cases) {
    sym_ref r{};
    sym_ref_set(&r.name, c.variable);
    SymbolInfo d{};
    ASSERT_EQ(sym_lookup_text(&d, &r), kEnumMembers) << c.variable;
    // The listing goes on after the reference is released; only starting it needs the name.
    sym_ref_free(&r);
    std::string listed, tags = std::string(sym_enum_tag_name()) + "|";
    while (sym_enum_next(&d)) {
      // The top bit is masked off, so that the listing shows the bare type code.
      listed += std::string(d.name) + ":" + std::to_string(d.base_type & 0x7FFF) + " ";
      tags += std::string(sym_enum_tag_name()) + "|";
      // A base must look like any class to the caller: it has a type description, can be unfolded,
      // and is declared as "class A" and not under its pseudo name "__b_A".
      if (d.base_type == kBaseClass) {
        EXPECT_NE(d.type_description, nullptr);
        EXPECT_EQ(d.has_children, 1) << c.variable;
        // The declaration printer shows the base as the class it is.
        char decl[64];
        ASSERT_EQ(type_print_decl(&d, decl, sizeof decl), 0);
        EXPECT_EQ(std::string(decl), std::string("class ") + d.name) << c.variable;
      }
    }
    EXPECT_EQ(listed, c.listed) << c.variable;
    EXPECT_EQ(tags, c.tags) << c.variable;
    // e and g hold pointers to V, yet listing their members must work from the debug information
    // alone, without a single MemRead.
    EXPECT_EQ(fake::calls("MemRead"), "") << c.variable;
  }
}

}  // namespace
