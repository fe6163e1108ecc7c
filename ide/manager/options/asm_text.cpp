// The assembler's options as texts: the entry text and the option file,
// the preprocess option file, the command lines, the parse back, and the
// names of the files of a run.
#include <optional>

#include "ide/manager/options/asm_option.h"
#include "ide/manager/options/asm_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/series/tool_paths.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"

namespace {

// Goes into the texts as it stands; nothing here puts a real name in its place.
constexpr const char* kMcu = "%(MCU)";

// The index is not checked. It must stay below kAsmRecEnd, because a std::string cannot be built
// from the end record's null name.
std::string name_of(int record) { return kManAsmTable[record].name; }

// A numeric value as a text takes it: a word that is no number (a
// hand-edited entry) is dropped, since the assembler would refuse it.
std::string numeric_or_empty(const std::optional<std::string>& word) {
  // The number serves only as a test in base 10. What is returned is the word as it was spelled,
  // or an empty text, which the render later takes as "not set".
  uint32_t value = 0;
  if (!word || !ManCheckOptionValue(value, *word, 10)) return {};
  return *word;
}

}  // namespace

// The definitions, the undefinitions and the include folders.
void CToolOptionAsm::AppendMacroLines(std::string& out) const {
  // Shared by the option file and the preprocess option file, so that both see the same
  // definitions and folders. Each value gets a line of its own, in the stored order, and a list
  // that is not offered is skipped even if it holds values.
  if (offered_[kAsmOfferDefine])
    for (const std::string& d : v_.defines) ManAppendValueLine(out, name_of(kAsmRecDefine), d);
  if (offered_[kAsmOfferUndefine])
    for (const std::string& u : v_.undefines) ManAppendValueLine(out, name_of(kAsmRecUndefine), u);
  // Folders are written quoted, unlike the two lists above, since a path may hold spaces.
  if (offered_[kAsmOfferInclude])
    for (const std::string& i : v_.includes) ManAppendQuotedLine(out, name_of(kAsmRecInclude), i);
}

// One renderer for three texts. With for_entry it adds the list-file and no-default switches,
// without it the register-parameter, warning-count and CPU lines and the free options; complete
// adds both groups. Everything before these two groups is common to all three. A value that is not
// offered stays in the object but is not written.
std::string CToolOptionAsm::RenderOptions(int for_entry, int without_inputs, int complete) {
  (void)without_inputs;
  const auto offered = [&](ManAsmOffer f) { return offered_[f] != 0; };
  std::string out;
  if (offered(kAsmOfferDebug) && v_.debug_info) ManAppendSwitchLine(out, name_of(kAsmRecDebug));
  if (offered(kAsmOfferStartMessage) && v_.start_message) ManAppendSwitchLine(out, name_of(kAsmRecStartMessage));
  if (offered(kAsmOfferWarning) && !v_.warning_level.empty())
    ManAppendValueLine(out, name_of(kAsmRecWarning), v_.warning_level);
  AppendMacroLines(out);
  if (offered(kAsmOfferOptimize) && !v_.optimize_level.empty())
    ManAppendValueLine(out, name_of(kAsmRecOptimize), v_.optimize_level);
  if (offered(kAsmOfferFpu) && !v_.fpu_channel.empty()) ManAppendValueLine(out, name_of(kAsmRecFpu), v_.fpu_channel);
  if (offered(kAsmOfferAccProtect) && v_.acc_protect) ManAppendSwitchLine(out, name_of(kAsmRecAccProtect));
  // Three orders run in step here: the offers from kAsmOfferInfoList, the records from
  // kAsmRecInfoList and v_.lists. Changing one alone would write a list's value under another
  // list's switch.
  for (int list = 0; list < kAsmListCount; ++list)
    if (offered(static_cast<ManAsmOffer>(kAsmOfferInfoList + list)) && !v_.lists[list].empty())
      ManAppendValueLine(out, name_of(kAsmRecInfoList + list), v_.lists[list]);
  if (offered(kAsmOfferMacroList) && !v_.macro_list.empty())
    ManAppendValueLine(out, name_of(kAsmRecMacroList), v_.macro_list);
  // One switch carries two settings: no page break is written as length 0 and wins over a stored
  // page length. Either offer is enough to write the line.
  if (offered(kAsmOfferNoPageBreak) || offered(kAsmOfferPageLength)) {
    if (v_.no_page_break) ManAppendValueLine(out, name_of(kAsmRecPageLength), "0");
    else if (!v_.page_length.empty()) ManAppendValueLine(out, name_of(kAsmRecPageLength), v_.page_length);
  }
  if (offered(kAsmOfferPageWidth) && !v_.page_width.empty())
    ManAppendValueLine(out, name_of(kAsmRecPageWidth), v_.page_width);
  if (offered(kAsmOfferTabWidth) && !v_.tab_width.empty())
    ManAppendValueLine(out, name_of(kAsmRecTabWidth), v_.tab_width);
  // Command() puts these two on the command line itself, so the plain option file leaves them out.
  if (for_entry || complete) {
    // Two settings with separate offers lead to the same single line, so the text does not tell
    // which of them was on.
    if ((offered(kAsmOfferListFile) && v_.list_file) || (offered(kAsmOfferListFileGeneral) && v_.list_file_general))
      ManAppendSwitchLine(out, name_of(kAsmRecListFile));
    if (v_.no_default_option_file) ManAppendSwitchLine(out, name_of(kAsmRecNoDefaultOptions));
  }
  if (!for_entry || complete) {
    // The ABI type is read through the pointer at each render, so a change in the project shows
    // without a new load. Null, or a value other than 1, writes nothing.
    if (offered(kAsmOfferRegisterParam) && abi_type_ != nullptr && *abi_type_ == 1)
      ManAppendSwitchLine(out, name_of(kAsmRecRegisterParam));
    ManAppendSwitchLine(out, name_of(kAsmRecWarningCount));
    ManAppendValueLine(out, name_of(kAsmRecCpu), kMcu);
    // The free options go in unparsed, as the last lines, with a line end added.
    if (!v_.other_options.empty()) out.append(v_.other_options).append("\r\n");
  }
  return out;
}

