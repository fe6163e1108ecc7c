/*
 * Joins constexpr piece tables into a family's factory option text and writes that text, with the
 * matching option keys, for each family whose file is missing or empty.
 * ensure_default_compile_options tests the files and passes those to restore to
 * WriteDefaultCompileOpt, which writes the file and then stores the keys. The keys come from a
 * record filled with defaults and patched from the factory level table. The last function goes
 * from the stored options back to the files instead.
 */
#include "checker/cverify/model/compile_options/default_options.h"

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <span>

#include "checker/cverify/model/compile_options/compile_option_store.h"
#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/option_file.h"
#include "checker/cverify/model/compile_options/persistence.h"

namespace cverify::compopt {

namespace {

// A piece of a default file: a literal as it is written, or the computed
// include folder and predefined macros of the family.
enum class Part : uint8_t { kText, kInclude, kPredefined };
// text is read for kText pieces; its default lets the two computed pieces be written with the part
// alone.
struct DefaultPiece {
  Part part;
  const char* text = "";
};
constexpr DefaultPiece T(const char* text) { return {Part::kText, text}; }
constexpr DefaultPiece kInclude{Part::kInclude};
constexpr DefaultPiece kPredefined{Part::kPredefined};

// Pieces are joined with nothing between them, so each option brings its own trailing space. "-D",
// " ", the name and " " join to "-D __CPU_KQ62101__ ".
inline constexpr DefaultPiece kDefault742[] = {
    T("-S "), T("-O 2 "), T("-w 1 "), T("-cpu KQ62101 "), T("-Xdof "), kInclude, kPredefined,
    T("-D"), T(" "), T("__CPU_KQ62101__"), T(" "), T("-K UCHAR "), T("-K UBIT "), T("-J a "),
    T("-K NOINTLIB "), T("-K NOVOLATILE "), T("-K LONGADDRESS=CODE "), T("-K LONGADDRESS=DATA "),
    T("-K A1 "), T("-K SARG "), T("-K DCONST "), T("-K SCHEDULE "), T("-K UNROLL "),
    T("-s CODE=CODE,CODE "), T("-s INIT=INIT,DATA "), T("-s CONST=CONST,CONST "), T("-s DATA=DATA,DATA "),
    T("-s IO=IO,IO "),
};
inline constexpr DefaultPiece kDefault513[] = {
    T("-S "), T("-O 2 "), T("-w 1 "), T("-model SMALL "), T("-cpu KQ51304 "), T("-Xdof "), kInclude, kPredefined,
    T("-D"), T(" "), T("__CPU_16L__"), T(" "), T("-D"), T(" "), T("__CPU_KQ51304__"), T(" "), T("-K UCHAR "),
    T("-K UBIT "), T("-J a "), T("-K NOINTLIB "), T("-K NOVOLATILE "), T("-K DCONST "), T("-K UNROLL "),
    T("-s CODE=CODE,CODE "), T("-s INIT=INIT,DATA "), T("-s DCONST=DCONST,CONST "), T("-s CONST=CONST,CONST "),
    T("-s CINIT=CINIT,DATA "), T("-s DATA=DATA,DATA "), T("-s DIRINIT=DIRINIT,DIR "),
    T("-s DIRCONST=DIRCONST,DIRCONST "), T("-s DIRDATA=DIRDATA,DIR "), T("-s IO=IO,IO "),
};
inline constexpr DefaultPiece kDefault318[] = {
    T("-S "), T("-O 2 "), T("-w 1 "), T("-cpu KQ47121 "), T("-Xdof "), kInclude, kPredefined,
    T("-D"), T(" "), T("__CPU_8L__"), T(" "), T("-D"), T(" "), T("__CPU_KQ47121__"), T(" "), T("-K UCHAR "),
    T("-K UBIT "), T("-J a "), T("-K NOINTLIB "), T("-K NOVOLATILE "), T("-K DCONST "), T("-K UNROLL "),
    T("-s CODE=CODE,CODE "), T("-s INIT=INIT,DATA "), T("-s CONST=CONST,CONST "), T("-s DATA=DATA,DATA "),
    T("-s DIRINIT=DIRINIT,DIR "), T("-s DIRDATA=DIRDATA,DIR "), T("-s IO=IO,IO "),
};
inline constexpr DefaultPiece kDefaultAnsi32[] = {
    T("-S "), T("-cpu KQ62101 "), kInclude, kPredefined, T("-J c "),
};

// Indexed by family number, so the order must follow the family constants. A family added without
// an entry here would still compile, get an empty span and so an empty text.
inline constexpr std::array<std::span<const DefaultPiece>, kFamilies> kDefaultFiles = {
    kDefault742, kDefault513, kDefault318, kDefaultAnsi32};

// The record a family's factory defaults store: a missing key's default
// everywhere but in the few keys where the factory chose otherwise.
template <class R, class L, size_t N>
R factory_record(int family, bool japanese, const std::array<LevelRow<L>, N>& level_rows) {
  R rec;
  // With no key listed, load_record meets each key as missing and fills in its default.
  ListedKeys none;
  KeyContext c{none, kFamilyInfo[family], japanese};
  load_record(rec, c);
  for (const FactoryLevelValue& v : kFactoryLevelValues) {
    if (v.family != family) continue;
    // A row with a null integer has no int field to set, so the null test must come before the
    // member pointer is used. A key that matches no row changes nothing.
    for (const LevelRow<L>& row : level_rows)
      if (row.integer != nullptr && std::strcmp(row.key, v.key) == 0)
        rec.OptLev[static_cast<size_t>(v.level)].*row.integer = v.value;
  }
  return rec;
}

// A path that cannot be looked at counts as missing too, so that its
// failed write is reported.
bool missing_or_empty(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return true;
  // Only a regular file can count as empty; a folder at the path counts as present whatever its
  // size.
  return S_ISREG(st.st_mode) && st.st_size == 0;
}

}  // namespace

std::string default_option_text(int family, std::string_view comp_ins_dir) {
  if (family < 0 || family >= kFamilies) return {};
  const FamilyInfo& info = kFamilyInfo[family];
  std::string text;
  for (const DefaultPiece& p : kDefaultFiles[family]) {
    switch (p.part) {
      case Part::kText: text += p.text; break;
      // The quotes keep a folder name with spaces in one argument.
      case Part::kInclude: text += "-I \"" + compiler_include(comp_ins_dir, info.include_folder) + "\" "; break;
      case Part::kPredefined:
        // A family may leave macro slots null; each filled one becomes "-D name ".
        for (const char* m : info.predefined_macros)
          if (m != nullptr) text += std::string("-D ") + m + " ";
        break;
    }
  }
  return text;
}

bool store_default_settings(CompileOptionHost& host, int family) {
  const bool jp = host.japanese();
  switch (family) {
    case k742: return save_kept(host, family, factory_record<CompOpt742>(family, jp, kLevelKeys742), true);
    case k513: return save_kept(host, family, factory_record<CompOpt513>(family, jp, kLevelKeys513), true);
    case k318: return save_kept(host, family, factory_record<CompOpt318>(family, jp, kLevelKeys318), true);
    // ANSI32, like a number outside the families, stores nothing and still succeeds.
    default: return true;
  }
}

bool WriteDefaultCompileOpt(CompileOptionHost& host, int family, const std::string& path) {
  if (family < 0 || family >= kFamilies) return false;
  const std::string dir = host.profile().get_string(kFamilyInfo[family].section, "CompInsDir", "");
  // A failed write returns before any key is stored, so the keys are not reset for a default file
  // that was not written.
  if (!write_option_file(host, path, default_option_text(family, dir))) return false;
  return store_default_settings(host, family);
}

int ensure_default_compile_options(CompileOptionHost& host) {
  int restored = 0;
  for (int f = 0; f < kFamilies; ++f) {
    const std::string path = host.compile_option_file(f);
    // A family counts only when its file and its keys both went through; after a failure the loop
    // still goes on to the next one.
    if (missing_or_empty(path) && WriteDefaultCompileOpt(host, f, path)) ++restored;
  }
  return restored;
}

bool rewrite_compile_option_files(CompileOptionHost& host) {
  CompileOptionStore store(host);
  store.load_all();
  return store.write_all();
}

}  // namespace cverify::compopt
