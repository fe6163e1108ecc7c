/*
 * Builds the rows of a function's flow chart from the log section of its database and the source
 * files that the log names, then finds text or symbols in those rows. Open chooses the sections
 * and calls BuildRows, which is run again whenever the function or a display option changes. Find
 * marks rows, gathers the marked ones into a ring and sets its head, and the step methods move
 * that head. The ring holds positions in rows_, so a rebuild empties it and a search has to be
 * made again.
 */
#include "analyzer/cinspect/flowchart/logic_doc.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "common/ui/model/resources.h"
#include "platform/input_file.h"

namespace cinspect {

namespace {

constexpr int kTextLimit = 1023;
// Stands for no skipping in BuildRows, where entries at or below a given include depth can be
// passed over.
constexpr int kNoSkip = 32767;

std::string_view name_part(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool equal_no_case(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many bytes of b as a has. The casts
  // matter: tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view without_extension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The statement text as the row shows it: tabs to the next multiple of 8,
// every other control byte a blank, at most `cap` characters.
std::string expand(const char* bytes, size_t n, size_t cap) {
  std::string out;
  for (size_t i = 0; i < n && out.size() < cap; ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == 9) {
      // With 3 characters out, a tab fills up to 8; with 8 out, it goes on to 16. The cap cuts the
      // filling short.
      const size_t to = std::min((out.size() / 8 + 1) * 8, cap);
      out.append(to - out.size(), ' ');
    } else {
      out.push_back(c < 0x20 ? ' ' : static_cast<char>(c));
    }
  }
  return out;
}

}  // namespace

bool MatchPrefix(std::string_view a, std::string_view b, bool no_case) {
  // An empty a is a prefix of everything, so ContainsText finds an empty text in any row.
  if (a.size() > b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (no_case) {
      x = static_cast<unsigned char>(std::tolower(x));
      y = static_cast<unsigned char>(std::tolower(y));
    }
    if (x != y) return false;
  }
  return true;
}

bool ContainsText(std::string_view text, std::string_view row_text, bool no_case) {
  if (text.size() > row_text.size()) return false;
  for (size_t at = 0; at + text.size() <= row_text.size(); ++at)
    if (MatchPrefix(text, row_text.substr(at), no_case)) return true;
  return false;
}

// Returns the run of like characters around byte c: an ASCII word, half-width kana, or one of the
// groups of Shift-JIS pairs. The scan starts at the left end because a trail byte can look like an
// ordinary character, and only the bytes before it tell which it is. In "if (count)", c = 6 passes
// over "if", the blank and the bracket, and gives "count".
std::string WordAt(std::string_view t, int c) {
  if (c < 0 || static_cast<size_t>(c) >= t.size()) return {};
  auto at = [&](size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
  auto word_byte = [](unsigned char b) { return std::isalnum(b) || b == '_' || b == '#'; };
  const size_t cc = static_cast<size_t>(c);
  size_t i = 0;
  while (i <= cc && i < t.size()) {
    const unsigned char b = at(i);
    size_t j = i;
    size_t next;
    if (b < 0x80 && word_byte(b)) {
      while (j < t.size() && at(j) < 0x80 && word_byte(at(j))) ++j;
      next = j;
    } else if (b >= 0xA0 && b <= 0xDF) {
      while (j < t.size() && at(j) >= 0xA0 && at(j) <= 0xDF) ++j;
      next = i + 1;
    } else if (b == 0x82 && at(i + 1) >= 0x4F && at(i + 1) <= 0xF2) {
      while (j + 1 < t.size() && at(j) == 0x82 && at(j + 1) >= 0x4F && at(j + 1) <= 0xF2) j += 2;
      next = i + 2;
    } else if (b == 0x83 || (b == 0x81 && at(i + 1) == 0x5B)) {
      while (j + 1 < t.size() && (at(j) == 0x83 || (at(j) == 0x81 && at(j + 1) == 0x5B))) j += 2;
      next = i + 2;
    } else if (b >= 0x88) {
      while (j + 1 < t.size() && at(j) > 0x88 && !(at(j) >= 0xA0 && at(j) <= 0xDF)) j += 2;
      if (j == i) j = i + 2;  // the lead byte 0x88 itself
      next = j;
    } else {
      // Other characters separate words; a high byte takes its trail byte along, so that the scan
      // stays in step with the pairs.
      i += b >= 0x80 ? 2 : 1;
      continue;
    }
    // j is one past the run, so a click on the byte just after a word still picks that word. The
    // minimum covers a pair cut off by the end of the text.
    if (j > i && j >= cc) return std::string(t.substr(i, std::min(j, t.size()) - i));
    i = std::max(next, i + 1);
  }
  return {};
}

CLogicDoc::CLogicDoc(LogicDocHost host) : host_(std::move(host)) {}

// File numbers are unsigned, so -1 lies below them all and every open source is closed.
CLogicDoc::~CLogicDoc() { closeFiles(-1); }

// Takes a chart index, not a position in rows_: the indexes start at kFirstFlowRow. Outside the
// rows the result is null, which the painter uses to stop.
const FlowRow* CLogicDoc::row(int index) const {
  const int i = index - kFirstFlowRow;
  return i < 0 || static_cast<size_t>(i) >= rows_.size() ? nullptr : &rows_[static_cast<size_t>(i)];
}

void CLogicDoc::setFunction(const DbFunction& f, bool in_project) {
  // The address is kept, so f must outlive its use by this document.
  function_ = &f;
  sourcePath_ = std::string(f.sourcePath);
  name_ = f.name;
  definitionLine_ = f.definitionLine();
  // A function outside the project starts with both hide bits set, and one inside with none.
  hideMask = in_project ? 0 : 3;
}

bool CLogicDoc::Open(const DbFunction& f, const std::string& key_path, bool in_project) {
  if (!f.defined()) {
    tell(kTextFlowNotDefined, f.name);
    return false;
  }
  // Unlike the undefined function above, these cases are refused without a message. The key path
  // must name the same database as the function's file, whatever the letter case.
  if (f.external() || f.file == nullptr || !equal_no_case(f.file->fileName, name_part(key_path))) return false;
  setFunction(f, in_project);
  keyPath_ = key_path;
  file_ = f.file;
  // The sections held in memory serve as the fallback when the disk copy cannot be read or its
  // sections cannot be walked.
  log_ = file_->logSection;
  xre_ = file_->xreSection;
  mac_ = file_->macSection;
  // The database as it stands on disk, when it is a file of a database's
  // size: nothing else under its name is read, nor waited for.
  if (std::string whole; plat::read_user_file(key_path, whole, size_t{256} << 20) == plat::InputFault::kNone) {
    // The spans taken below point into bytes_, so it must stay unchanged as long as they are in
    // use.
    bytes_.assign(whole.begin(), whole.end());
    std::vector<ana::Section> sections;
    if (ana::walk_sections(bytes_, sections).ok) {
      // Cleared together so that sections from disk and from memory are not mixed. Of several
      // sections with one name, the first that is not empty counts.
      log_ = xre_ = mac_ = {};
      for (const ana::Section& sec : sections) {
        const ana::Bytes body = ana::Bytes(bytes_).subspan(sec.at, sec.size);
        if (sec.is("#log") && log_.empty()) log_ = body;
        if (sec.is("#xre") && xre_.empty()) xre_ = body;
        if (sec.is("#mac") && mac_.empty()) mac_ = body;
      }
    }
  }
  BuildRows();
  // rowCount_ stays 0 when the log is empty.
  return rowCount_ > 0;
}

bool CLogicDoc::ShowFunction(const DbFunction& f, bool in_project) {
  // Another function of the same file can reuse the sections and the file table; one from a
  // different file needs Open.
  if (f.file != file_) return false;
  setFunction(f, in_project);
  BuildRows();
  return true;
}

std::string CLogicDoc::Title(const std::vector<std::string>& project_sources) const {
  std::string path;
  // The database name is matched to a project source without extension or letter case, and the
  // first match gives the path. Without a match the brackets hold the label alone.
  const std::string_view db = without_extension(file_ != nullptr ? std::string_view(file_->fileName) : "");
  for (const std::string& p : project_sources)
    if (equal_no_case(without_extension(name_part(p)), db)) {
      path = p;
      break;
    }
  return std::string(ui::text(kTextFlowTitle)) + "  [" + std::string(ui::text(kTextFlowTitleSource)) + path + "]";
}

SourceFileNode* CLogicDoc::node(uint32_t number) {
  for (SourceFileNode& n : files_)
    if (n.number == number) return &n;
  return nullptr;
}

void CLogicDoc::closeFiles(int64_t above) {
  for (SourceFileNode& n : files_)
    if (static_cast<int64_t>(n.number) > above && n.handle > 0) {
      ::close(n.handle);
      n.handle = 0;
    }
}

namespace {

// A source's descriptor, or -1: a FIFO, a device or a folder under the
// name is refused at once, as the platform's input rules refuse it, and
// never waited for.
int open_source(const std::string& path) {
  plat::InputFileOptions options;
  options.note = false;
  options.stops_on_abort = false;
  plat::InputFault fault = plat::InputFault::kNone;
  std::FILE* in = plat::open_input_stream(path, options, fault);
  if (in == nullptr) return -1;
  // The duplicate stays open after fclose closes the stream's own descriptor, and is not inherited
  // by programs started with exec.
  const int fd = ::fcntl(::fileno(in), F_DUPFD_CLOEXEC, 0);
  std::fclose(in);
  return fd;
}

}  // namespace

int CLogicDoc::openFlowSource(const std::string& path) {
  int fd = open_source(path);
  // The second try looks for the bare file name in the output folder: /src/a.c becomes /out/a.c.
  // The message comes only after both tries fail.
  if (fd < 0 && !host_.output_folder.empty()) {
    std::string other = host_.output_folder;
    if (other.back() != '/' && other.back() != '\\') other += '/';
    other += name_part(path);
    fd = open_source(other);
  }
  if (fd < 0) {
    tell(kTextFlowSourceMissing, path);
    return -1;
  }
  return fd;
}

// Makes the rows anew from the log: it filters the entries, opens sources as the file number
// changes, reads each statement's bytes, and finally marks the rows of the function's own
// definition. Listeners get update(1) even when the log is empty.
void CLogicDoc::BuildRows() {
  ClearFoundRing();
  rows_.clear();
  widest_ = 4;
  scrollShift_ = 0;
  rowCount_ = 0;
  focus_ = -1;
  if (log_.empty()) {
    tell(kTextFlowNoLog, file_ != nullptr ? file_->fileName : std::string());
    if (update) update(1);
    return;
  }
  bool cut = false;
  // The file table is read on the first build and kept. After a fault lineBlock_ is set to the end
  // of the log, so that later builds do not start from an offset that was not properly read.
  if (!filesRead_) {
    std::vector<ana::LogFile> table;
    const ana::LogReadFault f = ana::ReadLogFiles(log_, table, &lineBlock_);
    // The table is read in reverse, as each node goes in front.
    for (auto it = table.rbegin(); it != table.rend(); ++it) files_.push_back({it->name, it->number, -1, 0});
    filesRead_ = true;
    if (!f.ok) {
      lineBlock_ = log_.size();
      cut = true;
    }
  }
  std::vector<ana::LogGroup> groups;
  if (!cut && !ana::ReadLogGroups(log_, lineBlock_, groups).ok) cut = true;
  // From here rowCount_ is the index of the next row, so a row's index is its position in rows_
  // plus kFirstFlowRow.
  rowCount_ = kFirstFlowRow;
  int64_t current = -1;
  int skip = kNoSkip;
  std::vector<uint32_t> failed;  // told once per build
  for (const ana::LogGroup& g : groups) {
    for (const ana::LogEntry& e : g.entries) {
      // After a source failed to open at depth 2, entries at depth 2 or more are dropped until one
      // at depth 1 or less. This stands before the display filters, so a hidden entry ends the
      // skipping too.
      if (e.includeDepth >= skip) continue;
      skip = kNoSkip;
      if ((e.flags & hideMask) != 0 || (!showSmall && e.kind < 2)) continue;
      SourceFileNode* n = nullptr;
      if (static_cast<int64_t>(e.file) != current) {
        // A lower number is taken as a return from included files: going from file 3 to file 1
        // closes 2 and 3 and keeps 1 open.
        if (current >= 0 && e.file < current) closeFiles(e.file);
        n = node(e.file);
        bool opened = n != nullptr && n->handle > 0;
        // The list keeps a missing source from being tried and reported again at each later entry.
        if (n != nullptr && !opened && std::find(failed.begin(), failed.end(), e.file) == failed.end()) {
          n->handle = openFlowSource(n->name);
          opened = n->handle > 0;
          if (!opened) failed.push_back(e.file);
        }
        if (!opened) {
          // A file number without a table entry gives its rows without text.
          if (n != nullptr) {
            // The last row before the unreadable file carries the mark, and the painter colours
            // it.
            if (!rows_.empty()) rows_.back().openFailed = true;
            skip = e.includeDepth;
            // With no current file, the next entry shown goes through the opening step again.
            current = -1;
            continue;
          }
        }
        current = e.file;
      } else {
        n = node(e.file);
      }
      FlowRow r;
      r.index = rowCount_;
      r.kind = e.kind;
      // An else or a block end stands one level further out than the statements of its block.
      r.level = (e.kind == ana::kLogElse || e.kind == ana::kLogBlockEnd) ? e.level : e.level + 1;
      r.includeDepth = e.includeDepth;
      r.flags = e.flags;
      r.file = e.file;
      r.line = e.line;
      r.extra = e.extra;
      // The limit shrinks by 4 for each level, so level 5 leaves 1003 characters. It can fall to 0
      // or below, hence the test before the cast to size_t.
      const int cap = kTextLimit - 4 * e.level;
      if (e.line != 0 && n != nullptr && n->handle > 0 && cap > 0 && e.last >= e.first) {
        // Both offsets are inclusive: 100 to 109 is 10 bytes. Widening first keeps the + 1 from
        // wrapping.
        const size_t want = std::min<size_t>(size_t{e.last} - e.first + 1, static_cast<size_t>(cap));
        std::string bytes(want, '\0');
        // pread takes its own offset, so the order of the entries does not matter. A short read
        // gives a shorter text and a failed one an empty text.
        const ssize_t got = ::pread(n->handle, bytes.data(), want, static_cast<off_t>(e.first));
        if (got > 0) r.text = expand(bytes.data(), static_cast<size_t>(got), static_cast<size_t>(cap));
        widest_ = std::max(widest_, static_cast<int>(r.text.size()) + 4 * e.level);
      }
      // The focus is the first row of kind above 1 on the definition line of the function's own
      // source. It is noted before the push, when the size is still this row's position.
      if (focus_ < 0 && r.kind > 1 && r.line == definitionLine_ && n != nullptr && n->name == sourcePath_) {
        r.bold = true;
        focus_ = static_cast<int>(rows_.size());
      }
      rows_.push_back(std::move(r));
      ++rowCount_;
    }
  }
  closeFiles(-1);
  for (SourceFileNode& n : files_)
    if (n.handle < 0) n.handle = 0;
  if (focus_ >= 0) {
    const FlowRow& fr = rows_[static_cast<size_t>(focus_)];
    for (size_t i = static_cast<size_t>(focus_) + 1; i < rows_.size(); ++i) {
      FlowRow& r = rows_[i];
      // Bold runs on through continued rows and rows of the same line and include depth, and stops
      // at the first row that is neither.
      if ((r.flags & ana::kLogFlagContinued) == 0 && !(r.line == fr.line && r.includeDepth == fr.includeDepth)) break;
      r.bold = true;
    }
  }
  if (rowCount_ > 32764) {
    // Finds the smallest shift that brings the range below 32768. For 100000 rows, 100004 becomes
    // 50002 and then 25001, so the shift is 2.
    int s = 1;
    while (((static_cast<int64_t>(rowCount_) + 4) >> s) >= 32768) ++s;
    scrollShift_ = s;
  }
  if (cut) tell(kTextFlowNoLog, file_ != nullptr ? file_->fileName : std::string());
  if (update) update(1);
}

void CLogicDoc::ToggleSmall() {
  showSmall = !showSmall;
  BuildRows();
}

void CLogicDoc::ToggleHide(int bit) {
  hideMask ^= bit;
  BuildRows();
}

// Adds marks without clearing old ones; Find clears them beforehand.
void CLogicDoc::SearchText(std::string_view text, bool match_case) {
  for (FlowRow& r : rows_)
    if (ContainsText(text, r.text, !match_case)) r.found = true;
}

// Relies on the rows of one file coming in rising line order: smaller lines are passed over and
// the first larger one ends the search. Rows of kind 0 or 1 are not marked, while the continued
// rows after a hit are.
bool CLogicDoc::MarkLine(uint32_t file, uint32_t line) {
  bool marked = false;
  for (size_t i = 0; i < rows_.size(); ++i) {
    FlowRow& r = rows_[i];
    if (r.file != file) continue;
    if (r.line < line) continue;
    if (r.line > line) break;
    if (r.kind > 1) {
      r.found = true;
      marked = true;
      for (size_t k = i + 1; k < rows_.size() && (rows_[k].flags & ana::kLogFlagContinued) != 0; ++k)
        rows_[k].found = true;
    }
  }
  return marked;
}

// Looks the name up in the cross reference and macro sections and marks the lines recorded there,
// rather than searching the row texts. The file records come first, because they tie cross
// reference numbers to the log's files and the later references need that tie.
void CLogicDoc::SearchSymbol(std::string_view text, bool match_case) {
  const ana::Bytes x = xre_;
  auto to_number = [&](uint32_t cross) -> int64_t {
    for (const SourceFileNode& n : files_)
      if (n.crossRef == static_cast<int64_t>(cross)) return n.number;
    return 0;
  };
  // The name field is padded: the name is the text before its NUL.
  auto matches = [&](ana::Bytes b, size_t at, uint32_t len) {
    // The position is tested first so that the subtraction cannot wrap.
    if (at > b.size() || b.size() - at < len) return false;
    std::string_view name(reinterpret_cast<const char*>(b.data() + at), len);
    name = name.substr(0, name.find('\0'));
    // Equal length turns the prefix test into a whole-name test: count does not match counter.
    return name.size() == text.size() && MatchPrefix(name, text, !match_case);
  };
  // The items of a 0x31-like chain from `at`: [size][.][name length][file][line][name].
  auto walk_plain = [&](ana::Bytes b, size_t at, size_t end) {
    while (at + 20 <= end) {
      const uint32_t size = ana::get_u32(b, at);
      // A size of 0 would keep the loop in place for ever, and one past the end would leave the
      // block.
      if (size == 0 || size > end - at) return;
      if (matches(b, at + 20, ana::get_u32(b, at + 8)))
        MarkLine(static_cast<uint32_t>(to_number(ana::get_u32(b, at + 12))), ana::get_u32(b, at + 16));
      at += size;
    }
  };
  if (x.size() >= 20) {
    // File records start at byte 16, each with its size, its number at + 8 and its name at + 12. A
    // record of size 0 ends them.
    size_t at = 16;
    while (at + 4 <= x.size()) {
      const uint32_t size = ana::get_u32(x, at);
      if (size == 0) break;
      if (size < 12 || size > x.size() - at) return;
      std::string_view name;
      if (ana::text_at(x, at + 12, at + size, name))
        for (SourceFileNode& n : files_)
          if (n.name == name) n.crossRef = ana::get_u32(x, at + 8);
      at += size;
    }
    at += 8;
    while (at + 8 <= x.size()) {
      const uint32_t block = ana::get_u32(x, at);
      if (block == 0 || block > x.size() - at) break;
      const uint32_t kind = ana::get_u32(x, at + 4);
      const size_t end = at + block;
      if (kind == 0x31) {
        walk_plain(x, at + 8, end);
      } else {
        size_t item = at + 8;
        while (item + 16 <= end) {
          const uint32_t size = ana::get_u32(x, item);
          if (size == 0 || size > end - item) break;
          const uint32_t len = ana::get_u32(x, item + 8);
          if (matches(x, item + 16, len)) {
            // The reference list follows the 16-byte header, the name and a further part whose
            // length stands at + 12. With lengths 8 and 4 the count is at item + 28 and the first
            // reference at item + 32.
            const size_t refs = item + 16 + size_t{len} + ana::get_u32(x, item + 12);
            const uint32_t n = ana::get_u32(x, refs);
            // Dividing the room left avoids an overflow in 12 * n: 40 bytes left allow 3
            // references.
            if (refs + 4 <= x.size() && n <= (x.size() - refs - 4) / 12)
              for (uint32_t k = 0; k < n; ++k) {
                const size_t r = refs + 4 + 12 * size_t{k};
                MarkLine(static_cast<uint32_t>(to_number(ana::get_u16(x, r + 2))), ana::get_u32(x, r + 4));
              }
          }
          item += size;
        }
      }
      at = end;
    }
  }
  const ana::Bytes m = mac_;
  if (m.size() >= 12) {
    const uint32_t first = ana::get_u32(m, 8);
    // The items come after a first part whose length stands at byte 8: a length of 24 puts them at
    // byte 40.
    const size_t at = size_t{8} + first + 8;
    if (first < m.size() && at < m.size()) walk_plain(m, at, m.size());
  }
}

void CLogicDoc::ClearFoundRing() {
  for (FlowRow& r : rows_) r.found = false;
  ring_.clear();
  head_ = 0;
}

void CLogicDoc::BuildFoundRing(bool text_mode) {
  ring_.clear();
  head_ = 0;
  foundCount = 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].found) continue;
    FoundMark m{static_cast<int>(i), false};
    if (!text_mode) {
      const FlowRow& r = rows_[i];
      // The comparison is with the previous ring entry, not with the row just above.
      const bool follows = !ring_.empty() && rows_[static_cast<size_t>(ring_.back().row)].line == r.line &&
                           rows_[static_cast<size_t>(ring_.back().row)].includeDepth == r.includeDepth;
      m.continuation = (r.flags & ana::kLogFlagContinued) != 0 || follows;
    }
    if (!m.continuation) ++foundCount;
    ring_.push_back(m);
  }
}

