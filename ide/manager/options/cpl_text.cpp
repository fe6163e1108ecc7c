// The C compiler's options as texts: the entry text, the option file (the
// tool text) and their complete form, the preprocess text, the command
// lines, the parse back with the conversion of older texts, and the names
// of the files of a compile.
#include "ide/manager/options/cpl_option.h"
#include "ide/manager/options/cpl_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/profile/settings_io.h"
#include "ide/manager/profile/settings_tables.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr const char* kMcu = "%(MCU)";
constexpr const char* kLineEnd = "\r\n";

std::string name_of(int record) { return kManCplTable[record].name; }

bool no_cpp_options() { return ManReadOption(kManOptNoCppOption, 0) != 0; }

}  // namespace

// Steps B3 to B7: what the optimiser takes beyond the level.
void CToolOptionCpl::AppendOptimisationGroup(std::string& out) const {
  const std::string k = name_of(kCplRecAddSp);
  if (Supported(kCplSupXauto) && v_.xauto_enabled) ManAppendValueLine(out, name_of(kCplRecXauto), v_.xauto_value);
  if (Supported(kCplSupXList) && !v_.x_list.empty()) ManAppendValueLine(out, name_of(kCplRecXList), GetXListText());
  if (Supported(kCplSupEopt) && !v_.keywords[kCplKwEopt].empty()) ManAppendValueLine(out, k, v_.keywords[kCplKwEopt]);
  if (Supported(kCplSupLib) && !v_.keywords[kCplKwLib].empty()) ManAppendValueLine(out, k, v_.keywords[kCplKwLib]);
  out += FormatIndexed(kCplIdxAlias, kLineEnd);
  if (Supported(kCplSupUnroll) && !v_.keywords[kCplKwUnroll].empty())
    ManAppendValueLine(out, k, v_.keywords[kCplKwUnroll]);
}

// Steps B1 and B2: the switches the command line carries for the tool.
void CToolOptionCpl::AppendEntryGroup(std::string& out) const {
  if (Supported(kCplSupXdof) && v_.switch_xdof) ManAppendSwitchLine(out, name_of(kCplRecXdof));
  if (Supported(kCplSupStackInfo) && !v_.keywords[kCplKwStackInfo].empty())
    ManAppendValueLine(out, name_of(kCplRecStackInfo), v_.keywords[kCplKwStackInfo]);
}

// The definitions, the undefinitions and the include folders.
void CToolOptionCpl::AppendMacroLines(std::string& out) const {
  if (Supported(kCplSupDefine))
    for (const std::string& d : v_.defines) ManAppendValueLine(out, name_of(kCplRecDefine), d);
  if (Supported(kCplSupUndefine))
    for (const std::string& u : v_.undefines) ManAppendValueLine(out, name_of(kCplRecUndefine), u);
  if (Supported(kCplSupInclude))
    for (const std::string& i : v_.includes) ManAppendQuotedLine(out, name_of(kCplRecInclude), i);
}

// The schedule index's line, unless the schedule keyword's line of group A
// says the same already: an object offering both forms of the switch
// writes it once, and reads back as it was.
std::string CToolOptionCpl::ScheduleIndexLine() const {
  const std::string& text = v_.keywords[kCplKwSchedule];
  if (Supported(kCplSupScheduleText) && !text.empty()) {
    const std::vector<std::string_view> words = IndexedValues(kCplIdxSchedule);
    const int32_t at = v_.indexes[kCplIdxSchedule];
    if (at >= 0 && static_cast<size_t>(at) < words.size() && ManEqualNoCase(words[static_cast<size_t>(at)], text))
      return {};
  }
  return FormatIndexed(kCplIdxSchedule, kLineEnd);
}

