// Typed values, the expression evaluator and its entry points over a
// loaded program whose memory and registers the fake target holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "debugger/engine/debug_info/loader.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/symbols/engine_queries.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/tests/debug_fixture.h"
#include "debugger/engine/tests/fake_target.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/values/typed_values.h"

namespace {

using dbgfix::Abs1;
using dbgfix::Bytes;

// Type numbers as the debug information refers to them. The structures of program take 16 to 18,
// clear of these. An int is 2 bytes here, which the offsets and sizes below rely on.
inline constexpr uint32_t kInt = 5, kShort = 3, kUchar = 2, kChar = 14, kFloat = 11;
inline constexpr uint8_t kNear = 4;

// Module m: CODE at FF0000, DATA at 1000; a structure pt (16), a
// structure of 12 bytes (17), one with a 3-bit field at bit 5 of a byte
// (18); f's frame holds a at +4, x at -2 and, at +6, "this", a pointer
// to s, whose member y hides the global y.
Bytes program() {
  // Builds the image by appending records in order: a type comes before the variables that use it,
  // and the frame and register variables stand between the function and its scope_end, which makes
  // them locals of f.
  Abs1 a;
  a.start().header(1, 0, 0, 0).module("m", 2, {"m.c"}).section(0xFF0000, 0x40).section(0x1000, 0x100, 0x1F, 0x50);
  a.debug_start().module_start(0).basic_sizes();
  a.type_begin(16, 4, 1).member("x", kInt, 0, 2).member("y", kInt, 2, 2).type_end().type_name("pt", 16, 0);
  a.type_begin(17, 12, 1).member("w", kInt, 0, 2).type_end().type_name("big", 17, 0);
  a.type_begin(18, 1, 1).member("m", kUchar, 0, 3, 2, 5).type_end().type_name("bits", 18, 0);
  // The last number is an offset into the data section at 0x1000, so gi lies at 0x1000, ga at
  // 0x1006 and s at 0x1010. SetUp fills the memory at these addresses and must change with them.
  a.variable("gi", kInt, 2, 1, 0);
  a.variable("ga", kShort, 2, 1, 6).array(2, {3});
  a.variable("gp", 16, 2, 1, 0x0C).attribute(kNear).pointer().attribute(kNear);
  a.variable("s", 16, 2, 1, 0x10);
  a.variable("bp", 17, 2, 1, 0x20).attribute(kNear).pointer().attribute(kNear);
  a.variable("bf", 18, 2, 1, 0x30);
  a.variable("m2", kInt, 2, 1, 0x40).array(2, {2, 3});
  a.variable("cp", kChar, 2, 1, 0x50).attribute(kNear).pointer().attribute(kNear);
  a.variable("y", kInt, 2, 1, 0x60);
  a.simple_function("f", 0, 0, 0x20, {{"a", 4}});
  // acc and fr share register A, one read as an integer and one as a float. Neither has an
  // address, so &acc fails with error 35.
  a.frame_variable(1, "x", kInt, -2).register_variable(1, "acc", kInt, "A").register_variable(1, "fr", kFloat, "A");
  a.frame_variable(1, "this", 16, 6).attribute(kNear).pointer().attribute(kNear);
  a.scope_end();
  a.lines({{0, 1, 0, 0}, {0, 3, 0, 0x10}});
  a.end();
  return a.bytes();
}

// Stores a word low byte first: 0x1234 at 0x1000 puts 0x34 there and 0x12 at 0x1001.
void put16(uint32_t at, uint16_t v) {
  fake::target().memory[at] = static_cast<uint8_t>(v);
  fake::target().memory[at + 1] = static_cast<uint8_t>(v >> 8);
}

class Eval : public ::testing::Test {
 protected:
  // Loads the image for its debug information only, so the values come from the words written
  // here. The current position is set last, once the program and the registers of the stop are in
  // place; it lets a bare x or a resolve inside f.
  void SetUp() override {
    fake::reset_engine();
    fake::target().chip = 0x40;
    fake::bind();
    path_ = dbgfix::write_file(program(), "eval.abs");
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    ASSERT_EQ(dbg_load_abs(f, path_.c_str(), kLoadDebugOnly), 0) << err_number_at(0);
    std::fclose(f);
    put16(0x1000, 0x1234);
    // ga holds 1, -2 and 3.
    put16(0x1006, 1);
    put16(0x1008, 0xFFFE);
    put16(0x100A, 3);
    // gp points at s, whose members x and y are 7 and 8.
    put16(0x100C, 0x1010);
    put16(0x1010, 7);
    put16(0x1012, 8);
    // bp points at 12-byte structures, so bp + 1 is 0x1080 + 12 = 0x108C.
    put16(0x1020, 0x1080);
    // 0xA0 is 1010 0000 in binary; the three bits from bit 5 up are 101, so bf.m reads 5.
    fake::target().memory[0x1030] = 0xA0;
    // Element [1][2] of two rows of three ints: (1 * 3 + 2) * 2 = 10 bytes in, at 0x104A.
    put16(0x1040 + 2 * (1 * 3 + 2), 77);
    put16(0x1050, 0x1234);
    // Stopped in f: IP FF0010, FP 0800 (RW3, user stack bank 0).
    fake::target().regs[8] = 0xFF;
    fake::target().regs[6] = 0x0010;
    // The frame pointer is the upper half of this register word. It puts a at 0x0804, x at 0x07FE
    // and this at 0x0806, the three words written next.
    fake::target().regs[0x28] = 0x0800u << 16;
    put16(0x0804, 3);
    put16(0x07FE, 0xFFF9);
    put16(0x0806, 0x1010);
    // The global y differs from s.y on purpose: inside f a plain y finds the member through this
    // and gives 8, while \y gives 0x99.
    put16(0x1060, 0x99);
    const deb_addr at{0xFF0010, 0, 0};
    sym_set_current_position(&at);
    err_clear();
  }
  void TearDown() override {
    fake::reset_engine();
    std::filesystem::remove(path_);
  }
  std::string path_;
};

// One expression and its outcome; value is not looked at when error is set. Casts keep the low
// bytes and then apply the sign: (int)0x18000 keeps 0x8000, which is -32768. Division rounds
// toward zero, so 7 / -2 is -3 and -7 % 3 is -1.
struct ValueCase {
  const char* expression;
  int64_t value;
  uint32_t error;  // 0: the value
};

// clang-format off
constexpr ValueCase kValueCases[] = {
    {"gi", 0x1234, 0},
    {"ga[1]", -2, 0},
    {"ga[2] + 1", 4, 0},
    {"&ga[2]", 0x100A, 0},
    {"*&gi", 0x1234, 0},
    {"gp->y", 8, 0},
    {"(*gp).x", 7, 0},
    {"s.y", 8, 0},
    {"bp + 1", 0x108C, 0},
    {"bf.m", 5, 0},
    {"m2[1][2]", 77, 0},
    {"cp", 0x1234, 0},
    {"- -gi", 0x1234, 0},
    {"gi*2", 0x2468, 0},
    {"a", 3, 0},
    {"x", -7, 0},
    {"m\\f\\x", -7, 0},
    {"0x12:0x3456", 0x123456, 0},
    {"(int)0x12345", 0x2345, 0},
    {"(unsigned char)0x1FF", 0xFF, 0},
    {"(int)0x18000", -32768, 0},
    {"sizeof(ga)", 6, 0},
    {"sizeof m2", 12, 0},
    {"sizeof(int)", 2, 0},
    {"sizeof(char *)", 2, 0},
    {"sizeof(struct pt)", 4, 0},
    {"(3 + 4) * 2", 14, 0},
    {"7 / -2", -3, 0},
    {"-7 % 3", -1, 0},
    {"1 << 4 | 1", 17, 0},
    {"-8 >> 1", -4, 0},
    {"5 > 3 && 2 < 1", 0, 0},
    {"~0 & 0xFF", 0xFF, 0},
    {"!gi", 0, 0},
    {"'A'", 65, 0},
    {"'\\n'", 10, 0},
    {"'\\x41'", 0x41, 0},
    {"'\\101'", 0101, 0},
    {"'\\''", 39, 0},
    {"'\\\\'", 92, 0},
    {"'\"'", 34, 0},
    {"'\\q'", 'q', 0},
    {"m.c$3", 0xFF0010, 0},
    {"*(int *)0x1010", 7, 0},
    {"y", 8, 0},
    {"\\y", 0x99, 0},
    {"this->x", 7, 0},
    {"&y", 0x1012, 0},
    {"sizeof pt", 4, 0},
    {"sizeof big", 12, 0},
    // Errors.
    {"1/0", 0, 12},
    {"gi % 0", 0, 12},
    {"gi = 1", 0, 7},
    {"gi++", 0, 7},
    {"gi ? 1 : 2", 0, 7},
    {"(1 + 2", 0, 7},
    {"1 +", 0, 9},
    {"1, 2", 0, 8},
    {"'A", 0, 10},
    {"''", 0, 10},
    {"'AB'", 0, 10},
    {"'\\", 0, 10},
    {"'\x82\xA0'", 0, 10},
    {"nosuch", 0, 17},
    {"m.c$2", 0, 30},
    {"s.nope", 0, 32},
    {"gp.x", 0, 7},
    {"s->x", 0, 7},
    {"*gi", 0, 7},
    {"&acc", 0, 35},
    {"(void)gi", 0, 7},
    {"(struct pt)gi", 0, 7},
    {"(static int)gi", 0, 7},
    {"\"text\"", 0, 8},
    {"pt", 0, 7},  // a type has no value
};
// clang-format on

TEST_F(Eval, ValuesAndErrors) {
  for (const ValueCase& c : kValueCases) {
    // Entry 0 is the oldest one, so an error left by the previous case would be read as this
    // one's.
    err_clear();
    typed_value v{};
    const int r = eval_to_typed_value(c.expression, &v);
    if (c.error) {
      EXPECT_NE(r, 0) << c.expression;
      EXPECT_EQ(err_number_at(0), c.error) << c.expression;
      continue;
    }
    ASSERT_EQ(r, 0) << c.expression << " error " << err_number_at(0);
    EXPECT_EQ(value_as_int64(v), c.value) << c.expression;
  }
}

// A near data pointer takes its bank from DTB.
TEST_F(Eval, ANearPointerIsCompletedWithItsBank) {
  fake::target().regs[9] = 0x12;
  // The bank was changed behind the register cache, which has to be dropped for the new value to
  // count. The pointer's word 0x1234 then becomes 0x121234.
  reg_forget();
  typed_value v{};
  ASSERT_EQ(eval_to_typed_value("cp", &v), 0);
  EXPECT_EQ(value_as_int64(v), 0x121234);
}

TEST_F(Eval, TheNestingIsBounded) {
  // 200 open parentheses still evaluate and 300 give error 11, so the limit lies between the two.
  std::string deep(300, '(');
  deep += "1";
  deep += std::string(300, ')');
  typed_value v{};
  EXPECT_NE(eval_to_typed_value(deep.c_str(), &v), 0);
  EXPECT_EQ(err_number_at(0), 11u);
  err_clear();
  std::string fine(200, '(');
  fine += "1";
  fine += std::string(200, ')');
  EXPECT_EQ(eval_to_typed_value(fine.c_str(), &v), 0);
  EXPECT_EQ(value_as_int64(v), 1);
}

TEST_F(Eval, AStructureIsAnAddressOnly) {
  EvalResult r;
  ASSERT_EQ(expr_parse("s", &r), 0);
  EXPECT_EQ(r.has_address, 1);
  EXPECT_EQ(r.address.address, 0x1010u);
  // Parsing the structure succeeds and yields its address; only the attempt to read a value from
  // it fails.
  EXPECT_NE(expr_result_read(&r), 0);
  EXPECT_EQ(err_number_at(0), 29u);
  err_clear();
  deb_addr a{};
  // For a pointer the result is where it points, 0x1010, not its own address 0x100C.
  ASSERT_EQ(expr_to_addr("gp", &a), 0);
  EXPECT_EQ(a.address, 0x1010u);
}

TEST_F(Eval, FloatingConstants) {
  // Without a suffix a constant takes 8 bytes and sets no_suffix; S makes it 4 bytes and D 8. In
  // "2.5D+1x" the D also opens an exponent, and end stops at the x.
  struct Case {
    const char* text;
    uint32_t size;
    int no_suffix;
    const char* end;
  } cases[] = {
      {"1.5", 8, 1, ""}, {"1.5S", 4, 0, ""}, {"F'2.0D", 8, 0, ""}, {".5s", 4, 0, ""}, {"2.5D+1x", 8, 0, "x"},
  };
  for (const Case& c : cases) {
    ConstantValue v{};
    const char* end = nullptr;
    ASSERT_EQ(constant_at(c.text, false, &v, &end), 1) << c.text;
    EXPECT_EQ(v.value.kind, kValueFloat) << c.text;
    EXPECT_EQ(v.value.size, c.size) << c.text;
    EXPECT_EQ(v.no_suffix, c.no_suffix) << c.text;
    EXPECT_STREQ(end, c.end) << c.text;
  }
  ConstantValue one{};
  const char* end = nullptr;
  ASSERT_EQ(constant_at("H'3F800000.S", false, &one, &end), 1);
  // The digits after H' are the bit pattern itself, not a number to convert: 3F800000 is 1.0 in
  // single precision, kept low byte first.
  EXPECT_EQ(std::memcmp(one.value.bytes, "\x00\x00\x80\x3F", 4), 0);
  // A minus before the constant is taken into it.
  typed_value v{};
  ASSERT_EQ(eval_to_typed_value("-2.5D", &v), 0);
  EXPECT_EQ(std::memcmp(v.bytes, "\x00\x00\x00\x00\x00\x00\x04\xC0", 8), 0);
  // Floating operands have no integer operators.
  EXPECT_NE(eval_to_typed_value("1.5 + 1", &v), 0);
  EXPECT_EQ(err_number_at(0), 7u);
  err_clear();
  // A float cast to an integer, an integer to a float.
  ASSERT_EQ(eval_to_typed_value("(int)2.75", &v), 0);
  EXPECT_EQ(value_as_int64(v), 2);
  ASSERT_EQ(eval_to_typed_value("(float)3", &v), 0);
  EXPECT_EQ(v.size, 4u);
  EXPECT_EQ(std::memcmp(v.bytes, "\x00\x00\x40\x40", 4), 0);
}

// A floating register variable holds the register's word as the target
// stores it, in either byte order.
TEST_F(Eval, AFloatingRegisterVariableInTheTargetsByteOrder) {
  for (const int big : {0, 1}) {
    // Bound again after the byte order changes, and the registers are refreshed after the new word
    // is set. The same word must print as 1.5 in both rounds.
    fake::target().arch[9] = big;
    fake::bind();
    fake::target().regs[0] = 0x3FC00000;  // 1.5 in single precision
    reg_refresh();
    typed_value v{};
    ASSERT_EQ(eval_to_typed_value("fr", &v), 0) << err_number_at(0);
    ASSERT_EQ(v.kind, kValueFloat);
    EXPECT_EQ(v.size, 4u);
    char text[64];
    ASSERT_EQ(float_to_text(&v, text, sizeof text), 0);
    EXPECT_EQ(std::string(text).rfind("1.5", 0), 0u) << text << " big " << big;
  }
}

TEST_F(Eval, EntryPoints) {
  deb_addr a{};
  // The part after the colon is a bit number from 0 to 7, so 8 gives error 15. With nothing before
  // the colon the address is 0.
  ASSERT_EQ(expr_to_bitaddr("0x1030:3", &a), 0);
  EXPECT_EQ(a.address, 0x1030u);
  EXPECT_EQ(a.is_bit_address, 1);
  EXPECT_EQ(a.bit_offset, 3);
  ASSERT_EQ(expr_to_bitaddr(":5", &a), 0);
  EXPECT_EQ(a.address, 0u);
  EXPECT_EQ(a.bit_offset, 5);
  EXPECT_NE(expr_to_bitaddr("0x1030:8", &a), 0);
  EXPECT_EQ(err_number_at(0), 15u);
  err_clear();
  typed_value v{};
  // The radix argument holds for this call alone: "10" reads as ten, and the engine's radix is
  // still 16 afterwards.
  ASSERT_EQ(expr_to_int("10", &v, 10), 0);
  EXPECT_EQ(value_as_int64(v), 10);
  EXPECT_EQ(radix_get(), 16);
  // An integer takes a new size as it is; a floating value is converted.
  typed_value i = int_value(5, 4, true);
  ASSERT_EQ(value_set_size(&i, 2), 0);
  EXPECT_EQ(i.kind, kValueInteger);
  EXPECT_EQ(i.size, 2u);
  EXPECT_EQ(value_as_int64(i), 5);
  ASSERT_EQ(float_from_text(0, "1.5", nullptr, &v), 0);
  // Changing the size must convert the number, since the bytes of one floating format mean
  // something else in another; the text still starts with 1.5.
  ASSERT_EQ(value_set_size(&v, 8), 0);
  EXPECT_EQ(v.size, 8u);
  char text[64];
  ASSERT_EQ(float_to_text(&v, text, sizeof text), 0);
  EXPECT_EQ(std::string(text).rfind("1.5", 0), 0u) << text;
  uint32_t u = 0;
  EXPECT_NE(expr_to_uint("1.5", &u, 0), 0);
  EXPECT_EQ(err_number_at(0), 7u);
  err_clear();
  char* name = nullptr;
  // Quotes allow a space in a name and are stripped; the unquoted form gives error 3. The caller
  // owns the returned text and releases it with free.
  ASSERT_EQ(name_arg("\"a b\"", &name), 0);
  EXPECT_STREQ(name, "a b");
  std::free(name);
  EXPECT_NE(name_arg("a b", &name), 0);
  EXPECT_EQ(err_number_at(0), 3u);
  err_clear();
  // A value with its text; a structure is its address.
  EvalResult r;
  ASSERT_EQ(expr_to_value(" gi + 1", &r), 0);
  EXPECT_EQ(r.text, "H'00001235");
  EvalResult st;
  ASSERT_EQ(expr_to_value("s", &st), 0);
  // Unlike expr_result_read, this call accepts a structure: no value is loaded, the text shows the
  // address, and no error stays on the stack.
  EXPECT_EQ(st.value_loaded, 0);
  EXPECT_EQ(st.text, "H'001010");
  EXPECT_EQ(err_count(), 0);
  EvalResult bad;
  EXPECT_NE(expr_to_value("1/0", &bad), 0);
  EXPECT_EQ(err_number_at(0), 12u);
}

TEST(FrameAddress, TheOffsetWrapsInsideTheBank) {
  EXPECT_EQ(frame_address(0x030800, -2), 0x0307FEu);
  // Only the low 16 bits move: 0x0001 - 4 wraps to 0xFFFD and the bank 03 stays, where plain
  // subtraction would give 0x02FFFD.
  EXPECT_EQ(frame_address(0x030001, -4), 0x03FFFDu);
  EXPECT_EQ(frame_address(0x03FFFE, 4), 0x030002u);
}

TEST_F(Eval, AddressesOfSymbolsAndTheFunctionOfAnAddress) {
  // Locals are found through the frame, so x is 0x0800 - 2 = 0x07FE. acc is a known symbol but
  // lives in a register, so it has no address either.
  struct Case {
    const char* text;
    uint32_t address;  // 0: none
  } cases[] = {{"gi", 0x1000}, {"\\gi", 0x1000}, {"m\\ga", 0x1006}, {"x", 0x07FE}, {"m\\f\\a", 0x0804},
               {"f", 0xFF0000}, {"acc", 0},       {"nosuch", 0},      {"m\\\\", 0}};
  for (const Case& c : cases) {
    deb_addr a{};
    err_clear();
    EXPECT_EQ(sym_address_of_text(c.text, &a), c.address ? 1 : 0) << c.text;
    if (c.address) {
      EXPECT_EQ(a.address, c.address) << c.text;
    }
    // A text that is no reference leaves nothing behind.
    if (!std::strcmp(c.text, "m\\\\")) {
      EXPECT_EQ(err_count(), 0);
    }
  }
  sym_ref r{};
  // f covers 0x20 bytes from FF0000: FF0012 lies inside and FF0030 beyond its end.
  ASSERT_EQ(func_ref_of_addr(0xFF0012, &r), 1);
  EXPECT_STREQ(r.name, "f");
  EXPECT_EQ(r.root, 1);
  EXPECT_EQ(func_ref_of_addr(0xFF0030, &r), 0);
  ASSERT_EQ(scope_current_ref(&r), 1);
  EXPECT_STREQ(r.module, "m");
  EXPECT_STREQ(r.function, "f");
  sym_ref_free(&r);
  SourcePosition p{};
  EXPECT_EQ(addr_to_line(0xFF0012, &p), 0);
  ASSERT_EQ(addr_line_info_of(0xFF0012, &p), 1);
  EXPECT_EQ(p.line, 3u);
}

TEST(SymbolReferences, Parts) {
  // The number of names decides their roles: two are module and name, three are module, function
  // and name. A leading backslash before one name sets root; before two it makes the first a
  // function and leaves root at 0. Names joined by :: stay whole and set scoped.
  struct Case {
    const char* text;
    int result;
    int root;
    const char* module;
    const char* function;
    const char* name;
    int scoped;
  } cases[] = {
      {"x", 0, 0, nullptr, nullptr, "x", 0},
      {"m\\x", 0, 0, "m", nullptr, "x", 0},
      {"m\\f\\x", 0, 0, "m", "f", "x", 0},
      {"\\g", 0, 1, nullptr, nullptr, "g", 0},
      {"\\f\\x", 0, 0, nullptr, "f", "x", 0},
      {"A::B::c", 0, 0, nullptr, nullptr, "A::B::c", 1},
      {"A::~A", 0, 0, nullptr, nullptr, "A::~A", 1},
      {"a\\b\\c\\d", -1, 0, nullptr, nullptr, nullptr, 0},
      {"\\\\x", -1, 0, nullptr, nullptr, nullptr, 0},
      {"x y", -1, 0, nullptr, nullptr, nullptr, 0},
  };
  // A null part means the text did not give it, so null equals only null and never reaches strcmp.
  auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); };
  for (const Case& c : cases) {
    err_clear();
    sym_ref r{};
    EXPECT_EQ(sym_parse(c.text, &r), c.result) << c.text;
    if (c.result == 0) {
      EXPECT_EQ(r.root, c.root) << c.text;
      EXPECT_TRUE(same(r.module, c.module)) << c.text;
      EXPECT_TRUE(same(r.function, c.function)) << c.text;
      EXPECT_TRUE(same(r.name, c.name)) << c.text;
      EXPECT_EQ(r.scoped, c.scoped) << c.text;
    } else {
      EXPECT_EQ(err_number_at(0), 3u) << c.text;
    }
    sym_ref_free(&r);
  }
  // This test runs without the fixture, so it empties the shared error stack itself.
  err_clear();
}

}  // namespace
