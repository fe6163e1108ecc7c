/*
 * Ends a list phase: prints its completion line from the diagnostics sink's phase counts and
 * merges its result into the recorded severity maxima. The line must be written before the counts
 * are reset, or it reports none.
 */
#include "toolchain/link/lists/list_completion.h"

#include <algorithm>
#include <cstdio>

namespace lnk {

namespace {

struct CompletionWords {
  Phase phase;
  std::string_view words;
};
inline constexpr CompletionWords kCompletionWords[] = {
    {Phase::kAbsoluteList, "Absolute Assembly List Completed, "},
    {Phase::kCrossReference, "Cross-Reference List Completed, "},
    {Phase::kLocalSymbols, "Local Symbol List Completed, "},
    {Phase::kSectionMap, "Section Map List Completed, "},
};

// "%d " and the plural, or "NO" and the singular: a count is followed by
// two blanks, as the lists have always shown it.
void append_count(std::string& s, int count, std::string_view singular, std::string_view plural) {
  if (count > 0) {
    s += std::to_string(count);
    s += ' ';
    s += count > 1 ? plural : singular;
  } else {
    s += "NO";
    s += singular;
  }
}

}  // namespace

// With no errors and 2 warnings the counts read "NO ERROR 2  WARNINGS FOUND."; a phase missing
// from the table gets no completion words.
std::string completion_text(Phase phase, std::string_view file, int errors, int warnings) {
  std::string s(file);
  s += " : ";
  for (const CompletionWords& w : kCompletionWords)
    if (w.phase == phase) s += w.words;
  append_count(s, errors, " ERROR ", " ERRORS ");
  append_count(s, warnings, " WARNING FOUND.\n", " WARNINGS FOUND.\n");
  return s;
}

void write_completion_line(LinkContext& run, std::string_view file) {
  if (!run.has(kModeBanner)) return;
  const msg::PhaseCounts& counts = run.diag.sink.phase_counts();
  const std::string text = completion_text(run.phase, file, counts.errors, counts.warnings);
  // The text already ends its line, so the extra newline leaves a blank line after it.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

int end_list_phase(LinkContext& run, int result) {
  Diagnostics& d = run.diag;
  const int phase = sink_phase(run.phase);
  // Phase 0 records nothing: the result is ignored and the current level returned.
  if (phase == 0) return d.level();
  // Clamping keeps the cast within 0 to 3, so 5 counts as 3; the maxima only ever rise here.
  const auto ended = static_cast<msg::Severity>(std::clamp(result, 0, 3));
  const msg::Severity maximum = std::max(d.sink.maximum(phase), ended);
  d.sink.set_maximum(phase, maximum);
  d.list_maximum = std::max(d.list_maximum, maximum);
  return maximum;
}

void reset_list_counts(LinkContext& run) {
  run.diag.sink.phase_counts() = {};
}

}  // namespace lnk
