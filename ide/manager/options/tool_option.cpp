/*
 * Holds what the language tools share: defaults that do nothing for a tool that overrides nothing,
 * file name patterns and switch names looked up in tables, and the loading, reading back and
 * writing of option text. LoadWithDefault feeds text to the derived ParseOptions, and
 * GetOptionValue analyses what the derived RenderOptions returns. The tables are null in the base,
 * so the name lookups test them first and answer with an empty text. WriteTextFile and
 * ManCreateToolOption tell the user of a failure themselves, so a caller only acts on the result.
 */
#include "ide/manager/options/tool_option.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ide/manager/options/option_text.h"
#include "ide/manager/options/series_options.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/messages.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace {

// The file at path is a regular file holding text and nothing else. Read
// within the bound of text, and not as one of the run's inputs, which the
// write that may follow would refuse to replace.
bool holds_text(const std::string& path, std::string_view text) {
  plat::InputFile in;
  plat::InputFileOptions options;
  // One byte more than the text: for a text of 10 bytes up to 11 are asked for, so a longer file
  // is told apart without reading all of it.
  options.max = text.size() + 1;
  options.note = false;
  if (in.read(path, options) != plat::InputFault::kNone || in.cut() || in.size() != text.size()) return false;
  // An empty text may come with a null data pointer, which memcmp must not be given even for a
  // length of zero.
  return text.empty() || std::memcmp(in.bytes().data(), text.data(), text.size()) == 0;
}

}  // namespace

int CToolOption::SetOption(int index, const ManOptionValue& value, int item, int reserved) {
  (void)index;
  (void)value;
  (void)item;
  (void)reserved;
  return 0;
}

int CToolOption::MakeCommandLine(std::string_view, std::string_view, std::string_view, std::string& out,
                                 std::string_view, size_t) {
  out.clear();
  return 0;
}

int CToolOption::MakeCommandText(std::string_view, std::string_view, std::string_view, std::string& command,
                                 std::string&) {
  command.clear();
  return 0;
}

int CToolOption::MakePreprocessCommandLine(std::string_view, std::string_view, std::string_view, std::string_view,
                                           std::string& out, size_t) {
  out.clear();
  return 0;
}

int CToolOption::LoadOptions(std::string&, std::string&, int, int, const int32_t*) { return 1; }

namespace {

// A pattern the tool lacks gives the same answer as one that does not fit, so 0 alone does not
// tell which it was.
int pattern_of(const char* pattern, std::string& out, size_t size) {
  if (pattern == nullptr) {
    out.clear();
    return 0;
  }
  return ManCopyIfFits(out, pattern, size);
}

}  // namespace

int CToolOption::GetFileName(std::string& out, size_t size, int which, int project_level) {
  const char* pattern = nullptr;
  if (patterns_ != nullptr) {
    switch (which) {
      case kManFileConverted: pattern = patterns_->converted; break;
      case kManFileObject: pattern = patterns_->object; break;
      case kManFileOption: pattern = project_level ? patterns_->project_options : patterns_->member_options; break;
      default: break;
    }
  }
  return pattern_of(pattern, out, size);
}

int CToolOption::GetListFileName(std::string& out, size_t size, int index) {
  // The index is tested for being negative before the cast, which would turn -1 into a huge
  // size_t.
  const bool known = patterns_ != nullptr && index >= 0 && static_cast<size_t>(index) < patterns_->listings.size();
  return pattern_of(known ? patterns_->listings[static_cast<size_t>(index)] : nullptr, out, size);
}

int CToolOption::GetTpiFileName(std::string& out, size_t size) {
  return pattern_of(patterns_ != nullptr ? patterns_->include_info : nullptr, out, size);
}

int CToolOption::GetPreprocessFileName(std::string& out, size_t size) {
  return pattern_of(patterns_ != nullptr ? patterns_->preprocessed : nullptr, out, size);
}

