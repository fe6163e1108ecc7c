// The one loader and saver every family's key table runs through.
#pragma once

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/host.h"
#include "checker/cverify/model/compile_options/key_tables.h"
#include "checker/cverify/model/compile_options/option_keys.h"

namespace cverify::compopt {

// What one load or save passes down to its helpers. The store and the family row are held by
// reference, so both must outlive the context.
struct KeyContext {
  OptionKeys& keys;
  const FamilyInfo& family;
  bool japanese;
  // The factory defaults write only the rows marked for them.
  bool factory_only = false;
};

// A stored count up to this is read as the count says (a missing entry
// reads empty); above it only as far as the highest entry there, so an
// absurd count costs no more than the entries that exist.
inline constexpr int32_t kPlainCountLimit = 256;

TextList read_list(OptionKeys& keys, const std::string& section, std::string_view stem, int32_t count);
void write_list(OptionKeys& keys, const std::string& section, std::string_view stem, const TextList& list);

// Where::kFamily picks the family's own section; any other value picks the section named by
// common_section.
inline const char* section_of(Where w, const FamilyInfo& f) {
  return w == Where::kFamily ? f.section : f.common_section;
}

template <class R, size_t N>
void load_rows(R& rec, const std::array<KeyRow<R>, N>& rows, KeyContext& c) {
  // Counts are read a few rows before their entries.
  std::vector<std::pair<TextList R::*, int32_t>> counts;
  // The table's order matters: a list's count row must come before its entries row, or the entries
  // are read with a count of 0 and the list comes out empty.
  for (const KeyRow<R>& row : rows) {
    const std::string section = section_of(row.where, c.family);
    switch (row.kind) {
      case KeyKind::kInt: rec.*row.integer = c.keys.get_int(section, row.key, row.int_default); break;
      // Outside Japanese mode the stored value is not looked at and the field becomes 1; in
      // Japanese mode a missing key gives 0.
      case KeyKind::kLanguage: rec.*row.integer = c.japanese ? c.keys.get_int(section, row.key, 0) : 1; break;
      case KeyKind::kText:
      case KeyKind::kNamed: rec.*row.text = c.keys.get_string(section, row.key, row.text_default); break;
      case KeyKind::kCount: counts.emplace_back(row.list, c.keys.get_int(section, row.key, 0)); break;
      case KeyKind::kEntries: {
        int32_t n = 0;
        // Counts are matched to entries by the record member both rows point to, so the rows of
        // several lists may be interleaved. If two count rows name the same list, the later one
        // wins.
        for (const auto& [list, count] : counts)
          if (list == row.list) n = count;
        rec.*row.list = read_list(c.keys, section, row.key, n);
        break;
      }
    }
  }
}

template <class R, size_t N>
void save_rows(const R& rec, const std::array<KeyRow<R>, N>& rows, KeyContext& c) {
  for (const KeyRow<R>& row : rows) {
    // Rows skipped here leave the store's present value alone; they are not reset.
    if (c.factory_only && !row.factory) continue;
    const std::string section = section_of(row.where, c.family);
    switch (row.kind) {
      case KeyKind::kInt:
      // Written as the record holds it, whatever c.japanese says, so a record loaded outside
      // Japanese mode stores 1.
      case KeyKind::kLanguage: c.keys.set_int(section, row.key, rec.*row.integer); break;
      case KeyKind::kText: c.keys.set_string(section, row.key, rec.*row.text); break;
      // An empty kNamed text is stored as the row's default, while an empty kText above is stored
      // empty.
      case KeyKind::kNamed: {
        const std::string& v = rec.*row.text;
        c.keys.set_string(section, row.key, v.empty() ? std::string_view(row.text_default) : std::string_view(v));
        break;
      }
      // The count comes from the vector itself, so it agrees with the entries that the kEntries
      // row writes.
      case KeyKind::kCount: c.keys.set_int(section, row.key, static_cast<int32_t>((rec.*row.list).size())); break;
      case KeyKind::kEntries: write_list(c.keys, section, row.key, rec.*row.list); break;
    }
  }
}

// Fills all seven detail sets, each from its own subsection, such as the family's section followed
// by \OptLev0 or \OptLevZ. One row table serves them all, with a separate default per level for
// the integer rows.
template <class L, size_t N>
void load_levels(std::array<L, kLevels>& levels, const std::array<LevelRow<L>, N>& rows, size_t level0_rows,
                 KeyContext& c) {
  for (int lv = 0; lv < kLevels; ++lv) {
    const std::string section = std::string(c.family.section) + "\\" + kLevelNames[lv];
    L& set = levels[static_cast<size_t>(lv)];
    // Reset first, because level 0 reads only some of the rows: fields without a row would
    // otherwise keep what the caller's record held before.
    set = L{};
    // A single running count is enough here, unlike in load_rows, as long as each entries row
    // follows its own count row with no other count between. It starts again at 0 for every level.
    int32_t count = 0;
    // Level 0 uses just the first level0_rows rows, so its keys must stay at the head of the
    // table; a row inserted among them changes what level 0 reads and saves.
    const size_t used = lv == 0 ? level0_rows : N;
    for (size_t i = 0; i < used; ++i) {
      const LevelRow<L>& row = rows[i];
      switch (row.kind) {
        case KeyKind::kInt: set.*row.integer = c.keys.get_int(section, row.key, row.defaults[lv]); break;
        case KeyKind::kText: set.*row.text = c.keys.get_string(section, row.key, kDefaultSpecifyLine); break;
        case KeyKind::kCount: count = c.keys.get_int(section, row.key, 0); break;
        case KeyKind::kEntries: set.*row.list = read_list(c.keys, section, row.key, count); break;
        // These kinds have no meaning in a detail set: such a row is passed over and its field
        // keeps the value from the reset.
        case KeyKind::kNamed:
        case KeyKind::kLanguage: break;
      }
    }
  }
}

template <class L, size_t N>
void save_levels(const std::array<L, kLevels>& levels, const std::array<LevelRow<L>, N>& rows, size_t level0_rows,
                 KeyContext& c) {
  for (int lv = 0; lv < kLevels; ++lv) {
    const std::string section = std::string(c.family.section) + "\\" + kLevelNames[lv];
    const L& set = levels[static_cast<size_t>(lv)];
    // The same cut as in load_levels, so level 0 never writes a key that its load would not read.
    const size_t used = lv == 0 ? level0_rows : N;
    for (size_t i = 0; i < used; ++i) {
      const LevelRow<L>& row = rows[i];
      if (c.factory_only && !row.factory) continue;
      switch (row.kind) {
        case KeyKind::kInt: c.keys.set_int(section, row.key, set.*row.integer); break;
        case KeyKind::kText: c.keys.set_string(section, row.key, set.*row.text); break;
        case KeyKind::kCount: c.keys.set_int(section, row.key, static_cast<int32_t>((set.*row.list).size())); break;
        case KeyKind::kEntries: write_list(c.keys, section, row.key, set.*row.list); break;
        case KeyKind::kNamed:
        case KeyKind::kLanguage: break;
      }
    }
  }
}

// `OutputCComment`, `OutputAssembleList`, then every kind's type, every
// kind's name, every kind's address. model picks the default names.
template <size_t N>
void load_output(OutputSet<N>& out, const std::array<SectionKind, N>& kinds, int model, const std::string& section,
                 KeyContext& c) {
  // Both switches default to 0. The section passed in is the family's own one, or for the 513
  // family the subsection of one memory model.
  out.OutputCComment = c.keys.get_int(section, "OutputCComment", 0);
  out.OutputAssembleList = c.keys.get_int(section, "OutputAssembleList", 0);
  const auto m = static_cast<size_t>(model);
  for (size_t k = 0; k < N; ++k)
    out.Sections[k].Type = c.keys.get_int(section, std::string("OutputSecType") + kinds[k].name, kinds[k].default_type);
  // A kind with no default name for this model has a null entry in the table, which must become an
  // empty text here before it is passed on as a string view.
  for (size_t k = 0; k < N; ++k)
    out.Sections[k].Name = c.keys.get_string(section, std::string("OutputSecName") + kinds[k].name,
                                             kinds[k].default_names[m] ? kinds[k].default_names[m] : "");
  for (size_t k = 0; k < N; ++k)
    out.Sections[k].Addr = c.keys.get_string(section, std::string("OutputSecAddr") + kinds[k].name, "");
}

// Takes no model, unlike the loader: the names are written as the record holds them, with no
// default put in for an empty one.
template <size_t N>
void save_output(const OutputSet<N>& out, const std::array<SectionKind, N>& kinds, const std::string& section,
                 KeyContext& c) {
  c.keys.set_int(section, "OutputCComment", out.OutputCComment);
  c.keys.set_int(section, "OutputAssembleList", out.OutputAssembleList);
  for (size_t k = 0; k < N; ++k)
    c.keys.set_int(section, std::string("OutputSecType") + kinds[k].name, out.Sections[k].Type);
  for (size_t k = 0; k < N; ++k)
    c.keys.set_string(section, std::string("OutputSecName") + kinds[k].name, out.Sections[k].Name);
  if (c.factory_only) return;  // the addresses stay as the store holds them
  for (size_t k = 0; k < N; ++k)
    c.keys.set_string(section, std::string("OutputSecAddr") + kinds[k].name, out.Sections[k].Addr);
}

// Each family's whole key order: main keys, detail sets, renames.
void load_record(CompOpt742& rec, KeyContext& c);
void load_record(CompOpt513& rec, KeyContext& c);
void load_record(CompOpt318& rec, KeyContext& c);
void load_record(CompOptAnsi32& rec, KeyContext& c);
void save_record(const CompOpt742& rec, KeyContext& c);
void save_record(const CompOpt513& rec, KeyContext& c);
void save_record(const CompOpt318& rec, KeyContext& c);
void save_record(const CompOptAnsi32& rec, KeyContext& c);

// A family's record from where the options are kept: the project file
// while a project is open, else the registry profile.
template <class R>
void load_kept(CompileOptionHost& host, int family, R& rec) {
  // The family number indexes kFamilyInfo unchecked and must be the one that belongs to R, since R
  // alone picks the key tables while the number picks the section names.
  if (host.project_open()) {
    ProjectKeys keys(host.project_file());
    KeyContext c{keys, kFamilyInfo[family], host.japanese()};
    load_record(rec, c);
    return;
  }
  ProfileKeys keys(host.profile());
  KeyContext c{keys, kFamilyInfo[family], host.japanese()};
  load_record(rec, c);
}

// And back; factory_only writes the keys the factory defaults store.
// False (reported) when the project file cannot be written.
template <class R>
bool save_kept(CompileOptionHost& host, int family, const R& rec, bool factory_only = false) {
  if (!host.project_open()) {
    ProfileKeys keys(host.profile());
    KeyContext c{keys, kFamilyInfo[family], host.japanese(), factory_only};
    save_record(rec, c);
    // The values were only handed to the profile's write calls so far; the flush comes once, after
    // the whole record.
    host.profile().flush();
    return true;
  }
  // The project file is read again here before the record is put over it, so keys this save does
  // not touch are written back along with it. Nothing reaches the disk before commit().
  ProjectKeys keys(host.project_file());
  KeyContext c{keys, kFamilyInfo[family], host.japanese(), factory_only};
  save_record(rec, c);
  if (keys.commit()) return true;
  host.report_file_error(host.project_file(), errno);
  return false;
}

}  // namespace cverify::compopt
