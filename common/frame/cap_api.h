// CAP, the option analyser of the checker driver and of the assembler
// source converter: the console tools' analyser (analyser.h) in its older
// profile (kCheckerProfile), behind the calls and accessors those programs
// use. A program hands CapParse its arguments, its default option file
// and its rows; the handlers of the rows, called in the order the options
// take effect, read the entry being handled through the accessors.
//
// The rows are cap::Row: a row's group is its help group, its deflt field
// its word (a value of the program's own); handlers are cap::Handler.
#pragma once

#include <cstdint>
#include <string>

#include "common/frame/analyser.h"

namespace cap {

using CapOptionRow = Row;
using CapValueRange = NumberRule;
using CapKeyword = KeywordRule;
using CapEntry = Item;

// The two programs carry the analyser under their own version texts.
enum class CapEdition { kCheckerDriver, kSourceConverter };
inline constexpr const char* kCapVersionCheckerDriver = "V01L04";
inline constexpr const char* kCapVersionSourceConverter = "V01L04R01";
void CapSetEdition(CapEdition edition);

// Analyses argv (argv[0] the program) and the option files it names, the
// default option file's options first; then calls the handlers. A default
// file without a folder lies in $home_variable, else in $HOME. With argc
// 1 or less only the empty handler runs (none: CapPrintHelp(0)); errors go
// to the error handler (none: CapReportError). comment starts a comment in
// option files; extension is added to option-file names without one.
// 0, or -1 when memory ran out. The context is handed to every handler.
int CapParse(int argc, char** argv, const char* default_file, const char* home_variable, const CapOptionRow* table,
             SourceHandler file_handler, NoArgsHandler empty_handler, ErrorHandler error_handler, char comment,
             const char* extension, Context* context = nullptr);

// The entry being handled (valid inside a handler).
const char* CapGetString();  // kinds 0, 8, 9, 10, 13, 16; kind 11: the next item, then nullptr
size_t CapGetStringLength();
size_t CapGetListCount();
int32_t CapGetNumber();
int16_t CapGetKeyword();
const char* CapGetKeywordName();
const char* CapGetSymbol();
size_t CapGetSymbolLength();
const char* CapGetSymbolValue();
size_t CapGetSymbolValueLength();
uint16_t CapGetGroup();
int32_t CapGetRowWord();
// "-" and the option's name, kept until CapFree.
const char* CapGetOptionText();
int CapGetFileDepth();

// The arguments from index first on, joined by single blanks.
std::string CapGetCommandLine(int first);
std::string CapGetDefaultFileName();
const char* CapGetVersion();
// Message n in the current language ("" and a line on standard output
// for a number outside 1-8).
std::string CapMessageText(int n);

// Bit 0: "#" starts no comment in option files.
inline constexpr unsigned kCapHashIsNoComment = 1;
void CapSetFlags(unsigned bits);

void CapSetLanguage(int language);  // 0 ASCII, 1 Shift-JIS, 2 EUC
int CapGetLanguage();
// The variable CapParse takes the language from ("LUMLANG").
void CapSetLanguageVariable(const char* name);

// The help listing of the table of the last CapParse: the rows whose group
// shares a bit with mask (0: every row).
void CapPrintHelp(unsigned mask);
// "*** " and message n, then " (detail)" when there is one, then a line
// end, on standard output.
void CapReportError(int n, const std::string& detail);
void CapFree();

// 1 for a Shift-JIS pair, 2 for an EUC-JP pair, else 0 (a first byte
// below 0x80 or in 0xA0-0xDF is no lead byte).
int CapIsDoubleByte(unsigned char c1, unsigned char c2);
// The text in the code of language 1 (Shift-JIS) or 2 (EUC), in place.
void CapConvertKanji(std::string& text, int language);

}  // namespace cap
