// The C++ name demangler, the symbol name collector and the declaration
// printer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/symbols/decl_printer.h"
#include "debugger/engine/symbols/demangle.h"
#include "debugger/engine/symbols/name_collector.h"
#include "debugger/engine/symbols/symbol_texts.h"

namespace {

// Pairs an encoded name with the exact text expected from the demangler. A name that is not
// encoded, such as main, counts as valid and comes back unchanged.
struct DemangleCase {
  const char* encoded;
  const char* text;  // null: not a valid encoding
};

// clang-format off
constexpr DemangleCase kDemangleCases[] = {
    // Functions and their parameter lists.
    {"f__Fv", "f()"},
    {"f__Fi", "f(int)"},
    {"f__Fie", "f(int, ...)"},
    {"f__FPc", "f(char *)"},
    {"f__FPCc", "f(const char *)"},
    {"f__FCPc", "f(char *const)"},
    {"f__FUlSc", "f(unsigned long, signed char)"},
    {"f__FPFi_v", "f(void (*)(int))"},
    {"f__FRA3_i", "f(int (&)[3])"},
    // An array or function type standing alone is set off from its word.
    {"f__FA3_i", "f(int [3])"},
    {"f__FA3_Pi", "f(int *[3])"},
    {"f__FFi_v", "f(void (int))"},
    {"f__FiT1", "f(int, int)"},
    {"f__FdN21", "f(double, double, double)"},
    {"f__FT1", nullptr},
    {"f__FiT2", nullptr},
    {"f__FQ2_3Foo3Bar", "f(Foo::Bar)"},
    {"f__FQ23Foo3Bar", nullptr},
    {"f__F9Foo", nullptr},
    {"f__FX", nullptr},
    // Members, constructors, destructors and operators.
    {"x__3Foo", "Foo::x"},
    {"get__3FooCFv", "Foo::get() const"},
    {"__ct__3FooFv", "Foo::Foo()"},
    {"__dt__3FooFv", "Foo::~Foo()"},
    {"__ct__Q2_3Bar3FooFi", "Bar::Foo::Foo(int)"},
    {"__pl__3FooFRC3Foo", "Foo::operator +(const Foo &)"},
    {"__apl__3FooFi", "Foo::operator +=(int)"},
    {"__nwa__3FooFUi", "Foo::operator new[](unsigned int)"},
    {"__opi__3FooFv", "Foo::operator int()"},
    {"__opPc__3FooFv", "Foo::operator char *()"},
    {"__zz__3FooFv", "Foo::__zz()"},
    // Templates.
    {"Foo__pt__2_i", "Foo<int>"},
    {"Foo__pt__4_iPc", "Foo<int, char *>"},
    {"Foo__pt__7_XCiL15", "Foo<(int)5>"},
    {"Foo__pt__7_XCbL11", "Foo<true>"},
    {"Foo__pt__7_XCbL10", "Foo<false>"},
    {"Foo__pt__8_XCiL2n3", "Foo<(int)-3>"},
    {"Foo__pt__5_XL15", nullptr},
    {"f__tm__2_i__FZ1Z", "f<T1>(T1) [with T1=int]"},
    {"f__tm__2_i__FZ1Z_PZ1Z", "T1 *f<T1>(T1) [with T1=int]"},
    {"f__tm__2_i__FZ1Z_Z1Z", "T1 f<T1>(T1) [with T1=int]"},
    // The compiler's entities.
    {"__vtbl__3Foo", "virtual function table for Foo"},
    {"__vtbl__3Foo__3Bar", "virtual function table for Foo in Bar"},
    {"__T_3Foo", "typeinfo for Foo"},
    {"__TID_Pi", "type identifier for int *"},
    {"__CBI__f__Fv", "can-be-instantiated flag for f()"},
    {"__LSG__g__Fv", "initialization guard variable for g()"},
    {"__STV__count__17", "count"},
    {"__STV__count", nullptr},
    {"__1x", "x"},
    {"__1_2_x", "x"},
    {"__1+", nullptr},
    {"main", "main"},
};
// clang-format on

TEST(Demangler, Encodings) {
  for (const DemangleCase& c : kDemangleCases) {
    char out[256];
    int truncated = 0;
    size_t required = 0;
    const int r = cpp_demangle(c.encoded, out, sizeof out, &truncated, &required);
    // For an invalid encoding only the result of 0 is checked, as the contents of out are not
    // specified by these cases.
    if (!c.text) {
      EXPECT_EQ(r, 0) << c.encoded << " gave " << out;
      continue;
    }
    EXPECT_EQ(r, 1) << c.encoded;
    EXPECT_STREQ(out, c.text) << c.encoded;
    // The required size includes the terminator, so "f()" needs 4.
    EXPECT_EQ(required, std::strlen(c.text) + 1) << c.encoded;
  }
}

TEST(Demangler, AShortBufferGetsTheTextsBeginning) {
  char out[16];
  int truncated = 0;
  size_t required = 0;
  // A buffer that is too small gives 0, the same result as an invalid encoding; the truncated flag
  // tells the two apart. Five bytes hold "Foo:" and the terminator.
  EXPECT_EQ(cpp_demangle("__ct__3FooFv", out, 5, &truncated, &required), 0);
  EXPECT_EQ(truncated, 1);
  // The size needed for the whole text is reported even when it was cut: ten characters of
  // "Foo::Foo()" and the terminator. A caller can allocate that much and try again, as the second
  // call does with exactly 11.
  EXPECT_EQ(required, 11u);
  EXPECT_STREQ(out, "Foo:");
  EXPECT_EQ(cpp_demangle("__ct__3FooFv", out, 11, &truncated, &required), 1);
  EXPECT_EQ(truncated, 0);
  EXPECT_STREQ(out, "Foo::Foo()");
}

TEST(Demangler, QualifiedNames) {
  char out[2048];
  // A result of -1 means that the name was reduced and 0 that there was nothing to reduce. The
  // reduction keeps scopes and operator names but drops the parameter list.
  EXPECT_EQ(cpp_qualified_name("__ct__3FooFv", out), -1);
  EXPECT_STREQ(out, "Foo::Foo");
  EXPECT_EQ(cpp_qualified_name("__pl__3FooFRC3Foo", out), -1);
  EXPECT_STREQ(out, "Foo::operator +");
  // Template arguments are dropped together with the parameters, leaving the bare function name.
  EXPECT_EQ(cpp_qualified_name("f__tm__2_i__FZ1Z", out), -1);
  EXPECT_STREQ(out, "f");
  EXPECT_EQ(cpp_qualified_name("x__3Foo", out), -1);
  EXPECT_STREQ(out, "Foo::x");
  // A plain name needs no reduction.
  EXPECT_EQ(cpp_qualified_name("main", out), 0);
  EXPECT_EQ(cpp_has_scope("Foo::x"), -1);
  EXPECT_EQ(cpp_has_scope("x"), 0);
}

TEST(NameCollector, CollectsEveryHitOfTheName) {
  // The first 25 symbols carry the collected name and the last 5 another, so both keeping and
  // skipping are tested.
  std::vector<dbg_symbol> symbols(30);
  for (size_t i = 0; i < symbols.size(); ++i) symbols[i].name = i < 25 ? "f" : "g";
  // Off, nothing is kept.
  name_collect_symbol(&symbols[0]);
  EXPECT_EQ(name_collect_active(), 0);
  EXPECT_EQ(name_collect_count(), 0);
  name_collect_begin("f");
  EXPECT_EQ(name_collect_active(), 1);
  for (const dbg_symbol& s : symbols) name_collect_symbol(&s);
  // Of the two texts in this entry only the second equals the collected name, so the match has to
  // be made on that one.
  dbg_name_entry type{0, 3, "g", "f", nullptr, nullptr};
  name_collect_type(&type);
  // The 25 matching symbols and the one type entry make 26; the five symbols named g are not kept.
  EXPECT_EQ(name_collect_count(), 26);
  SymbolInfo info{};
  EXPECT_EQ(name_collect_get(24, &info), 1);
  // The record points to the caller's own symbol, not to a copy, so the symbols have to stay alive
  // while the collected records are used.
  EXPECT_EQ(info.symbol, &symbols[24]);
  // Hits keep the order in which they were offered, so the type follows the 25 symbols at index
  // 25, and index 26 is past the end.
  EXPECT_EQ(name_collect_get(25, &info), 1);
  EXPECT_EQ(info.is_symbol, 0);
  EXPECT_EQ(info.has_children, 1);
  EXPECT_EQ(name_collect_get(26, &info), 0);
  name_collect_end();
  EXPECT_EQ(name_collect_active(), 0);
}

// A symbol record of a base type and derivation steps.
struct Printed {
  SymbolInfo info{};
  std::vector<dbg_deriv_step> steps;
  // Holds the dimension lists that the steps point into, while info points into steps. The
  // pointers stay good only as long as this object does, and a copy would still refer to the
  // original's storage.
  std::vector<std::vector<int32_t>> dims;

