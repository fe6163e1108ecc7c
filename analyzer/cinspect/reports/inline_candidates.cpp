#include "analyzer/cinspect/reports/inline_candidates.h"

#include <algorithm>
#include <cstdio>

#include "analyzer/cinspect/reports/function_list.h"

namespace cinspect {

namespace {

template <class T>
int order_of(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

// Longer texts first, then the texts in reverse order.
int info_order(const InlineCandidate& a, const InlineCandidate& b) {
  // The arguments are swapped to put longer texts first: A:S comes before S.
  if (int r = order_of(b.info.size(), a.info.size())) return r;
  return CompareFolded(b.info, a.info);
}

}  // namespace

std::string ReasonLetters(uint8_t reasons) {
  // The table's order is the order of the output, whatever the bit values: calls and size together
  // give C:S.
  static constexpr std::pair<uint8_t, char> kLetters[] = {
      {kReasonAssembly, 'A'}, {kReasonCalls, 'C'},     {kReasonFlags, 'F'}, {kReasonRefused, 'G'},
      {kReasonSetjmp, 'J'},   {kReasonRecursive, 'R'}, {kReasonSize, 'S'},
  };
  std::string out;
  for (const auto& [bit, letter] : kLetters)
    if (reasons & bit) {
      if (!out.empty()) out += ':';
      out += letter;
    }
  return out;
}

void InlineCandidates::Build(const AnalysisDatabase& db, const InlineLimits& limits, const InlineChecker& check) {
  rows_.clear();
  order_.clear();
  for (const DbFunction& f : db.functions()) {
    if (f.external()) continue;
    InlineCandidate& row = rows_.emplace_back();
    row.function = &f;
    row.name = f.name;
    if (f.file) {
      auto it = f.file->entities.find(f.entityOffset);
      if (it != f.file->entities.end()) {
        row.isStatic = (it->second.flags & 0x02) ? 1 : 0;
        row.type = it->second.declaration;
      }
    }
    const std::string_view path = f.sourcePath;
    const size_t slash = path.find_last_of('/');
    row.fileName = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    row.folder = std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
    row.line = f.definitionLine();
    row.referenceCount = static_cast<uint32_t>(f.referenceCount);
    row.size = f.statementCount();
    // 3 references to 12 statements give 0.25. A function without statements gets 0, which avoids
    // the division.
    row.refsPerSize = row.size ? static_cast<float>(row.referenceCount) / static_cast<float>(row.size) : 0.0f;

    uint8_t r = 0;
    if (row.size > limits.sentence) r |= kReasonSize;
    // The flags must equal kFunctionDefined exactly, so one extra bit already counts against the
    // function.
    if (f.flags != kFunctionDefined) r |= kReasonFlags;
    if (f.file && f.file->hasKind65) r |= kReasonAssembly;
    if (db.IsRecursiveFunction(&f)) r |= kReasonRecursive;
    for (const DbFunction* callee : f.callees)
      if (callee->name == "_setjmp") {
        r |= kReasonSetjmp;
        break;
      }
    for (const DbFunction* caller : f.callers) {
      // With no check supplied, every caller counts as refused. A function without callers never
      // gets this reason.
      if (!check || check(*caller, f) == 0) r |= kReasonRefused;
      if (caller->file != f.file) r |= kReasonFlags;
      if (caller == &f) r |= kReasonRecursive;
    }
    // Both ends exclude: no reference at all, or more than the limit. A count equal to the limit
    // passes.
    if (row.referenceCount == 0 || row.referenceCount > limits.called) r |= kReasonCalls;
    row.reasons = r;
    row.info = ReasonLetters(r);
    row.locked = (r & kReasonsLocking) ? 1 : 0;
    // Mark and Unmark change candidate alone, so autoCandidate keeps the computed verdict.
    row.candidate = row.autoCandidate = r == 0 ? 1 : 0;
  }
  order_.resize(rows_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Column 0 descending: the candidates come first, then rows that may still be marked, then the
  // locked ones.
  SortByParameter(0x01);
}

void InlineCandidates::ReadColumns(const std::function<int(std::string_view name, int def)>& get) {
  // Fixed columns are shown without asking the profile. For the others only the value 1 shows the
  // column, and 1 is also the default.
  for (int k = 0; k < kInlineColumns; ++k)
    shown[static_cast<size_t>(k)] = k < kInlineFixedColumns || get(kInlineColumnTable[k].profileName, 1) == 1;
}

void InlineCandidates::WriteColumns(const std::function<void(std::string_view name, int value)>& put) const {
  for (int k = 0; k < kInlineColumns; ++k)
    put(kInlineColumnTable[k].profileName, k < kInlineFixedColumns || shown[static_cast<size_t>(k)] ? 1 : 0);
}

// The index in the result is the position in the header and the value is the column key;
// HeaderClick and CsvText rely on this link when columns are hidden.
std::vector<int> InlineCandidates::ShownKeys() const {
  std::vector<int> keys;
  for (int k = 0; k < kInlineColumns; ++k)
    if (k < kInlineFixedColumns || shown[k]) keys.push_back(k);
  return keys;
}

std::string InlineCandidates::CellText(const InlineCandidate& row, int key) {
  switch (key) {
    case 0: return row.candidate ? "*" : " ";
    case 1: return row.info;
    case 2: return row.isStatic ? "*" : " ";
    case 3: return std::string(row.type);
    case 4: return std::string(row.name);
    case 5: return row.fileName;
    case 6: return row.folder;
    case 7: return std::to_string(row.line);
    case 8: return std::to_string(row.referenceCount);
    case 9: return std::to_string(row.size);
    case 10: {
      if (!(row.refsPerSize > 0)) return "0";
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.5f", static_cast<double>(row.refsPerSize));
      return buf;
    }
    default: return {};
  }
}

int InlineCandidates::Compare(const InlineCandidate& a, const InlineCandidate& b, int parameter) {
  const int key = parameter / 16, direction = parameter % 16;
  // A negative parameter needs its own test, as -5 would divide to key 0 and pass the others.
  // Refused values compare as equal and leave the order alone.
  if (direction > 1 || key >= kInlineColumns || parameter < 0) return 0;
  int r = 0;
  auto byName = [&] { return CompareFolded(a.name, b.name); };
  switch (key) {
    case 0:
      if (!(r = order_of(a.candidate, b.candidate)))
        if (!(r = order_of(b.locked, a.locked))) r = info_order(a, b);
      break;
    case 1:
      if (!(r = order_of(b.locked, a.locked)))
        if (!(r = info_order(a, b))) r = order_of(a.candidate, b.candidate);
      break;
    case 2: r = order_of(a.isStatic, b.isStatic); break;
    case 3: r = CompareFolded(a.type, b.type); break;
    case 4: r = byName(); break;
    case 5: r = CompareFolded(a.fileName, b.fileName); break;
    case 6: r = CompareFolded(a.folder, b.folder); break;
    case 7: r = order_of(a.line, b.line); break;
    case 8: r = order_of(a.referenceCount, b.referenceCount); break;
    case 9: r = order_of(a.size, b.size); break;
    case 10: r = order_of(a.refsPerSize, b.refsPerSize); break;
  }
  // Ties in the plain columns go by name, and a descending sort turns that round too. Keys 0 and 1
  // have their own chains above.
  if (r == 0 && key >= 2) r = byName();
  return direction ? -r : r;
}

void InlineCandidates::SortByParameter(int parameter) {
  std::stable_sort(order_.begin(), order_.end(),
                   [&](size_t a, size_t b) { return Compare(rows_[a], rows_[b], parameter) < 0; });
}

void InlineCandidates::HeaderClick(int position) {
  const std::vector<int> keys = ShownKeys();
  if (position < 0 || position >= kInlineColumns || position >= static_cast<int>(keys.size())) return;
  SortByParameter(keys[position] * 16 + direction_[position]);
  // Saved because the loop overwrites it. The clicked heading flips for its next click, while the
  // others go back to descending first, except position 4, which starts ascending.
  const int flag = direction_[position];
  for (int p = 0; p < kInlineColumns; ++p) direction_[p] = p == 4 ? 0 : 1;
  direction_[position] = flag ^ 1;
}

// The selected numbers index rows_ directly and are not display positions; numbers past the end
// are skipped.
bool InlineCandidates::CanMark(const std::vector<size_t>& selected) const {
  return std::any_of(selected.begin(), selected.end(), [&](size_t i) {
    return i < rows_.size() && !(rows_[i].reasons & kReasonsLocking) && rows_[i].candidate == 0;
  });
}

bool InlineCandidates::CanUnmark(const std::vector<size_t>& selected) const {
  return std::any_of(selected.begin(), selected.end(),
                     [&](size_t i) { return i < rows_.size() && rows_[i].candidate == 1; });
}

void InlineCandidates::Mark(const std::vector<size_t>& selected) {
  // A reason outside kReasonsLocking does not stop a mark; locked rows are passed over without
  // notice.
  for (size_t i : selected)
    if (i < rows_.size() && !(rows_[i].reasons & kReasonsLocking)) rows_[i].candidate = 1;
}

void InlineCandidates::Unmark(const std::vector<size_t>& selected) {
  for (size_t i : selected)
    if (i < rows_.size()) rows_[i].candidate = 0;
}

std::string InlineCandidates::OptionFileText() const {
  std::string out;
  // Goes through rows_ and not order_, so the lines keep the database order whatever the display
  // sort.
  for (const InlineCandidate& r : rows_)
    if (r.candidate == 1) out += "-x " + std::string(r.name) + "\n";
  return out;
}

std::string InlineCandidates::HeaderText() const {
  std::string out;
  for (const InlineCandidate& r : rows_)
    if (r.candidate == 1) out += "#pragma inline " + std::string(r.name) + "\n";
  return out;
}

std::string InlineCandidates::CsvText(std::string_view title, const std::vector<std::string>& columnTitles) const {
  const std::vector<int> keys = ShownKeys();
  std::string out(title);
  out += "\n";
  for (size_t c = 0; c < keys.size(); ++c) {
    if (c) out += ",";
    // Titles are matched by shown position, so the caller passes them in ShownKeys order; a short
    // list leaves the remaining headings empty.
    if (c < columnTitles.size()) out += columnTitles[c];
  }
  out += "\n";
  for (size_t i : order_) {
    for (size_t c = 0; c < keys.size(); ++c) {
      if (c) out += ",";
      const std::string cell = CellText(rows_[i], keys[c]);
      // A type such as int (*)(int, char) holds a comma and would split into two cells without the
      // quotes.
      out += cell.find(',') == std::string::npos ? cell : "\"" + cell + "\"";
    }
    out += "\n";
  }
  return out;
}

}  // namespace cinspect
