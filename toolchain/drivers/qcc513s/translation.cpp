/*
 * Turns the analysed options of a run into the argument vectors of the phase programs. translate()
 * walks the table kTranslation; its first step fills in the program paths, and the others append
 * words according to run.opt. A word's place in its vector is thus set by the order of the steps
 * and of the calls within them. The family step must come before the steps for family extras and
 * the library, which read the family code it stores. An error ends the run through fail(), which
 * does not return, and leaves the vectors half filled.
 */
#include "toolchain/drivers/qcc513s/translation.h"

#include <string>

#include "common/cpuinfo/cpuinfo.h"
#include "platform/ascii.h"
#include "toolchain/drivers/qcc513s/cpu_family.h"
#include "toolchain/drivers/qcc513s/messages.h"
#include "toolchain/drivers/qcc513s/names.h"
#include "toolchain/drivers/qcc513s/sections.h"

namespace qcc {

namespace {

// Words go into the response file just as they stand here, so an argument that needs quotes must
// have them before it is added.
void add(QccRun& run, Tool tool, std::string arg) { run.vectors[tool].push_back(std::move(arg)); }

const Options& options(const QccRun& run) { return run.opt; }
bool on(const QccRun& run, Flag f) { return run.opt.flag(f); }

// 1
void program_paths(QccRun& run) {
  for (const ToolInfo& t : kTools) {
    const std::optional<std::string>& dir = run.opt.tool_dirs[t.tool];
    // Slot 0 is assigned, not appended, so each vector must already have one entry. Folder and
    // program are joined without a slash: the folder has to end in one, while an empty folder
    // leaves a bare name, which is looked up on PATH.
    run.vectors[t.tool][0] = (dir ? *dir : run.program_dirs[t.tool]) + t.program;
  }
}

// The chip's CPU family from the CPU information; the errors of the
// reader's results.
int look_up_family(QccRun& run) {
  const Options& o = options(run);
  if (!o.cpu || o.cpu->empty()) fail(run, Msg::kCpuNotDefined);
  // The upper-case form is used from here on, for the look-up, the chip's macro and -cpu alike:
  // kq51254 gives __CPU_KQ51254__.
  run.chip = plat::ascii_upper_copy(*o.cpu);
  cpui::Reader reader(cpui::Edition::kV02L01R04);
  const int result = reader.look_up(cpui::Series::k513, run.chip, run.tool_root, o.cif);
  // Only kFound gets past this switch. The other cases have no break because fail() throws.
  switch (result) {
    case cpui::kFound: break;
    // Names the file given with -cif, or else the one the reader chose by itself.
    case cpui::kCannotOpen: fail(run, Msg::kCpuFileNotFound, o.cif ? *o.cif : reader.file_name());
    case cpui::kNotFound: fail(run, Msg::kCpuNotFound, run.chip);
    case cpui::kFormatError: fail(run, Msg::kCpuFileFormat);
    case cpui::kNoMemory: fail(run, Msg::kFatalMemory);
    case cpui::kIncomplete: fail(run, Msg::kInternalError);
    default: fail(run, Msg::kCpuNotDefined);
  }
  run.cpu_file = reader.file_name();
  const std::optional<int> code = family_code(run.chip, *reader.family());
  // The chip is in the file, but its family has no code known to the driver. This is reported like
  // a chip that was not found.
  if (!code) fail(run, Msg::kCpuNotFound, run.chip);
  return *code;
}

// 2
void cpu_family(QccRun& run) {
  // Without a source no chip is looked up, so a run of options alone needs no -cpu. No chip macro
  // or -cpu word is then added here, and a family code of 0 makes the library step add nothing.
  if (run.sources.empty()) return;
  run.family_code = look_up_family(run);
  const FamilyRow* row = family_row(run.family_code);
  if (!row) fail(run, Msg::kIllegalReserveNumber);
  // -div486 counts only for family code 6; for other families it changes nothing here.
  const bool div486 = run.family_code == 6 && on(run, kDiv486);
  add(run, kPreprocessor, row->macro);
  if (row->chip_bug) add(run, kCompiler, "-zbe=513chipbug");
  // The row's own series word is used unless -div486 applies and the row has a special word for
  // it. The chip-bug word, if there is one, stands before either.
  add(run, kCompiler, div486 && row->series_div486 ? row->series_div486 : row->series);
  if (row->signed_multiply || div486) add(run, kCompiler, "-zfe=Fbuiltin-signed-multiple");
  add(run, kCompiler, "-zfe=Fbuiltin-unsigned-multiple");
  add(run, kPreprocessor, "-D__CPU_" + run.chip + "__");
  for (Tool t : {kAssembler, kLinker}) {
    add(run, t, "-cpu");
    add(run, t, run.chip);
  }
  // The file is passed on only when the user named one, and then under the reader's name for it,
  // not the text of the option.
  if (run.opt.cif)
    for (Tool t : {kAssembler, kLinker}) {
      add(run, t, "-cif");
      add(run, t, run.cpu_file);
    }
}

// 3
void preprocessor_switches(QccRun& run) {
  add(run, kPreprocessor, "-D__COMPILER_QCC513__");
  if (on(run, kKeepComments)) add(run, kPreprocessor, "-C");
  if (on(run, kIncludeList)) add(run, kPreprocessor, "-H");
  if (on(run, kIncludeListOnly)) add(run, kPreprocessor, "-H");
  if (on(run, kLineComments)) add(run, kPreprocessor, "-B");
  if (run.opt.include_list_file) {
    add(run, kPreprocessor, "-Hf");
    add(run, kPreprocessor, quoted(*run.opt.include_list_file));
  }
}

// 4
void quoted_errors(QccRun& run) {
  if (on(run, kQuotedErrors)) {
    add(run, kPreprocessor, "-quote");
    add(run, kCompiler, "-zfe=Fquote");
    add(run, kAssembler, "-dqerr");
    add(run, kLinker, "-dqerr");
  }
  if (on(run, kKeepPreprocessed)) add(run, kPreprocessor, "-P");
}

// 5
void warning_level(QccRun& run) {
  // The compiler's level is one below the driver's: 2 gives -zfe=W1 and 3 gives -zfe=W2. Level 1
  // adds no word to either program.
  const int level = run.opt.warning_level;
  if (level == 0) {
    add(run, kPreprocessor, "-w");
    add(run, kCompiler, "-zfe=W0");
  } else if (level >= 2) {
    add(run, kCompiler, "-zfe=W" + std::to_string(level - 1));
  }
}

// 6
void family_extras(QccRun& run) {
  if (run.family_code == 6 && on(run, kDiv486)) add(run, kAssembler, "-Xdiv_check");
  if (run.family_code == 11) add(run, kCompiler, "-zbe=513insert_nop_for_16fx");
}

// 7
void debug_and_version(QccRun& run) {
  if (on(run, kDebug)) {
    for (Tool t : {kCompiler, kPostPass, kAssembler, kLinker}) add(run, t, "-g");
    if (run.opt.opt_level != 0) add(run, kCompiler, "-zmp=1g0");
  }
  if (on(run, kBanner))
    for (Tool t : {kPreprocessor, kCompiler, kPostPass, kAssembler, kLinker}) add(run, t, "-V");
}

// 8
void language_mode(QccRun& run) {
  const char* mode = nullptr;
  // Only modes 0 and 2 have a word. Any other value ends the run, so mode is never null when it is
  // added below.
  switch (run.opt.language_mode) {
    case 0: mode = "-Xa"; break;
    case 2: mode = "-Xc"; break;
    default: fail(run, Msg::kIllegalLanguageMode);
  }
  add(run, kCompiler, mode);
  add(run, kPreprocessor, mode);
}

// 9
void level_and_model(QccRun& run) {
  add(run, kCompiler, "-O");
  static constexpr const char* kModelArgs[] = {nullptr, "-ms", "-mm", "-mc", "-ml"};
  // The model's number is the index, and entry 0 only fills the unused place. A number outside 1
  // to 4 adds no model word, whereas the library step then takes the small model.
  if (run.opt.model >= 1 && run.opt.model <= 4) add(run, kCompiler, kModelArgs[run.opt.model]);
  if (run.opt.var_order == 1) add(run, kCompiler, "-zbe=alloc_normal");
}

// 10
void character_code(QccRun& run) {
  // Any value other than 1 means Shift-JIS. Preprocessor and compiler must be told the same code,
  // since both read the source's characters.
  const bool euc = run.opt.kanji == 1;
  add(run, kPreprocessor, euc ? "-kanji=euc" : "-kanji=sjis");
  add(run, kCompiler, euc ? "-zfe=Fkanji-euc" : "-zfe=Fkanji-sjis");
}

// 11
void exceptions_and_ram_constants(QccRun& run) {
  if (on(run, kExcept)) add(run, kCompiler, "-zbe=513except");
  if (run.opt.ilm) add(run, kCompiler, "-zbe=513ilm=" + std::to_string(*run.opt.ilm));
  if (on(run, kRamConst)) add(run, kCompiler, "-zbe=513ramconst");
}

// 12
void library(QccRun& run) {
  const FamilyRow* row = run.family_code ? family_row(run.family_code) : nullptr;
  if (!row) return;
  static constexpr char kModelLetters[] = {'s', 's', 'm', 'c', 'l'};
  // Brings a model outside 1 to 4 to 1, so the letter table is never read past its end.
  const int model = run.opt.model >= 1 && run.opt.model <= 4 ? run.opt.model : 1;
  // For series 513, model 2 and RAM constants the parts are lib513, m and r, which gives
  // -zbe=lib=lib513mr.lib.
  std::string name = std::string("-zbe=lib=lib") + row->library_series + kModelLetters[model];
  // Only the small and medium models have RAM-constant libraries.
  if (on(run, kRamConst) && model <= 2) name += 'r';
  if (on(run, kRegisterPass)) name += "_rp";
  add(run, kCompiler, name + ".lib");
}

// 13
void direct_page(QccRun& run) {
  // The same word is added a second time by the step for the direct page file when such a file is
  // given.
  if (run.opt.dir1) add(run, kCompiler, "-zbe=513dirsec_align1");
  if (run.opt.regbank) add(run, kCompiler, "-zbe=513regbank=" + std::to_string(*run.opt.regbank));
  if (on(run, kSsb)) add(run, kCompiler, "-zbe=513ssb");
}

// 14
void functions(QccRun& run) {
  if (run.opt.functions.empty()) return;
  std::string arg = "-x";
  for (const std::string& f : run.opt.functions) {
    // Compares addresses, not names, so a name equal to the first one still gets its comma: f
    // given twice makes -xf,f.
    if (&f != &run.opt.functions.front()) arg += ',';
    arg += f;
  }
  add(run, kCompiler, arg);
}

// 15
void optimisation(QccRun& run) {
  const Options& o = run.opt;
  // Checked before the level becomes part of a word; only 0 to 4 are levels.
  if (o.opt_level < 0 || o.opt_level > 4) fail(run, Msg::kIllegalOptimizeLevel);
  std::string arg = "-K" + std::to_string(o.opt_level);
  if (o.k.eopt) arg += ",eopt";
  // ARRAY suppresses popt, but only above level 0, where the array words themselves are added. So
  // NOALIAS with ARRAY gives popt at level 0 and none at level 3.
  if (o.k.noalias && (o.opt_level == 0 || !o.k.array)) arg += ",popt";
  if (o.k.nounroll) arg += ",nounroll";
  if (o.k.fconst) arg += ",fconst";
  if (o.k.jmp) arg += ",JMP";
  if (o.k.lib) arg += ",lib";
  add(run, kCompiler, arg);
}

// 16
void position_independence(QccRun& run) {
  if (on(run, kPic)) {
    add(run, kPreprocessor, "-pic");
    add(run, kCompiler, "-zbe=pic");
  }
  if (on(run, kPid)) {
    add(run, kPreprocessor, "-pid");
    add(run, kCompiler, "-zbe=pid");
  }
  if (run.opt.k.vantos) add(run, kCompiler, "-zbe=vantos");
}

// 17
void branches(QccRun& run) {
  // Left out for SPEED even though that raises the level, so -O has this word and -K SPEED does
  // not.
  if (run.opt.opt_level != 0 && !run.opt.k.speed) add(run, kCompiler, "-zfe=Fcase-if-branch");
  if (run.opt.k.speed) add(run, kCompiler, "-zbe=speed");
  add(run, kCompiler, "-zmpa=Ano_code_hoisting");
}

// 18
void signedness(QccRun& run) {
  if (run.opt.k.schar) {
    add(run, kPreprocessor, "-D__SCHAR__");
    add(run, kCompiler, "-zfe=Lchar-signed");
    add(run, kCompiler, "-zbe=schar");
  }
  if (run.opt.k.sbit) add(run, kCompiler, "-zfe=Lbit-signed");
  if (run.opt.k.novolatile) add(run, kCompiler, "-zfe=Fno-volatile-io");
}

// 19
void sections(QccRun& run) {
  // The entries are taken in the order of the array, not of the command line: CODE given before
  // INTVECT still comes after it. Empty entries are sections that were not renamed. A record such
  // as CODE(N,CODE) becomes -sCODE(N,CODE).
  for (const std::optional<std::string>& s : run.opt.sections)
    if (s) add(run, kCompiler, "-s" + *s);
}

// 20
void message_files(QccRun& run) {
  add(run, kCompiler, quoted(run.compiler_message_switch));
  add(run, kPreprocessor, quoted(run.preprocessor_message_switch));
}

// 21
void listings(QccRun& run) {
  if (run.opt.k.size) add(run, kPostPass, "-sz");
  if (run.opt.srcin) add(run, kCompiler, "-zbe=srcin");
  if (run.opt.lineno) add(run, kCompiler, "-zbe=lineno");
  if (!run.opt.srcin && !run.opt.lineno) add(run, kPostPass, "-C");
}

// 22
void front_end_switches(QccRun& run) {
  if (run.opt.k.nointlib) add(run, kCompiler, "-zfe=F20h-no-inline");
  if (run.opt.k.merge_string) add(run, kCompiler, "-zfe=Fmergestring");
  if (run.opt.k.mkprot) add(run, kCompiler, "-zfe=Fdecl2");
}

// 23
void loops(QccRun& run) {
  // Added below level 2, and at higher levels when unrolling is off: plain -O has no such word,
  // but SIZE at level 3 has it through NOUNROLL. CHGLOOP suppresses it at each level.
  if (!run.opt.k.chgloop && (run.opt.opt_level < 2 || run.opt.k.nounroll)) add(run, kCompiler, "-Kloopcond");
  if (run.opt.k.addsp) add(run, kCompiler, "-zbe=addsp");
}

// 24
void arrays(QccRun& run) {
  // At level 0 ARRAY has no effect here, which is why the popt suffix is kept at that level.
  if (run.opt.opt_level != 0 && run.opt.k.array)
    for (const char* a : {"-zfe=Foptimize-axd", "-zmpa=x800000", "-zmpa=x1000000"}) add(run, kCompiler, a);
  if (on(run, kPack)) add(run, kCompiler, "-zfe=Fpack-member");
}

// 25
void bit_field_order(QccRun& run) {
  // The macro tells the source about the order and the two compiler words change the layout, so
  // the three must be added together or not at all.
  if (!run.opt.k.bitfield_msb) return;
  add(run, kPreprocessor, "-D__BITFIELD_ORDER_MSB__");
  add(run, kCompiler, "-zfe=Fbig-endian");
  add(run, kCompiler, "-zbe=endian_bit_big");
}

// 26
void bit_operations(QccRun& run) {
  // Level 0 returns early, so ACCOPT and BITOPT have no effect there. Above it one of the two
  // bitopt words is always added.
  if (run.opt.opt_level == 0) {
    add(run, kCompiler, "-zbe=513bitopt=no");
    return;
  }
  if (run.opt.k.accopt) add(run, kCompiler, "-zbe=be6=102");
  add(run, kCompiler, run.opt.k.bitopt ? "-zbe=513bitopt=all" : "-zbe=513bitopt=no");
}

// 27
void code_generator_switches(QccRun& run) {
  // Level 4 alone is enough, so SPEED gets the word without eopt. SIZE followed by -O 1 keeps it
  // through eopt.
  if (run.opt.k.eopt || run.opt.opt_level == 4) add(run, kCompiler, "-zbe=513enh0033");
  for (const char* a : {"-zbe=be6=103", "-zfe=Fno-change-bit-test", "-zfe=Fno-case-order",
                        "-zfe=Fno-check-compare-op", "-zfe=Fno-mask-to-conv"})
    add(run, kCompiler, a);
}

// 28
void direct_page_file(QccRun& run) {
  if (!run.opt.dir_file) return;
  // The quotes go round the part after the equals sign, so a name with blanks stays in one word:
  // the file d.txt gives -zfe="Sdd.txt".
  add(run, kCompiler, "-zfe=\"Sd" + *run.opt.dir_file + "\"");
  if (run.opt.dir1) add(run, kCompiler, "-zbe=513dirsec_align1");
}

// 29
void include_dirs(QccRun& run) {
  for (const std::string& d : run.opt.include_dirs) {
    // Only the folder is quoted and not the switch; read back, -I"inc dir" is the single word
    // -Iinc dir.
    add(run, kPreprocessor, "-I" + quoted(d));
    add(run, kCxxFrontEnd, "-I" + quoted(d));
  }
  // Comes after all folders of the user, and goes to the preprocessor only.
  add(run, kPreprocessor, "-Y" + quoted(run.include_dir));
}

// 30
void chip_switches(QccRun& run) {
  if (on(run, kLongBitFields)) add(run, kCompiler, "-zfe=Fbitalign-type");
  if (on(run, kEiios)) add(run, kCompiler, "-zbe=513EIIOS");
  if (on(run, kFlash)) add(run, kCompiler, "-zbe=513FLASH");
  if (!on(run, kNoInitTable)) add(run, kCompiler, "-zbe=513init");
}

// 31
void fixed_compiler_switches(QccRun& run) {
  for (const char* a : {"-zfe=Lacceptcomment", "-zfe=Finputi", "-zmpb=x200", "-zmpa=x80000", "-zmpa=x1",
                        "-zmpa=as300", "-Knostrength", "-zmpa=x10000"})
    add(run, kCompiler, a);
}

// 32
void inline_limit(QccRun& run) {
  const int n = run.opt.inline_limit;
  if (n == 0) return;
  // 0 means no limit was given. The number goes with -x when functions are named, beside the -x
  // word that lists them, and with -zmpa=p when there are none: 30 gives -x30 or -zmpa=p30.
  add(run, kCompiler, (run.opt.functions.empty() ? "-zmpa=p" : "-x") + std::to_string(n));
}

// 33
void post_pass_and_linker(QccRun& run) {
  add(run, kPostPass, "-1");
  add(run, kPostPass, "-wF");
  add(run, kLinker, "-Xm");
}

// 34
void register_passing(QccRun& run) {
  if (!on(run, kRegisterPass)) return;
  add(run, kCompiler, "-zbe=513newabi");
  add(run, kCompiler, "-zbe=513output_regpass");
  if (!on(run, kKeepAssembly)) add(run, kAssembler, "-rp");
}

// 35
void table_size(QccRun& run) { add(run, kCompiler, "-zfe=C" + std::to_string(run.opt.table_size.value_or(4))); }

// 36
void level_zero(QccRun& run) {
  if (run.opt.opt_level != 0) return;
  for (const char* a : {"-zfe=Fno-join-addresspass", "-zbe=be6=59", "-zbe=513u2mult=no"}) add(run, kCompiler, a);
}

// 37
void tool_options(QccRun& run) {
  // -XT clears this flag but leaves the stored words alone, so a later -T brings them all back.
  if (!run.opt.tool_options_in_force) return;
  for (const ToolInfo& t : kTools)
    for (const std::string& o : run.opt.tool_options[t.tool]) add(run, t.tool, o);
}

// 38
void back_end_words(QccRun& run) {
  // The value carries its own equals sign, so =q becomes -zbe=q. These are the compiler's last
  // words, after even those given with -T.
  for (const std::string& v : run.opt.zbe) add(run, kCompiler, "-zbe" + v);
}

}  // namespace

// The position in the array decides the order; translate() does not read the numbers. A step moved
// here moves its words on the command lines, and one that reads the family code must stay behind
// step 2.
const TranslationStep kTranslation[38] = {
    {1, program_paths},
    {2, cpu_family},
    {3, preprocessor_switches},
    {4, quoted_errors},
    {5, warning_level},
    {6, family_extras},
    {7, debug_and_version},
    {8, language_mode},
    {9, level_and_model},
    {10, character_code},
    {11, exceptions_and_ram_constants},
    {12, library},
    {13, direct_page},
    {14, functions},
    {15, optimisation},
    {16, position_independence},
    {17, branches},
    {18, signedness},
    {19, sections},
    {20, message_files},
    {21, listings},
    {22, front_end_switches},
    {23, loops},
    {24, arrays},
    {25, bit_field_order},
    {26, bit_operations},
    {27, code_generator_switches},
    {28, direct_page_file},
    {29, include_dirs},
    {30, chip_switches},
    {31, fixed_compiler_switches},
    {32, inline_limit},
    {33, post_pass_and_linker},
    {34, register_passing},
    {35, table_size},
    {36, level_zero},
    {37, tool_options},
    {38, back_end_words},
};

// Meant to run once for a run: a second pass would append all the words again behind the first.
void translate(QccRun& run) {
  for (const TranslationStep& step : kTranslation) step.fill(run);
}

}  // namespace qcc
