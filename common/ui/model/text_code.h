// The one rule of the desktop programs' texts, without Qt:
// - interface texts (string tables, menus, templates, the texts code
//   writes into a dialog) are the program's own literals, compiled to
//   Shift-JIS in every source: they are read as Shift-JIS in either
//   language;
// - what a model shows of the world (file names and contents, a target's
//   output, what a person typed) is kept in the code of the language shown:
//   Shift-JIS in the Japanese interface, UTF-8 in the English one. A model's
//   text may join both kinds, so it is read in the language's code first
//   and in the other one when that does not read it whole; bytes neither
//   reads are shown one for one (Latin-1);
// - the program's own texts (its sources, the target's memory and strings)
//   are in the code the tools read sources in, Shift-JIS, whatever the
//   interface's language: they read as a model's text does, and what a
//   person typed is put into that code before it is compared with them.
// Each text is converted here once, into UTF-8; the Qt layer makes its
// QString from that.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/ui/model/resources.h"

namespace ui {

struct DecodedText {
  std::string utf8;
  // Bytes that could not be read and were shown as '?'.
  size_t undecodable = 0;
};

// An interface text: Shift-JIS (plain ASCII being the same).
DecodedText decode_interface(std::string_view bytes);
// A model's text in the interface of lang.
DecodedText decode_shown(std::string_view bytes, Language lang);
DecodedText decode_shown(std::string_view bytes);
// UTF-8 that a person typed, as the models keep it in the interface of
// lang (characters Shift-JIS has none for become '?').
std::string encode_typed(std::string_view utf8, Language lang);

// A model's text (in the code of the interface of lang) in the code of the
// program's own texts: the English interface's UTF-8 made Shift-JIS
// (characters Shift-JIS has none for become '?'); any other text as it is.
std::string program_code(std::string_view shown, Language lang);
std::string program_code(std::string_view shown);

// Whether the UTF-8 text holds a kana, a kanji or a full-width or
// half-width form: a text of the Japanese interface.
bool has_japanese(std::string_view utf8);
bool valid_utf8(std::string_view bytes);

}  // namespace ui
