/*
 * Ranks the defined global variables for the direct area and carries the user's marks on them.
 * Build copies the table's defined records into list_, ApplyReserve can replace the marks, and
 * Fill sets up rows_, the display order as indices into list_; since Build empties rows_, Fill has
 * to follow it. A sort ends in MarkFitting because the fit marks depend on row order. Mark
 * commands take display rows, while the marked total and the include sources run over list_.
 * Candidates hold views and a pointer into the table, so they must not be used after it is freed.
 */
#include "analyzer/cinspect/reports/globals/direct_candidates.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "analyzer/cinspect/reports/globals/direct_files.h"
#include "analyzer/cinspect/reports/function_list.h"
#include "analyzer/cinspect/reports/globals/global_list.h"
#include "common/ui/model/resources.h"

namespace cinspect {

uint64_t DefaultDirectSize(int family) { return family == 2 ? 128 : 256; }

DirectCandidates::DirectCandidates() {
  for (int k = 0; k < kDirectColumnCount; ++k) shown[static_cast<size_t>(k)] = kDirectColumns[static_cast<size_t>(k)].shownByDefault;
  ResetDirections();
}

bool DirectCandidates::IsCandidate(const GlobalVarRecord& r, const DirectSettings& s) {
  const auto& f = s.conditions.fields;
  if (r.direct && !s.invalidity) return false;
  // Size 0 also stands for a definition of unknown size, which GlobalVarTable::define stores that
  // way.
  if (r.io || r.size == 0) return false;
  if (f[0] && r.structUnion) return false;
  if (f[1] && (r.farQualified || r.nearQualified)) return false;
  if (f[2] && (r.constant || r.constant2)) return false;
  // A star anywhere in the type text counts, so "int *[4]" is excluded like "int *".
  if (f[3] && r.type.find('*') != std::string_view::npos) return false;
  if (f[4] && r.array) return false;
  if (f[5] && r.initialised) return false;
  return true;
}

void DirectCandidates::Build(const GlobalVarTable& table) {
  list_.clear();
  rows_.clear();
  // When this holds, candidates start without a setup mark, which leaves the marks to ApplyReserve
  // or the user; otherwise each candidate starts marked.
  const bool reserveDecides = reserveMode_ && settings.directRead;
  for (const GlobalVarRecord& r : table.records()) {
    if (!r.defined) continue;
    DirectCandidate& c = list_.emplace_back();
    c.state = (r.direct && !settings.invalidity) ? 2 : IsCandidate(r, settings) ? 1 : 0;
    c.setup = (c.state == 1 && !reserveDecides) ? 1 : 0;
    c.staticKind = r.staticKind;
    c.type = r.type;
    c.name = r.name;
    c.declaration = r.declaration;
    c.path = std::string(r.sourcePath);
    // A path read from a database may name its folders either way.
    const size_t slash = c.path.find_last_of("/\\");
    c.fileName = slash == std::string::npos ? c.path : c.path.substr(slash + 1);
    c.folder = slash == std::string::npos ? std::string() : c.path.substr(0, slash);
    c.line = r.line;
    c.size = r.size;
    c.refCount = r.uses();
    // 12 uses of a 4-byte variable give 3.0. The size test avoids a division by zero for records
    // of unknown size.
    c.refsPerByte = r.size ? static_cast<float>(double(c.refCount) / double(r.size)) : 0.0f;
    c.initialised = r.initialised;
    c.duplicate = r.duplicateKind;
    c.ioVariable = r.io;
    c.typedefType = r.typedefType;
    c.alreadyDirect = r.direct;
    c.references = &r.references;
  }
}

void DirectCandidates::ApplyReserve(const std::vector<DirectOptionEntry>& entries) {
  for (DirectCandidate& c : list_) c.reserve = c.setup = 0;
  for (const DirectOptionEntry& e : entries)
    for (DirectCandidate& c : list_) {
      // Name and static kind must both match, and the path too unless the entry names no file. The
      // loop goes on after a match, so one entry can mark several variables of the same name, and
      // two entries can give one variable both marks.
      if (c.ioVariable || c.name != e.name || c.staticKind != e.staticKind) continue;
      if (!e.blockFile.empty() && c.path != e.blockFile) continue;
      if (e.reserve) c.reserve = 1;
      else c.setup = 1;
    }
}

std::vector<int> DirectCandidates::DisplayedKeys() const {
  std::vector<int> keys;
  for (int k = 0; k < kDirectColumnCount; ++k)
    if (shown[static_cast<size_t>(k)]) keys.push_back(k);
  return keys;
}

void DirectCandidates::ResetDirections() {
  direction_.fill(1);
  direction_[5] = 0;
}

void DirectCandidates::Fill() {
  rows_.resize(list_.size());
  // Starts again from table order, which rows that compare equal then keep.
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i] = i;
  // The bits above the lowest four name the column and bit 0 means descending: 0x01 is Reserve
  // descending, 0x11 Setup descending.
  SortBy(reserveMode_ ? 0x01 : 0x11);
}

