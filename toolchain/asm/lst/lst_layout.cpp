// The listing's columns and the texts made once when the listing starts.
// The linker reads the columns back out of the finished listing, so every
// start below is part of the file format; the little-endian form mirrors
// the left part so that the code bytes read right to left.
#include <algorithm>
#include <cstdio>
#include <string>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/lst/listing.h"

namespace qasm::lst {
namespace {

constexpr const char* kProductTitle = "Z4QN-16 Family MERIDAX Assembler";
constexpr const char* kTestModeVersion = "//TestMode//";
constexpr const char* kSourceTitle = "- SOURCE LISTING - ( %s )\n";
constexpr size_t kModuleChars = 46;
constexpr int kRuleChars = 77;

bool on(const be::BeRun& run, OptId id) { return run.value(id) != 0; }

// Puts a word into a heading line made of blanks, widening it as needed.
void place(std::string& line, int column, const char* word) {
  if (column < 0) column = 0;
  const std::string w(word);
  const size_t end = static_cast<size_t>(column) + w.size();
  if (line.size() < end) line.resize(end, ' ');
  line.replace(static_cast<size_t>(column), w.size(), w);
}

std::string formatted(const char* format, int width, unsigned long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, std::clamp(width, 0, 32), value);
  return text;
}

// "%*d" of a number an int holds, else printf's own text.
std::string signed_text(int width, uint32_t value) {
  if (value > static_cast<uint32_t>(INT32_MAX)) {
    char text[64];
    std::snprintf(text, sizeof text, "%*d", std::clamp(width, 0, 32), static_cast<int>(value));
    return text;
  }
  std::string text;
  append_decimal(text, value, width);
  return text;
}

void make_layout(Listing& L) {
  const be::BeRun& run = L.run;
  ListingLayout& y = L.layout;
  y = ListingLayout{};
  y.little = on(run, kOpt_llittle);
  const int sn3 = on(run, kOpt_lsn) ? 3 : 0;
  const int slw = on(run, kOpt_lsline) ? 7 : 0;
  const int fnw = on(run, kOpt_lfn) ? 2 : 0;
  const int llw = on(run, kOpt_llline) ? 5 : 0;
  const int nw = on(run, kOpt_llnest) ? 3 : 0;
  const int a = run.value(kOpt_lobjwid) + (7 - slw) + (2 - fnw);
  const int c = a - 1 + sn3;

  const int sn_width = on(run, kOpt_lsn) ? 2 : 0;
  if (y.little) {
    y.sn = {a - 1, sn_width};
    y.loc = {a - 8, 6};
    y.obj = {0, a - 9};
    y.value = {4, a - 13};
    y.mark = {2, 1};
  } else {
    y.sn = {0, sn_width};
    y.loc = {sn3, 6};
    y.obj = {sn3 + 7, a - 9};
    y.value = {sn3 + 7, a - 13};
    y.mark = {c - 4, 1};
  }
  y.left = {0, c - 1};
  y.fn = {c, fnw};
  y.sline = {c + fnw, slw};
  y.lline = {c + fnw + slw, llw};
  y.nest = {c + fnw + slw + llw, on(run, kOpt_llnest) ? 2 : 0};
  y.status = {c + fnw + slw + llw + nw, 1};
  y.source.start = y.status.start + 3;
  y.source.width = std::max(L.width - y.source.start, 0);
}

std::string source_columns(const ListingLayout& y) {
  std::string line;
  if (y.sn.width > 0) place(line, y.sn.start, "SN");
  place(line, y.loc.start, "LOC");
  place(line, y.little ? y.obj.start + y.obj.width - 3 : y.obj.start, "OBJ");
  if (y.fn.width > 0) place(line, y.fn.start, "FN");
  if (y.sline.width > 0) place(line, y.sline.start + 1, "SLINE");
  if (y.lline.width > 0) place(line, y.lline.start, "LLINE");
  place(line, y.source.start, "SOURCE");
  return line + "\n\n";
}

std::string section_columns() {
  std::string line;
  place(line, 0, "   NO");
  place(line, 6, "SECTION-NAME");
  place(line, 41, "SIZE");
  place(line, 47, "ATTRIBUTES");
  return line + "\n\n";
}

std::string cross_columns() {
  std::string line;
  place(line, 1, "NAME");
  place(line, 30, "ATTRIB.");
  place(line, 40, "VALUE");
  place(line, 49, "DEFINITION/REFERENCES");
  return line + "\n\n";
}

void make_headings(Listing& L) {
  be::BeRun& run = L.run;
  HeadingTexts& h = L.headings;
  h.rule.assign(kRuleChars, '_');

  const std::string product =
      std::string(kProductTitle) + " " + (run.test_mode ? std::string(kTestModeVersion) : run.version);
  char line[256];
  // The page number is filled in for every page; the rest is fixed.
  std::snprintf(line, sizeof line, "%-45.45s %-20.20s  Page:%%4d\n", product.c_str(),
                run.date_text.c_str());
  h.page_heading = line;

  const std::string name = run.dir(kDirProgram).str.value_or("");
  h.module = name.size() > kModuleChars ? name.substr(0, kModuleChars) + ".." : name;

  const cap::Value& title = run.dir(kDirTitle);
  h.source_title_given = title.set && title.str;
  h.source_title = h.source_title_given ? given_title(*title.str) : kSourceTitle;
  h.source_columns = source_columns(L.layout);
  h.section_columns = section_columns();
  h.cross_columns = cross_columns();
}

}  // namespace

void append_decimal(std::string& out, unsigned long value, int width) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  const int pad = std::clamp(width, 0, 32) - n;
  if (pad > 0) out.append(static_cast<size_t>(pad), ' ');
  while (n > 0) out += digits[--n];
}

void append_hex(std::string& out, unsigned long value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char text[24];
  int n = 0;
  while (value) {
    text[n++] = kHex[value & 0xF];
    value >>= 4;
  }
  const int pad = std::clamp(digits, 0, 32) - n;
  if (pad > 0) out.append(static_cast<size_t>(pad), '0');
  while (n > 0) out += text[--n];
}

void set_up_layout(Listing& L) {
  make_layout(L);
  make_headings(L);
}

std::string loc_text(const Listing& L, uint32_t value) {
  std::string text;
  append_hex(text, value, L.layout.loc.width);
  return text;
}

std::string lline_text(const Listing& L, uint32_t value) {
  std::string text;
  append_decimal(text, value, L.layout.lline.width);
  return text;
}

std::string sline_text(const Listing& L, uint32_t line) {
  std::string text(1, '(');
  append_decimal(text, line, L.layout.sline.width - 2);
  text += ')';
  return text;
}

std::string fn_text(const Listing& L, uint32_t file) {
  return signed_text(L.layout.fn.width, file);
}

std::string nest_text(const Listing& L, uint32_t depth) {
  std::string text(1, '=');
  text += signed_text(L.layout.nest.width - 1, depth);
  return text;
}

std::string sn_number_text(const Listing& L, uint32_t n) {
  return signed_text(L.layout.sn.width, n);
}

std::string given_title(std::string_view text) {
  // A line end, form feed or zero inside would make the heading a line
  // longer or begin a page the page count knows nothing of; the linker
  // finds pages by their heading lines.
  const size_t end = text.find_first_of(std::string_view("\0\n\r\f", 4));
  text = text.substr(0, std::min<size_t>(end, kLineChars - 1));
  std::string line(text);
  line += '\n';
  return line;
}

std::string reglist_text(const Listing&, uint32_t mask) {
  return formatted("=(%.*lX)      ", 2, mask);
}

}  // namespace qasm::lst
