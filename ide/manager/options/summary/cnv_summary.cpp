/*
 * Merges the converter settings of several projects into one view, previews them as option-file
 * lines and writes back what the user changed. FillFrom takes the first object and Merge marks
 * what differs in later ones. Whether the converter runs at all is kept apart from the option
 * object: MergeRunFlag collects it and ApplyRunFlag returns it. Both MergeRunFlag and Merge use
 * filled to recognise the first project, which makes their order matter.
 */
#include "ide/manager/options/summary/cnv_summary.h"

#include "ide/manager/options/cnv_table.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/util/paths.h"

namespace {

// An object without a format counts as format 1, in FillFrom and Merge alike, so it does not
// differ from one that names format 1.
int format_of(const CToolOptionCnv& option) {
  const int format = option.GetOutputFormat();
  return format == kCnvNoFormat ? 1 : format;
}

uint8_t flag_of(int32_t value) { return value ? 1 : 0; }

void merge_flag(uint8_t& held, int32_t value) {
  if (held != flag_of(value)) held = kManMixedFlag;
}

void merge_number(int& held, int value) {
  if (held != value) held = kManMixedNumber;
}

void merge_text(std::string& held, const std::string& value, const char* mixed = "") {
  if (held != value) held = mixed;
}

}  // namespace

// Flags and numbers keep their old values, as FillFrom overwrites them next. run_converter is not
// touched by either.
void CnvSettingsSummary::Reset() {
  changes.Clear();
  if (!filled) return;
  target_path.clear();
  other_options.clear();
  fill.clear();
  range.clear();
  filled = 0;
}

void CnvSettingsSummary::FillFrom(const CToolOptionCnv& option) {
  // Must precede setting filled, which Reset puts back to 0. It also drops recorded changes and,
  // on a refill, the target path.
  Reset();
  filled = 1;
  start_message = flag_of(option.GetStartMessage());
  no_default_option_file = flag_of(option.GetNoDefaultOptionFile());
  other_options = option.GetOtherOptions();
  output_format = format_of(option);
  srec_type = option.GetSrecType();
  hex_type = option.GetHexType();
  adjust = flag_of(option.GetAdjust());
  fill = option.GetFillValue();
  entry_record = flag_of(option.GetEntryRecord());
  range = option.GetOutputRange();
}

void CnvSettingsSummary::Merge(const CToolOptionCnv& option) {
  if (!filled) {
    FillFrom(option);
    return;
  }
  merge_flag(start_message, option.GetStartMessage());
  merge_flag(no_default_option_file, option.GetNoDefaultOptionFile());
  merge_text(other_options, option.GetOtherOptions());
  merge_number(output_format, format_of(option));
  merge_number(srec_type, option.GetSrecType());
  merge_number(hex_type, option.GetHexType());
  merge_flag(adjust, option.GetAdjust());
  merge_text(fill, option.GetFillValue());
  merge_flag(entry_record, option.GetEntryRecord());
  // The range has its own mixed text, so an empty range shared by all projects stays
  // distinguishable from differing ones.
  merge_text(range, option.GetOutputRange(), kCnvMixedRange);
}

// Call it before Merge for the same project: while filled is 0 the value is taken as the first
// one, afterwards it is compared. Runs of 1 and 0 give 1, then mixed.
void CnvSettingsSummary::MergeRunFlag(int value) {
  if (!filled) run_converter = flag_of(value);
  else if (run_converter != flag_of(value)) run_converter = kManMixedFlag;
}

std::string CnvSettingsSummary::MakePreviewText() const {
  // A mixed run flag (2) gives an empty preview too, not just a converter switched off.
  if (!filled || run_converter != 1) return {};
  CToolOptionCnv names;
  const auto name = [&](int record) { return names.GetSwitchName(record); };
  std::string out;
  if (start_message == 1) ManAppendSwitchLine(out, name(kCnvRecStartMessage));
  ManAppendCnvFormatLines(out, output_format, srec_type, hex_type, entry_record, adjust, fill, range);
  if (no_default_option_file == 1) ManAppendSwitchLine(out, name(kCnvRecNoDefaultOptions));
  ManAppendSwitchLine(out, name(kCnvRecWarningCount));
  if (!other_options.empty()) out.append(other_options).append("\r\n");
  if (!target_path.empty()) {
    // The sign is tested before the cast, so a mixed format (-2) never becomes a huge index; the
    // output line is then left out and the target path still follows.
    if (output_format >= 0 && static_cast<size_t>(output_format) < kManCnvFormats.size())
      ManAppendQuotedLine(out, name(kCnvRecOutput),
                          ManPathWithNewName(target_path, kManCnvFormats[static_cast<size_t>(output_format)].extension));
    out.append("\"").append(target_path).append("\"\r\n");
  }
  return out;
}

// Returns 1 only when run was written; for an untouched or mixed flag, run keeps its value.
int CnvSettingsSummary::ApplyRunFlag(int32_t& run) const {
  if (!changes.Has(kCnvGroupRun, kCnvItemRun) || run_converter == kManMixedFlag) return 0;
  run = run_converter;
  return 1;
}

void CToolOptionCnv::ApplyChangeSet(const CnvSettingsSummary* summary) {
  if (summary == nullptr) return;
  const auto changed = [&](uint32_t item) { return summary->changes.Has(kCnvGroupOptions, item); };
  // A mixed value stands for the projects' own ones: it is never written.
  const auto flag = [&](uint32_t item, uint8_t value, int32_t& into) {
    if (changed(item) && value != kManMixedFlag) into = value;
  };
  const auto number = [&](uint32_t item, int value, int& into) {
    if (changed(item) && value != kManMixedNumber) into = value;
  };
  flag(kCnvItemStartMessage, summary->start_message, v_.start_message);
  flag(kCnvItemNoDefaultOptions, summary->no_default_option_file, v_.no_default_option_file);
  if (changed(kCnvItemOtherOptions)) v_.other_options = summary->other_options;
  number(kCnvItemOutputFormat, summary->output_format, v_.output_format);
  number(kCnvItemSrecType, summary->srec_type, v_.srec_type);
  number(kCnvItemHexType, summary->hex_type, v_.hex_type);
  flag(kCnvItemAdjust, summary->adjust, v_.adjust);
  if (changed(kCnvItemFill)) v_.fill = summary->fill;
  flag(kCnvItemEntryRecord, summary->entry_record, v_.entry_record);
  // The marker text for differing ranges is held back here, so each project keeps its own range.
  if (changed(kCnvItemRange) && summary->range != kCnvMixedRange) v_.range = summary->range;
}
