// The stack frame of procedures the front end made, with the marks the
// allocators would set put on by hand: parameter offsets of both
// conventions, the placement of locals and spill slots, the frame size,
// the size helpers and the internal errors.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/frame/p_frame_internal.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// A value no placement gives. Zero would not do as the mark, because a variable can be placed at
// offset 0, as the integer in a register is below.
constexpr int kUnplaced = INT_MIN;

// The length comes from the record's first word, not from a terminator; a null record gives an
// empty string, so unnamed records compare without a check.
std::string name_of(const CntRec* c) {
  return c ? std::string(reinterpret_cast<const char*>(c->chars()), c->w[0]) : std::string();
}

// The base class compiles the source and the constructor then sets up the registers, so a test
// starts with finished IR. It looks up procedures and variables by name, sets marks on them by
// hand, calls frame() and reads the offsets back from the same records.
class Frame : public CompiledSource {
 public:
  Frame(const std::vector<std::string>& args, const std::string& text) : CompiledSource(args, text) {
    registers_setup(run());
  }
  PudRec* proc(const char* name) {
    for (IrRecord* p = &run().unit->first_procedure->h; p; p = p->link) {
      auto* pud = reinterpret_cast<PudRec*>(p);
      if (name_of(pud->name) == name) return pud;
    }
    return nullptr;
  }
  VarRec* local(PudRec* p, const char* name) {
    // The list can hold records of other kinds, so the kind is tested before the cast and the name
    // is read only from a variable.
    for (IrRecord* r = p->vars; r; r = r->link)
      if (r->kind == kKindVar && name_of(reinterpret_cast<VarRec*>(r)->name) == name) return reinterpret_cast<VarRec*>(r);
    return nullptr;
  }
  std::vector<VarRec*> params(PudRec* p) {
    std::vector<VarRec*> list;
    // The record at p->params is a list head and is passed over; the parameters begin at its link.
    // An ellipsis has an entry of its own, so "int a, int b, ..." yields three.
    for (IrRecord* e = p->params ? p->params->link : nullptr; e; e = e->link) list.push_back(reinterpret_cast<AdeRec*>(e)->var);
    return list;
  }
  // Starts from an empty frame state, which drops every spill slot requested before. A test that
  // needs such slots sets the state itself, makes its requests and calls p_frame_main directly.
  void frame(PudRec* p) {
    run().co.proc = p;
    run().co.frame = FrameState{};
    p_frame_main(run());
  }
  // frame_offset counts only while the in-frame mark is set; without it the field may hold an old
  // value or none.
  static int offset(const VarRec* v) { return (v->flags2 & kVar2InFrame) ? v->frame_offset : kUnplaced; }
};

// The report and exit code of a call that stops the run.
template <class F>
std::string stop_of(F f) {
  // A call that returns normally leaves the code at 0, so its result cannot equal an expected
  // report beginning with 16. Only the first printed line is kept.
  testing::internal::CaptureStdout();
  int code = 0;
  try {
    f();
  } catch (const msg::RunEnd& e) {
    code = e.code;
  }
  std::string out = testing::internal::GetCapturedStdout();
  return std::to_string(code) + " " + out.substr(0, out.find('\n'));
}

struct ParamCase {
  const char* name;
  std::vector<std::string> args;
  const char* params;   // the parameter list of f
  unsigned marked;      // bit n: parameter n is register-passed
  std::vector<int> offsets;
  bool by_allocator = false;  // the marks as the allocator's stored-to-frame bits
};

