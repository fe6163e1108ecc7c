// Replays an edit script against an engine, one command a line:
//
//   sel A B         select bytes [A, B)
//   type TEXT       type the characters of TEXT (CR or LF is Enter)
//   key NAME        Backspace, Delete, Enter or Insert
//   paste TEXT      paste TEXT
//   undo, redo
//   tag N, err N    tag line N, mark line N as an error (1-based)
//   findall TEXT    find every TEXT, listing the matches
//
// TEXT runs to the end of the line; \\, \r, \n, \t and \xHH stand for
// their bytes. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "ide/editor/text/engine.h"

namespace uxotext {

// The bytes a TEXT argument stands for.
std::string Unescape(std::string_view text);

// False with the line's number and reason in error for a line that is no
// command.
bool ReplayScript(uxo::TextEngine& engine, const std::string& script, std::FILE* out, std::string& error);

}  // namespace uxotext