int CToolOption::GetOptionValue(int index, std::string& out) {
  // Rendered afresh on each call, so the answer follows the object's present settings and not the
  // text it was loaded from.
  return ValueInRendered(RenderOptions(0, 0, 0), index, out);
}

std::string CToolOption::GetSwitchName(int index) const {
  if (table_ == nullptr || index < 0 || static_cast<size_t>(index) >= record_count_) return {};
  const char* name = table_[index].name;
  return name != nullptr ? name : "";
}

int CToolOption::LoadWithDefault(std::string& option_text, std::string& other_text, bool empty_keeps) {
  int result = 1;
  // The empty text is caught ahead of ParseOptions, which may take it as parsed while changing
  // nothing; the result would then be 1 with no default loaded.
  if ((option_text.empty() && !empty_keeps) || !ParseOptions(option_text)) {
    option_text = ManGetCpuSeries().GetDefaultToolOptions(GetToolKind());
    // Emptied so that the step below does not add the entry's old other options to the default.
    other_text.clear();
    ParseOptions(option_text);
    result = 0;
  }
  if (!other_text.empty()) {
    std::string other = GetOtherOptions();
    // Text the object already holds stays in front, one switch a line: "-a" and "-b" become
    // "-a\r\n-b".
    if (!other.empty()) other += "\r\n";
    other += other_text;
    SetOtherOptions(other);
  }
  return result;
}

int CToolOption::ValueInRendered(std::string_view rendered, int index, std::string& out) const {
  out.clear();
  const std::string text = ManJoinOptionLines(rendered);
  if (text.empty()) return 0;
  ManOptionAnalysis analysis(table_, record_count_);
  if (!analysis.Analyse(text)) return 0;
  const std::string* value = nullptr;
  // A switch given without a value leaves value null: out stays empty but the result is 1, which
  // sets it apart from a switch that is not given.
  if (!analysis.Given(index, &value)) return 0;
  if (value != nullptr) out = *value;
  return 1;
}

int CToolOption::WriteTextFile(const std::string& path, std::string_view text) {
  // A file that already holds the text is left as it stands, its time
  // with it: option files are written again on every open of the project,
  // and nothing dates a build by them.
  if (holds_text(path, text)) return 1;
  plat::OutputFile file;
  int error = 0;
  // Cleared so that a value left by an earlier call is not reported as the cause of this failure.
  errno = 0;
  if (!file.open(path, "wb")) {
    error = errno;
  } else if (std::fwrite(text.data(), 1, text.size(), file.stream()) != text.size()) {
    // Taken before discard, whose own system calls may change errno.
    error = errno;
    file.discard();
  } else if (!file.finish(true)) {
    error = errno;
  } else {
    return 1;
  }
  // A failure that left no errno is reported as a file that could not be
  // made.
  const int answer = error != 0 ? ManReportFileFault(error, path, 0, kManBoxRetryCancel)
                                : ManReportFileException(kManCauseGeneric, {}, path, 0, kManBoxRetryCancel);
  // Any button other than Retry counts as Cancel, so a caller looping on Retry ends.
  return answer == kManAnswerRetry ? kManAnswerRetry : kManAnswerCancel;
}

int ManIsCSourceKind(int member_kind) { return member_kind == kManMemberC || member_kind == kManMemberCpp; }

int ManIsAsmSourceKind(int member_kind) { return member_kind == kManMemberAsm; }

int ManCreateToolOption(int kind, std::unique_ptr<CToolOption>& out) {
  out = ManSeriesToolOption(kind);
  if (out) return 0;
  ManMessageBox(kManMsgNoMemory);
  return -1;
}

std::string ManGetToolSwitchName(int kind, int index) {
  std::unique_ptr<CToolOption> option;
  // The object is made only to read its table and is dropped on return. A kind the series does not
  // make also brings up the message box of ManCreateToolOption.
  if (ManCreateToolOption(kind, option) != 0) return {};
  return option->GetSwitchName(index);
}