TEST(CoFrame, ParameterOffsets) {
  // In the newabi rows the register parameters get homes from offset 2 upward, and the stack
  // parameters start at 4, or 6 when far, plus the bytes of those homes. Two marked words use 4
  // bytes, so c is at 4 + 4 = 8 near and 6 + 4 = 10 far; with one marked word it is at 4 + 2 = 6.
  const ParamCase cases[] = {
      {"old near, byte then long", {}, "char a, long b", 0, {4, 6}},
      {"old near, bytes rounded to even", {}, "char a, char b, int c", 0, {4, 6, 8}},
      {"old far", {"-ml"}, "char a, long b", 0, {6, 8}},
      {"old ignores the marks", {}, "int a, int b", 3, {4, 6}},
      {"newabi, two words in registers", {"-zbe=513newabi"}, "int a, int b, int c", 3, {2, 4, 8}},
      {"newabi, first word only", {"-zbe=513newabi"}, "int a, int b, int c", 1, {2, kUnplaced, 6}},
      {"newabi, second word only", {"-zbe=513newabi"}, "char a, int b, int c", 2, {kUnplaced, 2, 6}},
      {"newabi, unmarked words stay in registers", {"-zbe=513newabi"}, "int a, int b, int c", 0, {kUnplaced, kUnplaced, 4}},
      {"newabi, a long in both registers", {"-zbe=513newabi"}, "long a, int b", 1, {2, 8}},
      {"newabi, a float likewise", {"-zbe=513newabi"}, "float a, int b", 1, {2, 8}},
      {"newabi, a word after a long stays on the stack", {"-zbe=513newabi"}, "long a, int b", 3, {2, 8}},
      {"newabi, a double on the stack", {"-zbe=513newabi"}, "double a, int b", 1, {4, 12}},
      {"newabi far", {"-zbe=513newabi", "-ml"}, "int a, int b, int c", 3, {2, 4, 10}},
      {"newabi variadic is the old convention", {"-zbe=513newabi"}, "int a, int b, ...", 3, {4, 6, 8}},
      {"newabi, the allocator's stored-to-frame marks", {"-zbe=513newabi"}, "int a, int b, int c", 3, {2, 4, 8}, true},
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case compiles its own unit, so marks and offsets cannot carry over from the case
    // before.
    Frame f(c.args, std::string("int f(") + c.params + ") { return 0; }\n");
    PudRec* p = f.proc("f");
    ASSERT_NE(p, nullptr);
    std::vector<VarRec*> list = f.params(p);
    for (size_t i = 0; i < list.size(); ++i) {
      if (!(c.marked & (1u << i))) continue;
      // Both ways of marking must give the same frame. Here parameter 0 gets kRW0 and parameter 1
      // the next register number, each with the stored-to-frame bit.
      if (c.by_allocator)
        list[i]->arg_reg = static_cast<uint8_t>(kRW0 + static_cast<int>(i)) | kVarArgToFrame;
      else
        list[i]->flags2 |= kVar2RegisterPassed;
    }
    f.frame(p);
    std::vector<int> got;
    for (const VarRec* v : list) got.push_back(Frame::offset(v));
    EXPECT_EQ(got, c.offsets);
  }
}

TEST(CoFrame, LocalsInRegistersAndMinimumAlignment) {
  Frame f({}, "int f(void) { double d; int i; float x; d = 1; i = 2; x = 3; return i + (int)d + (int)x; }\n"
              "void g(void) { char s[3]; char t[3]; s[0] = t[0]; }\n");
  PudRec* p = f.proc("f");
  VarRec* d = f.local(p, "d");
  VarRec* i = f.local(p, "i");
  VarRec* x = f.local(p, "x");
  d->reg = kRL0;
  i->reg = kRW4;
  x->reg = kRL1;
  f.frame(p);
  // A floating variable in a register keeps its slot; an integer one
  // is placed without any.
  EXPECT_EQ(Frame::offset(d), -8);
  EXPECT_EQ(Frame::offset(x), -12);
  EXPECT_EQ(Frame::offset(i), 0);
  // 8 bytes for d and 4 for x; i adds nothing.
  EXPECT_EQ(p->frame_size, 12u);

  // Objects larger than their alignment are raised to the unit's minimum.
  PudRec* q = f.proc("g");
  f.frame(q);
  // At byte alignment the arrays pack without gaps: 0 - 3 = -3, then -3 - 3 = -6.
  EXPECT_EQ(Frame::offset(f.local(q, "s")), -3);
  EXPECT_EQ(Frame::offset(f.local(q, "t")), -6);
  f.run().opt.alignment = 2;
  // Clears the in-frame mark of the first run, so the offsets read below show that the second run
  // placed both arrays again.
  f.local(q, "s")->flags2 = f.local(q, "t")->flags2 = 0;
  f.frame(q);
  // With a minimum of 2, -3 goes down to -4; the next array would start at -7 and goes down to -8.
  EXPECT_EQ(Frame::offset(f.local(q, "s")), -4);
  EXPECT_EQ(Frame::offset(f.local(q, "t")), -8);
  EXPECT_EQ(q->frame_size, 8u);
}

