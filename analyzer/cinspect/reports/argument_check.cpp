/*
 * Runs the external argument checker and turns its output into marks and a readable view.
 * RunArgumentCheck checks the C databases together, and MarkReportedFunctions flags the functions
 * its report names. RunCallCheck checks one caller and callee, a pair that OrderCallPair can put
 * in order, and BuildArgumentView joins its result with the parameters from the cross-reference
 * data. The view records text offsets of its sections, by which ArgumentViewJump later tells what
 * a line refers to.
 */
#include "analyzer/cinspect/reports/argument_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analyzer/format/db_format.h"
#include "analyzer/format/db_walk.h"
#include "analyzer/cinspect/app/inline_check.h"
#include "analyzer/cinspect/database/analysis_db.h"
#include "analyzer/cinspect/graph/name_format.h"
#include "analyzer/cinspect/reports/report_text.h"
#include "common/ui/model/resources.h"
#include "platform/paths.h"
#include "platform/spawn_request.h"
#include "platform/tempfile.h"

namespace cinspect {

namespace {

using ana::Bytes;

// The names of a file list: the nested records of an item body, each
// with a number at byte 8 and a name at byte 12.
struct ListedFile {
  uint32_t number;
  std::string_view name;
};
std::vector<ListedFile> listed_files(Bytes chain, size_t begin) {
  std::vector<ListedFile> out;
  ana::walk_chain(chain, begin, chain.size(), false, [&](const ana::Record& n) {
    // A record of 13 bytes is the shortest with a name: 12 bytes before it and one byte of text.
    // Shorter ones are passed over.
    if (n.size >= 13) out.push_back({ana::get_u32(n.bytes, 8), TextIn(n.bytes, 12, n.size)});
    return true;
  });
  return out;
}

std::vector<ListedFile> own_files(const DbFunction& f) { return listed_files(f.macItem, 0); }

std::vector<ListedFile> cross_reference_files(const DbFunction& f) {
  std::vector<ListedFile> out;
  if (!f.file) return out;
  // The blocks begin after the first 8 bytes of the section. The first file block ends the walk by
  // returning false, and its own records start behind its 8 byte header.
  ana::walk_chain(f.file->xreSection, 8, f.file->xreSection.size(), true, [&](const ana::Record& block) {
    if (block.kind != ana::kBlockFiles) return true;
    out = listed_files(block.bytes, 8);
    return false;
  });
  return out;
}

// A cross-reference entry at an offset of "#xre", checked whole.
struct XrefEntry {
  uint16_t kind = 0;
  std::string_view name, type;
  Bytes references;  // 12 bytes each
};
std::optional<XrefEntry> entry_at(const DbFile& file, uint32_t offset) {
  const Bytes x = file.xreSection;
  const uint32_t size = ana::get_u32(x, offset);
  // 20 bytes are the fixed part: 16 before the name and 4 for the reference count. The room left
  // is found by subtraction, so a large size cannot wrap the sum.
  if (size < 20 || offset > x.size() || size > x.size() - offset) return std::nullopt;
  const Bytes r = x.subspan(offset, size);
  // Taken in 64 bits because both lengths come from the file and their 32 bit sum could wrap. A
  // name of 3 and a type of 5 bytes put the count at 24.
  const uint64_t n = ana::get_u32(r, 8), t = ana::get_u32(r, 12), countAt = 16 + n + t;
  if (countAt + 4 > size) return std::nullopt;
  const uint64_t count = ana::get_u32(r, countAt);
  // Dividing the room that is left avoids multiplying a count that has not been checked. With the
  // count at 24, two references need an entry of at least 52 bytes.
  if (count > (size - countAt - 4) / 12) return std::nullopt;
  return XrefEntry{ana::get_u16(r, 4), TextIn(r, 16, 16 + n), TextIn(r, 16 + n, countAt),
                   r.subspan(countAt + 4, 12 * count)};
}

std::string format_heading(std::string_view format, std::string_view a, std::string_view b) {
  std::string out(format);
  size_t at = out.find("%s");
  if (at == std::string::npos) return out;
  out.replace(at, 2, a);
  // Searching on behind the inserted text keeps a "%s" inside a name from being taken for the
  // second place.
  at = out.find("%s", at + a.size());
  if (at != std::string::npos) out.replace(at, 2, b);
  return out;
}

// A function's heading: its name in lines of 80 and its source, the
// source on a line of its own when both do not fit.
void heading(std::string& text, int id, const DbFunction& f) {
  const std::vector<std::string> lines = WrapSignature(f.name, 80, 4);
  const std::string format(ui::text(id));
  std::string first, heldBack;
  const size_t bracket = format.find('[');
  // A name line of 60 and a path of 30 make 90, so the format is cut at its bracket and the source
  // part is held back until the whole name is written.
  if (lines[0].size() + f.sourcePath.size() > 80 && bracket != std::string::npos) {
    first = format_heading(format.substr(0, bracket), lines[0], "");
    heldBack = std::string(8, ' ') + format_heading(format.substr(bracket), f.sourcePath, "");
  } else {
    first = format_heading(format, lines[0], f.sourcePath);
  }
  text += first + "\n";
  // Continuation lines are set in two columns past the heading's colon: a colon at column 8 gives
  // an indent of 10. A colon that ends the line does not count, and without one the indent is 2.
  size_t colon = first.size() > 2 ? first.find(':', 1) : std::string::npos;
  if (colon != std::string::npos && colon >= first.size() - 1) colon = std::string::npos;
  const size_t indent = (colon == std::string::npos ? 0 : colon) + 2;
  for (size_t i = 1; i < lines.size(); ++i) text += std::string(indent, ' ') + lines[i] + "\n";
  if (!heldBack.empty()) text += heldBack + "\n";
}

// Writes the row of one parameter, or of the return value when number is negative, which shows a
// dash. Numbers are counted from 0 in the data and from 1 in the text.
void parameter_row(std::string& text, const XrefEntry& e, int number, const std::vector<size_t>& map) {
  const std::vector<std::string> name = WrapSignature(e.name, 95, 4);
  std::string prefix;
  if (name.size() == 1) {
    prefix = number < 0 ? "  -  " + Field(name[0], 15) + " " : Format(" %2ld  ", number + 1L) + Field(name[0], 15) + " ";
  } else {
    text += (number < 0 ? std::string("  -  ") : Format(" %2ld ", number + 1L)) + name[0] + "\n";
    for (size_t i = 1; i < name.size(); ++i) text += "     " + name[i] + "\n";
    prefix = "     " + Field(" ", 15) + " ";
  }
  const std::string type = AbbreviateName(e.type, 100);
  // A type wider than its column gets a line to itself, and the uses then start on the next line
  // after 37 blanks: 5 for the number, 15 and a space for the name, 15 and a space for the type.
  if (type.size() > 15) {
    text += prefix + type + "\n";
    prefix = std::string(37, ' ');
  } else {
    prefix += Field(type, 15) + " ";
  }
  text += prefix;
  const std::string indent(prefix.size(), ' ');
  std::string lists[3] = {std::string(ui::text(3169)), std::string(ui::text(3170)), std::string(ui::text(3171))};
  size_t widths[3] = {0, 0, 0};
  bool has[3] = {false, false, false};
  for (size_t at = 0; at + 12 <= e.references.size(); at += 12) {
    const uint16_t kind = ana::get_u16(e.references, at);
    // The kinds 1 to 3 select one of the three lists; other references are not shown.
    if (kind < 1 || kind > 3) continue;
    const size_t k = kind - 1u;
    const uint16_t file = ana::get_u16(e.references, at + 2);
    const long line = ana::get_u32(e.references, at + 4);
    // Slot 0 means that no file number is printed. It stands for the called function's first
    // listed file and also for a file number beyond the map.
    const size_t slot = file < map.size() ? map[file] : 0;
    const std::string item =
        slot ? Format2(" %5ld[#%ld]", line, static_cast<long>(slot)) : Format(" %5ld", line);
    lists[k] += item;
    has[k] = true;
    widths[k] += item.size();
    // A plain item takes 6 characters for a line number of up to 5 digits, so the eighth reaches
    // 48 and starts a new line; with "[#2]" it takes 10, and the fifth does.
    if (widths[k] >= 48) {
      lists[k] += std::string(ui::text(3172)) + indent;
      widths[k] = 0;
    }
  }
  bool appended = false;
  for (size_t k = 0; k < 3; ++k) {
    if (!has[k]) continue;
    // The first list continues the line of the prefix; the later ones start their own and need the
    // indent.
    if (appended) text += indent;
    text += lists[k] + "\n";
    appended = true;
  }
  // A row without uses still ends its line.
  if (!appended) text += "\n";
}

// The quotes serve only the echoed text. The program gets its arguments as a list, where a space
// does not split them.
std::string echo_line(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& a : args) {
    if (!line.empty()) line += ' ';
    line += a.find(' ') == std::string::npos ? a : "\"" + a + "\"";
  }
  return line;
}

// Runs the checker and reads what it wrote into `result`, which is
// removed afterwards.
CheckOutcome run_checker(const CheckerRun& run, std::vector<std::string> args, const std::string& result,
                         const std::string& folder) {
  CheckOutcome out;
  if (run.echo) {
    if (run.clearMessages) run.clearMessages();
    run.echo(std::string(ui::text(3069)) + echo_line(args) + "\n");
  }
  plat::SpawnRequest request;
  // Read before args is moved from below; the echo above needs it whole as well.
  request.program = args[0];
  request.args = std::move(args);
  request.working_folder = folder;
  const plat::ProgramEnd end = plat::run_program(request);
  out.started = end.how != plat::ProgramEnd::How::kNotStarted;
  if (run.echo) run.echo(std::string(ui::text(out.started ? 3070 : 3071)));
  // Tried whether or not the program started; a file that cannot be opened leaves the text empty.
  if (std::FILE* in = std::fopen(result.c_str(), "rb")) {
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) out.text.append(buf, got);
    std::fclose(in);
  }
  ::unlink(result.c_str());
  return out;
}