int CLogicDoc::ringHead() const { return ring_.empty() ? -1 : rows_[static_cast<size_t>(ring_[head_].row)].index; }

// Sets the head to the first found row at or after the given index, or to the last one when none
// follows, then steps back to the start of its statement. The guard ends the walk if every entry
// is a continuation.
void CLogicDoc::positionRing(int from_row_index) {
  if (ring_.empty()) return;
  head_ = ring_.size() - 1;
  for (size_t i = 0; i < ring_.size(); ++i)
    if (rows_[static_cast<size_t>(ring_[i].row)].index >= from_row_index) {
      head_ = i;
      break;
    }
  for (size_t guard = 0; ring_[head_].continuation && guard < ring_.size(); ++guard)
    head_ = (head_ + ring_.size() - 1) % ring_.size();
}

void CLogicDoc::NextPlace() {
  if (ring_.empty()) return;
  // Wraps round and passes over continuations. With a single place, the last step comes back to
  // it.
  for (size_t k = 0; k < ring_.size(); ++k) {
    head_ = (head_ + 1) % ring_.size();
    if (!ring_[head_].continuation) return;
  }
}

void CLogicDoc::PreviousPlace() {
  if (ring_.empty()) return;
  for (size_t k = 0; k < ring_.size(); ++k) {
    head_ = (head_ + ring_.size() - 1) % ring_.size();
    if (!ring_[head_].continuation) return;
  }
}