std::string CToolOptionCpl::RenderOptions(int for_entry, int without_inputs, int complete) {
  (void)without_inputs;
  const std::string k = name_of(kCplRecAddSp);
  std::string out;
  const auto keyword_line = [&](ManCplSupport s, ManCplKeyword kw, bool when) {
    if (Supported(s) && when) ManAppendValueLine(out, k, v_.keywords[kw]);
  };
  // Group A, in every form.
  if (Supported(kCplSupG) && v_.switch_g) ManAppendSwitchLine(out, name_of(kCplRecG));
  if (Supported(kCplSupV) && v_.switch_v) ManAppendSwitchLine(out, name_of(kCplRecV));
  out += FormatIndexed(kCplIdxJ, kLineEnd);
  keyword_line(kCplSupFconst, kCplKwFconst, IsKeyword(kCplKwFconst));
  keyword_line(kCplSupNoIntLib, kCplKwNoIntLib, IsKeyword(kCplKwNoIntLib));
  keyword_line(kCplSupNoVolatile, kCplKwNoVolatile, IsKeyword(kCplKwNoVolatile));
  keyword_line(kCplSupSchar, kCplKwSchar, IsKeyword(kCplKwSchar));
  out += FormatIndexed(kCplIdxBit, kLineEnd);
  if ((Supported(kCplSupWLevel) || Supported(kCplSupWLevel2)) && !v_.w_level.empty())
    ManAppendValueLine(out, name_of(kCplRecWLevel), v_.w_level);
  if (Supported(kCplSupListInfo) && !v_.keywords[kCplKwListInfo].empty())
    ManAppendValueLine(out, name_of(kCplRecListInfo), v_.keywords[kCplKwListInfo]);
  AppendMacroLines(out);
  if (Supported(kCplSupOptimize) && !v_.optimize_level.empty())
    ManAppendValueLine(out, name_of(kCplRecOptimize), v_.optimize_level);
  if (Supported(kCplSupSpeedSize) && !v_.speed_size.empty()) ManAppendValueLine(out, k, v_.speed_size);
  if (Supported(kCplSupAddress))
    for (const std::string& a : v_.address_list) ManAppendValueLine(out, k, a);
  if (Supported(kCplSupModel) && !v_.model.empty()) ManAppendValueLine(out, name_of(kCplRecModel), v_.model);
  if (Supported(kCplSupRamConst) && v_.ram_const) ManAppendSwitchLine(out, name_of(kCplRecRamConst));
  keyword_line(kCplSupVantos, kCplKwVantos, !v_.keywords[kCplKwVantos].empty());
  if (Supported(kCplSupB) && v_.switch_b) ManAppendSwitchLine(out, name_of(kCplRecB));
  if (Supported(kCplSupVarOrder) && IsKeyword(kCplKwVarOrder))
    ManAppendValueLine(out, name_of(kCplRecVarOrder), v_.keywords[kCplKwVarOrder]);
  keyword_line(kCplSupAddSp, kCplKwAddSp, !v_.keywords[kCplKwAddSp].empty());
  keyword_line(kCplSupScheduleText, kCplKwSchedule, !v_.keywords[kCplKwSchedule].empty());
  out += FormatIndexed(kCplIdxA, kLineEnd);
  out += FormatIndexed(kCplIdxArg, kLineEnd);
  out += FormatIndexed(kCplIdxT, kLineEnd);
  if (!no_cpp_options()) {
    if (Supported(kCplSupNoAutoInstantiation) && v_.no_auto_instantiation)
      ManAppendSwitchLine(out, name_of(kCplRecNoAutoInstantiation));
    if (Supported(kCplSupOldForInit) && v_.old_for_init) ManAppendSwitchLine(out, name_of(kCplRecOldForInit));
    if (Supported(kCplSupAlternativeTokens) && v_.alternative_tokens)
      ManAppendSwitchLine(out, name_of(kCplRecAlternativeTokens));
  }
  // Group B, the entry's.
  if (for_entry) {
    AppendEntryGroup(out);
    AppendOptimisationGroup(out);
    out += ScheduleIndexLine();
    for (ManCplIndexed i : {kCplIdxGs, kCplIdxSwpl, kCplIdxNe, kCplIdxPredicate}) out += FormatIndexed(i, kLineEnd);
  }
  // Group C, the tool's.
  if (!for_entry || complete) {
    if (Supported(kCplSupOptimize) && !v_.optimize_level.empty() && !ManEqualNoCase(v_.optimize_level, "0")) {
      AppendOptimisationGroup(out);
      out += ScheduleIndexLine();
      if (v_.indexes[kCplIdxSchedule] == 0) out += FormatIndexed(kCplIdxGs, kLineEnd);
      if (IsKeyword(kCplKwUnroll)) out += FormatIndexed(kCplIdxSwpl, kLineEnd);
      out += FormatIndexed(kCplIdxNe, kLineEnd);
      out += FormatIndexed(kCplIdxPredicate, kLineEnd);
    }
    ManAppendSwitchLine(out, name_of(kCplRecCompileOnly));
    if (Supported(kCplSupRegisterParam) && abi_type_ != nullptr && *abi_type_ == 1)
      ManAppendSwitchLine(out, name_of(kCplRecRegisterParam));
    ManAppendSwitchLine(out, name_of(kCplRecWarningCount));
    ManAppendValueLine(out, name_of(kCplRecCpu), kMcu);
    if (complete) AppendEntryGroup(out);
    if (!v_.other_options.empty()) out.append(v_.other_options).append(kLineEnd);
  }
  return out;
}

