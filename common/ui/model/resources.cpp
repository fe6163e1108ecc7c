/*
 * Holds the program's texts, translations, commands, menus and toolbars in one process-wide
 * registry, which the register functions fill and the lookups read by id or English text. Text
 * lookups also depend on the current language, settled on first use or by set_language, and fall
 * back to English where a string has no Japanese. For strings and translations the first
 * registration wins and a differing later one is recorded as a conflict; commands, menus and
 * toolbars are replaced by the latest.
 */
#include "common/ui/model/resources.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <optional>
#include <vector>

#include "common/msg/language.h"
#include "common/ui/model/translation_forms.h"

namespace ui {

namespace {

struct Registry {
  std::map<int, StringEntry> strings;
  std::map<int, CommandInfo> commands;
  std::map<int, MenuResource> menus;
  std::map<int, ToolBarResource> toolbars;
  // The values are the tables' own pointers, so a registered table must live as long as the
  // registry. std::less<> allows a lookup by string_view without building a string.
  std::map<std::string, const char*, std::less<>> translations;
  // Every table's form of each English text, in the order of registration.
  std::map<std::string, std::vector<TranslationForm>, std::less<>> forms;
  // Keyed by the address of a table's first entry; the value is its number in order of
  // registration.
  std::map<const Translation*, size_t> tables;
  uint64_t generation = 0;
  std::vector<TextConflict> conflicts;
  std::optional<Language> lang;
};

// Built on the first call, so tables registered by static initialisers in other source files find
// it ready whatever order those run in.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Language language() {
  Registry& r = registry();
  // The environment is read once at most: a later change to the variable has no effect, and an
  // earlier set_language keeps it from being read.
  if (!r.lang) {
    // The rule of msg::message_language, read here because the shared
    // library links no static library (its globals would exist twice).
    const char* v = std::getenv(msg::kLanguageVariable);
    const bool japanese = v != nullptr && (std::strcmp(v, "SJIS") == 0 || std::strcmp(v, "EUC") == 0);
    r.lang = japanese ? Language::kJapanese : Language::kEnglish;
  }
  return *r.lang;
}

void set_language(Language lang) { registry().lang = lang; }

const char* in_language(const char* en, const char* ja) {
  return language() == Language::kJapanese && ja != nullptr ? ja : en;
}

namespace {

// Null equals only null, so a missing text and an empty one count as different.
bool same(const char* a, const char* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return std::strcmp(a, b) == 0;
}

const char* or_empty(const char* s) { return s != nullptr ? s : ""; }

void refuse(TextConflict c) { registry().conflicts.push_back(std::move(c)); }

}  // namespace

void register_strings(std::span<const StringEntry> table) {
  auto& strings = registry().strings;
  for (const StringEntry& e : table) {
    auto [it, fresh] = strings.emplace(e.id, e);
    if (fresh || (same(it->second.en, e.en) && same(it->second.ja, e.ja))) continue;
    // One pair is reported per entry: the English texts if they differ, otherwise the Japanese
    // ones. The entry registered first stays in force either way.
    const bool en_differs = !same(it->second.en, e.en);
    refuse({e.id, or_empty(it->second.en), or_empty(en_differs ? it->second.en : it->second.ja),
            or_empty(en_differs ? e.en : e.ja)});
  }
}

std::vector<TextConflict> text_conflicts() { return registry().conflicts; }

void for_each_string(const std::function<void(const StringEntry&)>& f) {
  for (const auto& [id, e] : registry().strings) f(e);
}

void for_each_translation(const std::function<void(const Translation&)>& f) {
  for (const auto& [en, ja] : registry().translations) f(Translation{en.c_str(), ja});
}

std::string_view text(int id) { return text(id, language()); }

std::string_view text(int id, Language lang) {
  const auto& s = registry().strings;
  auto it = s.find(id);
  if (it == s.end()) return {};
  if (lang == Language::kJapanese && it->second.ja != nullptr) return it->second.ja;
  return it->second.en != nullptr ? it->second.en : "";
}

// Tells an unknown id from one whose text is empty, which text() answers alike.
bool has_text(int id) { return registry().strings.count(id) != 0; }

// Searches the given table alone, first match first, so ids here need not be unique across the
// registry.
std::string_view text_in(std::span<const StringEntry> table, int id) {
  for (const StringEntry& e : table) {
    if (e.id != id) continue;
    if (language() == Language::kJapanese && e.ja != nullptr) return e.ja;
    return e.en != nullptr ? e.en : "";
  }
  return {};
}

void register_translations(std::span<const Translation> table) {
  Registry& r = registry();
  auto& translations = r.translations;
  // A table registered again is the same table (its texts are the same).
  if (table.empty() || !r.tables.emplace(table.data(), r.tables.size()).second) return;
  // Equals the value just stored with the table: 0 for the first, 1 for the second.
  const size_t number = r.tables.size() - 1;
  // Rises only for a table not seen before, so a holder of cached translations can compare it to
  // learn when they are out of date.
  ++r.generation;
  for (const Translation& t : table) {
    std::vector<TranslationForm>& forms = r.forms[t.en];
    // Numbers only grow, so checking the last form is enough to keep one form per table; a text
    // repeated within a table keeps its first form there.
    if (forms.empty() || forms.back().table != number) forms.push_back({number, t.ja});
    auto [it, fresh] = translations.emplace(t.en, t.ja);
    if (!fresh && !same(it->second, t.ja)) refuse({0, t.en, or_empty(it->second), or_empty(t.ja)});
  }
}

// Without a translation the caller's own view comes back, so the result may live no longer than
// the argument.
std::string_view translated(std::string_view en) {
  if (language() != Language::kJapanese) return en;
  const auto& t = registry().translations;
  auto it = t.find(en);
  return it == t.end() ? en : std::string_view(it->second);
}

// The span looks into the registry's vector, which a later registration may reallocate; use it
// before then.
std::span<const TranslationForm> translation_forms(std::string_view en) {
  const auto& f = registry().forms;
  auto it = f.find(en);
  if (it == f.end()) return {};
  return it->second;
}

uint64_t translations_generation() { return registry().generation; }

// For "Open a file\nOpen" the prompt is "Open a file" and tip_of gives "Open". Without a newline
// the whole text is the prompt and the tip is empty.
std::string prompt_of(std::string_view resource) { return std::string(resource.substr(0, resource.find('\n'))); }

std::string tip_of(std::string_view resource) {
  const size_t nl = resource.find('\n');
  return nl == std::string_view::npos ? std::string() : std::string(resource.substr(nl + 1));
}

void register_commands(std::span<const CommandInfo> table) {
  for (const CommandInfo& c : table) registry().commands[c.id] = c;
}

// The pointer stays valid when more commands are registered, as map nodes do not move; registering
// the same id again changes what it points to.
const CommandInfo* command_info(int id) {
  const auto& c = registry().commands;
  auto it = c.find(id);
  return it == c.end() ? nullptr : &it->second;
}

void for_each_command(const std::function<void(const CommandInfo&)>& f) {
  for (const auto& [id, c] : registry().commands) f(c);
}

void for_each_menu(const std::function<void(const MenuResource&)>& f) {
  for (const auto& [id, m] : registry().menus) f(m);
}

void for_each_toolbar(const std::function<void(const ToolBarResource&)>& f) {
  for (const auto& [id, t] : registry().toolbars) f(t);
}

void register_menu(MenuResource menu) { registry().menus[menu.id] = menu; }
void register_toolbar(ToolBarResource bar) { registry().toolbars[bar.id] = bar; }

const MenuResource* menu(int id) {
  const auto& m = registry().menus;
  auto it = m.find(id);
  return it == m.end() ? nullptr : &it->second;
}

const ToolBarResource* toolbar(int id) {
  const auto& t = registry().toolbars;
  auto it = t.find(id);
  return it == t.end() ? nullptr : &it->second;
}

// Only the first %s is replaced and the insert is copied as it is: "Open %s?" with "a%sb" gives
// "Open a%sb?". A text without %s drops the insert.
std::string format_text(int id, std::string_view insert) {
  const std::string_view f = text(id);
  const size_t at = f.find("%s");
  if (at == std::string_view::npos) return std::string(f);
  std::string out(f.substr(0, at));
  out.append(insert);
  out.append(f.substr(at + 2));
  return out;
}

}  // namespace ui
