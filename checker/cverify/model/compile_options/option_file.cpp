/*
 * Turns a compile-option record into the one line of switches its compiler reads, and writes such
 * a line to a file. Each family has a constant table of rows, and the order of the rows is the
 * order of the switches. compose walks the table and lets each row's Piece decide which field,
 * list or family constant supplies the text. Detail sets and section renames go through the
 * put_family_parts overloads, because their types and tables differ by family. Composing and
 * writing are separate steps: write_option_file takes finished text and reports failures to the
 * host as errno values.
 */
#include "checker/cverify/model/compile_options/option_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <span>

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/key_tables.h"
#include "platform/output_file.h"

namespace cverify::compopt {

namespace {

// kSwitch, kEqualOne and kChoice read the row's field, so it must not be null there. kFixed needs
// only the on text and kChipMacro only the chip list; the remaining kinds take what they need from
// the record or the family.
enum class Piece : uint8_t {
  kSwitch,    // on when the field is non-zero, off when it is zero (either may be none)
  kEqualOne,  // on only when the field is 1
  kChoice,    // the field's entry of choices; another value gives no text, the blank is still written
  kFixed,     // on, always
  kCpu,       // "-cpu" and the CPU name
  kUserIncludes,
  kCompilerInclude,
  kPredefined,
  kChipMacro,
  kCpuMacro,
  kUserMacros,
  kDetailSet,  // the switches of the set `OptimizeLevel` picks
  kOutput,     // comments, listing and section renames
  kOtherOptions,
};

// Tables fill these members by position, and those left out keep their defaults. A kSwitch row
// without an off text therefore writes nothing for a zero field.
template <class R>
struct WriteRow {
  Piece piece = Piece::kFixed;
  int32_t R::*field = nullptr;
  const char* on = nullptr;
  const char* off = nullptr;
  std::span<const char* const> choices{};
  std::span<const ChipMacro> chips{};
};

// A stored value is the index into its list, so entries must keep their places: OptimizeLevel 5
// writes "-K SIZE" and 6 writes "-K SPEED".
inline constexpr std::array<const char*, 7> kOptimizeChoices = {"-O 0", "-O 1", "-O 2", "-O 3",
                                                                "-O 4", "-K SIZE", "-K SPEED"};
inline constexpr std::array<const char*, 9> kWarningChoices = {"-w 0", "-w 1", "-w 2", "-w 3", "-w 4",
                                                               "-w 5", "-w 6", "-w 7", "-w 8"};
inline constexpr std::array<const char*, 4> kModelChoices = {"-model SMALL", "-model MEDIUM", "-model COMPACT",
                                                             "-model LARGE"};

// The switches the 742, 513 and 318 families share from the language
// settings on.
template <class R>
constexpr std::array<WriteRow<R>, 9> tail_rows() {
  // The first three rows write one of two switches whatever the value, so LangLevel 1 gives "-J a"
  // and 0 gives "-J c". The next three appear only when their field is non-zero. The user's own
  // options stay last.
  return {{{Piece::kSwitch, &R::LangSignChar, "-K SCHAR", "-K UCHAR"},
           {Piece::kSwitch, &R::LangSignBit, "-K SBIT", "-K UBIT"},
           {Piece::kSwitch, &R::LangLevel, "-J a", "-J c"},
           {Piece::kSwitch, &R::LangIntLib, "-K NOINTLIB"},
           {Piece::kSwitch, &R::LangVolatile, "-K NOVOLATILE"},
           {Piece::kSwitch, &R::LangITRON, "-K VANTOS"},
           {Piece::kDetailSet},
           {Piece::kOutput},
           {Piece::kOtherOptions}}};
}

// The start each family has up to its includes: the compile mode, the
// levels, the CPU and the plain switches.
template <class R>
constexpr std::array<WriteRow<R>, 4> mode_rows() {
  // The 513 table spells out the first three of these rows itself, because its memory model and
  // function interface come between the warning level and "-cpu". A change to them has to be made
  // there too if the families are to stay alike.
  return {{{Piece::kSwitch, &R::ExecMode, "-S", "-P"},
           {Piece::kChoice, &R::OptimizeLevel, nullptr, nullptr, kOptimizeChoices},
           {Piece::kChoice, &R::WarningLevel, nullptr, nullptr, kWarningChoices},
           {Piece::kCpu}}};
}
template <class R>
constexpr std::array<WriteRow<R>, 3> switch_rows() {
  // With no off text, a zero field leaves no trace here, not even the blank that a kChoice row
  // would write.
  return {{{Piece::kSwitch, &R::DebugInfo, "-g"},
           {Piece::kSwitch, &R::DefaultOptionFile, "-Xdof"},
           {Piece::kSwitch, &R::StackInfo, "-INF STACK"}}};
}
template <class R>
constexpr std::array<WriteRow<R>, 5> include_rows() {
  // The user's folders come before the compiler's own, so a compiler that searches "-I" folders in
  // order meets the user's headers first.
  return {{{Piece::kSwitch, &R::CppComment, "-B"},
           {Piece::kSwitch, &R::CommentIn, "-C"},
           {Piece::kUserIncludes},
           {Piece::kCompilerInclude},
           {Piece::kPredefined}}};
}
template <class R>
constexpr std::array<WriteRow<R>, 2> macro_rows() {
  // Kept apart from the include rows so that the 513 and 318 tables can put their chip macro in
  // between.
  return {{{Piece::kCpuMacro}, {Piece::kUserMacros}}};
}

// There is no chip macro row in this table; the family's predefined macros already include
// "__CPU_QT__".
inline constexpr auto kSequence742 = join(mode_rows<CompOpt742>(), switch_rows<CompOpt742>(),
                                          include_rows<CompOpt742>(), macro_rows<CompOpt742>(),
                                          tail_rows<CompOpt742>());

// The memory model and the function interface after the warning level,
// constants in RAM after the stack information, the chip's macro before
// the CPU's.
inline constexpr auto kSequence513 = join(
    std::array<WriteRow<CompOpt513>, 3>{{{Piece::kSwitch, &CompOpt513::ExecMode, "-S", "-P"},
                                         {Piece::kChoice, &CompOpt513::OptimizeLevel, nullptr, nullptr,
                                          kOptimizeChoices},
                                         {Piece::kChoice, &CompOpt513::WarningLevel, nullptr, nullptr,
                                          kWarningChoices}}},
    std::array<WriteRow<CompOpt513>, 3>{{{Piece::kChoice, &CompOpt513::MemoryModel, nullptr, nullptr,
                                          kModelChoices},
                                         {Piece::kEqualOne, &CompOpt513::FunctionInterface, "-rp"},
                                         {Piece::kCpu}}},
    switch_rows<CompOpt513>(),
    std::array<WriteRow<CompOpt513>, 1>{{{Piece::kSwitch, &CompOpt513::SetConstRamArea, "-ramconst"}}},
    include_rows<CompOpt513>(),
    std::array<WriteRow<CompOpt513>, 1>{{{Piece::kChipMacro, nullptr, nullptr, nullptr, {}, kChips513}}},
    macro_rows<CompOpt513>(), tail_rows<CompOpt513>());

// A chip name missing from kChips318 still yields a macro, that of the first row, "__CPU_8L__".
inline constexpr auto kSequence318 = join(
    mode_rows<CompOpt318>(), switch_rows<CompOpt318>(), include_rows<CompOpt318>(),
    std::array<WriteRow<CompOpt318>, 1>{{{Piece::kChipMacro, nullptr, nullptr, nullptr, {}, kChips318}}},
    macro_rows<CompOpt318>(), tail_rows<CompOpt318>());

// For 742 the parts add up to 4 + 3 + 5 + 2 + 9 = 23. The 318 table has the chip macro on top, and
// 513 also has the memory model, the function interface and the constants-in-RAM switch.
static_assert(kSequence742.size() == 23 && kSequence318.size() == 24 && kSequence513.size() == 27);

// The ANSI32 setting keeps to the common keys: its file runs in the
// compile mode for the 742 family's default chip whatever the record says.
inline constexpr std::array<WriteRow<CompOptAnsi32>, 9> kSequenceAnsi32 = {{
    {Piece::kFixed, nullptr, "-S"},
    {Piece::kFixed, nullptr, "-cpu KQ62101"},
    {Piece::kSwitch, &CompOptAnsi32::CppComment, "-B"},
    {Piece::kSwitch, &CompOptAnsi32::CommentIn, "-C"},
    {Piece::kUserIncludes},
    {Piece::kCompilerInclude},
    {Piece::kPredefined},
    {Piece::kUserMacros},
    {Piece::kFixed, nullptr, "-J c"},
}};

// One switch of a detail set; the leading rows are all `OptLev0` writes.
enum class LevelPiece : uint8_t { kSwitch, kInline };
template <class L>
struct LevelWriteRow {
  LevelPiece piece;
  int32_t L::*field = nullptr;
  const char* on = nullptr;
  const char* off = nullptr;
};

inline constexpr LevelWriteRow<OptLevel742> kLevelSequence742[] = {
    {LevelPiece::kSwitch, &OptLevel742::OptCodeAddress, "-K LONGADDRESS=CODE", "-K SHORTADDRESS=CODE"},
    {LevelPiece::kSwitch, &OptLevel742::OptDataAddress, "-K LONGADDRESS=DATA", "-K SHORTADDRESS=DATA"},
    {LevelPiece::kSwitch, &OptLevel742::OptStaticData, "-K A4", "-K A1"},
    {LevelPiece::kSwitch, &OptLevel742::OptParam, "-K DARG", "-K SARG"},
    {LevelPiece::kSwitch, &OptLevel742::OptFloating, "-K FCONST", "-K DCONST"},
    {LevelPiece::kSwitch, &OptLevel742::OptEopt, "-K EOPT"},
    {LevelPiece::kSwitch, &OptLevel742::OptAlias, "-K NOALIAS"},
    {LevelPiece::kSwitch, &OptLevel742::OptSchedule, "-K SCHEDULE"},
    {LevelPiece::kSwitch, &OptLevel742::OptUnRoll, "-K UNROLL"},
    {LevelPiece::kSwitch, &OptLevel742::OptInlineStdFunc, "-K LIB"},
    {LevelPiece::kInline},
};
// Counts the rows from OptCodeAddress to OptFloating. A row inserted among them is written at
// level 0 as well, and this number must then grow, or OptFloating drops out of that level.
inline constexpr size_t kLevel0Pieces742 = 5;

// The 318 family writes its detail sets from this table too, so a changed row alters the files of
// both families.
inline constexpr LevelWriteRow<OptLevel513> kLevelSequence513[] = {
    {LevelPiece::kSwitch, &OptLevel513::OptFloating, "-K FCONST", "-K DCONST"},
    {LevelPiece::kSwitch, &OptLevel513::OptParamArea, "-K ADDSP"},
    {LevelPiece::kSwitch, &OptLevel513::OptEopt, "-K EOPT"},
    {LevelPiece::kSwitch, &OptLevel513::OptAlias, "-K NOALIAS"},
    {LevelPiece::kSwitch, &OptLevel513::OptUnRoll, "-K UNROLL"},
    {LevelPiece::kSwitch, &OptLevel513::OptInlineStdFunc, "-K LIB"},
    {LevelPiece::kInline},
};
inline constexpr size_t kLevel0Pieces513 = 1;

// The file is one line whatever the entries hold: a line end inside one
// (a value from a damaged store) becomes a blank.
class Line {
 public:
  // Each call ends in one blank, so an empty piece still adds a blank. Characters are replaced one
  // for one: "a\r\nb" becomes "a", two blanks and "b".
  void put(std::string_view piece) {
    for (const char ch : piece) text_ += ch == '\r' || ch == '\n' ? ' ' : ch;
    text_ += ' ';
  }
  // Only the operand has its line ends replaced. The switch is appended as it stands, so it must
  // be a text without any, like the literals passed here.
  void put2(std::string_view sw, std::string_view operand) {
    text_ += sw;
    text_ += ' ';
    put(operand);
  }
  // Moves the text out, so it is called once, when the line is complete.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Works for the detail sets of every family that has them, as it relies only on the inline fields
// they share by name.
template <class L>
void put_inline_group(Line& line, const L& set) {
  // Inlining everything makes the name list and the line limit pointless, so "-x-" stands alone.
  if (set.OptInlineAllFunc != 0) {
    line.put("-x-");
    return;
  }
  // Both the flag and at least one name are needed; otherwise "-x" would be written without an
  // operand. The names "f" and "g" give "-x f,g".
  if (set.OptInlineFunc != 0 && !set.OptSpecifyFunc.empty()) {
    std::string names;
    for (const std::string& n : set.OptSpecifyFunc) {
      if (!names.empty()) names += ',';
      names += n;
    }
    line.put2("-x", names);
  }
  // Independent of the name list, so "-x" and "-xauto" can both appear. With OptSpecifyLine at
  // "30" this writes "-xauto 30".
  if (set.OptInlineLine != 0) line.put2("-xauto", set.OptSpecifyLine);
}

template <class L, size_t N>
void put_detail_set(Line& line, const std::array<L, kLevels>& levels, int32_t level,
                    const LevelWriteRow<L> (&rows)[N], size_t level0_rows) {
  const L* set = chosen_level(levels, level);
  // A level without a set adds no detail switches, and the rest of the line is still composed.
  if (set == nullptr) return;
  // For the 742 family, level 0 uses 5 of the 11 rows. The inline row is last, so level 0 never
  // writes the inline group.
  const size_t used = level == 0 ? level0_rows : N;
  for (size_t i = 0; i < used; ++i) {
    const LevelWriteRow<L>& row = rows[i];
    // Must come before the field is read: an inline row has a null member pointer, and using it
    // below would be undefined.
    if (row.piece == LevelPiece::kInline) {
      put_inline_group(line, *set);
      continue;
    }
    const char* t = set->*row.field != 0 ? row.on : row.off;
    if (t != nullptr) line.put(t);
  }
}

template <size_t N, size_t W>
void put_output(Line& line, const OutputSet<N>& out, const std::array<SectionKind, N>& kinds,
                const std::array<const char*, W>& words) {
  if (out.OutputCComment != 0) line.put("-INF SRCIN");
  if (out.OutputAssembleList != 0) line.put("-INF LIST");
  // Sections and kinds are matched by index, and sharing N makes the compiler reject lists of
  // different length.
  for (size_t k = 0; k < N; ++k) {
    const OutputSection& s = out.Sections[k];
    // An empty new name means the section is not renamed, so its type and address are ignored as
    // well.
    if (s.Name.empty()) continue;
    std::string sw = std::string("-s ") + kinds[k].name + "=" + s.Name + ",";
    // Name "PROG", type 0 and address "0x1000" for CODE give "-s CODE=PROG,CODE,0x1000". A type
    // outside the list leaves its place empty but keeps the comma, so the address stays third: "-s
    // CODE=PROG,,0x1000".
    if (s.Type >= 0 && static_cast<size_t>(s.Type) < W) sw += words[static_cast<size_t>(s.Type)];
    if (!s.Addr.empty()) sw += "," + s.Addr;
    line.put(sw);
  }
}

// compose passes only kDetailSet and kOutput to these overloads, so the else branch stands for
// kOutput. Another piece sent here would need a test of its own.
void put_family_parts(Line& line, const CompOpt742& r, Piece p) {
  if (p == Piece::kDetailSet) put_detail_set(line, r.OptLev, r.OptimizeLevel, kLevelSequence742, kLevel0Pieces742);
  else put_output(line, r.Output, kSections742, kTypeWords742);
}

void put_family_parts(Line& line, const CompOpt513& r, Piece p) {
  if (p == Piece::kDetailSet) {
    put_detail_set(line, r.OptLev, r.OptimizeLevel, kLevelSequence513, kLevel0Pieces513);
  } else if (r.MemoryModel >= 0 && r.MemoryModel < kMemoryModels) {
    // This family keeps one output set per memory model. A model out of range must not index
    // OutMem, and it leaves out the comment and listing switches along with the renames.
    put_output(line, r.OutMem[static_cast<size_t>(r.MemoryModel)], kSections513, kTypeWords513);
  }
}

void put_family_parts(Line& line, const CompOpt318& r, Piece p) {
  if (p == Piece::kDetailSet) put_detail_set(line, r.OptLev, r.OptimizeLevel, kLevelSequence513, kLevel0Pieces513);
  else put_output(line, r.Output, kSections318, kTypeWords318);
}

// The ANSI32 table has neither a kDetailSet nor a kOutput row, so nothing is lost here. The
// overload exists because compose is compiled for this record too and names the call.
void put_family_parts(Line&, const CompOptAnsi32&, Piece) {}

// The test is made at compile time, so compose also builds for a record type without an
// OtherOption list. The pointer refers into r and is valid only as long as r is.
template <class R>
const TextList* other_options(const R& r) {
  if constexpr (requires { r.OtherOption; }) return &r.OtherOption;
  else return nullptr;
}

template <class R, size_t N>
std::string compose(const R& rec, const std::array<WriteRow<R>, N>& rows, const FamilyInfo& family,
                    std::string_view comp_ins_dir) {
  Line line;
  // Both "-cpu" and the CPU macro use this value, so they agree even when the record names no CPU.
  // An empty CpuType in the 513 family gives "-cpu KQ51304" and "__CPU_KQ51304__".
  const std::string_view cpu = rec.CpuType.empty() ? std::string_view(family.default_cpu) : rec.CpuType;
  for (const WriteRow<R>& row : rows) {
    switch (row.piece) {
      case Piece::kSwitch: {
        const char* t = rec.*row.field != 0 ? row.on : row.off;
        if (t != nullptr) line.put(t);
        break;
      }
      case Piece::kEqualOne:
        if (rec.*row.field == 1) line.put(row.on);
        break;
      case Piece::kChoice: {
        const int32_t v = rec.*row.field;
        // The range is checked before indexing. MemoryModel 1 gives "-model MEDIUM", while 4 or -1
        // gives the empty text and so a single blank.
        line.put(v >= 0 && static_cast<size_t>(v) < row.choices.size() ? row.choices[static_cast<size_t>(v)] : "");
        break;
      }
      case Piece::kFixed: line.put(row.on); break;
      case Piece::kCpu: line.put2("-cpu", cpu); break;
      case Piece::kUserIncludes:
        // Each folder gets a "-I" of its own, in quotes so that a path with blanks stays one
        // operand.
        for (const std::string& inc : rec.User_Inc) line.put2("-I", quoted(inc));
        break;
      case Piece::kCompilerInclude:
        line.put2("-I", quoted(compiler_include(comp_ins_dir, family.include_folder)));
        break;
      case Piece::kPredefined:
        for (const char* m : family.predefined_macros)
          if (m != nullptr) line.put2("-D", m);
        break;
      case Piece::kChipMacro: line.put2("-D", chip_macro(row.chips, rec.Chip)); break;
      case Piece::kCpuMacro: line.put2("-D", "__CPU_" + std::string(cpu) + "__"); break;
      case Piece::kUserMacros:
        for (const std::string& mac : rec.User_Mac) line.put2("-D", mac);
        break;
      case Piece::kDetailSet:
      case Piece::kOutput: put_family_parts(line, rec, row.piece); break;
      case Piece::kOtherOptions:
        // These entries are written without a switch in front, so each must be a complete option
        // by itself.
        if (const TextList* other = other_options(rec))
          for (const std::string& o : *other) line.put(o);
        break;
    }
  }
  return line.take();
}

}  // namespace

// Appended piece by piece: g++ 12 sees a false overlap in "\"" + text.
std::string quoted(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

std::string compiler_include(std::string_view comp_ins_dir, std::string_view folder) {
  std::string path(comp_ins_dir);
  // The empty test has to come first, since back() on an empty string is undefined. "C:/CC" and
  // "C:/CC/" both give "C:/CC/lib/742/include" for the folder "lib/742/include".
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(folder);
}

// The record's type selects the overload, which keeps the table and the family's constants in
// step.
std::string compose_option_text(const CompOpt742& rec, std::string_view dir) {
  return compose(rec, kSequence742, kFamilyInfo[k742], dir);
}
std::string compose_option_text(const CompOpt513& rec, std::string_view dir) {
  return compose(rec, kSequence513, kFamilyInfo[k513], dir);
}
std::string compose_option_text(const CompOpt318& rec, std::string_view dir) {
  return compose(rec, kSequence318, kFamilyInfo[k318], dir);
}
// The CPU name that compose works out has no effect here, because this table has no kCpu or
// kCpuMacro row.
std::string compose_option_text(const CompOptAnsi32& rec, std::string_view dir) {
  return compose(rec, kSequenceAnsi32, kFamilyInfo[kAnsi32], dir);
}

bool write_option_file(CompileOptionHost& host, const std::string& path, std::string_view text) {
  plat::OutputFile out;
  // Cleared so that a value left by an earlier call is not reported as the reason this open
  // failed.
  errno = 0;
  if (!out.open(path, "wb")) {
    host.report_file_error(path, errno != 0 ? errno : EISDIR);
    return false;
  }
  // Empty text counts as written, because fwrite then returns 0, which equals the size.
  const bool written = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  // Saved before finish, whose own calls may change errno.
  const int write_error = errno;
  // finish is called after a short write too and is told about it; its result decides success. If
  // the saved errno is 0, the host gets EIO, so a failure is never reported with the value 0.
  if (!out.finish(written)) {
    host.report_file_error(path, write_error != 0 ? write_error : EIO);
    return false;
  }
  return true;
}

}  // namespace cverify::compopt
