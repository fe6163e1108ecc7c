// simdiff: runs two simulator targets side by side on the same program,
// one architectural instruction at a time, and names the first
// difference of registers or RAM that no known difference explains.
//
//   simdiff [options] FIRST SECOND
//
// FIRST and SECOND are target names (NAME.so in the tool root's bin/) or
// paths. The program is a loaded module (--load, with --map, --reg,
// --until and --steps) or a generated corpus (--single SEED, --random
// SEED COUNT [--smc]). Exit code 0 when the two agree, 1 when they
// differ, 2 when the comparison could not run, 3 when standard output
// could not be written.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/standard_streams.h"
#include "tools/simdiff/corpus.h"
#include "tools/simdiff/known_differences.h"
#include "tools/simdiff/lockstep.h"
#include "tools/simdiff/side.h"

#ifndef SIMDIFF_REGISTRY
#define SIMDIFF_REGISTRY ""
#endif

namespace {

using namespace simdiff;

// Settings that argument errors share with run failures: usage() hands back kCannotRun, so a
// script sees 2 whether an option was bad or a target refused to open.
inline constexpr int kAgree = 0, kDiffer = 1, kCannotRun = 2, kCannotWrite = 3;
inline constexpr const char* kUsage =
    "usage: simdiff [--chip N] [--registry FILE] [--used FILE]\n"
    "               [--map START END KIND]... [--load FILE] [--reg NAME=VALUE]... [--until LABEL|ADDR] [--steps N]\n"
    "               [--single SEED | --random SEED COUNT [--smc]] FIRST SECOND\n";

// Filled by parse() and only read afterwards. The defaults stand for options not given; which
// combinations are allowed is settled once, after the last argument, so options may come in any
// order.
struct Options {
  std::string targets[2];
  // Zero means no chip was asked for; compare() then chooses one from the kinds of core loaded.
  int chip = 0;
  std::string registry = SIMDIFF_REGISTRY;
  std::string used;
  std::vector<Area> areas;
  std::string program;
  // Kept in command-line order and applied in that order, so a later value for the same register
  // replaces an earlier one.
  std::vector<std::pair<Field, uint32_t>> registers;
  std::string until;  // a public symbol or a hexadecimal address
  uint64_t steps = 100000;
  enum class Corpus { kNone, kSingle, kRandom } corpus = Corpus::kNone;
  uint32_t seed = 0;
  uint64_t count = 0;
  bool smc = false;
};

int usage(const std::string& why) {
  std::fprintf(stderr, "simdiff: %s\n%s", why.c_str(), kUsage);
  return kCannotRun;
}

// Accepts the text only when all of it is a number no greater than max: "12x" in base 10 leaves
// end at the x and is refused. Null and empty text are refused too, which lets callers pass a
// missing argument straight in. A leading sign is turned away because strtoull would take "-1" and
// wrap it to a huge value. On failure v keeps its old value.
bool number(const char* s, int base, uint64_t& v, uint64_t max) {
  if (!s || !*s || *s == '-' || *s == '+') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an old error would
  // otherwise be taken for one of this call.
  errno = 0;
  const unsigned long long n = std::strtoull(s, &end, base);
  if (*end != 0 || errno != 0 || n > max) return false;
  v = n;
  return true;
}

// The options; an empty string when they are good, else why not.
std::string parse(int argc, char** argv, Options& o) {
  int targets = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Gives null beyond the last argument, so an option at the end of the line without its operand
    // fails its own check instead of reading past argv.
    auto value = [&](int k) -> const char* { return i + k < argc ? argv[i + k] : nullptr; };
    uint64_t x = 0, y = 0, z = 0;
    if (a == "--chip") {
      if (!number(value(1), 10, x, 255)) return "--chip takes a chip code";
      o.chip = static_cast<int>(x);
      ++i;
    } else if (a == "--registry" || a == "--used" || a == "--load") {
      if (!value(1)) return a + " takes a file";
      (a == "--registry" ? o.registry : a == "--used" ? o.used : o.program) = value(1);
      ++i;
    } else if (a == "--map") {
      if (!number(value(1), 16, x, 0xFFFFFF) || !number(value(2), 16, y, 0xFFFFFF) || !number(value(3), 10, z, 7) ||
          y < x)
        return "--map takes START END (hexadecimal, START <= END <= FFFFFF) and KIND (0-7)";
      // Both ends belong to the area: 0 and FF describe 256 bytes, and START equal to END
      // describes one.
      o.areas.push_back({static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(z)});
      i += 3;
    } else if (a == "--reg") {
      const std::string v = value(1) ? value(1) : "";
      const size_t eq = v.find('=');
      Field f;
      // The search for the equals sign is tested first, since the two parts are cut at eq.
      // "RW0=12" has eq 3, which gives the name RW0 and the value 0x12; "RW0=" leaves an empty
      // number and is refused.
      if (eq == std::string::npos || !field_by_name(v.substr(0, eq), f) ||
          !number(v.c_str() + eq + 1, 16, x, 0xFFFFFFFF))
        return "--reg takes NAME=VALUE with a compared register and a hexadecimal value";
      o.registers.emplace_back(f, static_cast<uint32_t>(x));
      ++i;
    } else if (a == "--until") {
      if (!value(1) || !*value(1)) return "--until takes a label or a hexadecimal address";
      o.until = value(1);
      ++i;
    } else if (a == "--steps") {
      if (!number(value(1), 10, x, 1000000000) || x == 0) return "--steps takes a count from 1";
      o.steps = x;
      ++i;
    } else if (a == "--single") {
      if (!number(value(1), 10, x, 0xFFFFFFFF)) return "--single takes a seed";
      // The last corpus option wins: --single 5 followed by --random 7 100 leaves kRandom with
      // seed 7 and count 100.
      o.corpus = Options::Corpus::kSingle;
      o.seed = static_cast<uint32_t>(x);
      ++i;
    } else if (a == "--random") {
      if (!number(value(1), 10, x, 0xFFFFFFFF) || !number(value(2), 10, y, 1000000000) || y == 0)
        return "--random takes a seed and a count from 1";
      o.corpus = Options::Corpus::kRandom;
      o.seed = static_cast<uint32_t>(x);
      o.count = y;
      i += 2;
    } else if (a == "--smc") {
      o.smc = true;
    } else if (!a.empty() && a[0] == '-') {
      return "unknown option " + a;
    } else if (targets < 2) {
      o.targets[targets++] = a;
    } else {
      return "too many arguments";
    }
  }
  if (targets != 2) return "two targets are compared";
  if (o.corpus != Options::Corpus::kNone && (!o.program.empty() || !o.areas.empty()))
    return "a corpus maps and fills its own memory: no --load or --map with it";
  if (o.corpus == Options::Corpus::kNone && o.program.empty()) return "no program: --load FILE, --single or --random";
  if (o.smc && o.corpus != Options::Corpus::kRandom) return "--smc goes with --random";
  if (o.registry.empty()) return "no registry of known differences: --registry FILE";
  return "";
}

