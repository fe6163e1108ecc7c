#include "ide/manager/options/lib_option.h"

#include "ide/manager/options/lib_table.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr const char* kMcu = "%(MCU)";
constexpr const char* kLibrary = "%(LOADMODULEFILE)";
constexpr const char* kObjectLines = "%(OBJDATA)";
constexpr std::array<const char*, kLibListContentCount> kLetters = {"s", "d", "r", "a"};

std::string name_of(int record) { return kManLibTable[record].name; }

const int32_t* as_int(const ManOptionValue& v) { return std::get_if<int32_t>(&v); }
const std::string* as_text(const ManOptionValue& v) { return std::get_if<std::string>(&v); }

// The librarian's page numbers: decimal digits, at most five.
std::optional<uint32_t> page_number(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  uint32_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<uint32_t>(c - '0');
  }
  return n;
}

}  // namespace

std::string ManLibListLetters(const std::array<int32_t, kLibListContentCount>& contents) {
  std::string letters;
  for (int i = 0; i < kLibListContentCount; ++i) {
    if (contents[static_cast<size_t>(i)] != 1) continue;
    if (!letters.empty()) letters += ',';
    letters += kLetters[static_cast<size_t>(i)];
  }
  return letters;
}

bool ManLibIsPageLength(std::string_view text) {
  const std::optional<uint32_t> n = page_number(text);
  return n && (*n == 0 || (*n >= 20 && *n <= 255));
}

bool ManLibIsPageWidth(std::string_view text) {
  const std::optional<uint32_t> n = page_number(text);
  return n && *n >= 70 && *n <= 1023;
}

CToolOptionLib::CToolOptionLib() {
  table_ = kManLibTable;
  record_count_ = kManLibRecordCount;
  patterns_ = &kManLibFiles;
}

CToolOptionLib::CToolOptionLib(const CToolOptionLib& other)
    : CToolOption(other), rp_offered_(other.rp_offered_), v_(other.v_), abi_type_(other.abi_type_) {}

CToolOptionLib::~CToolOptionLib() = default;

void CToolOptionLib::CopyFrom(const CToolOptionLib* other) {
  if (other == nullptr || other == this) return;
  rp_offered_ = other->rp_offered_;
  v_ = other->v_;
}

int CToolOptionLib::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)reserved;
  const int32_t* number = as_int(value);
  const std::string* text = as_text(value);
  switch (index) {
    case kManOtherOptions: return text ? 1 : 0;  // the librarian keeps none
    case kLibRecMapList:
      if (!number) return 0;
      v_.make_list = *number;
      return 1;
    case kLibRecDetails:
      if (!number) return 0;
      if (item >= 0 && item < kLibListContentCount) v_.contents[static_cast<size_t>(item)] = *number;
      return 1;
    case kLibRecPageLength:
      if (item == 0) {
        if (!number) return 0;
        v_.no_paging = *number;
      } else {
        if (!text) return 0;
        v_.page_length = *text;
      }
      return 1;
    case kLibRecPageWidth:
      if (!text) return 0;
      v_.page_width = *text;
      return 1;
    case kLibRecDebug:
      if (!number) return 0;
      v_.debug_info = *number;
      return 1;
    case kLibRecNoDefaultOptions:
      if (!number) return 0;
      v_.no_default_option_file = *number;
      return 1;
    case kLibRecStartMessage:
      if (!number) return 0;
      v_.start_message = *number;
      return 1;
    // Switches the librarian knows that the manager keeps no setting of.
    case 0: case 1: case 2: case 3: case 5: case 9: case 10: case 11: case 12: case 14: case 15: case 17: case 18:
    case 20: case 21: case 22: case 23: case 24:
      return 1;
    default:
      return 0;
  }
}

