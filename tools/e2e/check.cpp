/*
 * Compares a case's notes with the text a tool printed and with an object's contents, and collects
 * the differences as texts in failures. check_messages pairs diagnostic lines with notes one to
 * one and reports what is left on either side. check_bytes takes a statement's extent from the
 * listing, reads that range from the object's section and hands the same range to check_fixups.
 * The offsets it reads are marked as claimed, so that a last pass can report section contents no
 * '; =>' note covers.
 */
#include "tools/e2e/check.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <regex>
#include <set>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Whether a file name the tool shows (relative to the run's folder, or a
// name the test mode shortens) is the case's file rel.
bool names_file(const fs::path& work, const std::string& shown, const std::string& rel) {
  // A path that exists is compared by file identity, so two spellings of one file match. Only a
  // name not found under work falls back to its last component, and then the folders are ignored.
  std::error_code ec;
  const fs::path path = work / shown;
  if (fs::exists(path, ec)) return fs::equivalent(path, work / rel, ec);
  return fs::path(shown).filename() == fs::path(rel).filename();
}

// One parsed diagnostic line. It keeps both forms of the number because a note may give either:
// E4541A has number 541 and whole_number 4541. The full line stays in shown for the failure text.
struct Diagnostic {
  std::string file;
  int line = 0;
  NoteKind kind = NoteKind::Error;
  int number = 0;
  int whole_number = 0;  // with the severity's thousands
  std::string text;
  std::string shown;
};

std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// "*** FILE(LINE) E4541A: text": the severity letter, then the message
// number plus the severity's thousands, then the tool letter.
std::optional<Diagnostic> parse_diagnostic(const std::string& line) {
  static const std::regex kLine(R"(^\*\*\* (.+)\(([0-9]+)\) ([EW])([0-9]{4})[A-Z]:(.*)$)");
  std::smatch m;
  if (!std::regex_match(line, m, kLine)) return std::nullopt;
  return Diagnostic{m[1],          std::stoi(m[2]), m[3] == "E" ? NoteKind::Error : NoteKind::Warning,
                    std::stoi(m[4]) % 1000, std::stoi(m[4]), trimmed(m[5]), line};
}

// Two digits at least, more when needed: 5 becomes "05" and 0x104 becomes "104".
std::string hex_text(int v) {
  char buf[12];
  std::snprintf(buf, sizeof buf, "%02X", v);
  return buf;
}

std::string show_bytes(const std::vector<int>& bytes) {
  std::string s;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) s += ' ';
    // The two whole-value markers are tested before the flag bit, so a marker is never taken for a
    // flagged byte. A fixup over the byte 0x12 shows as "R=12".
    s += bytes[i] == kFixupByte            ? "R"
         : bytes[i] == kNoByte             ? "--"
         : (bytes[i] & kFixupOverByte) != 0 ? "R=" + hex_text(bytes[i] & 0xFF)
                                            : hex_text(bytes[i]);
  }
  return s.empty() ? "nothing" : s;
}

// Applied only to the object's expression, so a note's expression must hold no blanks to match.
std::string blanks_removed(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// The fixup items whose fields start inside [from, to) of a section, in
// the order of their fields (of the records where two share a field),
// against the statement's fixup notes in the order they are written.
void check_fixups(const std::string& where, const ObjectText& object, const SectionText& s, uint32_t from, uint32_t to,
                  const std::vector<const Note*>& notes, Failures& failures) {
  std::vector<const FixupText*> items;
  for (const FixupText& f : s.fixups)
    if (f.offset >= from && f.offset < to) items.push_back(&f);
  // The sort must be stable: items at one offset keep their record order, which the notes are
  // written in.
  std::stable_sort(items.begin(), items.end(),
                   [](const FixupText* a, const FixupText* b) { return a->offset < b->offset; });
  auto shown = [&](const FixupText& f) {
    return "R: " + fixup_layout(f) + ", " + fixup_expression(object, f);
  };
  // Adds the section's base, to agree with the listing's locations: offset 4 in a section based at
  // 0x100 shows as +104.
  auto at = [&](const FixupText& f) {
    return "the fixup item at " + s.name + "+" + hex_text(static_cast<int>(s.base + f.offset));
  };
  // Pairs by position, up to the longer list. One missing item in the middle therefore shifts the
  // later pairs and can give several failures.
  for (size_t i = 0; i < std::max(items.size(), notes.size()); ++i) {
    if (i >= notes.size()) {
      failures.push_back(where + ": " + at(*items[i]) + " has no note: " + shown(*items[i]));
    } else if (i >= items.size()) {
      failures.push_back(where + ": no fixup item for the note R: " + notes[i]->layout + ", " + notes[i]->expression);
    } else if (fixup_layout(*items[i]) != notes[i]->layout ||
               blanks_removed(fixup_expression(object, *items[i])) != notes[i]->expression) {
      failures.push_back(where + ": " + at(*items[i]) + " is " + shown(*items[i]) + ", expected R: " +
                         notes[i]->layout + ", " + notes[i]->expression);
    }
  }
}

}  // namespace

