#include "toolchain/lib/list.h"

#include <set>

#include "common/lib513/library.h"
#include "platform/output_file.h"
#include "toolchain/lib/load.h"
#include "toolchain/lib/module_scan.h"

namespace qlib {

namespace {

constexpr unsigned kDateColumns = 47;  // four blanks, a date, four blanks, a date
constexpr size_t kDateWidth = 19;

struct SectionType {
  uint8_t code;
  const char* name;
};
inline constexpr SectionType kSectionTypes[] = {
    {0, "CODE    "}, {1, "DATA    "}, {2, "STACK   "}, {3, "CONST   "},
    {4, "IO      "}, {5, "DIR     "}, {6, "DIRCONST"}, {15, "        "},
};
static_assert(std::size(kSectionTypes) == 8);

const char* section_type_name(uint8_t code) {
  for (const SectionType& t : kSectionTypes)
    if (t.code == code) return t.name;
  return nullptr;
}

// The list's lines, with a form feed after every L lines.
class Lister {
 public:
  Lister(std::FILE* f, unsigned length) : f_(f), length_(length) {}
  void line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f_);
    std::fputc('\n', f_);
    if (length_ != 0 && ++count_ >= length_) form_feed();
  }
  void form_feed() {
    std::fputc('\f', f_);
    count_ = 0;
  }

 private:
  std::FILE* f_;
  unsigned length_;
  unsigned count_ = 0;
};

std::string padded(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// A name cut into pieces of width characters (one piece for an empty name).
std::vector<std::string> pieces(const std::string& name, size_t width) {
  std::vector<std::string> out;
  for (size_t at = 0; at < name.size() || out.empty(); at += width) out.push_back(name.substr(at, width));
  return out;
}

struct Layout {
  size_t first_column;  // W - 47
  size_t symbol_column;  // (W - 4) / 2 - 1
};

// Symbols two a line; a name longer than its column goes on in the same
// column on the lines after, marked "-".
void symbol_lines(Lister& out, const Layout& l, const std::vector<std::string>& names) {
  constexpr size_t kPrefix = 3;
  const size_t width = l.symbol_column - kPrefix;
  for (size_t i = 0; i < names.size(); i += 2) {
    if (frame::aborted()) return;
    const std::vector<std::string> left = pieces(names[i], width);
    const std::vector<std::string> right = i + 1 < names.size() ? pieces(names[i + 1], width) : std::vector<std::string>{};
    for (size_t k = 0; k < std::max(left.size(), right.size()); ++k) {
      std::string s;
      if (k < left.size()) s = std::string("  ") + (k ? '-' : ' ') + left[k];
      if (k < right.size()) s = padded(s, l.symbol_column) + "    " + "  " + (k ? '-' : ' ') + right[k];
      out.line(s);
    }
  }
}

}  // namespace

std::string shown_date(const std::string& d) {
  if (d.size() != lib513::kDateLength) return d;
  return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + d.substr(8, 2) + ":" +
         d.substr(10, 2) + ":" + d.substr(12, 2);
}

