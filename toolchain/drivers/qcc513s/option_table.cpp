#include "toolchain/drivers/qcc513s/option_table.h"

#include "toolchain/drivers/qcc513s/option_handlers.h"
#include "toolchain/drivers/qcc513s/run_state.h"

namespace qcc {

namespace {

using cap::Kind;
using cap::KeywordRule;
using cap::NumberRule;
using cap::Row;

constexpr NumberRule kOptLevel[] = {NumberRule::range(0, 4), NumberRule::end(2)};
constexpr NumberRule kInlineLimit[] = {NumberRule::range(0, 127), NumberRule::end(30)};
constexpr NumberRule kWarningLevel[] = {NumberRule::range(0, 8), NumberRule::end()};
constexpr NumberRule kTableSize[] = {NumberRule::range(0, 10), NumberRule::end()};
constexpr NumberRule kIlm[] = {NumberRule::range(0, 7), NumberRule::end()};
constexpr NumberRule kRegbank[] = {NumberRule::range(0, 31), NumberRule::end()};
constexpr NumberRule kCheckLevel[] = {NumberRule::range(300000, 309999), NumberRule::end()};

constexpr KeywordRule kKKeywords[] = {
    {"@JMP", kKJmp}, {"@MERGESTRING", kKMergeString}, {"@MKPROT", kKMkprot}, {"EOPT", kKEopt},
    {"NOEOPT", kKNoEopt}, {"ALIAS", kKAlias}, {"NOALIAS", kKNoAlias}, {"UNROLL", kKUnroll},
    {"NOUNROLL", kKNoUnroll}, {"VOLATILE", kKVolatile}, {"NOVOLATILE", kKNoVolatile}, {"SIZE", kKSize},
    {"SPEED", kKSpeed}, {"INTLIB", kKIntLib}, {"NOINTLIB", kKNoIntLib}, {"LIB", kKLib}, {"NOLIB", kKNoLib},
    {"VANTOS", kKVantos}, {"NOVANTOS", kKNoVantos}, {"FCONST", kKFconst}, {"DCONST", kKDconst},
    {"SCHAR", kKSchar}, {"UCHAR", kKUchar}, {"SBIT", kKSbit}, {"UBIT", kKUbit}, {"@CHGLOOP", kKChgLoop},
    {"ADDSP", kKAddsp}, {"NOADDSP", kKNoAddsp}, {"ARRAY", kKArray}, {"NOARRAY", kKNoArray},
    {"BITFIELD_ORDER_LSB", kKBitfieldLsb}, {"BITFIELD_ORDER_MSB", kKBitfieldMsb}, {"ACCOPT", kKAccopt},
    {"NOACCOPT", kKNoAccopt}, {"BITOPT", kKBitopt}, {"NOBITOPT", kKNoBitopt}, {nullptr, 0},
};
constexpr KeywordRule kKanji[] = {{"SJIS", 0}, {"EUC", 1}, {nullptr, 0}};
constexpr KeywordRule kLanguageModes[] = {{"C", 2}, {"A", 0}, {nullptr, 0}};
constexpr KeywordRule kToolLetters[] = {
    {"P", kPreprocessor}, {"C", kCompiler}, {"S", kPostPass}, {"A", kAssembler}, {"L", kLinker}, {nullptr, 0}};
constexpr KeywordRule kModels[] = {{"SMALL", 1}, {"MEDIUM", 2}, {"COMPACT", 3}, {"LARGE", 4}, {nullptr, 0}};
constexpr KeywordRule kAlignments[] = {{"DIR2", 0}, {"DIR1", 1}, {nullptr, 0}};
constexpr KeywordRule kVarOrders[] = {{"SORT", 0}, {"NORMAL", 1}, {nullptr, 0}};

// A switch that sets (or, for an X form, clears) one flag.
constexpr Row flag_row(const char* name, Flag flag, bool on) {
  Row r;
  r.name = name;
  r.kind = Kind::Switch;
  r.id = flag;
  r.deflt = on ? 1 : 0;
  r.handler = opt::flag;
  return r;
}

constexpr Row row(const char* name, Kind kind, cap::Handler handler) {
  Row r;
  r.name = name;
  r.kind = kind;
  r.handler = handler;
  return r;
}

constexpr Row number_row(const char* name, Kind kind, const NumberRule* rules, cap::Handler handler) {
  Row r = row(name, kind, handler);
  r.numbers = rules;
  return r;
}

constexpr Row keyword_row(const char* name, const KeywordRule* keywords, cap::Handler handler) {
  Row r = row(name, Kind::Keyword, handler);
  r.keywords = keywords;
  return r;
}

}  // namespace

const Row kOptionTable[kOptionCount + 1] = {
    row("@A", Kind::Define, opt::accepted),
    flag_row("@noobj", kNoObject, true),
    flag_row("@t", kKeepTemporaries, true),
    flag_row("@v", kVerbose, true),
    row("@zbe", Kind::String, opt::zbe),
    flag_row("@pic", kPic, true),
    flag_row("@pid", kPid, true),
    number_row("@tableav", Kind::Number, kTableSize, opt::table_size),
    row("X@tableav", Kind::Switch, opt::table_size_back),
    flag_row("@V", kBannerReader, true),
    flag_row("@XV", kBannerReader, false),
    flag_row("@nolcc", kCaseExtensions, true),
    flag_row("@Xnolcc", kCaseExtensions, false),
    flag_row("B", kLineComments, true),
    flag_row("XB", kLineComments, false),
    flag_row("E", kPreprocessOnly, true),
    flag_row("P", kKeepPreprocessed, true),
    flag_row("S", kKeepAssembly, true),
    flag_row("c", kCompileOnly, true),
    row("cif", Kind::String, opt::cpu_file),
    row("@Xcif", Kind::Switch, opt::no_cpu_file),
    flag_row("cmsg", kCompletionLines, true),
    flag_row("Xcmsg", kCompletionLines, false),
    row("o", Kind::String, opt::output),
    row("Xo", Kind::Switch, opt::no_output),
    row("T", Kind::String, opt::tool_options),
    keyword_row("XT", kToolLetters, opt::no_tool_options),
    row("Y", Kind::String, opt::tool_dir),
    keyword_row("XY", kToolLetters, opt::default_tool_dir),
    row("f", Kind::OptionFile, nullptr),
    row("Xf", Kind::CancelFiles, nullptr),
    row("Xdf", Kind::CancelDefault, nullptr),
    row("Xdof", Kind::CancelDefault, nullptr),
    flag_row("g", kDebug, true),
    flag_row("Xg", kDebug, false),
    row("I", Kind::String, opt::include_dir),
    row("XI", Kind::Switch, opt::no_include_dirs),
    row("INF", Kind::String, opt::information),
    number_row("w", Kind::Number, kWarningLevel, opt::warning_level),
    flag_row("V", kBanner, true),
    flag_row("XV", kBanner, false),
    flag_row("C", kKeepComments, true),
    flag_row("XC", kKeepComments, false),
    row("D", Kind::Define, opt::define),
    flag_row("dqerr", kQuotedErrors, true),
    flag_row("Xdqerr", kQuotedErrors, false),
    row("U", Kind::Name, opt::undefine),
    flag_row("H", kIncludeList, true),
    flag_row("XH", kIncludeList, false),
    flag_row("HH", kIncludeListOnly, true),
    flag_row("XHH", kIncludeListOnly, false),
    flag_row("@H", kIncludeListOnly, true),
    flag_row("@XH", kIncludeListOnly, false),
    row("@Hf", Kind::String, opt::include_list_file),
    row("@INFasm", Kind::String, opt::assembly_copy),
    flag_row("@infasm", kAssemblyBeside, true),
    keyword_row("K", kKKeywords, opt::k),
    keyword_row("kanji", kKanji, opt::kanji),
    number_row("O", Kind::OptNumber, kOptLevel, opt::opt_level),
    row("x", Kind::String, opt::function),
    row("Xx", Kind::Switch, opt::no_functions),
    number_row("xauto", Kind::OptNumber, kInlineLimit, opt::inline_limit),
    row("Xxauto", Kind::Switch, opt::no_inline_limit),
    keyword_row("J", kLanguageModes, opt::language_mode),
    row("s", Kind::String, opt::section),
    row("Xs", Kind::Switch, opt::accepted),
    flag_row("help", kHelp, true),
    flag_row("Xhelp", kHelp, false),
    flag_row("@help", kHiddenHelp, true),
    flag_row("cwno", kWarningsCount, true),
    flag_row("Xcwno", kWarningsCount, false),
    row("cpu", Kind::String, opt::cpu),
    keyword_row("model", kModels, opt::model),
    flag_row("except", kExcept, true),
    flag_row("Xexcept", kExcept, false),
    number_row("ilm", Kind::Number, kIlm, opt::ilm),
    row("Xilm", Kind::Switch, opt::no_ilm),
    flag_row("ramconst", kRamConst, true),
    flag_row("Xramconst", kRamConst, false),
    flag_row("rp", kRegisterPass, true),
    flag_row("Xrp", kRegisterPass, false),
    keyword_row("align", kAlignments, opt::align),
    row("Xalign", Kind::Switch, opt::no_align),
    number_row("regbank", Kind::Number, kRegbank, opt::regbank),
    row("Xregbank", Kind::Switch, opt::no_regbank),
    flag_row("ssb", kSsb, true),
    flag_row("Xssb", kSsb, false),
    flag_row("Xinittbl", kNoInitTable, true),
    flag_row("inittbl", kNoInitTable, false),
    flag_row("div486", kDiv486, true),
    flag_row("Xdiv486", kDiv486, false),
    flag_row("@EIIOS", kEiios, true),
    flag_row("pack", kPack, true),
    flag_row("Xpack", kPack, false),
    number_row("@chklvl", Kind::Number, kCheckLevel, opt::check_level),
    flag_row("@allongbf", kLongBitFields, true),
    flag_row("FLASH", kFlash, true),
    flag_row("XFLASH", kFlash, false),
    keyword_row("varorder", kVarOrders, opt::var_order),
    row("dF", Kind::String, opt::dir_file),
    row("XdF", Kind::Switch, opt::no_dir_file),
    Row{},
};

}  // namespace qcc
