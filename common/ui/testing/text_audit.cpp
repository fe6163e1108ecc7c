/*
 * Decodes texts of a program's interface, tests whether they read whole in one language and
 * collects a line for each fault. An audit sets the process's language for its lifetime, so the
 * text lookups made meanwhile answer in it. The entry points, for single texts, dialog templates
 * or the whole registry, mostly go through check, which decodes bytes and hands UTF-8 to
 * check_utf8; decoded enters there directly. Allowed texts must be added before the texts they
 * excuse, since a fault once recorded stays.
 */
#include "common/ui/testing/text_audit.h"

#include <cctype>
#include <cstring>
#include <regex>

#include "common/ui/model/box_buttons.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/model/template_texts.h"
#include "common/ui/model/text_code.h"

namespace ui::testing {

namespace {

// The three bytes are U+FFFD in UTF-8, the mark a decoder leaves for what it could not read.
bool has_replacement_mark(std::string_view utf8) { return utf8.find("\xEF\xBF\xBD") != std::string_view::npos; }

// Line breaks and tabs are spelled out so that a fault stays on one line of the report.
std::string printable(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

}  // namespace

namespace {

// A shown text without what is no words of the interface: a menu text's
// accelerator after its tab and the number of a recent-file entry ("&1 ").
std::string words_of(std::string_view utf8) {
  // Without a tab, find gives npos and substr keeps the whole text.
  std::string s(utf8.substr(0, utf8.find('\t')));
  // "&1 song" becomes "song". The size test comes first because the three characters are read by
  // index.
  if (s.size() >= 3 && s[0] == '&' && std::isdigit(static_cast<unsigned char>(s[1])) && s[2] == ' ') s.erase(0, 3);
  return s;
}

}  // namespace

// A word needs two small letters in a row, so "OK" or "X1" is not English, while "%d files" is, by
// "files".
bool reads_as_english(std::string_view utf8) {
  std::string s = words_of(utf8);
  // File patterns, printf fields, mnemonics and paths (a file name, a
  // folder) are no words.
  static const std::regex kNotWords(
      R"(\*\.[A-Za-z0-9*]+|%[-+ #0-9.]*[hlLqjzt]*[a-zA-Z]|&|[^ ]*[/\\][^ ]*|[A-Za-z0-9_]+\.[A-Za-z0-9]{1,4}\b)");
  // A space takes the place of what is cut, so the pieces on either side do not join into a new
  // word.
  s = std::regex_replace(s, kNotWords, " ");
  static const std::regex kWord(R"([A-Za-z]*[a-z]{2,}[A-Za-z]*)");
  static const std::set<std::string, std::less<>> kKeys = {"Ctrl", "Shift", "Alt", "Del", "Num", "Ins", "Esc",
                                                          "Tab", "Enter", "Space", "Home", "End", "Up", "Down"};
  // One word that is not a key's name is enough; "Ctrl+Shift" alone stays no English.
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kWord); it != std::sregex_iterator(); ++it)
    if (kKeys.count(it->str()) == 0) return true;
  return false;
}

namespace {

// Each message is copied at once, since strerror and strsignal may reuse their buffer. One-word
// messages are dropped, as are the placeholders for unknown numbers; a null becomes empty and goes
// the same way, so the search never gets an empty reason, which would match everywhere.
std::vector<std::string> system_reasons() {
  std::vector<std::string> out;
  auto add = [&out](const char* text) {
    const std::string s = text ? text : "";
    if (s.find(' ') == std::string::npos || s.rfind("Unknown ", 0) == 0 || s.rfind("Real-time signal", 0) == 0) return;
    out.push_back(s);
  };
  for (int e = 1; e < 134; ++e) add(std::strerror(e));
  for (int s = 1; s < 32; ++s) add(strsignal(s));
  return out;
}

}  // namespace

// Finds a reason only where no letter touches either end. The list is built at the first call and
// kept; the reason returned is the first in list order, not the first in the text.
std::string system_reason_in(std::string_view text) {
  static const std::vector<std::string> kReasons = system_reasons();
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (const std::string& r : kReasons)
    for (size_t at = 0; (at = text.find(r, at)) != std::string_view::npos; ++at)
      if ((at == 0 || !letter(text[at - 1])) && (at + r.size() == text.size() || !letter(text[at + r.size()])))
        return r;
  return {};
}