// Much shorter than the normal option file: debug, list, page and optimize settings are left out,
// and H and P are written without asking the offers. The output name is not here but on the
// command line, as Pf.
std::string CToolOptionAsm::RenderPreprocessOptions() {
  std::string out;
  ManAppendSwitchLine(out, name_of(kAsmRecIncludeHead));
  ManAppendSwitchLine(out, name_of(kAsmRecPreprocess));
  AppendMacroLines(out);
  ManAppendSwitchLine(out, name_of(kAsmRecWarningCount));
  ManAppendValueLine(out, name_of(kAsmRecCpu), kMcu);
  if (!v_.other_options.empty()) out.append(v_.other_options).append("\r\n");
  return out;
}

// Builds the line both build commands share: start, no-default switch, object file, list file,
// source, include information, CPU information. No value means the start could not be made, and
// the two callers pass that on to their finishing call.
std::optional<std::string> CToolOptionAsm::Command(std::string_view build_info, std::string_view source,
                                                   std::string_view option_file, std::string_view cpu_info_file,
                                                   bool include_info) {
  std::optional<std::string> start =
      ManCommandStart(GetToolKind(), &build_info, name_of(kAsmRecOptionFile), option_file, {source, cpu_info_file});
  if (!start) return std::nullopt;
  // A reference into start, so what is appended below is part of the returned value.
  std::string& line = *start;
  if (offered_[kAsmOfferNoDefaultOptions] && v_.no_default_option_file)
    ManAppendSwitchWord(line, name_of(kAsmRecNoDefaultOptions));
  // One buffer serves three names in turn; each is used only after its own getter has succeeded,
  // so a leftover name is not written.
  std::string name;
  if (GetFileName(name, kManNameBuffer, kManFileObject, v_.project_level))
    ManAppendQuotedWord(line, name_of(kAsmRecObject), name);
  if (ListFileOnCommandLine() && GetListFileName(name, kManNameBuffer, 0))
    ManAppendQuotedWord(line, name_of(kAsmRecListFile), name);
  line.append(" \"").append(source).append("\"");
  if (include_info && offered_[kAsmOfferIncludeInfo] && GetTpiFileName(name, kManNameBuffer))
    ManAppendQuotedWord(line, name_of(kAsmRecIncludeInfo), name);
  if (offered_[kAsmOfferCpuInfo]) ManAppendCpuInfoWord(line, name_of(kAsmRecCpuInfo), cpu_info_file);
  return start;
}

int CToolOptionAsm::MakeCommandLine(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                                    size_t out_size) {
  return ManFinishCommandLine(Command(build_info, source, option_file, cpu_info_file, true), out, out_size);
}

int CToolOptionAsm::MakeCommandText(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& command, std::string& build_info) {
  // Has to come before Command(), which takes the new build info as an argument. The caller gets
  // the same text back beside the command.
  build_info = ManGetHost().update_build_info(GetToolKind(), std::string(source));
  // The echo leaves the include-information file out.
  return ManFinishCommandText(Command(build_info, source, option_file, cpu_info_file, false), command);
}