  Printed(const char* name, uint16_t kind, uint16_t base, int32_t size, std::vector<std::pair<uint8_t, std::vector<int32_t>>> s = {}) {
    info.name = name;
    info.kind = kind;
    info.base_type = base;
    info.size = size;
    // The defaults describe a plain symbol: -1 for no floating kind and an unsigned flag of 2,
    // which prints no "unsigned". Tests override single fields after construction.
    info.float_kind = -1;
    info.unsigned_flag = 2;
    info.reg = 0xFFFF;
    dims.reserve(s.size());
    steps.reserve(s.size());
    for (auto& [bits, d] : s) {
      dims.push_back(d);
      steps.push_back(dbg_deriv_step{bits, 0, static_cast<int32_t>(d.size()), dims.back().data(), nullptr});
    }
    // The steps are chained only after all of them are in the vector, when their addresses are
    // final. Writing the condition as i + 1 < size also copes with an empty list, where size - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < steps.size(); ++i) steps[i].next = &steps[i + 1];
    info.derivations = steps.empty() ? nullptr : steps.data();
    // Counts the steps ahead of the first function step, recognised by 0x40 in the top two bits. A
    // pointer followed by a function gives 1, a function alone 0, and a list without a function
    // step its full length.
    for (const dbg_deriv_step& t : steps) {
      if ((t.bits & 0xC0) == 0x40) break;
      ++info.leading_derivations;
    }
  }
  // size is what the printer is told and may be reduced to test cutting, but must not exceed the
  // 256 bytes of out.
  std::string decl(size_t size = 256) {
    char out[256];
    EXPECT_EQ(type_print_decl(&info, out, size), 0);
    return out;
  }
  std::string location() {
    char out[256];
    EXPECT_EQ(type_print_location(&info, nullptr, out, sizeof out), 0);
    return out;
  }
  std::string storage() {
    char out[256];
    EXPECT_EQ(type_print_storage(&info, out, sizeof out), 0);
    return out;
  }
};

TEST(DeclPrinter, DeclarationsOfDerivedTypes) {
  // In these steps the top bits 0x00 mean an array, 0x80 a pointer and 0x40 a function. For the
  // integer base 3 the size picks the word: 2 bytes print as short, 4 as long.
  Printed array("a", 1, 3, 2, {{0x00, {3}}});
  EXPECT_EQ(array.decl(), "short a[3]");
  // Steps are listed from the name outwards. A pointer ahead of an array needs parentheses around
  // the star, while the reverse order below prints without them.
  Printed pointer_to_array("pa", 1, 3, 2, {{0x80, {}}, {0x00, {4}}});
  EXPECT_EQ(pointer_to_array.decl(), "short (*pa)[4]");
  Printed array_of_pointers("ap", 1, 2, 1, {{0x00, {2}}, {0x80, {}}});
  EXPECT_EQ(array_of_pointers.decl(), "char *ap[2]");
  // A dimension of 0 prints as empty brackets.
  Printed open_array("o", 1, 3, 4, {{0x00, {0, 5}}});
  EXPECT_EQ(open_array.decl(), "long o[][5]");
  Printed function("f", 0, 3 | 0x8000, 2, {{0x40, {}}});
  EXPECT_EQ(function.decl(), "short f()");
  // The steps before the first function step lead: a pointer's star
  // stands before the name, the function's brackets after it.
  Printed pointer_to_function("fp", 1, 3 | 0x8000, 2, {{0x80, {}}, {0x40, {}}});
  EXPECT_EQ(pointer_to_function.decl(), "short *fp()");
  // The floating kind has to be set as well, since the constructor leaves it at -1.
  Printed doubles("d", 1, 4, 8);
  doubles.info.float_kind = 1;
  EXPECT_EQ(doubles.decl(), "double d");
  Printed bit_field("b", 5, 13, 2);
  bit_field.info.bit_width = 3;
  EXPECT_EQ(bit_field.decl(), "short b:3");
  Printed pure("v", 5, 1, 0, {{0x40, {}}});
  pure.info.storage = 6;
  pure.info.leading_derivations = 0;
  EXPECT_EQ(pure.decl(), "virtual void v() = 0;");
  // The encoded name is demangled before printing. Its text already brings the parentheses, and no
  // return type is put in front of a constructor.
  Printed ctor("__ct__3FooFv", 0, 1, 0);
  EXPECT_EQ(ctor.decl(), "Foo::Foo()");
  Printed label("loop", 2, 255, 0);
  EXPECT_EQ(label.decl(), "loop:");
  // An unsigned 4-byte integer in 10 bytes: "unsigned " and its end.
  Printed u("counter", 1, 3, 4);
  u.info.unsigned_flag = 1;
  // The text is cut at nine characters and the terminator, yet the printer still returns 0, so the
  // result does not tell a caller that the declaration is incomplete.
  EXPECT_EQ(u.decl(10), "unsigned ");
}

TEST(DeclPrinter, TagsAndAnonymousStructures) {
  dbg_symbol tag{};
  tag.name = "pt";
  dbg_type named{};
  named.tag = &tag;
  // Without a tag the printer has no structure name to show, so the variable's name follows the
  // word struct directly.
  dbg_type anonymous{};
  Printed s("s", 1, 9, 4);
  s.info.type_description = &named;
  EXPECT_EQ(s.decl(), "struct pt s");
  Printed a("a", 1, 9, 4);
  a.info.type_description = &anonymous;
  EXPECT_EQ(a.decl(), "struct a");
  // Printed again after the anonymous structure, to show that its missing tag left nothing behind
  // that affects a named one.
  EXPECT_EQ(s.decl(), "struct pt s");
  // This symbol is the tag itself, so its name appears once and no variable name follows.
  Printed t("pt", 4, 11, 4);
  t.info.storage = 0;
  EXPECT_EQ(t.decl(), "struct pt");
}

TEST(DeclPrinter, StorageAndLocations) {
  Printed frame("x", 1, 3, 2);
  frame.info.storage = 6;
  // A frame offset is printed as a sign and an eight-digit magnitude, so -4 becomes -H'00000004
  // and not a two's complement number. A positive offset gets an explicit plus.
  frame.info.value = -4;
  EXPECT_EQ(frame.location(), "-H'00000004");
  EXPECT_EQ(frame.storage(), "auto");
  frame.info.value = 6;
  EXPECT_EQ(frame.location(), "+H'00000006");
  Printed reg("r", 1, 3, 2);
  reg.info.storage = 1;
  reg.info.reg = 0x2027;
  EXPECT_EQ(reg.location(), "RW0");
  EXPECT_EQ(reg.storage(), "register");
  Printed global("g", 1, 3, 2);
  global.info.storage = 2;
  global.info.value = 0x1234;
  // Addresses have six hexadecimal digits, unlike the eight of offsets and constants.
  EXPECT_EQ(global.location(), "H'001234");
  EXPECT_EQ(global.storage(), "global");
  Printed bit("flag", 9, 5, 1);
  bit.info.storage = 4;
  bit.info.value = 0x1002;
  // For a bit symbol the bit position follows the byte address after a colon.
  bit.info.bit_position = 3;
  EXPECT_EQ(bit.location(), "H'001002:3");
  EXPECT_EQ(bit.storage(), "static");
  Printed member("y", 5, 3, 2);
  // A member's location comes from member_offset rather than value, and is written with a sign
  // like a frame offset. Its storage text is empty because storage was left at zero.
  member.info.member_offset = 2;
  EXPECT_EQ(member.location(), "+H'00000002");
  EXPECT_EQ(member.storage(), "");
  // A constant has no address: the location shows its value, 10 as 0000000A, without a sign.
  Printed constant("LIMIT", 3, 3, 2);
  constant.info.value = 10;
  EXPECT_EQ(constant.location(), "H'0000000A");
}

}  // namespace