TEST(CoFrame, SpillSlots) {
  Frame f({}, "int f(void) { int i; i = 1; return i; }\n");
  PudRec* p = f.proc("f");
  CcRun& run = f.run();
  // The state is set by hand because frame() would clear it and lose the slots requested here.
  run.co.proc = p;
  run.co.frame = FrameState{};
  SpillSlot* s1 = spill_slot_request(run, 1, 8, 2);
  SpillSlot* s2 = spill_slot_request(run, 1, 8, 2);
  EXPECT_NE(s1, s2);
  spill_slot_release(run, s1);
  EXPECT_EQ(spill_slot_request(run, 1, 8, 2), s1);  // a released slot of the class and size
  SpillSlot* s3 = spill_slot_request(run, 2, 8, 2);
  spill_slot_release(run, s2);
  SpillSlot* s4 = spill_slot_request(run, 1, 4, 2);
  EXPECT_NE(s3, s2);
  // s2 is free by now but has 8 bytes, and the request is for 4: a larger free slot is not reused.
  EXPECT_NE(s4, s2);
  VarRec* linked = f.local(p, "i");
  s4->linked = nullptr;
  p_frame_main(run);
  // The slots follow the variables of their list, in request order.
  EXPECT_EQ(Frame::offset(f.local(p, "i")), -2);
  // Each slot goes below the last: -2 - 8 = -10, then -18, -26 and -26 - 4 = -30. s2 keeps its
  // place although it was released, and s1 takes one place although it was handed out twice.
  EXPECT_EQ(s1->offset, -10);
  EXPECT_EQ(s2->offset, -18);
  EXPECT_EQ(s3->offset, -26);
  EXPECT_EQ(s4->offset, -30);
  EXPECT_EQ(p->frame_size, 30u);
  // BE2c: a slot asked for later goes right below the frame, and its
  // linked variable takes its offset.
  SpillSlot* s5 = spill_slot_request(run, 1, 2, 2);
  SpillSlot* s6 = spill_slot_request(run, 1, 1, 1);
  // Without its mark i counts as unplaced, so the offset checked below must come from the linked
  // slot and not from the earlier -2.
  linked->flags2 = 0;
  s6->linked = linked;
  p_frame_spill(run);
  EXPECT_EQ(s5->offset, -32);
  EXPECT_EQ(s6->offset, -33);
  EXPECT_EQ(Frame::offset(linked), -33);
  // The lowest byte is at -33, and the size is rounded up to an even 34.
  EXPECT_EQ(p->frame_size, 34u);
  EXPECT_EQ(s1->offset, -10);  // placed once only
}

TEST(CoFrame, ExtraAreaAndDump) {
  Frame f({"-zbe=be2=0,1"}, "void f(char p) { char c; c = p; }\n");
  PudRec* p = f.proc("f");
  p->frame_extra = 4;
  // Remembers where the output ended, so that only text printed from here on is searched.
  const size_t before = f.printed().size();
  f.frame(p);
  EXPECT_EQ(Frame::offset(f.local(p, "c")), -1);
  // One byte for c, rounded up to 2, plus the extra area of 4.
  EXPECT_EQ(p->frame_size, 6u);
  f.run().co.proc = p;
  spill_slot_request(f.run(), 1, 2, 2);
  p_frame_spill(f.run());
  // Below minus (frame size + extra area): -10 - 2.
  EXPECT_EQ(f.run().co.frame.slots->offset, -12);
  // The slot reaches down to 12, and the extra area is added again: 12 + 4.
  EXPECT_EQ(p->frame_size, 16u);
  const std::string dump = f.printed().substr(before);
  EXPECT_NE(dump.find("\n====== BE2b simple debug data ======\nPUD\tf\nlocation_value = 4\n\n"), std::string::npos);
  EXPECT_NE(dump.find("stack top\t= 6\nsp  \x81\xA8\n\tVAR\tc\t1\t1\t-1\t -1\n"), std::string::npos);
  EXPECT_NE(dump.find("====== BE2c simple debug data ======"), std::string::npos);
  // Before placement the slot is listed with offset 0; the listing after it shows -12.
  EXPECT_NE(dump.find("SPI\t\t2\t2\t0\t -1\n"), std::string::npos);
  EXPECT_NE(dump.find("stack top\t= 16\nsp  \x81\xA8\n\tSPI\t\t2\t2\t-12\t -1\n\tVAR\tc\t1\t1\t-1\t -1\n"),
            std::string::npos);
  EXPECT_NE(dump.find("\tADDVAR\tp\t1\t1\t4\t -1\n"), std::string::npos);
}

