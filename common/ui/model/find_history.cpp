#include "common/ui/model/find_history.h"

#include <algorithm>
#include <cstring>

#include "platform/nocase.h"

namespace ui {

namespace {

std::string index_name(size_t i) { return "Index#" + std::to_string(i); }

}  // namespace

bool FindHistory::same(std::string_view a, std::string_view b) const {
  // Exact texts compare byte for byte, so a Shift-JIS pair stays whole;
  // without case only ASCII letters fold, never a pair's second byte.
  return compare_ == Compare::kExact ? a == b : plat::equal_nocase(a, b);
}

void FindHistory::add(std::string_view text) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const std::string& e) { return same(e, text); });
  if (it != entries_.end()) entries_.erase(it);
  entries_.insert(entries_.begin(), std::string(text));
  if (entries_.size() > kLimit) entries_.resize(kLimit);
}

int FindHistory::get_at(int index, char* buffer, size_t size) const {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return -1;
  const std::string& e = entries_[static_cast<size_t>(index)];
  const size_t need = e.size() + 1;
  if (buffer != nullptr && size >= need) std::memcpy(buffer, e.c_str(), need);
  return static_cast<int>(need);
}

void FindHistory::load(const std::function<std::string(const std::string& name)>& read) {
  std::vector<std::string> values;
  for (size_t i = 0; i < kLimit; ++i)
    if (std::string v = read(index_name(i)); !v.empty()) values.push_back(std::move(v));
  entries_.clear();
  // Added oldest first, so the newest ends in front as it was.
  for (auto it = values.rbegin(); it != values.rend(); ++it) add(*it);
}

void FindHistory::save(const std::function<void(const std::string& name, const std::string* value)>& write) const {
  for (size_t i = 0; i < kLimit; ++i) write(index_name(i), i < entries_.size() ? &entries_[i] : nullptr);
}

}  // namespace ui
