// The expectations a case writes into its own input files: the runs in
// `; ARGS:` / `; EXIT:` headers and, on the lines they name, the bytes of a
// statement (`; =>`), the fixup items that complete them (`; R:`) and the
// diagnostics (`; ERROR nnn`, `; WARNING nnn`).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// One run of the tool from a header pair.
struct Run {
  std::string name;   // empty for the one unnamed run
  int exit = 0;
  std::vector<std::string> args;
};

enum class NoteKind { Bytes, Fixup, Error, Warning };

// A byte the linker fills whole (a fixup item's field covers it, and the
// object holds 0 there), and one the object does not hold (a gap inside
// the statement). A byte that a field covers in part is the byte the
// object holds.
inline constexpr int kFixupByte = -1;
inline constexpr int kNoByte = -2;
// A byte a field covers whole over something other than 0: no note
// stands for it, it shows as R=XX.
inline constexpr int kFixupOverByte = 0x100;

struct Note {
  NoteKind kind = NoteKind::Bytes;
  std::string file;   // relative to the case's files/
  int line = 0;       // the line it names
  int written_at = 0; // the line it is written on
  std::string run;    // empty: every run
  int number = 0;     // message number (without the severity's thousands)
  bool whole_number = false;  // written in four digits: the number as shown (4062 for E4062C)
  std::string text;   // message text; empty: any
  std::vector<int> bytes;
  // A fixup item: the layout of its field with its marks ("word",
  // "byte signed same-bank"), blanks folded, and its expression, blanks
  // removed.
  std::string layout;
  std::string expression;
};

struct CaseText {
  std::vector<Run> runs;
  std::string header_file;   // the file holding the headers
  std::vector<Note> notes;
  std::vector<std::string> faults;   // malformed headers or notes
};

// Reads every text file under files_dir (a file holding a NUL byte is not
// text and is skipped).
CaseText read_case(const std::filesystem::path& files_dir);

// A note as the case would write it, for messages.
std::string describe(const Note& note);

}  // namespace e2e
