// The language tests' look at every text a program shows: each is
// converted as the view converts it (common/ui/model/text_code.h) and
// must read whole, without a replacement mark; in the English interface
// it holds no Japanese character (but the few texts that are Japanese in
// both interfaces); in the Japanese interface a text written in English
// words has its Japanese form (but the few that are English in both),
// and a text whose Japanese a test names is that text.
//
//   ui::testing::TextAudit audit(ui::Language::kEnglish);
//   audit.registry();            // strings, commands, menus, translations
//   audit.dialog(kSomeTemplate); // caption and controls
//   audit.shown("combo 2567", text);
//   EXPECT_EQ(audit.report(), "");
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/dialog_template.h"
#include "common/ui/model/resources.h"

namespace ui::testing {

class TextAudit {
 public:
  // Sets the language for the walk (and back to the previous one when the
  // audit ends).
  explicit TextAudit(Language lang);
  ~TextAudit();
  TextAudit(const TextAudit&) = delete;
  TextAudit& operator=(const TextAudit&) = delete;

  Language language() const { return lang_; }
  bool japanese() const { return lang_ == Language::kJapanese; }

  // Texts (in the sources' code, as a test writes them) that stand in
  // Japanese in the English interface too, and texts that stay English in
  // the Japanese one.
  void allow_japanese(std::string_view utf8);
  void allow_english(std::string_view utf8);

  // A program's own text (a table's, a template's, a literal's).
  void text(std::string_view where, std::string_view bytes);
  // A model's text as a view shows it (its own texts and the world's).
  void shown(std::string_view where, std::string_view bytes);
  // A text the Japanese interface shows as the Japanese given (a literal
  // of the test's, compiled to Shift-JIS as every source is).
  void expect(std::string_view where, std::string_view bytes, std::string_view japanese);
  // A text as a view shows it (UTF-8, converted already): in Japanese a
  // text of English words is a fault when japanese_owed.
  void decoded(std::string_view where, std::string_view utf8, bool japanese_owed);
  // A text written in English that the view shows through the
  // translations (a template's, a caption): in Japanese it has its form.
  void translated(std::string_view where, const char* en);
  // A template's text, read in the tables that own the template.
  void translated(std::string_view where, const DialogSpec& spec, const char* en);

  // Every registered string, command (menu text, prompt, tip), menu pop-up
  // and translation.
  void registry();
  // A template's caption and the texts of its controls.
  void dialog(const DialogSpec& spec);
  // The id refused a second text by another table (none may be), and the
  // English text given a second Japanese form that the templates showing
  // it do not settle by their own tables.
  void conflicts();
  // The English texts alone (a process whose modules share string ids
  // reads those through their own tables, shared_text_ids_tests).
  void translation_conflicts();

  size_t texts_seen() const { return seen_; }
  // One line for each fault; empty when none.
  std::string report() const;
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void conflicts(bool ids);
  void check(std::string_view where, std::string_view bytes, bool interface_text, bool english_source);
  void check_utf8(std::string_view where, const std::string& utf8, bool english_source);
  // A shown text of the Japanese interface holds no system reason.
  void check_reason(std::string_view where, const std::string& utf8);
  void fault(std::string_view where, std::string_view what, std::string_view utf8);

  Language lang_;
  Language previous_;
  std::set<std::string, std::less<>> japanese_ok_, english_ok_;
  std::vector<std::string> problems_;
  size_t seen_ = 0;
};

// The language for a test's scope, and back to the one before.
class LanguageScope {
 public:
  explicit LanguageScope(Language lang) : previous_(ui::language()) { ui::set_language(lang); }
  ~LanguageScope() { ui::set_language(previous_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language previous_;
};

// Whether a text reads as English words (a word of two small letters or
// more), so that a Japanese interface owes its own form.
bool reads_as_english(std::string_view utf8);

// The system's own description of an errno value or a signal ("Permission
// denied", "Segmentation fault") that stands in the text as whole words,
// or "" when none does: the system words it in English whatever the
// interface, so a program tells such a cause in words of its own. Only
// the descriptions of two words or more are sought, a lone word being too
// common in other texts.
std::string system_reason_in(std::string_view text);

}  // namespace ui::testing