int CToolOptionAsm::MakePreprocessCommandLine(std::string_view source, std::string_view option_file,
                                              std::string_view output_file, std::string_view cpu_info_file,
                                              std::string& out, size_t out_size) {
  // Cleared first, so that the early returns below leave an empty line and not an old one.
  out.clear();
  std::string preprocessed;
  GetPreprocessFileName(preprocessed, kManNameBuffer);
  preprocessed = ManPathWithNewName(preprocessed, ".as");
  std::optional<std::string> start =
      ManCommandStart(GetToolKind(), nullptr, name_of(kAsmRecOptionFile), option_file, {source, cpu_info_file});
  if (!start) return 0;
  std::string& line = *start;
  if (offered_[kAsmOfferNoDefaultOptions] && v_.no_default_option_file)
    ManAppendSwitchWord(line, name_of(kAsmRecNoDefaultOptions));
  line.append(" \"").append(source).append("\"");
  // The result goes to the name derived above. output_file does not enter the line; it is only
  // tested for being writable below.
  ManAppendQuotedWord(line, name_of(kAsmRecPreprocessFile), preprocessed);
  if (offered_[kAsmOfferCpuInfo]) ManAppendCpuInfoWord(line, name_of(kAsmRecCpuInfo), cpu_info_file);
  if (!ManCheckFileWritable(std::string(output_file))) {
    ManMessageBox(kManMsgCannotMakeFile, {}, output_file);
    return 0;
  }
  return ManCopyIfFits(out, line, out_size);
}

// Answers 0 only when the text cannot be analysed. The text is taken as the full statement of the
// settings: a switch it lacks is turned off and a value it lacks is emptied.
int CToolOptionAsm::ParseOptions(std::string_view text) {
  const std::string joined = ManJoinOptionLines(text);
  // An empty text is a success that changes nothing, not a reset to defaults.
  if (joined.empty()) return 1;
  ManOptionAnalysis a(table_, record_count_);
  if (!a.Analyse(joined)) return 0;
  // The values are gathered apart and taken over whole, so that a parse
  // that fails midway leaves the object as it was.
  Values v = v_;
  v.no_default_option_file = a.Take(kAsmRecNoDefaultOptions) ? 1 : 0;
  // A record that was not given yields an empty list, which then replaces the stored one.
  const auto values = [&](int record) {
    const std::optional<std::string> all = a.Take(record);
    return all ? ManSplitValues(*all) : std::vector<std::string>();
  };
  v.defines = values(kAsmRecDefine);
  v.undefines = values(kAsmRecUndefine);
  // v began as a copy of the current values and the loop below appends, so without this each parse
  // would add the folders once more.
  v.includes.clear();
  // A folder still holding a quote cannot be written in the quoted form
  // the tool reads; only a hand-edited entry has one.
  for (const std::string& folder : values(kAsmRecInclude)) {
    std::string f = ManUnquoteValue(folder);
    if (!f.empty() && ManQuotable(f)) v.includes.push_back(std::move(f));
  }
  // A word such as "fast" becomes empty here, and the next render then writes no line for it.
  v.optimize_level = numeric_or_empty(a.Take(kAsmRecOptimize));
  v.fpu_channel = numeric_or_empty(a.Take(kAsmRecFpu));
  v.acc_protect = a.Take(kAsmRecAccProtect) ? 1 : 0;
  const bool list_file = a.Take(kAsmRecListFile).has_value();
  // The single switch sets both fields, whichever of them had written it.
  v.list_file = v.list_file_general = list_file ? 1 : 0;
  for (int list = 0; list < kAsmListCount; ++list) v.lists[list] = a.Take(kAsmRecInfoList + list).value_or("");
  v.macro_list = a.Take(kAsmRecMacroList).value_or("");
  const std::optional<std::string> page_length = a.Take(kAsmRecPageLength);
  v.page_length = numeric_or_empty(page_length);
  // The reverse of the render: "0" gives no_page_break 1, "60" gives 0 and stays as the page
  // length.
  v.no_page_break = v.page_length == "0" ? 1 : 0;
  v.page_width = numeric_or_empty(a.Take(kAsmRecPageWidth));
  v.tab_width = numeric_or_empty(a.Take(kAsmRecTabWidth));
  v.warning_level = numeric_or_empty(a.Take(kAsmRecWarning));
  v.debug_info = a.Take(kAsmRecDebug) ? 1 : 0;
  v.start_message = a.Take(kAsmRecStartMessage) ? 1 : 0;
  // The register-parameter switch follows the project's ABI type alone.
  a.Consume(kAsmRecRegisterParam);
  // Must follow the takes above: what they leave over becomes the free options, so a record taken
  // later would be kept twice.
  v.other_options = a.Rest();
  v_ = std::move(v);
  return 1;
}

int CToolOptionAsm::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  (void)context;
  // Set before the load, because a parse starts from a copy of v_ and so carries the level over.
  v_.project_level = project_level;
  // Only the pointer is kept. The project's value must outlive its use by RenderOptions.
  abi_type_ = abi_type;
  return LoadWithDefault(option_text, other_text);
}

