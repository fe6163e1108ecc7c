// Writes one large preprocessed C89 source for the compiler benchmark:
// FUNCTIONS functions in groups of eight that share a struct type, a table
// and the data around them, with loops, switches, struct and array access
// through pointers, calls, long and float arithmetic and initialised data.
// The source needs no header: everything it calls is declared in it. Its
// ints stay within 16 bits, so that it means the same to a compiler for
// the 16-bit target and to the host's.
//
//   cc_bench_gen OUTPUT [FUNCTIONS [SEED]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A small fixed generator: the same arguments write the same source.
struct Lcg {
  uint64_t state;
  // Returns 0 to bound - 1, so bound must not be 0. The shift drops the low 33 bits, since the low
  // bits of a generator modulo a power of two repeat after short periods.
  unsigned next(unsigned bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>((state >> 33) % bound);
  }
};

// Writes to a stream it doesn't own: main opens and closes it. All functions draw from the one
// rng_, so a draw added or removed changes the random choices in everything written after it.
class Writer {
 public:
  Writer(std::FILE* out, uint64_t seed) : out_(out), rng_{seed} {}

  void group(unsigned g, unsigned functions);

 private:
  void put(const std::string& s) { std::fputs(s.c_str(), out_); }
  void function(unsigned g, unsigned f, bool first);
  std::string num(unsigned bound) { return std::to_string(rng_.next(bound)); }

  std::FILE* out_;
  Lcg rng_;
};

// Writes a group's type and data before its functions, which use them. The file-scope names carry
// the group number, so that all groups can stand in one source.
void Writer::group(unsigned g, unsigned functions) {
  const std::string G = std::to_string(g);
  put("struct rec" + G + " {\n  int key;\n  long total;\n  float scale;\n  char tag[6];\n  unsigned flags : 3;\n"
      "  unsigned mode : 5;\n  struct rec" + G + " *next;\n};\n");
  put("static int table" + G + "[16] = {");
  for (unsigned i = 0; i < 16; ++i) put((i ? ", " : "") + num(2000));
  put("};\n");
  put("static const char *names" + G + "[3] = {\"alpha" + G + "\", \"beta\", \"gamma\"};\n");
  // The four entries match the index n & 3 in the functions. 7 and 31 are the largest values the
  // 3-bit and 5-bit fields hold, and each five-letter tag fills its six chars with the terminator.
  put("static struct rec" + G + " pool" + G + "[4] = {{1, 2L, 0.5f, \"abcde\", 1, 2, 0}, {" + num(100) +
      ", " + num(100000) + "L, 1.25f, \"fghij\", 2, 3, 0},\n  {3, 4L, 2.0f, \"klmno\", 7, 31, 0}, {-1, -70000L, -0.5f, \"pqrst\", 0, 0, 0}};\n");
  put("long lsum" + G + " = " + num(70000) + "L;\nfloat fsum" + G + " = " + num(90) + ".5f;\n");
  // These two are only declared: the output compiles on its own, but linking it needs definitions
  // from elsewhere.
  put("extern int ext" + G + "(int, long);\nextern float extf" + G + "(float);\n");
  put("double dsum" + G + ";\nunsigned char bytes" + G + "[32];\n\n");
  for (unsigned f = 0; f < functions; ++f) function(g, f, f == 0);
}

