/*
 * Keeps a process-wide list of dialog templates in which equal registrations share one entry and a
 * count of holders. The ordered map gives the walk its order, of_spec finds a template's entries
 * without scanning the others, and the two must change together. TemplateRegistration adds its
 * specs on construction and withdraws them on destruction.
 */
#include "common/ui/model/template_registry.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace ui {

namespace {

// The entries in the order of registration, each with the number of
// registrations that hold it, and each template's entries.
struct Registry {
  uint64_t next = 0;
  std::map<uint64_t, std::pair<TemplateEntry, int>> entries;
  std::unordered_map<const DialogSpec*, std::vector<uint64_t>> of_spec;
};

Registry& registry() {
  // Made on first use, so it is ready for registrations that run during static initialisation.
  static Registry r;
  return r;
}

bool same(const TemplateEntry& a, const TemplateEntry& b) { return a.texts == b.texts && a.text_of == b.text_of; }

void withdraw(const TemplateEntry& entry) {
  Registry& r = registry();
  const auto it = r.of_spec.find(entry.spec);
  if (it == r.of_spec.end()) return;
  std::vector<uint64_t>& mine = it->second;
  for (size_t i = 0; i < mine.size(); ++i) {
    auto& [e, holders] = r.entries.at(mine[i]);
    if (!same(e, entry)) continue;
    if (--holders == 0) {
      r.entries.erase(mine[i]);
      mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Equal entries share one number, so there is no second match, and the erase has shifted the
    // vector under the loop.
    break;
  }
  if (mine.empty()) r.of_spec.erase(it);
}

}  // namespace

void register_template(const TemplateEntry& entry) {
  if (entry.spec == nullptr) return;
  Registry& r = registry();
  std::vector<uint64_t>& mine = r.of_spec[entry.spec];
  for (uint64_t at : mine) {
    auto& [e, holders] = r.entries.at(at);
    if (same(e, entry)) {
      ++holders;
      return;
    }
  }
  // Numbers only grow, so an entry fully withdrawn and registered again goes to the end of the
  // walk.
  mine.push_back(r.next);
  r.entries.emplace(r.next++, std::make_pair(entry, 1));
}

void for_each_template(const std::function<void(const TemplateEntry&)>& f) {
  // A walk may make a program register more (its texts' tables do not).
  std::vector<TemplateEntry> entries;
  entries.reserve(registry().entries.size());
  for (const auto& [at, held] : registry().entries) entries.push_back(held.first);
  for (const TemplateEntry& e : entries) f(e);
}

TemplateRegistration::TemplateRegistration(const DialogSpec& spec, TemplateTexts texts, TemplateTextOf text_of)
    : TemplateRegistration(std::span<const DialogSpec>(&spec, 1), texts, text_of) {}

TemplateRegistration::TemplateRegistration(std::span<const DialogSpec> specs, TemplateTexts texts,
                                           TemplateTextOf text_of)
    : specs_(specs), texts_(texts), text_of_(text_of) {
  for (const DialogSpec& s : specs) register_template({&s, texts, text_of});
}

TemplateRegistration::~TemplateRegistration() {
  // The span is read again here, so the specs must outlive this object.
  for (const DialogSpec& s : specs_) withdraw({&s, texts_, text_of_});
}

}  // namespace ui
