/*
 * Keeps the count section of the summary files up to date and counts a source's lines for it.
 * CountSourceSteps stores what count_steps finds in one member's file; ComputeProjectTotals adds
 * up what read_summary gets from the listed files and stores the sums in the project's. Both load
 * the target file before they set keys and save, so a member's error and warning counts are not
 * reset by a new line count. Nothing is kept between calls: the files are the only state.
 */
#include "checker/cverify/model/project/summary.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/profile_file.h"

namespace cverify::project {

SummaryCounts read_summary(const std::string& path) {
  plat::ProfileFile f(path);
  f.load();
  SummaryCounts c;
  c.error = f.get_int(kSummarySection, "Error", 0);
  c.warning = f.get_int(kSummarySection, "Warning", 0);
  c.information = f.get_int(kSummarySection, "Information", 0);
  c.source_steps = f.get_int(kSummarySection, "SourceSteps", 0);
  c.comment_steps = f.get_int(kSummarySection, "CommentSteps", 0);
  return c;
}

bool count_steps(const std::string& source, StepCounts& counts) {
  counts = {};
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (in == nullptr) return false;
  bool inside = false;
  std::string line;
  bool any = false;
  auto finish_line = [&] {
    ++counts.lines;
    // As C reads it: after the line the later of its last "/*" and its
    // last "*/" decides, so "*/ /* e" leaves the comment open.
    const size_t open = line.rfind("/*");
    if (open != std::string::npos || inside) {
      ++counts.comment_lines;
      const size_t close = line.rfind("*/");
      if (open == std::string::npos)
        inside = close == std::string::npos;
      else
        inside = close == std::string::npos || close < open || close == open + 1;
    }
    line.clear();
    any = false;
  };
  int ch = 0;
  while ((ch = std::fgetc(in)) != EOF) {
    if (ch == '\n') {
      finish_line();
      continue;
    }
    line += static_cast<char>(ch);
    any = true;
  }
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    // Set after fclose, which may change errno itself.
    errno = EIO;
    return false;
  }
  // A last line without a newline counts too: "a\nb" gives 2 lines, "a\n" gives 1 and an empty
  // file 0.
  if (any) finish_line();
  return true;
}

bool CountSourceSteps(const std::string& source, const std::string& summary, std::string& failed_path) {
  StepCounts c;
  if (!count_steps(source, c)) {
    failed_path = source;
    return false;
  }
  plat::ProfileFile f(summary);
  f.load();
  f.set_int(kSummarySection, "SourceSteps", c.lines);
  f.set_int(kSummarySection, "CommentSteps", c.comment_lines);
  if (!f.save()) {
    failed_path = summary;
    // Callers are promised an errno with every false, so a failed save that left none gets one
    // here.
    if (errno == 0) errno = EACCES;
    return false;
  }
  return true;
}

bool ComputeProjectTotals(const std::vector<std::string>& summaries, const std::string& project_summary,
                          SummaryCounts& totals) {
  totals = {};
  // Totals wrap as the 32-bit counts they are stored as.
  auto add = [](int32_t& a, int32_t b) {
    // Added as unsigned because signed overflow is undefined: 2147483647 + 1 comes out as
    // -2147483648.
    a = static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  };
  for (const std::string& s : summaries) {
    const SummaryCounts c = read_summary(s);
    add(totals.source_steps, c.source_steps);
    add(totals.comment_steps, c.comment_steps);
    add(totals.information, c.information);
    add(totals.warning, c.warning);
    add(totals.error, c.error);
  }
  plat::ProfileFile f(project_summary);
  f.load();
  f.set_int(kSummarySection, "SourceSteps", totals.source_steps);
  f.set_int(kSummarySection, "CommentSteps", totals.comment_steps);
  f.set_int(kSummarySection, "Information", totals.information);
  f.set_int(kSummarySection, "Warning", totals.warning);
  f.set_int(kSummarySection, "Error", totals.error);
  return f.save();
}

}  // namespace cverify::project
