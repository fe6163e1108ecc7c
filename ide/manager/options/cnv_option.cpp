/*
 * Holds the converter's settings and turns them into the option file, the entry text and the
 * command lines, and reads such a text back. The output format governs the rest: it comes from the
 * project at load, never from a text, and without a known one there is no image name and no
 * command. The load module and the image are named in the option file, so the command line carries
 * little more than the program and that file. Fill and range are stored as typed and checked only
 * when they are written. A parse works on a copy of the values and replaces them at the end.
 */
#include "ide/manager/options/cnv_option.h"

#include "ide/manager/options/cnv_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/paths.h"

namespace {

constexpr const char* kLoadModule = "%(LOADMODULEFILE)";

// The index must stay below kCnvRecEnd, whose name is null and cannot make a std::string.
std::string name_of(int record) { return kManCnvTable[record].name; }

// Both helpers give null when the value holds the other type, which SetOption answers with 0.
const int32_t* as_int(const ManOptionValue& v) { return std::get_if<int32_t>(&v); }
const std::string* as_text(const ManOptionValue& v) { return std::get_if<std::string>(&v); }

// Accepts 0 to 7. kCnvNoFormat is -1 and fails the first test; the table may be indexed only after
// this check.
bool known_format(int format) { return format >= 0 && static_cast<size_t>(format) < kManCnvFormats.size(); }

// The shaping range as the converter's adjuster takes it: two addresses in
// the series' width, the first not above the second, the second within
// what the record type holds.
std::optional<std::string> range_value(std::string_view range, uint32_t last) {
  std::vector<std::string> parts;
  ManSplitAtAny(range, ",", parts);
  if (parts.size() != 2) return std::nullopt;
  std::string start, end;
  uint32_t from = 0, to = 0;
  // The order matters: each part is first brought to its written form, and the check then reads
  // that form into a number. With last 0xFFFF, "0x100,0xFFFF" passes, "0x100,0x10000" is beyond
  // the type and "0x200,0x100" is reversed. Equal ends are allowed.
  if (!ManFormatAddress(parts[0], start, kManRadixHexC, 16) || !ManFormatAddress(parts[1], end, kManRadixHexC, 16) ||
      !ManCheckOptionValue(from, start, 16) || !ManCheckOptionValue(to, end, 16) || from > to || to > last)
    return std::nullopt;
  // Joined from the formatted parts, so the line may be spelled differently from what the user
  // typed.
  return start + "," + end;
}

}  // namespace

// Works on plain arguments and not on the object, so that the summary can preview settings that
// are not applied yet. What does not fit is left out silently.
void ManAppendCnvFormatLines(std::string& out, int format, int srec_type, int hex_type, int entry_record, int adjust,
                             std::string_view fill, std::string_view range) {
  if (!known_format(format)) return;
  const ManCnvFormat& f = kManCnvFormats[static_cast<size_t>(format)];
  // The full 32-bit range applies until a record type narrows it; type 0 keeps it.
  uint32_t last = 0xFFFFFFFF;
  if (f.srec_types && srec_type >= 1 && srec_type <= 3) {
    // Type 2 gives record 11 + 2 - 1 = 12, which is S2, and the last address 0xFFFFFF. This needs
    // S1 to S3 to stay adjacent in the table.
    ManAppendSwitchLine(out, name_of(kCnvRecS1 + srec_type - 1));
    last = kManCnvSrecLast[static_cast<size_t>(srec_type)];
  }
  if (f.hex_types) {
    if (hex_type >= 1 && hex_type <= 3) {
      // Counted the same way: type 2 is record 15, I20, with the last address 0xFFFFF.
      ManAppendSwitchLine(out, name_of(kCnvRecI16 + hex_type - 1));
      last = kManCnvHexLast[static_cast<size_t>(hex_type)];
    }
    // A start segment record cannot be written in 16-bit records: the
    // converter refuses the pair.
    if (entry_record == 1 && hex_type != 1) ManAppendSwitchLine(out, name_of(kCnvRecEntry));
  }
  // Only formats 0 and 3 get past this, and only with adjust at 1. Otherwise a stored fill value
  // and range stay unwritten.
  if (!(f.srec_types || f.hex_types) || adjust != 1) return;
  ManAppendSwitchLine(out, name_of(kCnvRecAdjust));
  std::string prefixed;
  // Keeps the two characters of the prefix and the last two digits, so that the fill is one byte:
  // 0x1234 would be written as 0x34.
  if (!fill.empty() && ManRadixTextToPrefixedText(fill, prefixed, kManRadixHexC, 16))
    ManAppendValueLine(out, name_of(kCnvRecFill), prefixed.substr(0, 2) + prefixed.substr(prefixed.size() - 2));
  if (const std::optional<std::string> r = range.empty() ? std::nullopt : range_value(range, last))
    ManAppendValueLine(out, name_of(kCnvRecRange), *r);
}