// The former language is read in the initializer, before the body changes it. Audits that overlap
// must end in reverse order, or the wrong language is put back.
TextAudit::TextAudit(Language lang) : lang_(lang), previous_(ui::language()) { ui::set_language(lang); }

TextAudit::~TextAudit() { ui::set_language(previous_); }

// Stored through words_of, as check_utf8 looks texts up, so an accelerator makes no difference; a
// mnemonic's '&' is kept and must match.
void TextAudit::allow_japanese(std::string_view text) { japanese_ok_.emplace(words_of(decode_interface(text).utf8)); }
void TextAudit::allow_english(std::string_view text) { english_ok_.emplace(words_of(decode_interface(text).utf8)); }

void TextAudit::fault(std::string_view where, std::string_view what, std::string_view utf8) {
  problems_.push_back(std::string(where) + ": " + std::string(what) + ": \"" + printable(utf8) + "\"");
}

// Bytes that do not decode are a fault, but the other tests still run, so one text can give
// several faults.
void TextAudit::check(std::string_view where, std::string_view bytes, bool interface_text, bool english_source) {
  const DecodedText d = interface_text ? decode_interface(bytes) : decode_shown(bytes, lang_);
  if (d.undecodable != 0) fault(where, "bytes that do not read", d.utf8);
  check_utf8(where, d.utf8, english_source);
  // A table's own words are the program's, whatever they look like.
  if (!interface_text) check_reason(where, d.utf8);
}

void TextAudit::check_reason(std::string_view where, const std::string& utf8) {
  if (!japanese()) return;
  if (const std::string reason = system_reason_in(utf8); !reason.empty())
    fault(where, "the system's English reason \"" + reason + "\" in the Japanese interface", utf8);
}

// The count rises before any test, so it covers sound and faulty texts alike.
void TextAudit::check_utf8(std::string_view where, const std::string& utf8, bool english_source) {
  ++seen_;
  if (has_replacement_mark(utf8)) fault(where, "a replacement mark", utf8);
  if (!japanese() && has_japanese(utf8) && japanese_ok_.count(words_of(utf8)) == 0)
    fault(where, "Japanese in the English interface", utf8);
  // A text that holds Japanese is a Japanese form, English words in it or not.
  if (japanese() && english_source && !has_japanese(utf8) && reads_as_english(utf8)) {
    // The texts that stay English may stand inside a longer one (a
    // channel's name in its label).
    std::string rest = words_of(utf8);
    // With "Pan" allowed, "Pan 2" is reduced to " 2" and passes, "Pan width" still leaves "width"
    // and is a fault, and "Panel" is not cut at all because a letter follows.
    if (english_ok_.count(rest) == 0) {
      auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
      for (const std::string& ok : english_ok_)
        for (size_t at = 0; !ok.empty() && (at = rest.find(ok, at)) != std::string::npos;) {
          const bool whole = (at == 0 || !letter(rest[at - 1])) &&
                             (at + ok.size() == rest.size() || !letter(rest[at + ok.size()]));
          if (whole) rest.replace(at, ok.size(), " ");
          else ++at;
        }
      if (reads_as_english(rest)) fault(where, "English in the Japanese interface", utf8);
    }
  }
}

// For text that is UTF-8 already. Invalid bytes end the audit of this text here, before it is
// counted.
void TextAudit::decoded(std::string_view where, std::string_view utf8, bool japanese_owed) {
  if (!valid_utf8(utf8)) {
    fault(where, "not UTF-8", utf8);
    return;
  }
  check_utf8(where, std::string(utf8), japanese_owed);
  check_reason(where, std::string(utf8));
}

void TextAudit::text(std::string_view where, std::string_view bytes) { check(where, bytes, true, false); }

void TextAudit::shown(std::string_view where, std::string_view bytes) { check(where, bytes, false, false); }

// Both sides are decoded before they are compared, and must then be equal to the character,
// mnemonics included.
void TextAudit::expect(std::string_view where, std::string_view bytes, std::string_view japanese) {
  check(where, bytes, true, false);
  if (!this->japanese()) return;
  const std::string got = decode_interface(bytes).utf8, want = decode_interface(japanese).utf8;
  if (got != want) fault(where, "not the Japanese given (\"" + want + "\")", got);
}

void TextAudit::translated(std::string_view where, const char* en) {
  if (en == nullptr || *en == '\0') return;
  // The English source itself never holds Japanese.
  if (!japanese()) {
    check(where, en, true, false);
    return;
  }
  // The last argument makes a lookup that still yields English a fault.
  check(where, ui::translated(en), true, true);
}

