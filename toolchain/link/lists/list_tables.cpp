#include "toolchain/link/lists/list_tables.h"

#include <algorithm>

#include "common/omf/omf.h"
#include "platform/ascii.h"
#include "toolchain/link/input/names.h"
#include "toolchain/link/layout/generated_sections.h"
#include "toolchain/link/lists/list_modules.h"
#include "toolchain/link/output/output_image.h"

namespace lnk {

namespace {

int internal(LinkContext& run, uint32_t detail) {
  message(run, Msg::kInternal, std::nullopt, std::nullopt, detail);
  return 3;
}

// The listing base name of a module of this input file: the name without
// its suffix; none for libraries and .REL files, whose modules have no
// listing of their own.
std::optional<std::string_view> listing_base(LinkContext& run, const InputFile& file) {
  std::string base(file.name);
  const size_t dot = suffix_dot(base);
  if (dot != std::string::npos) {
    const std::string_view suffix = std::string_view(base).substr(dot);
    if (plat::ascii_iequal(suffix, ".LIB") || plat::ascii_iequal(suffix, ".REL")) return std::nullopt;
  }
  if (file.from_library) return std::nullopt;
  strip_suffix(base);
  return run.pool.copy(base);
}

// The name of a read-only copy as the output's section record has it.
std::string_view copy_name(LinkContext& run, std::string_view name) {
  std::string s(kRomPrefix);
  s += name;
  if (s.size() > kLongestName) s.resize(kLongestName);
  return run.pool.copy(s);
}

bool copies_written(const LinkContext& run) { return run.output_kind() == OutputKind::kAbsolute; }

}  // namespace

ListTables::ListTables() = default;

void ListTables::clear() {
  modules_.clear();
  units_.clear();
  sections_.clear();
  directory_.clear();
  by_name_.clear();
  unit_by_number_.clear();
  generated_.clear();
  first_unit_number_ = 0;
  any_compiler_ = false;
}

int ListTables::build(LinkContext& run, const LinkResults& link) {
  clear();
  first_unit_number_ = image_in_force(run) ? static_cast<uint16_t>(kGeneratedModule + 1) : 0;
  if (image_in_force(run)) generated_ = link.output.generated_section_starts;

  int rc = 0;
  for_each_linked_module(run, link.input, [&](const InputFile& file, const Module& module) {
    if (modules_.size() >= kMostModules) {
      rc = internal(run, kTooManyModules);
      return false;
    }
    ModuleEntry* e = modules_.add(run);
    if (!e) {
      rc = 3;
      return false;
    }
    e->name = module.name;
    e->listing = listing_base(run, file);
    e->module = &module;
    return true;
  });
  if (rc) return rc;

  if ((rc = build_directory(run, link.layout))) return rc;

  size_t index = 0;
  for_each_linked_module(run, link.input, [&](const InputFile& file, const Module& module) {
    rc = add_unit(run, file, module, index++);
    return rc == 0;
  });
  return rc;
}

int ListTables::build_directory(LinkContext& run, const LayoutState& layout) {
  for (const Section& s : layout.sections) {
    if (int rc = add_directory_entry(run, s, false)) return rc;
    if (s.b_fixed && copies_written(run))
      if (int rc = add_directory_entry(run, s, true)) return rc;
  }
  // One sort in place of an insertion each: a stable one, so that of two
  // entries of one name the later one is the one refused.
  by_name_.reserve(directory_.size());
  for (size_t i = 0; i < directory_.size(); ++i) by_name_.push_back(directory_.at(i));
  std::stable_sort(by_name_.begin(), by_name_.end(), [](const DirectoryEntry* a, const DirectoryEntry* b) {
    return compare_names(a->name, b->name) < 0;
  });
  // The name refused first is the one whose second entry came first.
  const DirectoryEntry* refused = nullptr;
  for (size_t i = 1; i < by_name_.size(); ++i)
    if (by_name_[i]->name == by_name_[i - 1]->name && (!refused || by_name_[i]->order < refused->order)) refused = by_name_[i];
  if (refused) {
    message(run, Msg::kSectionTwice, refused->name);
    return 3;
  }
  return 0;
}

int ListTables::add_directory_entry(LinkContext& run, const Section& s, bool copy) {
  if (directory_.size() >= kMostDirectoryEntries) return internal(run, kTooManyDirectoryEntries);
  DirectoryEntry* e = directory_.add(run);
  if (!e) return 3;
  e->start = copy ? s.b.address : s.a.address;
  e->end = e->start + s.size;
  e->type = s.type;
  e->attributes = directory_attributes(s.combine, s.placement);
  e->name = copy ? copy_name(run, s.name) : s.name;
  e->section = &s;
  e->copy = copy;
  e->order = static_cast<uint32_t>(directory_.size() - 1);
  return 0;
}

int ListTables::add_unit(LinkContext& run, const InputFile& file, const Module& module, size_t module_index) {
  UnitEntry* u = units_.add(run);
  if (!u) return 3;
  const size_t unit = units_.size() - 1;
  const ModuleEntry& m = *modules_.at(module_index);
  u->number = static_cast<uint16_t>(module.number);
  u->first_section = sections_.size();
  u->name = m.name;
  u->listing = m.listing;
  u->module_index = module_index;
  u->module = &module;
  if (module.language == kCompilerLanguage) {
    u->language = UnitLanguage::kCompiler;
    u->attributes = kUnitCompiler;
    any_compiler_ = true;
  } else if (module.language != omf::kAssemblerLanguage) {
    message(run, Msg::kOtherTarget, file.name, kForeignLanguageDetail);
    return 2;
  }
  if (unit_by_number_.size() <= u->number) unit_by_number_.resize(size_t{u->number} + 1, kNoUnit);
  unit_by_number_[u->number] = unit;

  for (const SectionPiece* p : module.pieces)
    if (int rc = add_section_entry(run, unit, *p, false)) return rc;
  if (copies_written(run))
    for (const SectionPiece* p : module.pieces)
      if (p->b_fixed)
        if (int rc = add_section_entry(run, unit, *p, true)) return rc;
  u->section_count = sections_.size() - u->first_section;
  return 0;
}

int ListTables::add_section_entry(LinkContext& run, size_t unit, const SectionPiece& piece, bool copy) {
  if (sections_.size() >= kMostSectionEntries) return internal(run, kTooManySectionEntries);
  const uint8_t attributes = directory_attributes(piece.combine, piece.placement);
  const std::string_view name = copy ? copy_name(run, piece.name) : piece.name;
  const DirectoryEntry* d = find_section(run, name, piece.type, attributes & kCombineBits);
  if (!d) return internal(run, kSectionNotInDirectory);
  if ((attributes & kCombineBits) != (d->attributes & kCombineBits)) return internal(run, kCombineDiffers);
  SectionEntry* e = sections_.add(run);
  if (!e) return 3;
  e->address = copy ? piece.b.address : piece.a.address;
  e->unit = unit;
  e->directory = d;
  e->piece = &piece;
  e->copy = copy;
  return 0;
}

const DirectoryEntry* ListTables::find_section(LinkContext& run, std::string_view name, uint8_t type,
                                               std::optional<uint8_t> attributes) {
  const auto it = std::lower_bound(by_name_.begin(), by_name_.end(), name, [](const DirectoryEntry* e, std::string_view n) {
    return compare_names(e->name, n) < 0;
  });
  if (it == by_name_.end() || (*it)->name != name) return nullptr;
  const DirectoryEntry* e = *it;
  const bool attributes_match = !attributes || run.settings.absolute_list.extended_sections ||
                                (e->attributes & kCombineBits) == *attributes;
  if (e->type != type || !attributes_match) {
    message(run, Msg::kSectionTwice, name);
    return nullptr;
  }
  return e;
}

UnitEntry* ListTables::unit_of_number(uint16_t module_number) {
  if (module_number >= unit_by_number_.size() || unit_by_number_[module_number] == kNoUnit) return nullptr;
  return units_.at(unit_by_number_[module_number]);
}

bool ListTables::generated(uint16_t module_number) const {
  return first_unit_number_ != 0 && module_number == kGeneratedModule;
}

bool ListTables::has_unit(uint16_t module_number) {
  return generated(module_number) || unit_of_number(module_number) != nullptr;
}

void ListTables::set_body_position(uint16_t module_number, long position) {
  if (UnitEntry* u = unit_of_number(module_number)) u->body_position = position;
}

std::optional<uint32_t> ListTables::section_address(uint16_t module_number, uint16_t index) {
  if (generated(module_number)) {
    if (index < generated_.size()) return generated_[index];
    return std::nullopt;
  }
  const UnitEntry* u = unit_of_number(module_number);
  if (!u || index >= u->section_count) return std::nullopt;
  return sections_.at(u->first_section + index)->address;
}

}  // namespace lnk