// The checker runs in the output folder: the file it writes is named
// whole, whatever the folder of temporary files.
std::string temporary(const char* prefix) {
  std::string dir = plat::temp_dir();
  std::error_code ec;
  // A relative folder would be looked up from the checker's working folder, not from ours, so it
  // is made absolute first.
  if (dir[0] != '/') dir = plat::with_trailing_separator(std::filesystem::absolute(dir, ec).string());
  const auto made = plat::make_unique_file(dir + prefix);
  // An empty name reports the failure, and both callers then return without running anything.
  return made ? *made : std::string();
}

std::string in_folder(const std::string& folder, std::string_view name) {
  return plat::with_trailing_separator(folder) + std::string(name);
}

}  // namespace

std::vector<std::string> ArgumentCheckArguments(const std::string& checkerFolder, const std::string& report,
                                                const std::vector<std::string>& databaseNames) {
  std::vector<std::string> args = {checkerFolder + "anack", "-w", "-p", "-o" + report};
  // The names go in without a folder: RunArgumentCheck makes the output folder the working folder.
  args.insert(args.end(), databaseNames.begin(), databaseNames.end());
  return args;
}

std::vector<std::string> CallCheckArguments(const std::string& checkerFolder, const std::string& result,
                                            const DbFunction& caller, const DbFunction& called,
                                            const std::string& outputFolder) {
  std::vector<std::string> args = {checkerFolder + "anack", "-a", "-w", "-g", "-o" + result,
                                   "-Fc", std::string(caller.sourcePath), caller.name,
                                   "-F", std::string(called.sourcePath), called.name};
  const std::string callerDb = caller.file ? caller.file->fileName : std::string();
  args.push_back(in_folder(outputFolder, callerDb));
  // When both functions come from one database, it is passed only once.
  if (called.file && called.file != caller.file) args.push_back(in_folder(outputFolder, called.file->fileName));
  return args;
}

