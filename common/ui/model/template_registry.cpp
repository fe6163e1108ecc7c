#include "common/ui/model/template_registry.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace ui {

namespace {

// The entries in the order of registration, and each template's entries.
struct Registry {
  uint64_t next = 0;
  std::map<uint64_t, TemplateEntry> entries;
  std::unordered_map<const DialogSpec*, std::vector<uint64_t>> of_spec;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void register_template(const TemplateEntry& entry) {
  if (entry.spec == nullptr) return;
  Registry& r = registry();
  std::vector<uint64_t>& mine = r.of_spec[entry.spec];
  for (uint64_t at : mine) {
    const TemplateEntry& e = r.entries.at(at);
    if (e.texts == entry.texts && e.text_of == entry.text_of) return;
  }
  mine.push_back(r.next);
  r.entries.emplace(r.next++, entry);
}

void unregister_template(const DialogSpec* spec) {
  Registry& r = registry();
  const auto it = r.of_spec.find(spec);
  if (it == r.of_spec.end()) return;
  for (uint64_t at : it->second) r.entries.erase(at);
  r.of_spec.erase(it);
}

void for_each_template(const std::function<void(const TemplateEntry&)>& f) {
  // A walk may make a program register more (its texts' tables do not).
  std::vector<TemplateEntry> entries;
  entries.reserve(registry().entries.size());
  for (const auto& [at, e] : registry().entries) entries.push_back(e);
  for (const TemplateEntry& e : entries) f(e);
}

TemplateRegistration::TemplateRegistration(const DialogSpec& spec, TemplateTexts texts, TemplateTextOf text_of)
    : TemplateRegistration(std::span<const DialogSpec>(&spec, 1), texts, text_of) {}

TemplateRegistration::TemplateRegistration(std::span<const DialogSpec> specs, TemplateTexts texts,
                                           TemplateTextOf text_of)
    : specs_(specs) {
  for (const DialogSpec& s : specs) register_template({&s, texts, text_of});
}

TemplateRegistration::~TemplateRegistration() {
  for (const DialogSpec& s : specs_) unregister_template(&s);
}

}  // namespace ui
