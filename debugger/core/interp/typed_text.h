// What a person typed (a command line, a value, an expression) as the
// engine reads it: the command language is read in the program's code,
// Shift-JIS, whose pairs its tokenizer keeps together, and the texts in
// quotes are what is compared with or written into target memory (a
// string to search for or fill with, a character constant). The English
// interface types UTF-8: those texts are put into the program's code, as
// ui::program_code puts a search of the source. The rest of the line
// (file names, words) stays as it was typed.
#pragma once

#include <string>
#include <string_view>

std::string DebTypedInProgramCode(std::string_view typed);