bool write_list(LibRun& run, const std::string& library_file, plat::OutputFile& file) {
  plat::InputFile library;
  if (!read_whole_file(run, library_file, library)) return false;
  const std::span<const uint8_t> bytes = library.bytes();
  lib513::Library lib;
  if (lib513::read_library(bytes, !run.no_family_check, lib).fault != lib513::LibraryFault::kNone) {
    say(run, Msg::kFormatError, *run.library);
    return false;
  }
  std::FILE* f = stdout;
  const bool to_stdout = *run.list == "-";
  if (!to_stdout) {
    if (!file.open(*run.list, "w", plat::OutputFile::Options{size_t{1} << 16, true, false, false})) {
      // The librarian has no message of its own for a list named as one
      // of its inputs: its -m argument is illegal.
      if (file.error() == plat::OutputFile::Error::kIsInput)
        say(run, Msg::kBadOptionArgument, *run.list);
      else
        say(run, Msg::kCannotOpen, *run.list, "open");
      return false;
    }
    f = file.stream();
  }
  const unsigned w = run.page_width;
  const Layout l{w - kDateColumns, (w - 4) / 2 - 1};
  Lister out(f, run.page_length);
  char number[16];
  out.line("Library File Name : " + *run.library);
  std::snprintf(number, sizeof number, "%4d", lib.header.module_count);
  out.line(std::string("Number of Modules : ") + number);
  std::snprintf(number, sizeof number, "%4d", lib.header.symbol_count);
  out.line(std::string("Number of Symbols : ") + number);
  out.line(std::string("Librarian Name : ") + kLibrarianName);
  out.line("Library Creation Date " + shown_date(lib.header.created));
  out.line("Library Revision Date " + shown_date(lib.header.revised));

  const ListDetails& dt = run.details;
  const bool heading_each = dt.sections || dt.defined || dt.referenced;
  auto heading = [&] {
    out.line("");
    out.line(padded("[ Module Name ]", l.first_column) + "    " + padded("[   Entry Date    ]", kDateWidth) + "    " +
             "[  Creation Date  ]");
  };
  if (!heading_each || lib.modules.empty()) heading();
  std::set<std::string> unresolved_candidates;
  bool failed = false;
  for (const lib513::ModuleEntry& m : lib.modules) {
    frame::check_abort(run.frame);
    ModuleInfo info;
    if (scan_module(std::span<const uint8_t>(bytes).subspan(m.offset, m.size), info) != ScanFault::kNone) {
      say(run, Msg::kFormatError, *run.library);
      failed = true;
      break;
    }
    if (heading_each) heading();
    const std::vector<std::string> name = pieces(m.name, l.first_column - 1);
    out.line(padded(" " + name[0], l.first_column) + "    " + shown_date(m.date) + "    " + shown_date(info.date));
    for (size_t k = 1; k < name.size(); ++k) out.line("-" + name[k]);
    if (dt.sections) {
      out.line(padded("-- Section --", l.first_column) + "    " + padded("-- Type --", kDateWidth) + "    " +
               "-- Size --");
      for (const SectionInfo& s : info.sections) {
        const char* type = section_type_name(s.type);
        if (!type) {
          say(run, Msg::kFormatError, *run.library);
          failed = true;
          break;
        }
        const std::vector<std::string> sn = pieces(s.name, l.first_column - 3);
        char size[16];
        std::snprintf(size, sizeof size, "0x%08X", s.size);
        out.line(padded("   " + sn[0], l.first_column) + "    " + "   " + type + "            " + size);
        for (size_t k = 1; k < sn.size(); ++k) out.line("  -" + sn[k]);
      }
      if (failed) break;
    }
    if (dt.referenced) {
      out.line("-- Ext_Ref Symbol(s) --");
      symbol_lines(out, l, info.references);
    }
    if (dt.defined) {
      out.line("-- Ext_Def Symbol(s) --");
      symbol_lines(out, l, info.defined);
    }
    for (const std::string& r : info.references) unresolved_candidates.insert(r);
  }
  if (!failed && dt.all) {
    if (run.page_length != 0) out.form_feed();
    out.line("[ ALL Ext_Def Symbol(s) ]");
    std::vector<std::string> names;
    std::set<std::string> defined;
    for (const lib513::SymbolEntry& s : lib.symbols) {
      names.push_back(s.name);
      defined.insert(s.name);
    }
    symbol_lines(out, l, names);
    if (run.page_length != 0) out.form_feed();
    out.line("[ ALL Ext_Ref Symbol(s) ]");
    names.clear();
    for (const std::string& r : unresolved_candidates)
      if (!defined.count(r)) names.push_back(r);
    if (names.size() > lib513::kMaxCount) {
      say(run, Msg::kTooManySymbols);
      failed = true;
    } else {
      symbol_lines(out, l, names);
    }
  }
  // A Ctrl-C met among the last symbols stopped their lines: the list is
  // not whole and must not take its name.
  frame::check_abort(run.frame);
  const bool written = to_stdout ? std::fflush(stdout) == 0 && !std::ferror(stdout) : !failed && file.close();
  if (!written && !failed) say(run, Msg::kWriteError, *run.list);
  if (!written || failed) file.discard();
  return written && !failed;
}

}  // namespace qlib
