/*
 * Keeps INI sections and keys in memory and moves them to and from a file. A lookup goes through
 * the sections in order, then through one hash bucket of the section found. The entry list of a
 * section owns its entries and keeps their order for saving, while the buckets hold plain pointers
 * to the same entries, so both must change together. Where names repeat, the first one in order
 * answers.
 */
#include "debugger/core/state/profile_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/output_file.h"
#include "platform/textfile.h"

namespace {

// Folds the bytes A to Z whatever the locale. same() folds in the same way, and must: keys it
// calls equal have to land in the same bucket.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool same(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Cuts to fit and ends with a NUL: "hello" into 4 bytes gives "hel" and returns 3. Without a
// buffer or with size 0 nothing is written.
size_t copy_cut(const std::string& text, char* buffer, size_t size) {
  if (!buffer || size == 0) return 0;
  const size_t n = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

}  // namespace

// "ab" and "AB" both give 97 * 33 + 98 = 3299, which is bucket 99. The unsigned sum may wrap.
uint32_t CDebProfileStore::hash_key(const std::string& key) {
  uint32_t h = 0;
  // The bytes count signed: Shift-JIS bytes above 0x7F lower the sum.
  for (char c : lower(key)) h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
  return h;
}

CDebProfileStore::Entry* CDebProfileStore::Section::find(const std::string& key) const {
  for (Entry* e : index[hash_key(key) % kBuckets])
    if (same(e->key, key.c_str())) return e;
  return nullptr;
}

CDebProfileStore::Section* CDebProfileStore::find_section(const char* name) const {
  for (const auto& s : sections_)
    if (same(s->name, name)) return s.get();
  return nullptr;
}

// Copying onto itself has to stop here, as the clear would empty the source. Going through
// WriteEntry builds new entries and a new index, so no pointer leads into the other store. A
// section without keys is not carried over.
void CDebProfileStore::CopyFrom(const CDebProfileStore& other) {
  if (&other == this) return;
  sections_.clear();
  for (const auto& s : other.sections_)
    for (const auto& e : s->entries) WriteEntry(s->name.c_str(), e->key.c_str(), e->value.c_str());
}

int CDebProfileStore::WriteEntry(const char* section, const char* key, const char* value) {
  if (!section) return 1;
  Section* s = find_section(section);
  if (!s) {
    if (!key || !value) return 1;
    sections_.push_back(std::make_unique<Section>());
    s = sections_.back().get();
    s->name = section;
  }
  if (!key) {
    // Frees the section with its entries and index, so s must not be used afterwards.
    sections_.erase(std::find_if(sections_.begin(), sections_.end(), [s](const auto& p) { return p.get() == s; }));
    return 1;
  }
  const std::string k = key;
  Entry* e = s->find(k);
  auto& bucket = s->index[hash_key(k) % kBuckets];
  if (value) {
    if (e) {
      e->value = value;
    } else {
      // The entry lives on the heap, so the pointer in the bucket stays good when the entry list
      // grows and moves its owners.
      auto fresh = std::make_unique<Entry>(Entry{k, value, static_cast<int>(s->entries.size())});
      bucket.push_back(fresh.get());
      s->entries.push_back(std::move(fresh));
    }
  } else if (e) {
    // The bucket lets go first: the erase from the entry list frees e, and a pointer left behind
    // would be followed by the next find().
    bucket.erase(std::find(bucket.begin(), bucket.end(), e));
    s->entries.erase(
        std::find_if(s->entries.begin(), s->entries.end(), [e](const auto& p) { return p.get() == e; }));
  }
  return 1;
}

size_t CDebProfileStore::ReadEntryString(const char* section, const char* key, const char* def, char* buffer,
                                         size_t size) const {
  if (!section || !key) {
    if (buffer && size >= 2) buffer[0] = buffer[1] = 0;
    return size >= 2 ? size - 2 : 0;
  }
  const Section* s = find_section(section);
  const Entry* e = s ? s->find(key) : nullptr;
  return copy_cut(e ? e->value : std::string(def ? def : ""), buffer, size);
}

// The default serves missing keys only: a value without leading digits reads 0. "4294967295" and
// "-1" both come back as -1.
int32_t CDebProfileStore::ReadEntryInt(const char* section, const char* key, int32_t def) const {
  const Section* s = section && key ? find_section(section) : nullptr;
  const Entry* e = s ? s->find(key) : nullptr;
  if (!e) return def;
  return static_cast<int32_t>(static_cast<uint32_t>(std::strtoul(e->value.c_str(), nullptr, 10)));
}

// The whole text is built first and written in one call. Binary mode keeps the "\r\n" ends as they
// are.
int CDebProfileStore::SaveToFile(const std::string& path) const {
  std::string text;
  for (const auto& s : sections_) {
    text += "[" + s->name + "]\r\n";
    for (const auto& e : s->entries) text += e->key + "=" + e->value + "\r\n";
    text += "\r\n";
  }
  plat::OutputFile out;
  if (!out.open(path, "wb")) return 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  // A file not written whole is no save: the old one stays.
  return out.finish(written) && written ? 1 : 0;
}

int CDebProfileStore::LoadFromFile(const std::string& path) {
  std::string bytes;
  // A settings file is some kilobytes: a device, a FIFO or a file of many
  // megabytes under its name is not read.
  if (plat::read_user_text(path, bytes, size_t{16} << 20) != plat::InputFault::kNone) return 0;
  // Lines before the first heading have no section and are dropped, as are those under "[]".
  Section* current = nullptr;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    // After a last line without a newline this lies past the end, which ends the loop.
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      sections_.push_back(std::make_unique<Section>());
      current = sections_.back().get();
      current->name = line.substr(1, line.size() - 2);
      continue;
    }
    // The first equals sign divides: "a=b=c" is key "a" with value "b=c". Blanks around it are
    // kept.
    const size_t eq = line.find('=');
    if (!current || current->name.empty() || eq == std::string::npos) continue;
    auto e = std::make_unique<Entry>(Entry{line.substr(0, eq), line.substr(eq + 1), static_cast<int>(current->entries.size())});
    current->index[hash_key(e->key) % kBuckets].push_back(e.get());
    current->entries.push_back(std::move(e));
  }
  return 1;
}