namespace {

template <class T>
int cmp(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

int DirectCandidates::Compare(const DirectCandidate& a, const DirectCandidate& b, int parameter, bool reserveMode) {
  int r = 0;
  // Breaks ties by name for the plain columns; the two mark columns fall back on references per
  // byte instead, so a descending sort puts the densest variables first within each group of
  // marks.
  const auto then_name = [&](int first) { return first ? first : CompareFolded(a.name, b.name); };
  switch (parameter >> 4) {
    case 0:
      r = cmp(a.reserve, b.reserve);
      if (!r) r = cmp(a.setup, b.setup);
      if (!r) r = cmp(a.refsPerByte, b.refsPerByte);
      break;
    case 1:
      r = cmp(a.setup, b.setup);
      if (!r && reserveMode) r = cmp(a.reserve, b.reserve);
      if (!r) r = cmp(a.refsPerByte, b.refsPerByte);
      break;
    case 2: r = then_name(cmp(a.state, b.state)); break;
    case 3: r = then_name(cmp(a.staticKind, b.staticKind)); break;
    case 4: r = then_name(CompareFolded(a.type, b.type)); break;
    case 5: r = CompareFolded(a.name, b.name); break;
    case 6: r = then_name(CompareFolded(a.fileName, b.fileName)); break;
    case 7: r = then_name(CompareFolded(a.folder, b.folder)); break;
    case 8: r = then_name(cmp(a.line, b.line)); break;
    case 9: r = then_name(cmp(a.refCount, b.refCount)); break;
    case 10: r = then_name(cmp(a.size, b.size)); break;
    case 11: r = then_name(cmp(a.refsPerByte, b.refsPerByte)); break;
    case 12: r = then_name(cmp(a.initialised, b.initialised)); break;
    // An unknown key makes rows compare equal, and the stable sort leaves their order alone.
    default: return 0;
  }
  // The tie-break is reversed as well, so equal values run from Z to A by name in a descending
  // sort.
  return (parameter & 1) ? -r : r;
}

void DirectCandidates::SortBy(int parameter) {
  sort_ = parameter;
  // Being stable, the sort keeps the previous order among equal rows.
  std::stable_sort(rows_.begin(), rows_.end(), [this](size_t a, size_t b) {
    return Compare(list_[a], list_[b], sort_, reserveMode_) < 0;
  });
  MarkFitting();
}

void DirectCandidates::ColumnClick(int position) {
  const std::vector<int> keys = DisplayedKeys();
  if (position < 0 || position >= static_cast<int>(keys.size())) return;
  const size_t p = static_cast<size_t>(position);
  const int direction = direction_[p];
  // The opposite direction is stored after the reset, so the next click at this position turns the
  // order round while other positions go back to their start. Key 9 with direction 1 gives 9 * 16
  // + 1 = 0x91, and the click after it 0x90.
  const int keep = !direction;
  ResetDirections();
  direction_[p] = keep;
  SortBy(keys[p] * 16 + direction);
}

void DirectCandidates::SetReserveMode(bool on) {
  // Neither rebuilds nor sorts: rows stay in place until the next Fill or SortBy, whereas
  // MarkedSize and selectedForOutput follow the new mode at once.
  reserveMode_ = on;
  shown[0] = on;
}

void DirectCandidates::SetFitMarking(bool on) {
  fitMarking_ = on;
  MarkFitting();
}

void DirectCandidates::MarkFitting() {
  for (DirectCandidate& c : list_) c.fits = 0;
  if (!fitMarking_) return;
  // Marking stops at the first row that would pass the limit, and smaller rows below it aren't
  // tried. With maxSize 256 and sizes 200, 100 and 20 only the first row fits, since 200 + 100 is
  // 300. A total of exactly 256 still fits. A changed maxSize takes effect when this runs again.
  uint64_t total = 0;
  for (size_t i : rows_) {
    total += list_[i].size;
    if (total > settings.maxSize) break;
    list_[i].fits = 1;
  }
}

void DirectCandidates::SetSetup(const std::vector<size_t>& displayRows, bool on) {
  for (size_t d : displayRows) {
    if (d >= rows_.size()) continue;
    // The row is reached through rows_, and nothing is sorted afterwards, so the caller's display
    // positions still name the same rows.
    DirectCandidate& c = list_[rows_[d]];
    if (on && c.ioVariable) continue;
    c.setup = on ? 1 : 0;
  }
}

void DirectCandidates::SetReserve(const std::vector<size_t>& displayRows, bool on) {
  for (size_t d : displayRows) {
    if (d >= rows_.size()) continue;
    DirectCandidate& c = list_[rows_[d]];
    if (on && c.ioVariable) continue;
    c.reserve = on ? 1 : 0;
  }
}

bool DirectCandidates::CanSet(const std::vector<size_t>& displayRows, bool reserve) const {
  // One selected row that would change is enough; positions past the end are ignored, as in the
  // setters.
  for (size_t d : displayRows)
    if (d < rows_.size() && !row(d).ioVariable && !(reserve ? row(d).reserve : row(d).setup)) return true;
  return false;
}

bool DirectCandidates::CanClear(const std::vector<size_t>& displayRows, bool reserve) const {
  for (size_t d : displayRows)
    if (d < rows_.size() && (reserve ? row(d).reserve : row(d).setup)) return true;
  return false;
}

std::string DirectCandidates::CellText(const DirectCandidate& c, int key) {
  switch (key) {
    case 0: return c.reserve ? "*" : " ";
    case 1: return c.setup ? "*" : " ";
    case 2: return c.state == 2 ? std::string(ui::text(kTextAlreadyDirect))
                   : c.state == 1 ? std::string(ui::text(kTextIsCandidate))
                                  : " ";
    case 3: return c.staticKind == 2 ? std::string(ui::text(kTextStaticFunction))
                   : c.staticKind == 1 ? std::string(ui::text(kTextStaticFile))
                                       : " ";
    case 4: return std::string(c.type);
    case 5: return std::string(c.name);
    case 6: return c.fileName;
    case 7: return c.folder;
    case 8: return std::to_string(c.line);
    case 9: return std::to_string(c.refCount);
    case 10: return std::to_string(c.size);
    case 11: {
      // Anything not above zero prints as a bare "0"; one use of a 3-byte variable prints as
      // "0.33333".
      if (!(c.refsPerByte > 0)) return "0";
      char b[64];
      std::snprintf(b, sizeof b, "%.5f", double(c.refsPerByte));
      return b;
    }
    case 12: return std::string(ui::text(c.initialised ? kTextInitialised : kTextNotInitialised));
    default: return {};
  }
}

namespace {

std::string padded(uint64_t n) {
  std::string s = std::to_string(n);
  // 256 becomes four spaces and "256"; numbers of seven digits or more stay whole.
  if (s.size() < 7) s.insert(0, 7 - s.size(), ' ');
  return s;
}

}  // namespace

uint64_t DirectCandidates::MarkedSize() const {
  uint64_t total = 0;
  // In reserve mode a row with just a setup mark adds nothing here, although selectedForOutput
  // accepts it.
  for (const DirectCandidate& c : list_)
    if (reserveMode_ ? c.reserve : c.setup) total += c.size;
  return total;
}

std::string DirectCandidates::MarkedPane() const {
  return ui::format_text(reserveMode_ ? kTextReserveTotal : kTextSetupTotal, padded(MarkedSize()));
}

std::string DirectCandidates::SelectedPane(const std::vector<size_t>& displayRows) const {
  // An empty selection gives a blank, not a total of 0.
  if (displayRows.empty()) return " ";
  uint64_t total = 0;
  for (size_t d : displayRows)
    if (d < rows_.size()) total += row(d).size;
  return ui::format_text(kTextSelectedTotal, padded(total));
}

std::string DirectCandidates::CsvText(std::string_view title) const {
  const std::vector<int> keys = DisplayedKeys();
  std::string s = std::string(title) + "\n";
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i) s += ',';
    s += ui::text(kDirectColumns[static_cast<size_t>(keys[i])].title);
  }
  s += "\n";
  for (size_t d = 0; d < rows_.size(); ++d) {
    const DirectCandidate& c = row(d);
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i) s += ',';
      s += CellText(c, keys[i]);
    }
    // Fit and duplicate notes go into one extra field behind the displayed columns, joined by a
    // colon when both apply; a row with neither gets no such field.
    if (c.fits) {
      s += ',';
      s += ui::text(kTextFits);
      if (c.duplicate) {
        s += ':';
        s += ui::text(kTextDuplicate);
      }
    } else if (c.duplicate) {
      s += ',';
      s += ui::text(kTextDuplicate);
    }
    s += "\n";
  }
  return s;
}

std::vector<std::string> DirectCandidates::IncludeSources() const {
  std::vector<std::string> paths;
  std::unordered_set<std::string_view> seen;
  for (const DirectCandidate& c : list_) {
    // Variables that are already direct are left out even when marked.
    if (!selectedForOutput(c) || c.state == 2) continue;
    // Declarations the header only shows in its disabled part need no
    // include.
    if (IsAnonymousType(c.type) || c.typedefType || c.staticKind == 2 || !c.references) continue;
    // The set holds views of the table's own texts, and a path is copied out only on its first
    // insertion, so the result follows the order of first use in list_, not the display order.
    for (const GlobalVarRef& r : *c.references)
      if (seen.insert(r.sourcePath).second) paths.emplace_back(r.sourcePath);
  }
  return paths;
}

}  // namespace cinspect