int CLogicDoc::Find(int from_row_index) {
  // An empty search text returns before anything is cleared, so the earlier result stays.
  if (searchText.empty()) {
    tell(kTextFlowNoSearchText);
    return 0;
  }
  ClearFoundRing();
  if (symbolSearch) {
    SearchSymbol(searchText, matchCase);
  } else {
    SearchText(searchText, matchCase);
  }
  const bool any = std::any_of(rows_.begin(), rows_.end(), [](const FlowRow& r) { return r.found; });
  if (!any) {
    // The old marks are already gone, so the view is updated even though nothing was found.
    if (update) update(2);
    tell(kTextFlowNotFound, searchText);
    return 0;
  }
  BuildFoundRing(!symbolSearch);
  lastFound = searchText;
  // Needs the ring just built, and runs before the update so that the view sees the new head.
  positionRing(from_row_index);
  if (update) update(2);
  tell(kTextFlowFound, std::to_string(foundCount));
  return foundCount;
}

// The log is enough when it has an entry of kind above 1 on the function's definition line in its
// own source, the same test by which BuildRows picks its focus. No file, an empty log or a source
// the log does not list all give true.
bool NeedsFlowData(const DbFunction& f) {
  if (f.file == nullptr || f.file->logSection.empty()) return true;
  ana::LogSection log;
  ana::ReadLogSection(f.file->logSection, log);
  uint32_t own = 0;
  bool known = false;
  for (const ana::LogFile& file : log.files)
    if (file.name == f.sourcePath) {
      own = file.number;
      known = true;
    }
  if (!known) return true;
  const uint32_t line = f.definitionLine();
  for (const ana::LogGroup& g : log.groups)
    for (const ana::LogEntry& e : g.entries)
      if (e.file == own && e.line == line && e.kind > 1) return false;
  return true;
}

}  // namespace cinspect
