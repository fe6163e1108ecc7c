// Struct and union layout as the parser leaves it on the tag and its
// members, under each layout setting, and the bit-field checks that the
// command line cannot reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/declarations/members.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A unit compiled from a source text; its file-scope tags stay bound.
class Parsed : public CompiledSource {
 public:
  explicit Parsed(const std::string& source, const std::vector<std::string>& args = {})
      : CompiledSource(args, source) {}

  const SymbolRec* tag(const char* name) {
    IdentRec* e = ident_enter(run_->scopes, run_->scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    return e->tag_syms;
  }
};

long number(const CntRec* c) { return c ? static_cast<long>(const_int_value(c)) : -1; }

// One member as the layout leaves it: "name@offset+pad", and for a
// bit-field "name@offset.bit:width+pad".
std::string shown(const SymbolRec* m) {
  char text[96];
  const char* name = m->ident ? m->ident->name->text() : "-";
  if (m->sflags & kSymBitfield)
    std::snprintf(text, sizeof text, "%s@%ld.%d:%d+%d", name, number(m->offset), m->bf_offset, m->bf_width, m->pad);
  else
    std::snprintf(text, sizeof text, "%s@%ld+%d", name, number(m->offset), m->pad);
  return text;
}

// "size/align name@... name@...".
std::string layout_of(Parsed& p, const char* name) {
  const SymbolRec* tag = p.tag(name);
  if (!tag) return "no tag";
  std::string s = std::to_string(number(tag->size));
  s += "/";
  s += std::to_string(tag->type->align);
  for (const SymbolRec* m = tag->first_member; m; m = m->member_next) {
    s += " ";
    s += shown(m);
  }
  return s;
}

struct LayoutCase {
  const char* option;  // one -zfe= setting, or ""
  const char* source;  // declares the tag s
  const char* layout;
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, MembersAndSize) {
  const LayoutCase& c = GetParam();
  std::vector<std::string> args;
  if (*c.option) args.push_back(std::string("-zfe=") + c.option);
  Parsed p(c.source, args);
  EXPECT_EQ(layout_of(p, "s"), c.layout) << c.source << " " << c.option << "\n" << p.printed();
}

// clang-format off
const LayoutCase kLayoutCases[] = {
    // Alignment padding, and none when packed.
    {"", "struct s { char c; int i; };", "4/2 c@0+1 i@2+0"},
    {"Fpack-member", "struct s { char c; int i; };", "3/2 c@0+0 i@1+0"},
    {"", "struct s { char c; long l; char d; };", "8/2 c@0+1 l@2+0 d@6+1"},
    {"", "struct s { char a; char b; };", "2/1 a@0+0 b@1+0"},
    // A bit-field that does not fit the rest of its unit starts the next.
    {"", "struct s { unsigned a:3; unsigned b:14; };", "4/2 a@0.0:3+1 b@2.0:14+0"},
    {"", "struct s { unsigned a:3; unsigned b:13; };", "2/2 a@0.0:3+0 b@0.3:13+0"},
    // :0 closes the unit.
    {"", "struct s { unsigned a:3; unsigned :0; unsigned b:2; };", "4/2 a@0.0:3+1 -@2.0:0+0 b@2.0:2+1"},
    // A run opened at an odd offset shares the even unit below it.
    {"", "struct s { char c; unsigned a:3; };", "2/2 c@0+0 a@0.8:3+0"},
    {"", "struct s { unsigned char a:3; unsigned char b:6; };", "2/1 a@0.0:3+0 b@1.0:6+0"},
    // An ordinary member after a run starts behind the bytes it used.
    {"", "struct s { unsigned a:3; char c; int i; };", "4/2 a@0.0:3+0 c@1+0 i@2+0"},
    // The unit is the type's alignment under Fbitalign-type, its size otherwise.
    {"", "struct s { long a:4; long b:14; };", "4/2 a@0.0:4+0 b@0.4:14+1"},
    {"Fbitalign-type", "struct s { long a:4; long b:14; };", "4/2 a@0.0:4+1 b@2.0:14+0"},
    // Packed: the unit starts where the bytes used so far end.
    {"Fpack-member", "struct s { char c; unsigned a:3; unsigned b:14; };", "4/2 c@0+0 a@1.0:3+0 b@2.0:14+0"},
    // Big-endian: unit by unit, a new one when the type class changes.
    {"Fbig-endian", "struct s { unsigned a:3; unsigned b:14; };", "4/2 a@0.0:3+1 b@2.0:14+0"},
    {"Fbig-endian", "struct s { unsigned a:3; unsigned b:13; };", "2/2 a@0.0:3+0 b@0.3:13+0"},
    {"Fbig-endian", "struct s { unsigned a:3; unsigned char b:2; };", "4/2 a@0.0:3+1 b@2.0:2+1"},
    {"Fbig-endian", "struct s { int a:3; signed b:3; };", "2/2 a@0.0:3+0 b@0.3:3+1"},
    {"Fbig-endian", "struct s { int a:3; unsigned b:3; };", "4/2 a@0.0:3+1 b@2.0:3+1"},
    {"Fbig-endian", "struct s { unsigned a:3; unsigned :0; unsigned b:2; };", "4/2 a@0.0:3+1 -@2.0:0+0 b@2.0:2+1"},
    // Unions: every member at 0, the size the largest extent aligned.
    {"", "union s { char c; long l; };", "4/2 c@0+3 l@0+0"},
    {"", "union s { unsigned a:3; char c; };", "2/2 a@0.0:3+1 c@0+0"},
    // A member struct brings its own size and alignment.
    {"", "struct t { char c; int i; }; struct s { char a; struct t x; char b; };", "8/2 a@0+1 x@2+0 b@6+1"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Struct, Layouts, ::testing::ValuesIn(kLayoutCases));

TEST(TagLayout, SizeAndAlignmentReachSizeof) {
  // The struct's alignment decides the padding of the struct that holds it.
  Parsed p("struct t { long l; }; struct s { char c; struct t x[2]; };");
  EXPECT_EQ(layout_of(p, "s"), "10/2 c@0+1 x@2+0");
}

TEST(TagLayout, QualifiedMembersMarkTheTag) {
  Parsed p("struct t { const int c; }; struct u { volatile char v[2]; }; struct s { struct t x; int y; };"
           "struct w { struct u a; };");
  EXPECT_TRUE(p.tag("t")->sflags & kSymConstMember);
  EXPECT_FALSE(p.tag("t")->sflags & kSymVolatileMember);
  EXPECT_TRUE(p.tag("s")->sflags & kSymConstMember);
  EXPECT_TRUE(p.tag("w")->sflags & kSymVolatileMember);
}

TEST(TagLayout, DroppedListLeavesNoMembers) {
  Parsed p("struct s { int a; int a; };");
  const SymbolRec* tag = p.tag("s");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->first_member, nullptr);
  EXPECT_TRUE(tag->sflags & kSymDefined);
  EXPECT_NE(p.printed().find("E4080C"), std::string::npos) << p.printed();
}

TEST(TagLayout, PlainBitFieldSignedness) {
  // Lbit-unsigned is the default; Lbit-signed gives the signed kind; the
  // char, signed and unsigned kinds keep theirs.
  Parsed u("struct s { int f:3; signed int g:3; char c:2; };");
  const SymbolRec* m = u.tag("s")->first_member;
  EXPECT_EQ(m->bf_type->kind, kTyUInt);
  EXPECT_EQ(m->member_next->bf_type->kind, kTySInt);
  EXPECT_EQ(m->member_next->member_next->bf_type->kind, kTyChar);
  Parsed s("struct s { int f:3; short h:2; };", {"-zfe=Lbit-signed"});
  EXPECT_EQ(s.tag("s")->first_member->bf_type->kind, kTySInt);
  EXPECT_EQ(s.tag("s")->first_member->member_next->bf_type->kind, kTySShort);
}

TEST(TagLayout, NestedStructsThousandsDeep) {
  // Each body is laid out as it closes: the depth costs no recursion.
  std::string source;
  constexpr int kDepth = 1000;
  for (int i = 0; i < kDepth; ++i) source += "struct s" + std::to_string(i) + " { char c; ";
  source += "long l;";
  for (int i = kDepth; i-- > 0;) source += " } m" + std::to_string(i) + ";";
  source += "\n";
  Parsed p(source);
  const SymbolRec* outer = p.tag("s0");
  ASSERT_NE(outer, nullptr) << p.printed().substr(0, 400);
  // Each level adds a char and a byte of padding before the aligned inner struct.
  EXPECT_EQ(number(outer->size), 4 + 2 * kDepth);
}

TEST(Enumerators, ValuesCountOnAndWrap) {
  Parsed p("enum e { A, B, C = 5, D, E = 32767, F, G = 0x7ffe, H };");
  const struct {
    const char* name;
    long value;
  } cases[] = {{"A", 0}, {"B", 1}, {"C", 5}, {"D", 6}, {"E", 32767}, {"F", -32768}, {"G", 32766}, {"H", 32767}};
  for (const auto& c : cases) {
    IdentRec* e = ident_enter(p.run().scopes, p.run().scopes.ordinary, c.name, 1);
    ASSERT_NE(e->global_sym, nullptr) << c.name;
    EXPECT_EQ(number(static_cast<const CntRec*>(e->global_sym->init)), c.value) << c.name;
    EXPECT_EQ(e->global_sym->type, p.tag("e")->type) << c.name;
  }
  EXPECT_NE(p.printed().find("W1119C: enumerator value exceeds INT_MAX"), std::string::npos) << p.printed();
  EXPECT_TRUE(p.tag("e")->sflags & kSymDefined);
}

// The checks a command line cannot reach: long long stays 32 bits there.
class Bitfields : public ::testing::Test {
 protected:
  Bitfields() : p_("") {}
  SymbolRec* member(const char* name, TypeRec* type) {
    SymbolRec* s = sym_new(p_.run().scopes);
    s->ident = ident_enter(p_.run().scopes, p_.run().scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    s->type = type;
    s->sym_kind = kSymMember;
    return s;
  }
  TreeNode* width(int64_t v) { return int_constant_node(p_.run(), p_.run().types.t_int, v); }
  Parsed p_;
};

TEST_F(Bitfields, WideTypeIsAnInternalLimitation) {
  // The 64-bit form Llonglong would give.
  TypeRec* wide = type_copy(p_.run().types, type_make(p_.run().types, kTySLongLong, 0, nullptr));
  wide->bits = 64;
  EXPECT_EQ(bitfield_check(p_.run(), width(3), member("z", wide), false), nullptr);
  const std::string out = p_.printed();
  EXPECT_NE(out.find("E4180C: width of type is too wide: cannot use `signed long long' for bit-field: declaration of `z'"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("E4184C: sorry, internal limitation: precision of bit-field type 64 is larger than native "
                     "machine register width 32"),
            std::string::npos)
      << out;
}

TEST_F(Bitfields, AssumedSignednessWarnsUnderItsSwitch) {
  p_.run().members.sign_warning = true;
  SymbolRec* f = member("f", p_.run().types.t_int);
  ASSERT_NE(bitfield_check(p_.run(), width(3), f, false), nullptr);
  EXPECT_EQ(f->bf_width, 3);
  EXPECT_NE(p_.printed().find("W1118C: bit-field needs signed or unsigned: type of bit-field `f' is assumed "
                              "`unsigned int'"),
            std::string::npos)
      << p_.printed();
}

TEST_F(Bitfields, WidthsOutOfRangeBecomeOne) {
  const struct {
    int64_t width;
    const char* message;
  } cases[] = {
      {128, "E4113C: bit-field size 128 of `w' is too large"},
      {-1, "E4114C: bit-field width of `w' is negative"},
      {17, "E4116C: bit-field width 17 of `w' is larger than its type maximum width 16"},
  };
  for (const auto& c : cases) {
    SymbolRec* w = member("w", p_.run().types.t_int);
    ASSERT_NE(bitfield_check(p_.run(), width(c.width), w, false), nullptr) << c.width;
    EXPECT_EQ(w->bf_width, 1) << c.width;
    EXPECT_NE(p_.printed().find(c.message), std::string::npos) << p_.printed();
  }
}

TEST(StripQuals, ArrayLevelsAreCopied) {
  Parsed p("");
  TypeState& ts = p.run().types;
  TypeRec* element = type_make(ts, kTyInt, kQualFar | kQualConst, nullptr);
  TypeRec* inner = type_make(ts, kTyArray, 0, nullptr);
  inner->base = element;
  TypeRec* outer = type_make(ts, kTyArray, 0, nullptr);
  outer->base = inner;
  TypeRec* stripped = strip_quals(p.run(), outer, kQualFar);
  ASSERT_NE(stripped, outer);
  EXPECT_EQ(stripped->kind, kTyArray);
  ASSERT_NE(stripped->base, inner);
  EXPECT_EQ(stripped->base->base->quals, kQualConst);
  // The original keeps its qualifiers.
  EXPECT_EQ(outer->base->base->quals, kQualFar | kQualConst);
  EXPECT_EQ(strip_quals(p.run(), outer, kQualNear), outer);
}

}  // namespace
}  // namespace cc