CheckOutcome RunArgumentCheck(const CheckerRun& run, const AnalysisDatabase& db) {
  std::vector<std::string> names;
  // Only databases with "#C  " in bytes 4 to 7 take part; the size test keeps the comparison
  // inside the buffer. If none is left, the checker is not started.
  for (const DbFile* f : db.files())
    if (f->size >= 8 && std::equal(f->buffer.get() + 4, f->buffer.get() + 8, "#C  ")) names.push_back(f->fileName);
  if (names.empty()) return {};
  const std::string report = temporary("sana");
  if (report.empty()) return {};
  return run_checker(run, ArgumentCheckArguments(inline_checker_folder(run.toolRoot, run.family), report, names),
                     report, run.outputFolder);
}

CheckOutcome RunCallCheck(const CheckerRun& run, const DbFunction& caller, const DbFunction& called) {
  const std::string result = temporary("vsan");
  if (result.empty()) return {};
  // No working folder is given here, so the databases are passed with the output folder in front.
  return run_checker(run,
                     CallCheckArguments(inline_checker_folder(run.toolRoot, run.family), result, caller, called,
                                        run.outputFolder),
                     result, {});
}

namespace {

// A function also counts as reported when the line names another file its item lists, not just its
// main source.
bool reported_in(const DbFunction& f, std::string_view file) {
  if (f.sourcePath == file) return true;
  for (const ListedFile& l : own_files(f))
    if (l.name == file) return true;
  return false;
}

// The database's own functions by name, each name's in the database's
// order: a report names many functions, and a scan of them all for each
// line would grow with both.
class FunctionsByName {
 public:
  explicit FunctionsByName(AnalysisDatabase& db) {
    for (DbFunction& f : db.functions())
      if (!f.external()) by_name_[f.name].push_back(&f);
  }
  DbFunction* find(std::string_view name, std::string_view file) const {
    const auto it = by_name_.find(name);
    if (it == by_name_.end()) return nullptr;
    // Several functions can share a name; the first in database order whose files match wins, as
    // in FindReportedFunction.
    for (DbFunction* f : it->second)
      if (reported_in(*f, file)) return f;
    return nullptr;
  }

