// The cross-reference report of a defined function: the identifiers it
// refers to with their kinds, types and the lines that declare, write or
// read them; the tags and typedefs of its database file; the macros; the
// source files with their numbers. Built from the "#mac" and "#xre"
// sections of the function's database file, every size and length checked
// against its item.
#pragma once

#include <array>
#include <string>

#include "analyzer/cinspect/reports/report_text.h"

namespace cinspect {

struct DbFunction;

enum XrefSection : int { kXrefIdentifiers = 0, kXrefTags, kXrefMacros, kXrefFiles, kXrefSections };

// The report's numbered messages.
inline constexpr int kTextNotDefined = 3141;
inline constexpr int kTextCut = 3147;
inline constexpr int kTextDamagedDatabase = 3148;

struct XrefReport {
  // Each section's lines, its heading first; empty when it does not exist.
  std::array<ReportLines, kXrefSections> sections;
  std::array<bool, kXrefSections> shown{};
  bool cut = false;      // a text was longer than its column allows
  bool damaged = false;  // an item did not fit its block: it was left out

  bool exists(int s) const { return !sections[static_cast<size_t>(s)].empty(); }
  // The shown sections in the window's order: identifiers, tags, macros, files.
  ReportText Text() const;
};

enum class XrefBuild {
  kBuilt,
  kNotDefined,  // text 3141
  kNoReport,    // nothing the function refers to, or sections missing: no window, no message
};
XrefBuild BuildXrefReport(const DbFunction& f, XrefReport& out);

// The file a double click on line `index` of the shown text opens: only
// a legend line of the files section, and only when a line follows it.
std::string XrefDoubleClickFile(const XrefReport& report, const std::string& text, size_t index);

}  // namespace cinspect