// Writes the names to a work file beside the target and renames it into place, so a reader finds
// the earlier list or the whole new one, not a half-written list. Without --used there is nothing
// to do, which counts as success.
bool write_used(const Options& o, const std::vector<KnownDifference>& registry) {
  if (o.used.empty()) return true;
  const std::string work = o.used + ".part";
  {
    std::ofstream out(work, std::ios::trunc);
    for (const KnownDifference& k : registry)
      if (k.used) out << k.name << '\n';
    // Flushed and tested before the rename, because a full disk may show only when the buffered
    // names are written out.
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(work, o.used, ec);
  return !ec;
}

// Reads the registry, loads and opens both sides, runs the corpus or the loaded program, then
// turns the outcome into an exit code. The registry entries' used marks are read back from this
// vector after the run, for the --used file and for the verdict.
int compare(const Options& o) {
  std::vector<KnownDifference> registry;
  std::string error;
  if (!read_known_differences(o.registry, registry, error)) {
    std::fprintf(stderr, "simdiff: %s\n", error.c_str());
    return kCannotRun;
  }
  // Compared after module_path, so two spellings that resolve to one path count as the same
  // target. The second side is then given the temporary directory and runs from a copy there.
  const bool same = simrun::module_path(o.targets[0]) == simrun::module_path(o.targets[1]);
  std::error_code ec;
  const std::string temp = std::filesystem::temp_directory_path(ec).string();
  // Declared before the Lockstep that works on them, so they outlive it. Their destructors close
  // the targets and remove the copy on every return below.
  Side sides[2];
  for (int i = 0; i < 2; ++i)
    if (!sides[i].load(o.targets[i], same && i == 1 ? temp : "", i, error)) {
      std::fprintf(stderr, "simdiff: %s\n", error.c_str());
      return kCannotRun;
    }
  std::vector<Area> areas = o.corpus == Options::Corpus::kNone ? o.areas : corpus_areas(o.smc);
  // The chip code picks the interpretive core's kind (70 unless given) and
  // the instruction set every side disassembles; the fast cores are one
  // core each.
  const bool any_interpretive = sides[0].interpretive() || sides[1].interpretive();
  // With --chip 64 both sides get 64. Without it, one interpretive side is enough to give both 70,
  // and two fast cores get 0, for which Side::open leaves the chip unset.
  const int chip = o.chip ? o.chip : any_interpretive ? 70 : 0;
  for (Side& s : sides) {
    if (!s.open(chip, areas, error)) {
      std::fprintf(stderr, "simdiff: %s\n", error.c_str());
      return kCannotRun;
    }
  }
  std::vector<Area> ram;
  // Kinds with the bit of value 2 set go to the lock-step as RAM: 7 and 3 are taken, 5 and 4 are
  // not.
  for (const Area& a : areas)
    if (a.kind & 2) ram.push_back(a);
  Lockstep ls(sides[0], sides[1], ram, registry);
  ls.watch_outside();
  std::string report;
  Outcome outcome = Outcome::kAgree;
  uint64_t instructions = 0;
  if (o.corpus == Options::Corpus::kSingle) {
    outcome = run_single(ls, sides[0], sides[1], o.seed, report, instructions);
  } else if (o.corpus == Options::Corpus::kRandom) {
    outcome = run_random(ls, sides[0], sides[1], o.seed, o.count, report);
    instructions = ls.steps();
  } else {
    // Memory starts cleared on both sides, then the program goes in.
    for (Side& s : sides)
      for (const Area& a : areas) {
        // The end is inclusive, hence the + 1. Clearing has to come before load_program, which
        // would otherwise have its bytes wiped. Areas of kind 0 are not written.
        const std::vector<uint8_t> zero(a.end - a.start + 1, 0);
        if (a.kind != 0 && !s.write_memory(a.start, zero.data(), zero.size())) {
          std::fprintf(stderr, "simdiff: %s: cannot clear %06X-%06X\n", s.name().c_str(), a.start, a.end);
          return kCannotRun;
        }
      }
    uint32_t entry = 0;
    bool has_entry = false;
    for (Side& s : sides)
      if (!s.load_program(o.program, entry, has_entry, error)) {
        std::fprintf(stderr, "simdiff: %s\n", error.c_str());
        return kCannotRun;
      }
    Registers start;
    if (has_entry) {
      // The entry is a 24-bit address split into bank and offset: FF1234 gives PCB FF and PC 1234.
      start.value[kPcb] = entry >> 16;
      start.value[kPc] = entry & 0xFFFF;
    }
    // Applied after the entry, so --reg PC=... starts the program somewhere else.
    for (const auto& [f, v] : o.registers) start.value[f] = v;
    if (!ls.set_registers(start)) {
      std::fprintf(stderr, "simdiff: cannot set the registers\n");
      return kCannotRun;
    }
    uint32_t until = 0;
    uint64_t parsed = 0;
    // Symbols are tried before numbers, so a label that also reads as hexadecimal, such as ABC,
    // means the label.
    if (!o.until.empty() && !sides[0].symbol(o.until, until)) {
      if (!number(o.until.c_str(), 16, parsed, 0xFFFFFF)) {
        std::fprintf(stderr, "simdiff: no label or address %s\n", o.until.c_str());
        return kCannotRun;
      }
      until = static_cast<uint32_t>(parsed);
    }
    // The starting state is compared before anything runs, so a difference already there is not
    // blamed on the first instruction.
    outcome = ls.compare_now(report);
    while (outcome == Outcome::kAgree && ls.steps() < o.steps) {
      const Registers r = sides[0].registers();
      // Tested before the step: the instruction at the stop address is not run, and a program that
      // starts there ends after 0 instructions. The first side's PC stands for both, since the
      // loop goes on only while they agree.
      if (!o.until.empty() && (r.value[kPcb] << 16 | r.value[kPc]) == until) break;
      const uint64_t before = ls.faults() + ls.one_sided_faults();
      outcome = ls.run(1, report);
      // Either fault counter moving ends the program, even when the outcome is still kAgree.
      if (ls.faults() + ls.one_sided_faults() != before) break;
    }
    instructions = ls.steps();
  }
  // Done before the outcome is examined, so the list is also written for a run that ended in a
  // difference.
  if (!write_used(o, registry)) {
    std::fprintf(stderr, "simdiff: cannot write %s\n", o.used.c_str());
    return kCannotRun;
  }
  if (outcome == Outcome::kCannotRun) {
    std::fputs(report.c_str(), stderr);
    return kCannotRun;
  }
  if (outcome == Outcome::kDiffer) {
    std::fputs(report.c_str(), stdout);
    return kDiffer;
  }
  std::string used;
  for (const KnownDifference& k : registry)
    if (k.used) used += " " + k.name;
  std::printf(
      "simdiff: %s and %s agree: %llu instructions, %llu faulted on both, %llu on %s alone; known differences used:%s\n",
      sides[0].name().c_str(), sides[1].name().c_str(), static_cast<unsigned long long>(instructions),
      static_cast<unsigned long long>(ls.faults()), static_cast<unsigned long long>(ls.one_sided_faults()),
      sides[0].name().c_str(), used.empty() ? " none" : used.c_str());
  return kAgree;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  plat::hold_standard_streams();
  // A write into a closed pipe fails as a write, and ends with 3.
  std::signal(SIGPIPE, SIG_IGN);
  // A write beyond the file size limit then fails with an error that can be tested, where the
  // signal's default action would end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  Options o;
  const std::string why = parse(argc, argv, o);
  if (!why.empty()) return usage(why);
  // Held back until standard output is flushed, because the text printed by compare() may still
  // sit in the buffer.
  const int status = compare(o);
  // A report or verdict that could not be written is never taken for one.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return kCannotWrite;
  return status;
}