// Format 3, for example, gives the folder pattern followed by ".hex". The placeholders are left in
// the name.
std::optional<std::string> ManCnvOutputPattern(int format) {
  if (!known_format(format)) return std::nullopt;
  return std::string(kManCnvOutputFolder) + kManCnvFormats[static_cast<size_t>(format)].extension;
}

// The base works with this table; ParseOptions hands it to the analysis together with the count.
CToolOptionCnv::CToolOptionCnv() {
  table_ = kManCnvTable;
  record_count_ = kManCnvRecordCount;
}

CToolOptionCnv::CToolOptionCnv(const CToolOptionCnv& other) : CToolOption(other), v_(other.v_) {}

CToolOptionCnv::~CToolOptionCnv() = default;

// Takes over the values alone, the output format among them; the members of the base stay as they
// are.
void CToolOptionCnv::CopyFrom(const CToolOptionCnv* other) {
  if (other != nullptr && other != this) v_ = other->v_;
}

// Answers 1 when the index is accepted and 0 for an unknown index or a value of the wrong type, in
// which case nothing is changed.
int CToolOptionCnv::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)item;
  (void)reserved;
  const int32_t* number = as_int(value);
  switch (index) {
    case kManOtherOptions:
      if (!as_text(value)) return 0;
      SetOtherOptions(*as_text(value));
      return 1;
    case kCnvRecNoDefaultOptions:
      if (!number) return 0;
      v_.no_default_option_file = *number;
      return 1;
    case kCnvRecStartMessage:
      if (!number) return 0;
      v_.start_message = *number;
      return 1;
    // Switches the converter knows that the manager keeps no setting of,
    // or sets only through its own operations.
    case 0: case 1: case 3: case 4: case 6: case 7: case 8: case 9: case 10:
      return 1;
    // The record types, adjust, entry and the range, 11 to 19, also end here; they have setters of
    // their own.
    default:
      return 0;
  }
}

// The start message and the format's lines are in every text. The entry text adds the no-default
// switch, the option file the warning count, the free options, the image and the load module;
// complete gives both.
std::string CToolOptionCnv::RenderOptions(int for_entry, int without_inputs, int complete) {
  std::string out;
  if (v_.start_message) ManAppendSwitchLine(out, name_of(kCnvRecStartMessage));
  ManAppendCnvFormatLines(out, v_.output_format, v_.srec_type, v_.hex_type, v_.entry_record, v_.adjust, v_.fill,
                          v_.range);
  if ((for_entry || complete) && v_.no_default_option_file)
    ManAppendSwitchLine(out, name_of(kCnvRecNoDefaultOptions));
  if (!for_entry || complete) {
    ManAppendSwitchLine(out, name_of(kCnvRecWarningCount));
    if (!v_.other_options.empty()) out.append(v_.other_options).append("\r\n");
    std::string image;
    // Without a known format there is no image name, and the output line is left out.
    if (GetFileName(image, kManNameBuffer, kManFileConverted, 1))
      ManAppendQuotedLine(out, name_of(kCnvRecOutput), image);
    if (!without_inputs) out.append("\"").append(kLoadModule).append("\"\r\n");
  }
  return out;
}