TEST(CoFrame, InternalErrors) {
  Frame f({"-zbe=be2=0"}, "void f(void) { int i; i = 1; }\n");
  PudRec* p = f.proc("f");
  VarRec* i = f.local(p, "i");
  i->align = 5;
  EXPECT_EQ(stop_of([&] { f.frame(p); }), "16 Internal Error at BE2b@p_sort@p_VARsort()@360");
  // The alignment is made valid again, since the variables would otherwise stop the run before the
  // slots are sorted.
  i->align = 2;
  i->flags2 = 0;
  EXPECT_EQ(stop_of([&] {
              f.run().co.proc = p;
              f.run().co.frame = FrameState{};
              spill_slot_request(f.run(), 1, 8, 5);
              p_frame_main(f.run());
            }),
            "16 Internal Error at BE2b@p_sort@p_SPILLsort()@507");
  // frame() clears the state, so the slot with alignment 5 is gone and this stop comes from the
  // register number alone.
  i->reg = -2;
  EXPECT_EQ(stop_of([&] { f.frame(p); }), "16 Internal Error at BE2b@p_debug@p_debugreg()@583");
  // A number past the table is printed as it is.
  p_debugreg(f.run(), 40, kBe2b);
  p_debugreg(f.run(), kRegSP, kBe2b);
  const std::string printed = f.printed();
  // The two calls print with no separator: 40 as a number, then the stack pointer by its name.
  EXPECT_EQ(printed.substr(printed.size() - 4), "40SP");
  FrameEntry odd{};
  odd.kind = 2;
  EXPECT_EQ(stop_of([&] { p_alloc_main(f.run(), &odd, 0, kBe2b); }), "16 Internal Error at BE2b@p_alloc@p_alloc_main()@277");
}

TEST(CoFrame, SizeHelpers) {
  Frame f({}, "struct S { int a : 3; } s;\n");
  CcRun& run = f.run();
  // kDkR16 takes 8 bytes, the same as kDkR8.
  const struct {
    int type;
    uint32_t size;
  } sizes[] = {{kDkI1, 1}, {kDkU1, 1}, {kDkI2, 2}, {kDkU2, 2}, {kDkI4, 4}, {kDkU4, 4},
               {kDkR4, 4}, {kDkR8, 8}, {kDkR16, 8}, {kDkI8, 8}, {kDkU8, 8}};
  for (const auto& s : sizes) EXPECT_EQ(n_GetTypeSize(run, s.type), s.size) << s.type;
  EXPECT_EQ(stop_of([&] { n_GetTypeSize(run, kDkC8); }), "16 Internal Error at BE@n_common@n_GetTypeSize()@320/*type miss match*/");
  EXPECT_EQ(stop_of([&] { n_GetTypeSize(run, kDkStruct); }), "16 Internal Error at BE@n_common@n_GetTypeSize()@320/*type miss match*/");

  // The constant's type decides how its bits are read: 0xFF as a signed byte is -1, while 0xFFFF
  // as an unsigned word stays 65535.
  EXPECT_EQ(n_GetValue(run, int_const(run.ir, kDkI1, 0, 0xFF)), -1);
  EXPECT_EQ(n_GetValue(run, int_const(run.ir, kDkU2, 0, 0xFFFF)), 65535);
  EXPECT_EQ(n_GetValue(run, int_const(run.ir, kDkI4, 0, 0x80000000u)), INT32_MIN);
  EXPECT_EQ(stop_of([&] { n_GetValue(run, real_const_r4(run.ir, 0x3F800000)); }),
            "16 Internal Error at BE@n_common@n_GetValue()@166/*type miss match.*/");
  // The type is refused even for a value as small as 1, which would fit the result.
  EXPECT_EQ(stop_of([&] { n_GetValue(run, int_const(run.ir, kDkI8, 0, 1)); }),
            "16 Internal Error at BE@n_common@n_GetValue()@166/*type miss match.*/");

  VarRec* s = reinterpret_cast<VarRec*>(run.unit->vars);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(n_GetDataSize(run, &s->h), s->object_size);
  EXPECT_EQ(n_GetAlign(run, &s->h), 2);
  // An alignment of 0 is reported as 1.
  s->align = 0;
  EXPECT_EQ(n_GetAlign(run, &s->h), 1);
  auto* m = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindAxd, kDkU2, sizeof(MemRefRec)));
  // With no size of its own the reference has the size of its type, 2 bytes; a size that is set
  // takes precedence, as the 6 below does.
  EXPECT_EQ(n_GetDataSize(run, &m->h), 2u);
  m->size = 6;
  EXPECT_EQ(n_GetDataSize(run, &m->h), 6u);
  // The bit field mark stops the call even though a size is set.
  m->marks |= kRefBitField;
  EXPECT_EQ(stop_of([&] { n_GetDataSize(run, &m->h); }), "16 Internal Error at BE@n_common@n_GetDataSize()@226/*bit field*/");
}

}  // namespace
}  // namespace cc
