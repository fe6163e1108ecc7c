// The optimisation letter f on printf and fprintf statements, seen in the
// lowered code: each call a line "name(argument, ...)", a string literal
// as its text, a constant as its value, the standard output stream as
// "stdout", any other value as "?".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Operation codes as they stand in the code field of an IR record. They are written here as plain
// numbers, so they must agree with the numbering the lowering uses, or value_text and calls_of
// find nothing.
constexpr uint16_t kOpAddress = 5, kOpCall = 96;

// Put in front of each body by calls_of. value_text recognises standard output by the name
// _StreamArea and displacement 2, so changing that name or the size of FILE changes which
// arguments print as "stdout".
constexpr const char* kLibrary =
    "typedef struct _FILE { int handle; } FILE; extern FILE _StreamArea[3]; FILE *fp; char *s; int ch, i;\n"
    "int printf(const char *, ...); int fprintf(FILE *, const char *, ...);\n"
    "int fputs(const char *, FILE *); int fputc(int, FILE *); int putchar(int); char *g(void); int h(void);\n";

// Stops at the first NUL, so the terminator stored with a literal is not printed. A newline
// becomes a backslash and an n, which is why the expected strings write it as \\n.
std::string quoted(const CntRec* c) {
  std::string out = "\"";
  for (const char ch : c->text()) {
    if (ch == '\0') break;
    if (ch == '\n')
      out.append("\\n");
    else
      out.push_back(ch);
  }
  out.push_back('"');
  return out;
}

// Each record is cast only after its kind has been checked, and whatever fails a check falls
// through to "?". A constant is read directly; a literal or a stream is reached through the
// operation that defines the value, which must be an address operation.
std::string value_text(const IrRecord* v) {
  if (!v) return "?";
  if (v->kind == kKindCnt) return std::to_string(const_int_value(reinterpret_cast<const CntRec*>(v)));
  if (v->kind != kKindStd) return "?";
  const auto* def = reinterpret_cast<const GenRec*>(reinterpret_cast<const StdRec*>(v)->def);
  if (!def || def->h.code != kOpAddress) return "?";
  const IrRecord* object = def->operands()[1];
  if (object && object->kind == kKindVar) {
    const auto* var = reinterpret_cast<const VarRec*>(object);
    const auto* init = reinterpret_cast<const IcdRec*>(var->inits);
    // The text of a literal is not in the variable itself but in the constant of its first
    // initializer.
    if ((var->flag_word & kVarWLiteral) && init && init->value && init->value->kind == kKindCnt)
      return quoted(reinterpret_cast<const CntRec*>(init->value));
  }
  if (object && object->kind == kKindBxd) {
    const auto* ref = reinterpret_cast<const MemRefRec*>(object);
    const auto* base = ref->base && ref->base->kind == kKindVar ? reinterpret_cast<const VarRec*>(ref->base) : nullptr;
    if (base && base->name && base->name->text() == "_StreamArea" && ref->displacement == 2)
      return "stdout";
  }
  return "?";
}

// The calls of the unit's one function, in the order they are made.
std::string calls_of(const std::vector<std::string>& args, const std::string& body) {
  CompiledSource c(args, std::string(kLibrary) + "void f(void) {\n" + body + "\n}\n");
  std::string out;
  // The library text only declares functions, so the f wrapped around the body is the first
  // procedure. If there is none, the loop does not run and the result is empty.
  const PudRec* proc = c.run().unit->first_procedure;
  for (const IrRecord* b = proc ? proc->first_block : nullptr; b; b = b->link)
    for (const IrRecord* o = reinterpret_cast<const OudRec*>(b)->first_op; o; o = o->link) {
      if (o->kind != kKindLgh || o->code != kOpCall) continue;
      const auto* call = reinterpret_cast<const GenRec*>(o);
      const auto* callee = reinterpret_cast<const ErdRec*>(call->operands()[1]);
      if (callee && callee->name)
        out.append(reinterpret_cast<const CntRec*>(callee->name)->text());
      else
        out.push_back('?');
      out += '(';
      const IrRecord* list = call->operands()[2];
      bool first = true;
      // A missing list, or one of another kind, counts as no arguments, so the call prints as "h()
      // ".
      for (const AaeRec* a = list && list->kind == kKindAad ? reinterpret_cast<const AadRec*>(list)->entries : nullptr;
           a; a = reinterpret_cast<const AaeRec*>(a->h.link)) {
        out += first ? "" : ", ";
        out += value_text(a->value);
        first = false;
      }
      // The blank follows each call, the last one too, so the expected strings must end in one.
      out += ") ";
    }
  return out;
}