void TextAudit::translated(std::string_view where, const DialogSpec& spec, const char* en) {
  if (en == nullptr || *en == '\0') return;
  // Tested in both languages, so an English run reports an unsettled text too.
  if (!owner_settles(spec, en))
    fault(where, "a text the tables owning the template give several forms", en);
  if (!japanese()) {
    check(where, en, true, false);
    return;
  }
  check(where, ui::translated(spec, en), true, true);
}

void TextAudit::registry() {
  for_each_string([&](const StringEntry& e) {
    const std::string where = "string " + std::to_string(e.id);
    // A string with no Japanese falls back to its English, which is no fault here because check is
    // told that no Japanese is owed.
    const char* t = japanese() && e.ja != nullptr ? e.ja : (e.en != nullptr ? e.en : "");
    check(where, t, true, false);
  });
  for_each_command([&](const CommandInfo& c) {
    const std::string where = "command " + std::to_string(c.id);
    if (c.menu_id != 0) check(where + " menu text", ui::text(c.menu_id), true, false);
    if (c.string_id != 0) {
      const std::string_view res = ui::text(c.string_id);
      // One resource text carries both the prompt and the tip, so each part is checked by itself.
      check(where + " prompt", prompt_of(res), true, false);
      check(where + " tip", tip_of(res), true, false);
    }
  });
  for_each_menu([&](const MenuResource& m) {
    for (const MenuEntry& e : m.entries)
      if (e.kind == MenuEntry::Kind::kPopup && e.text_id != 0)
        check("menu " + std::to_string(m.id) + " pop-up " + std::to_string(e.text_id), ui::text(e.text_id), true,
              false);
  });
  for_each_translation([&](const Translation& t) {
    const std::string where = std::string("translation of \"") + t.en + "\"";
    if (japanese()) {
      check(where, t.ja != nullptr ? t.ja : t.en, true, false);
    } else {
      check(where, t.en, true, false);
    }
  });
  // The buttons of the message boxes every program shows.
  for (Buttons kind : {Buttons::kOk, Buttons::kOkCancel, Buttons::kYesNo, Buttons::kYesNoCancel})
    for (const BoxButton& b : box_buttons(kind))
      check("message box button " + std::to_string(static_cast<int>(b.answer)), box_button_text(b), true, true);
  conflicts();
}

void TextAudit::dialog(const DialogSpec& spec) {
  const std::string where = "template " + std::to_string(spec.id);
  // A caption id takes precedence; the caption text is read only when the id is 0.
  if (spec.caption_id != 0) {
    check(where + " caption", ui::text(spec.caption_id), true, false);
  } else {
    translated(where + " caption", spec, spec.caption_text);
  }
  for (const ControlSpec& c : spec.controls) translated(where + " control " + std::to_string(c.id), spec, c.text);
}

void TextAudit::conflicts() { conflicts(true); }

void TextAudit::translation_conflicts() { conflicts(false); }

void TextAudit::conflicts(bool ids) {
  // An English text that two tables give other Japanese forms is sound
  // when it is a template's text and each template showing it settles its
  // form by its own tables; one that no template shows is read process-wide
  // (by code, in the one form kept) and is a fault.
  std::set<std::string, std::less<>> settled, unsettled;
  // This pass must precede text_conflicts, because registering a template's texts can itself bring
  // up a conflict.
  for_each_template([&](const TemplateEntry& e) {
    if (e.texts != nullptr) e.texts();
    auto note = [&](const char* en) {
      if (en == nullptr || *en == '\0') return;
      (owner_settles(*e.spec, en) ? settled : unsettled).emplace(en);
    };
    note(e.spec->caption_text);
    for (const ControlSpec& c : e.spec->controls) note(c.text);
  });
  for (const TextConflict& c : text_conflicts()) {
    if (c.id != 0 && !ids) continue;
    // A text settled by one template and unsettled by another is in both sets and stays a fault,
    // as does one in neither.
    if (c.id == 0 && settled.contains(c.en) && !unsettled.contains(c.en)) continue;
    fault("string " + std::to_string(c.id) + " \"" + c.en + "\"",
          c.id == 0 ? "a second form no owning template settles" : "a second text refused", c.refused);
  }
}

// Faults come in the order found, each ending its line; with none the result is empty.
std::string TextAudit::report() const {
  std::string out;
  for (const std::string& p : problems_) out += p + "\n";
  return out;
}

}  // namespace ui::testing