 private:
  std::unordered_map<std::string_view, std::vector<DbFunction*>> by_name_;
};

}  // namespace

DbFunction* FindReportedFunction(AnalysisDatabase& db, std::string_view name, std::string_view file) {
  for (DbFunction& f : db.functions())
    if (!f.external() && f.name == name && reported_in(f, file)) return &f;
  return nullptr;
}

// Expects lines such as "a.c":12: func-text, with the quote as first character: the file is a.c,
// and the name starts two characters after the second colon and ends before the dash, giving func.
// Lines that do not fit are passed over. Returns how many functions were newly marked.
int MarkReportedFunctions(AnalysisDatabase& db, std::string_view report) {
  const FunctionsByName functions(db);
  int marked = 0;
  while (!report.empty()) {
    const size_t nl = report.find('\n');
    std::string_view line = report.substr(0, nl);
    report = nl == std::string_view::npos ? std::string_view{} : report.substr(nl + 1);
    // Lines that begin with a space name no function of their own.
    if (line.empty() || line[0] == ' ') continue;
    const size_t close = line.find('"', 1);
    if (close == std::string_view::npos) continue;
    const std::string_view file = line.substr(1, close - 1);
    // Searched behind the closing quote, so a colon inside the file name does not count.
    const size_t c1 = line.find(':', close + 1);
    const size_t c2 = c1 == std::string_view::npos ? c1 : line.find(':', c1 + 1);
    if (c2 == std::string_view::npos || c2 + 2 > line.size()) continue;
    std::string_view name = line.substr(c2 + 2);
    name = name.substr(0, name.find('-'));
    if (name.empty()) continue;
    DbFunction* f = functions.find(name, file);
    // The first function the database does not have ends the pass; marks set before it stay.
    if (!f) break;
    // A function named on several lines, or marked by an earlier run, is counted only once.
    if (!(f->flags & kFunctionArgumentChecked)) ++marked;
    f->flags |= kFunctionArgumentChecked;
  }
  return marked;
}

// On 0, current calls second, and the two may have been exchanged to make it so. On -1, one is
// null or neither calls the other, and both are left as they were.
int OrderCallPair(DbFunction*& current, DbFunction*& second) {
  auto calls = [](const DbFunction* a, const DbFunction* b) {
    return std::find(a->callees.begin(), a->callees.end(), b) != a->callees.end();
  };
  if (!current || !second) return -1;
  // Asked first, so two functions that call each other keep the order they were given in.
  if (calls(current, second)) return 0;
  if (calls(second, current)) {
    std::swap(current, second);
    return 0;
  }
  return -1;
}

// Translates file numbers of the cross-reference data into places in the function's own list. With
// own files a.c, a.h and cross-reference files a.h, b.h, a.c the map is 1, 2, 0: a file that is
// not found gets the size of the own list.
std::vector<size_t> FileNumberMap(const DbFunction& f) {
  const std::vector<ListedFile> own = own_files(f);
  std::vector<size_t> map;
  for (const ListedFile& x : cross_reference_files(f)) {
    size_t slot = own.size();
    for (size_t i = 0; i < own.size(); ++i)
      if (own[i].name == x.name) {
        slot = i;
        break;
      }
    map.push_back(slot);
  }
  return map;
}

