/*
 * Binds each family's record to its key tables and moves lists to and from numbered keys. Every
 * load_record runs the main rows first, then, where the family has them, the detail sets and the
 * section renames, and save_record goes through the same steps in the same order. The templates in
 * the header do the reading and writing, and call back to read_list and write_list here for the
 * lists.
 */
#include "checker/cverify/model/compile_options/persistence.h"

#include <algorithm>

#include "platform/nocase.h"

namespace cverify::compopt {

namespace {

// The index of a key named stem + decimal digits as the saver writes
// them (no leading zero), or -1.
int64_t entry_index(std::string_view name, std::string_view stem) {
  if (name.size() <= stem.size() || !plat::equal_nocase(name.substr(0, stem.size()), stem)) return -1;
  const std::string_view digits = name.substr(stem.size());
  // Ten digits at most keep v within int64_t, the largest being 9999999999. "0" gives 0, but "07"
  // gives -1, since the saver never writes it.
  if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return -1;
  int64_t v = 0;
  for (const char ch : digits) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v;
}

}  // namespace

TextList read_list(OptionKeys& keys, const std::string& section, std::string_view stem, int32_t count) {
  if (count <= 0) return {};
  int64_t n = count;
  if (count > kPlainCountLimit) {
    int64_t top = -1;
    for (const std::string& name : keys.names(section)) top = std::max(top, entry_index(name, stem));
    // With a count of 5000 and entries 0, 1 and 7 present, top is 7 and eight entries are read, 2
    // to 6 as empty texts. With no entry there, top stays -1 and n is 0.
    n = std::min<int64_t>(count, top + 1);
  }
  TextList list;
  list.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) list.push_back(keys.get_string(section, std::string(stem) + std::to_string(i), ""));
  return list;
}

// Writes no count and removes no key: entries past the end of a shortened list stay in the store,
// and the count row saved beside them keeps a load from reading them.
void write_list(OptionKeys& keys, const std::string& section, std::string_view stem, const TextList& list) {
  for (size_t i = 0; i < list.size(); ++i) keys.set_string(section, std::string(stem) + std::to_string(i), list[i]);
}

void load_record(CompOpt742& rec, KeyContext& c) {
  load_rows(rec, kKeys742, c);
  load_levels(rec.OptLev, kLevelKeys742, kLevel0Keys742, c);
  load_output(rec.Output, kSections742, 0, c.family.section, c);
}

void load_record(CompOpt513& rec, KeyContext& c) {
  load_rows(rec, kKeys513, c);
  load_levels(rec.OptLev, kLevelKeys513, kLevel0Keys513, c);
  // This family keeps one output set per memory model, each in its own subsection; m also picks
  // the model's default section names.
  for (int m = 0; m < kMemoryModels; ++m)
    load_output(rec.OutMem[static_cast<size_t>(m)], kSections513, m,
                std::string(c.family.section) + "\\" + kOutMemNames[m], c);
}

void load_record(CompOpt318& rec, KeyContext& c) {
  load_rows(rec, kKeys318, c);
  load_levels(rec.OptLev, kLevelKeys318, kLevel0Keys318, c);
  load_output(rec.Output, kSections318, 0, c.family.section, c);
}

void load_record(CompOptAnsi32& rec, KeyContext& c) { load_rows(rec, kKeysAnsi32, c); }

void save_record(const CompOpt742& rec, KeyContext& c) {
  save_rows(rec, kKeys742, c);
  save_levels(rec.OptLev, kLevelKeys742, kLevel0Keys742, c);
  save_output(rec.Output, kSections742, c.family.section, c);
}

void save_record(const CompOpt513& rec, KeyContext& c) {
  save_rows(rec, kKeys513, c);
  save_levels(rec.OptLev, kLevelKeys513, kLevel0Keys513, c);
  for (int m = 0; m < kMemoryModels; ++m)
    save_output(rec.OutMem[static_cast<size_t>(m)], kSections513,
                std::string(c.family.section) + "\\" + kOutMemNames[m], c);
}

void save_record(const CompOpt318& rec, KeyContext& c) {
  save_rows(rec, kKeys318, c);
  save_levels(rec.OptLev, kLevelKeys318, kLevel0Keys318, c);
  save_output(rec.Output, kSections318, c.family.section, c);
}

void save_record(const CompOptAnsi32& rec, KeyContext& c) { save_rows(rec, kKeysAnsi32, c); }

}  // namespace cverify::compopt
