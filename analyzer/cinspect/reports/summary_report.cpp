/*
 * Writes the function summary and the table of total sizes as plain text. BuildSummaryText reads
 * names, counts and caller lists from a DbFunction and its definition record, and sends them
 * through label_line and continuation, which share one label width. SummaryDoubleClickFile cuts by
 * that same width to get the path back out of the finished text, so the layout and the reader must
 * change together.
 */
#include "analyzer/cinspect/reports/summary_report.h"

#include <cinttypes>
#include <cstdio>

#include "analyzer/format/db_walk.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "analyzer/cinspect/reports/report_text.h"
#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

constexpr size_t kLabelWidth = 30;

void label_line(std::string& out, int label, std::string_view value) {
  std::string l(ui::text(label));
  // A label of 30 bytes or more is neither cut nor padded; its value follows at once.
  if (l.size() < kLabelWidth) l.append(kLabelWidth - l.size(), '.');
  out += l;
  out += value;
  out += '\n';
}

void continuation(std::string& out, std::string_view value) {
  out.append(kLabelWidth, ' ');
  out += value;
  out += '\n';
}

void function_list(std::string& out, int label, const std::vector<DbFunction*>& list) {
  if (list.empty()) {
    label_line(out, label, ui::text(3830));
    return;
  }
  // Spans the whole list, not one function: the label stands only before the first piece of the
  // first function, and all later pieces are indented beneath it.
  bool first = true;
  for (const DbFunction* g : list) {
    const std::vector<std::string> pieces = WrapSignature(g->name, 70, 4);
    for (size_t i = 0; i < pieces.size(); ++i) {
      std::string v = pieces[i];
      if (i == 0 && g->external()) v += ui::text(3831);
      if (first) label_line(out, label, v);
      else continuation(out, v);
      first = false;
    }
  }
}

// The statistics' labels and their fields in the definition record.
struct Statistic {
  int label;
  size_t offset;
};
// The order here is the print order, not the record order. The offsets are 16-bit fields that fill
// bytes 32 to 57 without a gap.
inline constexpr Statistic kStatistics[] = {
    {3128, 32}, {3129, 38}, {3130, 36}, {3131, 50}, {3132, 34}, {3133, 40}, {3134, 42},
    {3135, 44}, {3136, 46}, {3137, 48}, {3138, 52}, {3139, 54}, {3140, 56},
};

}  // namespace

std::string BuildSummaryText(const DbFunction& f) {
  std::string out;
  const std::vector<std::string> name = WrapSignature(f.name, 70, 4);
  for (size_t i = 0; i < name.size(); ++i) {
    if (i == 0) label_line(out, 3098, name[i]);
    else continuation(out, name[i]);
  }
  label_line(out, 3099, f.sourcePath.substr(0, 99));
  if (f.file) {
    const auto it = f.file->entities.find(ana::get_u32(f.definition, 12));
    // A function whose entity is not found counts as having no flags, so its storage class line is
    // left out.
    const uint8_t storage = it == f.file->entities.end() ? 0 : it->second.flags;
    // Bit 0 is tested first: flags of 3 print "extern" and no second line.
    if (storage & 1) label_line(out, 3126, "extern");
    else if (storage & 2) label_line(out, 3127, "static");
  }
  label_line(out, 3103, std::to_string(ana::get_u32(f.definition, 24)));
  label_line(out, 3104, std::to_string(ana::get_u32(f.definition, 28)));
  function_list(out, 3107, f.callees);
  function_list(out, 3108, f.callers);
  for (const Statistic& s : kStatistics) label_line(out, s.label, std::to_string(ana::get_u16(f.definition, s.offset)));
  return out;
}

std::string SummaryDoubleClickFile(const std::string& text, size_t index) {
  if (index != 1) return {};
  bool last = false;
  const std::string_view line = LineOf(text, index, &last);
  // `last` is also set when the text has no line of this index, so a text that is too short gives
  // an empty result.
  if (last || line.size() <= kLabelWidth) return {};
  return std::string(line.substr(kLabelWidth));
}

std::string TotalSizeText(const TotalSizes& t, uint64_t directLimit) {
  std::string out;
  char buf[512];
  auto add = [&](std::string_view label, uint64_t value) {
    // The label is a string_view, which need not end in NUL, so it is copied for %s; the temporary
    // lives until snprintf returns.
    std::snprintf(buf, sizeof buf, "%-15s\t%" PRIu64 "\n\n", std::string(label).c_str(), value);
    out += buf;
  };
  std::snprintf(buf, sizeof buf, "%-15s\t%s\n", std::string(ui::text(3851)).c_str(), std::string(ui::text(3013)).c_str());
  out += buf;
  out += "----------------------------\n";
  // Areas with a total of 0 get no line, so an all-zero TotalSizes leaves just the heading and the
  // rule.
  if (t.io) add("__io", t.io);
  if (t.nearArea) add("__near", t.nearArea);
  if (t.farArea) add("__far", t.farArea);
  if (t.direct) {
    if (directLimit) {
      // With 2 bytes used and a limit of 256 the value column reads "2/256".
      std::snprintf(buf, sizeof buf, "%-15s\t%" PRIu64 "/%" PRIu64 "\n\n", "__direct", t.direct, directLimit);
      out += buf;
    } else {
      add("__direct", t.direct);
    }
  }
  if (t.other1) add(ui::text(3852), t.other1);
  if (t.other2) add(ui::text(3853), t.other2);
  return out;
}

}  // namespace cinspect
