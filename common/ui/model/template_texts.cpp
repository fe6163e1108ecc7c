#include "common/ui/model/template_texts.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "common/ui/model/resources.h"
#include "common/ui/model/translation_forms.h"

namespace ui {

namespace {

// How much of a template's texts each table translates, counted once for
// each set of tables registered. A text many tables hold ("OK", "Cancel")
// tells little of the owner: each text weighs one share among the tables
// that hold it, so a caption or label of one table alone outweighs them.
struct Coverage {
  uint64_t generation = ~uint64_t{0};
  std::unordered_map<size_t, double> of_table;
};

const std::unordered_map<size_t, double>& coverage(const DialogSpec& spec) {
  static std::unordered_map<const DialogSpec*, Coverage> cache;
  Coverage& c = cache[&spec];
  if (c.generation == translations_generation()) return c.of_table;
  c.generation = translations_generation();
  c.of_table.clear();
  auto count = [&](const char* en) {
    if (en == nullptr || *en == '\0') return;
    const std::span<const TranslationForm> forms = translation_forms(en);
    for (const TranslationForm& f : forms) c.of_table[f.table] += 1.0 / static_cast<double>(forms.size());
  };
  count(spec.caption_text);
  for (const ControlSpec& control : spec.controls) count(control.text);
  return c.of_table;
}

bool same(const char* a, const char* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return std::strcmp(a, b) == 0;
}

// The form the template's own tables give, or null when they tie with
// different forms; unsettled when the text has one form or none.
struct Choice {
  bool several = false;
  const char* ja = nullptr;
};

Choice choose(const DialogSpec& spec, std::string_view en) {
  const std::span<const TranslationForm> forms = translation_forms(en);
  Choice out;
  for (const TranslationForm& f : forms)
    if (!same(f.ja, forms.front().ja)) out.several = true;
  if (!out.several) return out;
  const auto& covered = coverage(spec);
  double best = -1;
  for (const TranslationForm& f : forms) {
    const auto it = covered.find(f.table);
    const double n = it == covered.end() ? 0 : it->second;
    // Shares summed in other orders may differ in their last bits.
    constexpr double kTie = 1e-9;
    if (n > best + kTie) {
      best = n;
      out.ja = f.ja;
    } else if (n > best - kTie && !same(out.ja, f.ja)) {
      out.ja = nullptr;
    }
  }
  return out;
}

}  // namespace

std::string_view translated(const DialogSpec& spec, std::string_view en) {
  if (language() != Language::kJapanese) return en;
  const Choice c = choose(spec, en);
  if (c.several && c.ja != nullptr) return c.ja;
  return translated(en);
}

bool owner_settles(const DialogSpec& spec, std::string_view en) {
  const Choice c = choose(spec, en);
  return !c.several || c.ja != nullptr;
}

}  // namespace ui