std::string CToolOptionCpl::RenderPreprocessOptions() {
  std::string out;
  ManAppendSwitchLine(out, name_of(kCplRecIncludeHead));
  AppendMacroLines(out);
  if (Supported(kCplSupB) && v_.switch_b) ManAppendSwitchLine(out, name_of(kCplRecB));
  ManAppendSwitchLine(out, name_of(kCplRecWarningCount));
  ManAppendValueLine(out, name_of(kCplRecCpu), kMcu);
  if (!v_.other_options.empty()) out.append(v_.other_options).append(kLineEnd);
  return out;
}

void CToolOptionCpl::ConvertOlderText() {
  if (!v_.keywords[kCplKwUnroll].empty()) return;
  // A text that names neither a level nor speed or size has nothing the
  // words could be derived from: they stay unset, as a new object holds
  // them, so that the entry a new object writes reads back as itself.
  if (v_.optimize_level.empty() && GetSpeedSize() == 0) return;
  ConvertOptimisationWords();
  // The schedule index reads the same switch as the schedule keyword:
  // derived together, an entry written now reads back as it was.
  ParseIndexed(kCplIdxSchedule, v_.keywords[kCplKwSchedule]);
}

void CToolOptionCpl::ConvertOptimisationWords() {
  const int s = GetSpeedSize();
  const int n = GetOptimizeLevel();
  const auto set = [&](int eopt, int unroll, int lib, int schedule) {
    SetKeyword(kCplKwEopt, eopt);
    SetKeyword(kCplKwUnroll, unroll);
    SetKeyword(kCplKwLib, lib);
    SetKeyword(kCplKwSchedule, schedule);
  };
  if (s == 1) {
    SetKeyword(kCplKwEopt, 1);
    SetKeyword(kCplKwUnroll, 1);
    SetKeyword(kCplKwLib, 1);
    if (n != 0) SetKeyword(kCplKwSchedule, 1);
    if (n != 4) {
      SetOptimizeLevel(5);
      SetKeyword(kCplKwEopt, 0);
      SetKeyword(kCplKwLib, 0);
    }
  } else if (s == 2) {
    SetKeyword(kCplKwEopt, 1);
    SetKeyword(kCplKwUnroll, 0);
    SetKeyword(kCplKwLib, 0);
    if (n != 0) SetKeyword(kCplKwSchedule, 1);
    if (n != 3) SetOptimizeLevel(6);
  } else {
    switch (n) {
      case 1: set(0, 0, 0, 1); break;
      case 2:
      case 3: set(0, 1, 0, 1); break;
      case 4: set(1, 1, 1, 1); break;
      default: set(0, 0, 0, 0); break;
    }
  }
}

