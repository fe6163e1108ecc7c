/*
 * Turns report lines into one string and back again. AppendTextLines splits a text into
 * ReportLines and AppendReportLines joins such lines, keeping byte ranges for the headings, while
 * LineOf and LegendFileOf go from the joined text to one line and from a line to the file it
 * names. The other functions pad, cut, read and format strings. No state is kept between calls.
 */
#include "analyzer/cinspect/reports/report_text.h"

#include <algorithm>
#include <cstdio>

namespace cinspect {

void AppendReportLines(ReportText& out, const ReportLines& lines) {
  for (const ReportLine& l : lines) {
    const size_t start = out.text.size();
    out.text += l.text;
    out.text += '\n';
    // Offsets count from the start of out.text, so sections appended by earlier calls keep their
    // ranges valid.
    if (l.heading) out.headings.emplace_back(start, out.text.size());
  }
}

void AppendTextLines(ReportLines& out, std::string_view text, bool firstIsHeading) {
  bool first = true;
  for (;;) {
    const size_t nl = text.find('\n');
    out.push_back({std::string(text.substr(0, nl)), first && firstIsHeading});
    first = false;
    // A closing line feed adds no empty line: "a\nb\n" gives two lines and "a\n\n" gives "a" and
    // an empty one. An empty text still gives one empty line.
    if (nl == std::string_view::npos || nl + 1 == text.size()) break;
    text.remove_prefix(nl + 1);
  }
}

std::string LegendFileOf(std::string_view line) {
  // Both openings put the path at column 8: " [#12]  /s/a.c" has eight characters before the
  // slash.
  if (!line.starts_with("        ") && !line.starts_with(" [#")) return {};
  if (line.size() <= 8) return {};
  const unsigned char c = static_cast<unsigned char>(line[8]);
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (!letter && c != '/' && c != '.') return {};
  std::string_view name = line.substr(8);
  while (!name.empty() && (name.back() == '\r' || name.back() == '\n')) name.remove_suffix(1);
  return std::string(name);
}

std::string_view LineOf(std::string_view text, size_t index, bool* isLast) {
  size_t at = 0;
  for (size_t i = 0; i < index; ++i) {
    const size_t nl = text.find('\n', at);
    if (nl == std::string_view::npos) {
      if (isLast) *isLast = true;
      return {};
    }
    at = nl + 1;
  }
  const size_t nl = text.find('\n', at);
  // A line ends in a feed when another (perhaps empty) follows it.
  if (isLast) *isLast = nl == std::string_view::npos;
  return text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
}

void PadTo(std::string& line, size_t column) {
  if (line.size() < column) line.append(column - line.size(), ' ');
}

std::string Field(std::string_view s, size_t width) {
  std::string f(s.substr(0, std::min(s.size(), width)));
  PadTo(f, width);
  return f;
}

std::string_view TextIn(std::span<const uint8_t> b, size_t at, size_t end) {
  if (end > b.size() || at >= end) return {};
  const std::string_view s(reinterpret_cast<const char*>(b.data()) + at, end - at);
  return s.substr(0, s.find('\0'));
}

std::string Format(const char* format, long value) {
  char buf[64];
  // The value is passed as a long, so the format needs a matching conversion such as %ld; output
  // past 63 characters is cut.
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}

std::string Format2(const char* format, long a, long b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, format, a, b);
  return buf;
}

}  // namespace cinspect