int CToolOptionCnv::ParseOptions(std::string_view text) {
  const std::string joined = ManJoinOptionLines(text);
  if (joined.empty()) return 1;
  ManOptionAnalysis a(table_, record_count_);
  if (!a.Analyse(joined)) return 0;
  // Starting from a copy keeps the output format, which no text holds.
  Values v = v_;
  const auto given = [&](int record) { return a.Take(record).has_value() ? 1 : 0; };
  v.no_default_option_file = given(kCnvRecNoDefaultOptions);
  v.start_message = given(kCnvRecStartMessage);
  // Of the record types the last given wins; none given keeps the type.
  for (int t = 1; t <= 3; ++t)
    if (given(kCnvRecS1 + t - 1)) v.srec_type = t;
  // t only rises, so with I16 and I32 both present the type ends as 3.
  for (int t = 1; t <= 3; ++t)
    if (given(kCnvRecI16 + t - 1)) v.hex_type = t;
  v.entry_record = given(kCnvRecEntry);
  v.adjust = given(kCnvRecAdjust);
  // A missing fill value goes back to 0xFF, unlike the record types above, which keep what they
  // had.
  v.fill = a.Take(kCnvRecFill).value_or(kCnvDefaultFill);
  v.range = a.Take(kCnvRecRange).value_or("");
  // Taken last, so that it holds only what none of the lines above has claimed.
  v.other_options = a.Rest();
  v_ = std::move(v);
  return 1;
}

int CToolOptionCnv::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  (void)project_level;
  (void)abi_type;
  // Set before the load, so that the parse copies the new format along.
  v_.output_format = context;
  return LoadWithDefault(option_text, other_text, true);
}

int CToolOptionCnv::GetFileName(std::string& out, size_t size, int which, int project_level) {
  (void)project_level;
  const std::optional<std::string> image = ManCnvOutputPattern(v_.output_format);
  // Leaves before out is touched; an unknown kind of file, by contrast, clears it below.
  if (!image) return 0;
  if (which == kManFileConverted) return ManCopyIfFits(out, *image, size);
  if (which == kManFileOption) return ManCopyIfFits(out, kManCnvOptionFile, size);
  out.clear();
  return 0;
}

int CToolOptionCnv::GetOptionValue(int index, std::string& out) {
  // Looks the value up in a freshly rendered option file, without the load module's line, so the
  // answer has the checked and formatted spelling.
  return ValueInRendered(RenderOptions(0, 1, 0), index, out);
}

std::optional<std::string> CToolOptionCnv::Command(std::string_view build_info, std::string_view option_file) {
  if (!known_format(v_.output_format)) return std::nullopt;
  // No input files are passed, because the option file names the load module. The format goes
  // along as the last argument, since each format has its own converter program.
  std::optional<std::string> line = ManCommandStart(GetToolKind(), &build_info, name_of(kCnvRecOptionFile),
                                                    option_file, {}, v_.output_format);
  if (line && v_.no_default_option_file) ManAppendSwitchWord(*line, name_of(kCnvRecNoDefaultOptions));
  return line;
}

int CToolOptionCnv::MakeCommandLine(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& out, std::string_view build_info,
                                    size_t out_size) {
  (void)source;
  (void)cpu_info_file;
  return ManFinishCommandLine(Command(build_info, option_file), out, out_size);
}

int CToolOptionCnv::MakeCommandText(std::string_view source, std::string_view option_file,
                                    std::string_view cpu_info_file, std::string& command, std::string& build_info) {
  (void)source;
  (void)cpu_info_file;
  // Comes first because Command() needs the new build info; the source is empty, as a conversion
  // has none.
  build_info = ManGetHost().update_build_info(GetToolKind(), {});
  return ManFinishCommandText(Command(build_info, option_file), command);
}