void check_messages(const std::vector<const Note*>& notes, const fs::path& work, const std::string& standard_output,
                    bool output_compared, Failures& failures) {
  // With output_compared set, lines that are no diagnostics are ignored and a case without notes
  // checks nothing. Without it, every line must parse as a diagnostic, even an empty one.
  if (notes.empty() && output_compared) return;
  std::vector<Diagnostic> shown;
  size_t b = 0;
  while (b < standard_output.size()) {
    size_t e = standard_output.find('\n', b);
    if (e == std::string::npos) e = standard_output.size();
    const std::string line = standard_output.substr(b, e - b);
    b = e + 1;
    if (std::optional<Diagnostic> d = parse_diagnostic(line))
      shown.push_back(std::move(*d));
    else if (!output_compared)
      failures.push_back("unexpected output: " + line);
  }
  // Each diagnostic meets one note at most, so two equal notes need two equal diagnostics.
  std::vector<bool> used(shown.size(), false);
  std::vector<bool> met(notes.size(), false);
  // Notes with a text first, so that a note without one cannot take the
  // diagnostic that a note with a text needs.
  for (const bool with_text : {true, false}) {
    for (size_t n = 0; n < notes.size(); ++n) {
      const Note& note = *notes[n];
      if (met[n] || note.text.empty() != !with_text) continue;
      for (size_t d = 0; d < shown.size(); ++d) {
        const Diagnostic& diag = shown[d];
        if (used[d] || diag.kind != note.kind || diag.line != note.line ||
            (note.whole_number ? diag.whole_number : diag.number) != note.number)
          continue;
        if (!note.text.empty() && diag.text != note.text) continue;
        if (!names_file(work, diag.file, note.file)) continue;
        used[d] = met[n] = true;
        break;
      }
    }
  }
  for (size_t n = 0; n < notes.size(); ++n)
    if (!met[n]) failures.push_back("not reported: " + describe(*notes[n]));
  for (size_t d = 0; d < shown.size(); ++d)
    if (!used[d]) failures.push_back("unexpected diagnostic: " + shown[d].shown);
}