void CToolOptionCpl::TakeParsed(ManOptionAnalysis& a) {
  const auto values = [&](int record) {
    const std::optional<std::string> all = a.Take(record);
    return all ? ManSplitValues(*all) : std::vector<std::string>();
  };
  const auto word = [&](int record) { return a.Take(record).value_or(""); };
  v_.switch_xdof = a.Take(kCplRecXdof) ? 1 : 0;
  v_.defines = values(kCplRecDefine);
  v_.undefines = values(kCplRecUndefine);
  v_.includes.clear();
  // A folder still holding a quote cannot be written in the quoted form
  // the tool reads; only a hand-edited entry has one.
  for (const std::string& folder : values(kCplRecInclude)) {
    std::string f = ManUnquoteValue(folder);
    if (!f.empty() && ManQuotable(f)) v_.includes.push_back(std::move(f));
  }
  // A level that is no number (a hand-edited entry) is dropped: the
  // compiler would refuse the option file.
  uint32_t number = 0;
  v_.optimize_level = word(kCplRecOptimize);
  if (!v_.optimize_level.empty() && !ManCheckOptionValue(number, v_.optimize_level, 10)) v_.optimize_level.clear();
  v_.speed_size = word(kCplRecSpeedSize);
  v_.address_list = values(kCplRecAddress);
  v_.switch_b = a.Take(kCplRecB) ? 1 : 0;
  SetKeyword(kCplKwVarOrder, a.Take(kCplRecVarOrder).has_value());
  v_.model = word(kCplRecModel);
  v_.ram_const = a.Take(kCplRecRamConst) ? 1 : 0;
  const std::optional<std::string> w = a.Take(kCplRecWLevel);
  SetWLevel(w && ManCheckOptionValue(number, *w, 10) && number <= 8 ? static_cast<int>(number) : -1);
  v_.keywords[kCplKwListInfo] = word(kCplRecListInfo);
  v_.keywords[kCplKwVantos] = word(kCplRecVantos);
  v_.switch_g = a.Take(kCplRecG) ? 1 : 0;
  v_.switch_v = a.Take(kCplRecV) ? 1 : 0;
  v_.x_list.clear();
  // A function name of a hand-edited entry that is no word (a quote in
  // it, a hyphen in front) would not read back as one: it is dropped.
  for (const std::string& names : values(kCplRecXList)) {
    std::vector<std::string> pieces;
    ManSplitAtAny(names, ",", pieces);
    for (std::string& name : pieces)
      if (ManQuotable(name) && name[0] != '-') v_.x_list.push_back(std::move(name));
  }
  const std::optional<std::string> xauto = a.Take(kCplRecXauto);
  v_.xauto_enabled = xauto ? 1 : 0;
  SetXautoValue(xauto.value_or(""));
  ParseIndexed(kCplIdxA, word(kCplRecAIndex));
  ParseIndexed(kCplIdxArg, word(kCplRecArg));
  v_.keywords[kCplKwAddSp] = word(kCplRecAddSp);
  v_.keywords[kCplKwUnroll] = word(kCplRecUnroll);
  ParseIndexed(kCplIdxAlias, word(kCplRecAlias));
  const std::string schedule = word(kCplRecSchedule);
  v_.keywords[kCplKwSchedule] = schedule;
  ParseIndexed(kCplIdxSchedule, schedule);
  v_.keywords[kCplKwEopt] = word(kCplRecEopt);
  v_.keywords[kCplKwLib] = word(kCplRecLib);
  ParseIndexed(kCplIdxSwpl, word(kCplRecSwpl));
  ParseIndexed(kCplIdxGs, word(kCplRecGs));
  ParseIndexed(kCplIdxNe, word(kCplRecNe));
  ParseIndexed(kCplIdxPredicate, word(kCplRecPredicate));
  ConvertOlderText();
  SetKeyword(kCplKwStackInfo, a.Take(kCplRecStackInfo).has_value());
  ParseIndexed(kCplIdxJ, word(kCplRecJ));
  v_.keywords[kCplKwFconst] = word(kCplRecFconst);
  v_.keywords[kCplKwNoIntLib] = word(kCplRecNoIntLib);
  v_.keywords[kCplKwNoVolatile] = word(kCplRecNoVolatile);
  v_.keywords[kCplKwSchar] = word(kCplRecSchar);
  ParseIndexed(kCplIdxBit, word(kCplRecBit));
  v_.no_auto_instantiation = a.Take(kCplRecNoAutoInstantiation) ? 1 : 0;
  ParseIndexed(kCplIdxT, word(kCplRecT));
  v_.old_for_init = a.Take(kCplRecOldForInit) ? 1 : 0;
  if (a.Take(kCplRecNewForInit)) v_.old_for_init = 0;
  v_.alternative_tokens = a.Take(kCplRecAlternativeTokens) ? 1 : 0;
  if (a.Take(kCplRecNoAlternativeTokens)) v_.alternative_tokens = 0;
  // The register-parameter switch follows the project's ABI type alone.
  a.Consume(kCplRecRegisterParam);
  v_.other_options = a.Rest();
}

int CToolOptionCpl::ParseOptions(std::string_view text) {
  const std::string joined = ManJoinOptionLines(text);
  if (joined.empty()) return 1;
  ManOptionAnalysis a(table_, record_count_);
  if (!a.Analyse(joined)) return 0;
  // Parsed into a copy and taken over whole, so that a parse that fails
  // midway leaves the object as it was.
  CToolOptionCpl parsed(*this);
  parsed.TakeParsed(a);
  v_ = std::move(parsed.v_);
  return 1;
}

