#include "ide/editor/text/marks.h"

#include <algorithm>
#include <cstdio>

namespace uxo {

namespace {

bool is_mark_kind(uint8_t kind) {
  return kind == kMarkTag || kind == kMarkReserved || kind == kMarkFindHit || kind == kMarkError;
}

void append_field(std::string& out, unsigned long value) {
  char field[24];
  const int n = std::snprintf(field, sizeof field, "%lu", value);
  out.append(field, static_cast<size_t>(n));
  out.append(n < 10 ? static_cast<size_t>(10 - n) : 0, ' ');
}

}  // namespace

const MarkRecord* MarkList::find(uint32_t line) const {
  const auto it =
      std::lower_bound(records_.begin(), records_.end(), line, [](const MarkRecord& r, uint32_t l) { return r.line < l; });
  return it != records_.end() && it->line == line ? &*it : nullptr;
}

bool MarkList::AddMark(uint8_t kind, uint32_t line, uint32_t shown) {
  if (!is_mark_kind(kind)) return false;
  const auto it =
      std::lower_bound(records_.begin(), records_.end(), line, [](const MarkRecord& r, uint32_t l) { return r.line < l; });
  if (it != records_.end() && it->line == line) {
    const MarkRecord before = *it;
    it->kinds |= kind;
    if (kind == kMarkError) it->shown = shown;
    if (it->kinds != before.kinds || it->shown != before.shown) ++revision_;
    return true;
  }
  records_.insert(it, MarkRecord{kind, line, kind == kMarkError ? shown : 0});
  ++revision_;
  notify(MarkNotice::kAdded, line);
  return true;
}

void MarkList::ClearMarks(uint8_t kind) {
  if (kind == 0) {
    if (!records_.empty()) {
      ++revision_;
      notify(MarkNotice::kCleared, 0);
    }
    records_.clear();
    return;
  }
  if (!is_mark_kind(kind)) return;
  std::vector<MarkRecord> kept;
  kept.reserve(records_.size());
  std::vector<uint32_t> removed;
  for (MarkRecord r : records_) {
    const MarkRecord before = r;
    r.kinds &= ~static_cast<uint32_t>(kind);
    if (kind == kMarkError) r.shown = 0;
    if (r.kinds != before.kinds || r.shown != before.shown) ++revision_;
    if (r.kinds & 0xFF) kept.push_back(r);
    else removed.push_back(r.line);
  }
  records_.swap(kept);
  for (uint32_t line : removed) notify(MarkNotice::kRemoved, line);
}

bool MarkList::RemoveLine(uint32_t line) {
  const auto it =
      std::lower_bound(records_.begin(), records_.end(), line, [](const MarkRecord& r, uint32_t l) { return r.line < l; });
  if (it == records_.end() || it->line != line) return false;
  records_.erase(it);
  ++revision_;
  notify(MarkNotice::kRemoved, line);
  return true;
}

void MarkList::ToggleTag(uint32_t line) {
  const auto it =
      std::lower_bound(records_.begin(), records_.end(), line, [](const MarkRecord& r, uint32_t l) { return r.line < l; });
  if (it != records_.end() && it->line == line && (it->kinds & kMarkTag)) {
    it->kinds &= ~static_cast<uint32_t>(kMarkTag);
    ++revision_;
    if ((it->kinds & 0xFF) == 0) {
      records_.erase(it);
      notify(MarkNotice::kRemoved, line);
    }
    return;
  }
  AddMark(kMarkTag, line, 1);
}

void MarkList::RemoveBeyond(uint32_t last_line) {
  while (!records_.empty() && records_.back().line > last_line) {
    const uint32_t line = records_.back().line;
    records_.pop_back();
    ++revision_;
    notify(MarkNotice::kRemoved, line);
  }
}

int64_t MarkList::NextTag(int direction, uint32_t from) const {
  if (direction == 1) {
    for (const MarkRecord& r : records_)
      if ((r.kinds & kMarkTag) && r.line > from) return r.line;
    return -1;
  }
  for (auto it = records_.rbegin(); it != records_.rend(); ++it)
    if ((it->kinds & kMarkTag) && it->line < from) return it->line;
  return -1;
}

std::string MarkList::DispTagAll() const {
  std::string out;
  out.reserve((records_.size() + 1) * 10);
  append_field(out, records_.size());
  for (const MarkRecord& r : records_) append_field(out, static_cast<unsigned long>(r.line) + 1);
  return out;
}

uint8_t MarkList::ShownKind(const MarkRecord& record) {
  if (record.kinds & kMarkError) return record.shown == 1 ? kMarkError : 0;
  if (record.kinds & kMarkFindHit) return kMarkFindHit;
  if (record.kinds & kMarkReserved) return kMarkReserved;
  if (record.kinds & kMarkTag) return kMarkTag;
  return 0;
}

}  // namespace uxo