void check_bytes(const std::vector<const Note*>& notes, const fs::path& work, const Listing& listing,
                 const ObjectText& object, Failures& failures) {
  // Without notes nothing is checked, not even the object's faults.
  if (notes.empty()) return;
  for (const std::string& f : object.faults) failures.push_back("object: " + f);
  if (!listing.has_line_column) {
    failures.push_back("the listing has no source-line column: a case with '; =>' lists with -l -lsline ON");
    return;
  }
  auto section_named = [&](const std::string& name) -> const SectionText* {
    for (const SectionText& s : object.sections)
      if (s.name == name) return &s;
    return nullptr;
  };
  // Holds the offsets read for some statement, one set per section at the same index as
  // object.sections.
  std::vector<std::set<uint32_t>> claimed(object.sections.size());
  // The fixup notes of a statement: those on its file and line.
  auto fixup_notes = [&](const Note& statement) {
    std::vector<const Note*> out;
    for (const Note* n : notes)
      if (n->kind == NoteKind::Fixup && n->file == statement.file && n->line == statement.line) out.push_back(n);
    return out;
  };
  // Fixup notes are looked up only through a bytes note on the same file and line. One without
  // such a partner would never be compared, so it is reported here.
  for (const Note* note : notes) {
    if (note->kind != NoteKind::Fixup) continue;
    const bool has_bytes = std::any_of(notes.begin(), notes.end(), [&](const Note* b) {
      return b->kind == NoteKind::Bytes && b->file == note->file && b->line == note->line;
    });
    if (!has_bytes) failures.push_back(describe(*note) + ": names no statement with '; =>'");
  }

  for (const Note* note : notes) {
    if (note->kind != NoteKind::Bytes) continue;
    bool listed = false;
    // A source line may be listed at several places; each is held against the same note.
    for (const Placement& p : listing.placements) {
      if (p.line != note->line || !names_file(work, p.file, note->file)) continue;
      listed = true;
      const std::string where = describe(*note) + " (at " + p.section + "+" + hex_text(p.start) + ")";
      const SectionText* s = section_named(p.section);
      if (!s) {
        failures.push_back(where + ": the object has no section '" + p.section + "'");
        continue;
      }
      // The statement ends where the next one of its section starts (one
      // at the same place ends it when it is listed later), or with the
      // section.
      uint32_t end = s->base + s->size;
      // For placements at 0x10, 0x10 and 0x14 in listing order, the first ends at 0x10 and so is
      // empty, and the second ends at 0x14.
      for (const Placement& q : listing.placements)
        if (q.order != p.order && q.section == p.section &&
            (q.start > p.start || (q.start == p.start && q.order > p.order)))
          end = std::min(end, q.start);
      // Must come before the offsets are formed: p.start - s->base is unsigned and would wrap.
      if (p.start < s->base) {
        failures.push_back(where + ": lies before its section");
        continue;
      }
      std::vector<int> got;
      // s points into object.sections, so the pointer difference is the section's index.
      const size_t index = static_cast<size_t>(s - object.sections.data());
      for (uint32_t a = p.start; a < end; ++a) {
        const uint32_t off = a - s->base;
        const auto byte = s->bytes.find(off);
        const auto fixed = s->fixed.find(off);
        // Only a mask of 0xFF hides the byte's value. A byte that a fixup covers in part is
        // compared by the value stored, while one with no stored byte counts as a fixup whatever
        // its mask.
        const bool whole = fixed != s->fixed.end() && fixed->second == 0xFF;
        if (byte == s->bytes.end())
          got.push_back(fixed != s->fixed.end() ? kFixupByte : kNoByte);
        else if (whole)
          got.push_back(byte->second == 0 ? kFixupByte : kFixupOverByte | byte->second);
        else
          got.push_back(byte->second);
        // Gaps are claimed too, which does no harm as the last pass looks only at offsets that
        // hold something.
        claimed[index].insert(off);
      }
      while (!got.empty() && got.back() == kNoByte) got.pop_back();
      // Trailing gaps are gone by now, so a statement that only reserves space equals an empty
      // list.
      if (got != note->bytes)
        failures.push_back(where + ": the object holds " + show_bytes(got) + ", expected " + show_bytes(note->bytes));
      check_fixups(where, object, *s, p.start - s->base, end - s->base, fixup_notes(*note), failures);
    }
    if (!listed)
      failures.push_back(describe(*note) + ": no listed statement shows a location there");
  }

  for (size_t i = 0; i < object.sections.size(); ++i) {
    const SectionText& s = object.sections[i];
    // Merges stored bytes and fixups, since an offset may have either or both. The set's ascending
    // order is what lets the loop below find runs.
    std::set<uint32_t> held;
    for (const auto& [off, v] : s.bytes) held.insert(off);
    for (const auto& [off, bits] : s.fixed) held.insert(off);
    std::optional<uint32_t> from;
    uint32_t last = 0;
    // Reports the open run, if there is one, and closes it; without an open run it does nothing.
    auto flush = [&] {
      if (from)
        failures.push_back("section " + s.name + ": bytes at offsets " + hex_text(*from) +
                           (last != *from ? std::string("-").append(hex_text(last)) : std::string()) + " belong to no statement with '; =>'");
      from.reset();
    };
    for (uint32_t off : held) {
      if (claimed[i].count(off)) {
        flush();
        continue;
      }
      // A gap splits the run: unclaimed offsets 2, 3, 4 and 7 are reported as 02-04 and 07.
      if (from && off != last + 1) flush();
      if (!from) from = off;
      last = off;
    }
    // A run that reaches the section's last held offset has nothing after it to close it.
    flush();
  }
}

}  // namespace e2e