std::string CToolOptionLib::RenderOptions(int for_entry, int without_inputs, int complete) {
  std::string out;
  if (v_.make_list) {
    std::string list;
    if (!for_entry && GetListFileName(list, kManNameBuffer, 0)) ManAppendQuotedLine(out, name_of(kLibRecMapList), list);
    else ManAppendSwitchLine(out, name_of(kLibRecMapList));
  }
  v_.contents_text = ManLibListLetters(v_.contents);
  if (!v_.contents_text.empty()) ManAppendValueLine(out, name_of(kLibRecDetails), v_.contents_text);
  if (v_.no_paging) ManAppendValueLine(out, name_of(kLibRecPageLength), "0");
  else if (ManLibIsPageLength(v_.page_length)) ManAppendValueLine(out, name_of(kLibRecPageLength), v_.page_length);
  if (ManLibIsPageWidth(v_.page_width)) ManAppendValueLine(out, name_of(kLibRecPageWidth), v_.page_width);
  if (v_.debug_info) ManAppendSwitchLine(out, name_of(kLibRecDebug));
  if (v_.start_message) ManAppendSwitchLine(out, name_of(kLibRecStartMessage));
  if ((for_entry || complete) && v_.no_default_option_file)
    ManAppendSwitchLine(out, name_of(kLibRecNoDefaultOptions));
  if (!for_entry || complete) {
    if (rp_offered_ && abi_type_ != nullptr && *abi_type_ == 1)
      ManAppendSwitchLine(out, name_of(kLibRecRegisterParam));
    ManAppendSwitchLine(out, name_of(kLibRecWarningCount));
    ManAppendValueLine(out, name_of(kLibRecCpu), kMcu);
    if (!without_inputs || complete) out.append("\"").append(kLibrary).append("\"\r\n").append(kObjectLines).append("\r\n");
  }
  return out;
}

int CToolOptionLib::ParseOptions(std::string_view text) {
  const std::string joined = ManJoinOptionLines(text);
  if (joined.empty()) return 1;
  ManOptionAnalysis a(table_, record_count_);
  if (!a.Analyse(joined)) return 0;
  Values v = v_;
  const auto given = [&](int record) { return a.Take(record).has_value() ? 1 : 0; };
  v.no_default_option_file = given(kLibRecNoDefaultOptions);
  v.make_list = given(kLibRecMapList);
  if (const std::optional<std::string> details = a.Take(kLibRecDetails)) {
    v.contents_text = *details;
    // The letters only ever switch contents on.
    std::vector<std::string> letters;
    ManSplitAtAny(*details, ",\t", letters);
    for (const std::string& l : letters)
      for (int i = 0; i < kLibListContentCount; ++i)
        if (l == kLetters[static_cast<size_t>(i)]) v.contents[static_cast<size_t>(i)] = 1;
  } else {
    v.contents_text.clear();
  }
  if (const std::optional<std::string> length = a.Take(kLibRecPageLength)) {
    v.page_length = *length;
    v.no_paging = *length == "0" ? 1 : 0;
  } else {
    v.page_length.clear();
    v.no_paging = 0;
  }
  v.page_width = a.Take(kLibRecPageWidth).value_or("");
  v.debug_info = given(kLibRecDebug);
  v.start_message = given(kLibRecStartMessage);
  a.Consume(kLibRecRegisterParam);
  v_ = std::move(v);
  return 1;
}

int CToolOptionLib::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  (void)project_level;
  (void)context;
  abi_type_ = abi_type;
  // The other text is the librarian's own: nothing but the options.
  std::string none;
  const int result = LoadWithDefault(option_text, none);
  if (result == 0) other_text.clear();
  return result;
}

int CToolOptionLib::GetOptionValue(int index, std::string& out) {
  return ValueInRendered(RenderOptions(0, 1, 0), index, out);
}

std::optional<std::string> CToolOptionLib::Command(std::string_view build_info, std::string_view option_file,
                                                   std::string_view cpu_info_file) {
  std::optional<std::string> line =
      ManCommandStart(GetToolKind(), &build_info, name_of(kLibRecOptionFile), option_file, {cpu_info_file});
  if (!line) return std::nullopt;
  if (v_.no_default_option_file) ManAppendSwitchWord(*line, name_of(kLibRecNoDefaultOptions));
  ManAppendCpuInfoWord(*line, name_of(kLibRecCpuInfo), cpu_info_file);
  return line;
}

int CToolOptionLib::MakeCommandLine(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                                    size_t out_size) {
  (void)source;
  return ManFinishCommandLine(Command(build_info, option_file, cpu_info_file), out, out_size);
}

int CToolOptionLib::MakeCommandText(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& command, std::string& build_info) {
  (void)source;
  build_info = ManGetHost().update_build_info(GetToolKind(), {});
  return ManFinishCommandText(Command(build_info, option_file, cpu_info_file), command);
}