// The letter f and -Klib are both needed for the rewriting; the last test leaves out one at a time
// and printf stays.
const std::vector<std::string> kRewriting = {"-O", "-K0", "-Klib", "-zfe=Of"};

struct RewriteCase {
  const char* body;
  const char* calls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RewriteCase. Without it a case would be printed as raw bytes.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.body; }

class Rewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrites, BecomeTheseCalls) { EXPECT_EQ(calls_of(kRewriting, GetParam().body), GetParam().calls); }

// A piece of one character goes out through fputc with its code, so "x" gives 120, while longer
// text goes through fputs. A %c becomes putchar for standard output but fputc for another stream.
// In "a=%s, b=%c\n" the format splits into five pieces, the last a lone newline, hence fputc(10,
// stdout). A conversion such as %d leaves the whole printf as it was.
INSTANTIATE_TEST_SUITE_P(
    Statements, Rewrites,
    ::testing::Values(
        RewriteCase{"printf(\"hello\\n\");", "fputs(\"hello\\n\", stdout) "},
        RewriteCase{"printf(\"x\");", "fputc(120, stdout) "},
        RewriteCase{"printf(\"%c\", ch);", "putchar(?) "},
        RewriteCase{"fprintf(fp, \"%c\", ch);", "fputc(?, ?) "},
        RewriteCase{"printf(\"a=%s, b=%c\\n\", s, ch);",
                    "fputs(\"a=\", stdout) fputs(?, stdout) fputs(\", b=\", stdout) putchar(?) fputc(10, stdout) "},
        RewriteCase{"printf(\"%s-%s\", \"ab\", \"cd\");", "fputs(\"ab-cd\", stdout) "},
        RewriteCase{"printf(\"%d\", i);", "printf(\"%d\", ?) "},
        // fputs writes its text as it stands: %% is one %, and a literal
        // holding a % is not merged into the text.
        RewriteCase{"printf(\"100%%\\n\");", "fputs(\"100%\\n\", stdout) "},
        RewriteCase{"printf(\"%s|%%\", \"5%\");", "fputs(\"5%\", stdout) fputs(\"|%\", stdout) "},
        // The arguments are evaluated first, once each and in order.
        RewriteCase{"printf(\"%s%c\", g(), h());", "g() h() fputs(?, stdout) putchar(?) "},
        RewriteCase{"fprintf(fp, \"-%s\", \"a\");", "fputs(\"-a\", ?) "}));

TEST(Rewrites, NotWithoutTheLetterOrTheStreamArray) {
  EXPECT_EQ(calls_of({"-O", "-K0", "-Klib"}, "printf(\"x\");"), "printf(\"x\") ");
  // Without the known library there is no built-in fputs.
  EXPECT_EQ(calls_of({"-O", "-K0", "-zfe=Of"}, "printf(\"x\");"), "printf(\"x\") ");
  // Compiled directly, because calls_of would add the library text and with it the declaration of
  // _StreamArea.
  CompiledSource c(kRewriting, "int printf(const char *, ...);\nvoid f(void) {\nprintf(\"x\");\n}\n");
  EXPECT_EQ(c.printed().find("fputc"), std::string::npos);
}

}  // namespace
}  // namespace cc