int CToolOptionCpl::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  v_.project_level = project_level;
  abi_type_ = abi_type;
  v_.member_kind = context;
  return LoadWithDefault(option_text, other_text);
}


// The language of the source for the compiler's tools: " -@Zc," for C,
// " -@Zp," for C++, nothing for another kind, whose source then follows
// at once; a blank where the series has no such switch.
void CToolOptionCpl::AppendLanguagePiece(std::string& line) const {
  if (!Supported(kCplSupZ)) {
    line += ' ';
  } else if (v_.member_kind == kManMemberCpp || v_.member_kind == kManMemberC) {
    line.append(" -").append(name_of(kCplRecZ)).append(v_.member_kind == kManMemberCpp ? "p," : "c,");
  }
}

// full: the command line the build runs; else the echo, whose source
// follows the optional pieces at a blank and which names no include
// information.
std::optional<std::string> CToolOptionCpl::Command(std::string_view build_info, std::string_view source,
                                                   std::string_view option_file, std::string_view cpu_info_file,
                                                   bool full) {
  std::optional<std::string> start =
      ManCommandStart(GetToolKind(), &build_info, name_of(kCplRecOptionFile), option_file, {source, cpu_info_file});
  if (!start) return std::nullopt;
  std::string& line = *start;
  if (Supported(kCplSupXdof) && v_.switch_xdof) ManAppendSwitchWord(line, name_of(kCplRecXdof));
  std::string name;
  if (GetFileName(name, kManNameBuffer, kManFileObject, v_.project_level))
    ManAppendQuotedWord(line, name_of(kCplRecObject), name);
  if (!full || no_cpp_options()) {
    line += ' ';
  } else {
    if (Supported(kCplSupInfAsm) && GetListFileName(name, kManNameBuffer, 2))
      line.append(" -").append(name_of(kCplRecInfAsm)).append("asm \"").append(name).append("\"");
    AppendLanguagePiece(line);
  }
  line.append("\"").append(source).append("\"");
  if (Supported(kCplSupStackInfo) && IsKeyword(kCplKwStackInfo) && GetListFileName(name, kManNameBuffer, 1))
    line.append(" -")
        .append(name_of(kCplRecStackInfo))
        .append(" ")
        .append(v_.keywords[kCplKwStackInfo])
        .append("=\"")
        .append(name)
        .append("\"");
  if (full && Supported(kCplSupIncludeInfo) && GetTpiFileName(name, kManNameBuffer))
    ManAppendQuotedWord(line, name_of(kCplRecIncludeInfo), name);
  if (Supported(kCplSupCpuInfo)) ManAppendCpuInfoWord(line, name_of(kCplRecCpuInfo), cpu_info_file);
  return start;
}

int CToolOptionCpl::MakeCommandLine(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                                    size_t out_size) {
  return ManFinishCommandLine(Command(build_info, source, option_file, cpu_info_file, true), out, out_size);
}

int CToolOptionCpl::MakeCommandText(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& command, std::string& build_info) {
  build_info = ManGetHost().update_build_info(GetToolKind(), std::string(source));
  return ManFinishCommandText(Command(build_info, source, option_file, cpu_info_file, false), command);
}

int CToolOptionCpl::MakePreprocessCommandLine(std::string_view source, std::string_view option_file,
                                              std::string_view output_file, std::string_view cpu_info_file,
                                              std::string& out, size_t out_size) {
  out.clear();
  std::optional<std::string> start =
      ManCommandStart(GetToolKind(), nullptr, name_of(kCplRecOptionFile), option_file, {source, cpu_info_file});
  if (!start) return 0;
  std::string& line = *start;
  if (Supported(kCplSupXdof) && v_.switch_xdof) ManAppendSwitchWord(line, name_of(kCplRecXdof));
  if (no_cpp_options()) line += ' ';
  else AppendLanguagePiece(line);
  line.append("\"").append(source).append("\"");
  if (Supported(kCplSupCpuInfo)) ManAppendCpuInfoWord(line, name_of(kCplRecCpuInfo), cpu_info_file);
  if (!ManCheckFileWritable(std::string(output_file))) {
    ManMessageBox(kManMsgCannotMakeFile, {}, output_file);
    return 0;
  }
  return ManCopyIfFits(out, line, out_size);
}
