// The summary files: per member and for the project, one section of five
// counts. A missing file or key counts 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cverify::project {

inline constexpr const char* kSummarySection = "SummaryInformation";

struct SummaryCounts {
  int32_t error = 0, warning = 0, information = 0, source_steps = 0, comment_steps = 0;
};

SummaryCounts read_summary(const std::string& path);

struct StepCounts {
  int32_t lines = 0, comment_lines = 0;
};
// Lines and comment lines of a source: a line is a comment line when it
// holds "/*" or lies inside a comment; the later of its last "/*" and "*/"
// decides whether the next line is inside. False with errno set when the
// source cannot be read.
bool count_steps(const std::string& source, StepCounts& counts);
// The counts of a new member written into its summary file (made when
// missing). False with errno and the failing path set.
bool CountSourceSteps(const std::string& source, const std::string& summary, std::string& failed_path);

// The five counts of every listed summary added up and written into the
// project's summary file; the totals come back.
bool ComputeProjectTotals(const std::vector<std::string>& summaries, const std::string& project_summary,
                          SummaryCounts& totals);

}  // namespace cverify::project