// Writes one function. All share the signature (int, long, float), which lets each later one call
// the one before it.
void Writer::function(unsigned g, unsigned f, bool first) {
  const std::string G = std::to_string(g), F = std::to_string(f);
  const std::string name = "f" + G + "_" + F;
  const std::string rec = "struct rec" + G;
  put("int " + name + "(int n, long m, float x)\n{\n");
  put("  int i, j;\n  long acc;\n  float f;\n  " + rec + " r;\n  " + rec + " *p;\n  unsigned u;\n\n");
  put("  acc = m;\n  f = x;\n  p = &pool" + G + "[n & 3];\n  u = (unsigned)n;\n");
  // The mask i & 15 keeps the index inside the 16-entry table however large n is. The break limit
  // is at most 49, so i never passes 50.
  put("  for (i = 0; i < n; i++) {\n    acc += (long)table" + G + "[i & 15] * (long)i;\n"
      "    f = f * 1.5f + (float)i;\n    if (i > " + num(50) + ") break;\n  }\n");
  // Each pass cuts acc to about a third, so the loop ends soon: with a limit of 20000, 90000
  // becomes 29999 and then 9998.
  put("  while (acc > " + num(30000) + "L)\n    acc = acc / 3L - 1L;\n");
  put("  j = 0;\n  do {\n    j += n % 7;\n    n--;\n  } while (n > 0 && j < " + num(40) + ");\n");
  put("  switch (i & 7) {\n");
  // Gives 3 to 7 cases, labelled from 0 to at most 6. The switch value i & 7 can be 7, so default
  // can be reached even with the most cases.
  const unsigned cases = 3 + rng_.next(5);
  for (unsigned c = 0; c < cases; ++c) {
    put("  case " + std::to_string(c) + ":\n");
    switch (rng_.next(4)) {
      case 0: put("    acc++;\n    break;\n"); break;
      case 1: put("    acc -= (long)j << 2;\n    break;\n"); break;
      // The one body without a break: control falls into the next case, or into default after the
      // last one.
      case 2: put("    f -= 0.25f;\n"); break;
      default: put("    u ^= 0x55u;\n    break;\n"); break;
    }
  }
  put("  default:\n    j = -j;\n    break;\n  }\n");
  // The masks match the widths of the bit-fields. r.next is set to p here, so the return
  // expression can read r.next->key although the pool's own next pointers are 0.
  put("  r.key = i;\n  r.total = acc;\n  r.scale = f;\n  r.tag[0] = *names" + G + "[j & 1];\n  r.flags = u & 7u;\n"
      "  r.mode = (unsigned)j & 31u;\n  r.next = p;\n");
  put("  p->key += r.key;\n  p->total = p->total + r.total / 2L;\n  bytes" + G + "[i & 31] = (unsigned char)u;\n");
  put("  if (acc > 10L && f < 2.0f)\n    acc = acc << 2;\n  else if (acc < 0L || r.flags == 3)\n"
      "    acc ^= 0x55L;\n  else\n    acc = -acc;\n");
  put("  lsum" + G + " += acc;\n  fsum" + G + " = fsum" + G + " * 0.5f + f;\n  dsum" + G + " += (double)f / 3.0;\n");
  put("  j = j > 0 ? j : -j;\n  i = (i << 3) | (j & 7);\n");
  // The first function has no predecessor, and f - 1 would wrap for it, so it calls the external
  // pair. The others call backwards only, so there is no recursion and the callee is already
  // defined.
  if (first)
    put("  acc += ext" + G + "(i, acc);\n  f = extf" + G + "(f);\n");
  else
    put("  acc += f" + G + "_" + std::to_string(f - 1) + "(i & 15, acc, f);\n");
  put("  return (int)(acc & 0x7fffL) + r.next->key + (int)f;\n}\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: cc_bench_gen OUTPUT [FUNCTIONS [SEED]]\n");
    return 2;
  }
  const long functions = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 4000;
  const long seed = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 513;
  // Text that isn't a number is read as 0 and refused here; a SEED that isn't a number just
  // becomes 0.
  if (functions < 1 || functions > 10000000) {
    std::fprintf(stderr, "cc_bench_gen: FUNCTIONS must be 1 to 10000000\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  // Static because the stream uses the buffer until fclose; setvbuf has to come before the first
  // write.
  static char buffer[1 << 16];
  std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
  std::fputs("#line 1 \"cc_bench.c\"\n", out);
  Writer w(out, static_cast<uint64_t>(seed));
  constexpr long kPerGroup = 8;
  // The last group takes what is left: 20 functions make groups of 8, 8 and 4.
  for (long g = 0; g * kPerGroup < functions; ++g) {
    const long left = functions - g * kPerGroup;
    w.group(static_cast<unsigned>(g), static_cast<unsigned>(left < kPerGroup ? left : kPerGroup));
  }
  // Closing flushes the buffer, so a full disk may show only here.
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