// The offsets are taken while the text grows, so the sections must be written in this order:
// called heading, parameters, caller heading, checker result, legend. Without a result the view
// still has the other sections.
ArgumentView BuildArgumentView(const DbFunction& caller, const DbFunction& called,
                               const std::optional<std::string>& result) {
  ArgumentView v;
  std::string& t = v.text;
  const std::vector<size_t> map = FileNumberMap(called);
  v.calledStart = t.size();
  heading(t, 3073, called);
  v.calledEnd = t.size();
  t += Field(ui::text(3009), 4) + " " + Field(ui::text(3010), 15) + " " + Field(ui::text(3018), 15) + " " +
       Field(ui::text(3031), 15) + "\n";
  if (called.file && called.graphItem < called.file->graphItems.size()) {
    const Bytes item = called.file->graphItems[called.graphItem].item;
    Bytes prototype;
    // Stops at the first parameter list of the item; the nested records start behind its 8 byte
    // header.
    ana::walk_chain(item, 8, item.size(), false, [&](const ana::Record& n) {
      if (n.kind != ana::kItemParameterList) return true;
      prototype = n.bytes;
      return false;
    });
    // The fixed part holds the offset of the return value's entry at byte 8 and the parameter
    // count at 12; the offsets of the parameters follow from 16.
    if (prototype.size() >= 16) {
      if (const auto ret = entry_at(*called.file, ana::get_u32(prototype, 8))) parameter_row(t, *ret, -1, map);
      // The stored count is limited to the offsets that are really there: a record of 24 bytes has
      // room for 2, even if it claims 5.
      const uint64_t count = std::min<uint64_t>(ana::get_u32(prototype, 12), (prototype.size() - 16) / 4);
      for (uint64_t i = 0; i < count; ++i) {
        const auto e = entry_at(*called.file, ana::get_u32(prototype, 16 + 4 * i));
        // The row takes its number from the position in the list, so an entry left out does not
        // renumber those after it.
        if (e && e->kind == ana::kItemParameter) parameter_row(t, *e, static_cast<int>(i), map);
      }
    }
  }
  t += "\n";
  v.callerStart = t.size();
  heading(t, 3075, caller);
  v.callerEnd = t.size();
  if (result) {
    std::string_view r = *result;
    // Sets a space before each line of the result but the first: "a\nb" becomes "a\n b\n ". The
    // last pass has no line end left and leaves the loop after copying the rest.
    for (;;) {
      const size_t nl = r.find('\n');
      t += r.substr(0, nl);
      t += "\n ";
      if (nl == std::string_view::npos) break;
      r.remove_prefix(nl + 1);
    }
  }
  t += "\n";
  v.legendStart = t.size();
  t += ui::text(3142);
  v.legendEnd = t.size();
  for (const ListedFile& l : own_files(called)) {
    std::string line = l.number ? Format(" [#%ld]:  ", static_cast<long>(l.number)) : std::string(8, ' ');
    // Cuts the label to 8 columns so the names line up: " [#3]:  " fits exactly, and two digits
    // lose one of the final blanks.
    line.resize(8);
    t += line + std::string(l.name) + "\n";
  }
  return v;
}

SourcePlace ArgumentCheckJump(std::string_view line) {
  SourcePlace p;
  const size_t open = line.find('"');
  if (open == std::string_view::npos) return p;
  const size_t close = line.find('"', open + 1);
  if (close == std::string_view::npos) return p;
  p.file = line.substr(open + 1, close - open - 1);
  // Looked for behind the closing quote, so digits in the file name are not taken for the line
  // number.
  const size_t digit = line.find_first_of("0123456789", close + 1);
  // At most 18 characters are converted, which a 64 bit long can hold. The copy supplies the final
  // zero that strtol needs.
  if (digit != std::string_view::npos) p.line = std::strtol(std::string(line.substr(digit, 18)).c_str(), nullptr, 10);
  return p;
}

SourcePlace ArgumentViewJump(const ArgumentView& v, size_t index) {
  size_t start = 0;
  // Finds the offset at which the line starts, to compare it with the section offsets; an index
  // past the last line gives an empty place.
  for (size_t i = 0; i < index; ++i) {
    const size_t nl = v.text.find('\n', start);
    if (nl == std::string::npos) return {};
    start = nl + 1;
  }
  const std::string_view line = LineOf(v.text, index);
  // The sections are tested from the end backwards, because an offset in the legend also lies
  // behind the caller heading.
  if (start >= v.legendStart) return {LegendFileOf(line), 0};
  // The test for 0 keeps the unsigned subtraction from wrapping in a view that was never filled.
  if (v.callerEnd > 0 && start >= v.callerEnd - 1) return ArgumentCheckJump(line);
  // The two headings name their source between brackets.
  if (start >= v.callerStart || index == 0 || (start >= v.calledStart && start < v.calledEnd)) {
    const size_t open = line.find('[');
    // A heading line without brackets, such as the continuation of a long name, gives an empty
    // place.
    const size_t close = open == std::string_view::npos ? open : line.find(']', open + 1);
    if (close == std::string_view::npos) return {};
    return {std::string(line.substr(open + 1, close - open - 1)), 0};
  }
  return {};
}

}  // namespace cinspect
