// The built-in tables: the family's intrinsics, the multiplication and
// division helpers, the register-access intrinsics, the trace and
// coverage intrinsics and the standard library, in the order they are
// entered.
//
// The library rows without a handling class or number of their own get
// class 8 and number 0, and their standard C prototypes as far as the
// signature letters reach: time_t and clock_t are written as long, a
// va_list as char * (the suite's <stdarg.h> has it so) and jmp_buf as
// int *. A parameter the letters cannot write (a FILE, fpos_t or struct
// tm pointer, a function pointer) would stand in the prototype as some
// other pointer, which the header's own declaration then contradicts:
// such a row is its return type alone, as fputc and fputs are, so that
// only the return type is compared with a declaration. A return the
// letters cannot write (div_t, ldiv_t, a FILE or struct tm pointer, a
// function pointer) is X: int for the symbol, and a declaration of the
// name is taken as it stands.
#include "toolchain/cc/parser/expressions/builtins.h"

namespace cc {

namespace {

using enum BuiltinSlot;

// clang-format off
constexpr BuiltinRow kIntrinsics[] = {
    {"__DI", 1, 0, kNone, "v,v", 8, 2701},
    {"__EI", 1, 0, kNone, "v,v", 8, 2702},
    {"__set_il", 1, 0, kNone, "v,i", 8, 2703},
    {"__set_vect", 1, 0, kNone, "v,i,F", 8, 2704},
    {"__wait_nop", 1, 0, kNone, "v,v", 8, 2705},
};

// The signatures fix the widths: `l,ii` takes two ints to a long, while `i,li` takes a long and an
// int and returns an int. Group 0 means that no library group mask can hold these rows back;
// whether they are entered is decided for the table as a whole.
constexpr BuiltinRow kSignedHelpers[] = {
    {"__mul", 1, 0, kNone, "l,ii", 7, 2201},
    {"__div", 1, 0, kNone, "i,li", 7, 2202},
    {"__mod", 1, 0, kNone, "i,li", 7, 2203},
};

// Here `u` is only half a type and needs the `i` or `l` after it. `ul,uiui` therefore reads as an
// unsigned long returned from two unsigned ints, and `ui,ului` as an unsigned int from an unsigned
// long and an unsigned int. The numbers run on from the signed rows, and both tables use handling
// class 7.
constexpr BuiltinRow kUnsignedHelpers[] = {
    {"__mulu", 1, 0, kNone, "ul,uiui", 7, 2204},
    {"__divu", 1, 0, kNone, "ui,ului", 7, 2205},
    {"__modu", 1, 0, kNone, "ui,ului", 7, 2206},
};

// The prototype fixes only the first parameter, a const int; the `.` lets through any number of
// arguments of any type after it. The count of exactly two is therefore enforced in
// register_access(). Each row needs its own slot, because builtin_call_check() finds these calls
// by comparing the callee with the slot's symbol, not by name.
constexpr BuiltinRow kRegisterAccess[] = {
    {"__regload", 1, 0, kRegload, "v,#i,.", 8, 2601},
    {"__regstore", 1, 0, kRegstore, "v,#i,.", 8, 2602},
};

// The text `v,` ends after its comma, which still makes a prototype: void with no parameters, the
// same type as `v,v`. A plain `v` would leave the parameters open. These are the only rows with
// handling class 6, and they have no built-in number.
constexpr BuiltinRow kTraceCover[] = {
    {"__builtin_trace", 1, 0, kNone, "v,", 6, 0},
    {"__builtin_cover", 1, 0, kNone, "v,", 6, 0},
};

// These rows stand apart from the library table because they carry numbers of their own. Their
// group 0x10 is tested against the mask like a library row's: 0x10 & 0x37 is 0x10, so they come in
// whenever the library groups are selected. With declare 0 they are only kept until the program
// declares the name at file scope.
constexpr BuiltinRow kStdioHelpers[] = {
    {"fputc", 0, 0x10, kNone, "i", 8, 2120},
    {"fputs", 0, 0x10, kNone, "i", 8, 2121},
};

// A row comes in when its group shares a bit with the mask. The selected mask 0x37 covers the
// groups 0x02, 0x04, 0x10 and 0x20, but 0x40 & 0x37 is 0, so main is entered only under the full
// mask 0xff. strcpy and memcpy share group 0x04, so the memcpy symbol that the strcpy rewrite
// needs comes in along with strcpy. Use one row per name: a second kept row would replace the
// first in the map. Commas between parameters may be left out, so `d,#CC*` is a double from a
// const char * and a char **.
constexpr BuiltinRow kLibrary[] = {
    {"setjmp", 0, 0x02, BuiltinSlot::kNone, "i,I", 8, 0},
    {"strcpy", 1, 0x04, BuiltinSlot::kStrcpy, "C,C,#C", 8, 2007},
    {"memcpy", 1, 0x04, BuiltinSlot::kMemcpy, "V,V#VS", 8, 2003},
    {"strlen", 1, 0x04, BuiltinSlot::kStrlen, "S,#C", 8, 2038},
    {"putchar", 0, 0x04, BuiltinSlot::kNone, "i,i", 8, 0},
    {"acos", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"asin", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"atan", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"atan2", 0, 0x04, BuiltinSlot::kNone, "d,dd", 8, 0},
    {"ceil", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"cos", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"cosh", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"exp", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"fabs", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"floor", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"fmod", 0, 0x04, BuiltinSlot::kNone, "d,dd", 8, 0},
    {"frexp", 0, 0x04, BuiltinSlot::kNone, "d,dI", 8, 0},
    {"ldexp", 0, 0x04, BuiltinSlot::kNone, "d,di", 8, 0},
    {"log", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"log10", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"modf", 0, 0x04, BuiltinSlot::kNone, "d,dD", 8, 0},
    {"pow", 0, 0x04, BuiltinSlot::kNone, "d,dd", 8, 0},
    {"sin", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"sinh", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"sqrt", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"tan", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"tanh", 0, 0x04, BuiltinSlot::kNone, "d,d", 8, 0},
    {"memset", 1, 0x04, BuiltinSlot::kNone, "V,ViS", 8, 0},
    {"memcmp", 1, 0x04, BuiltinSlot::kNone, "i,#V#VS", 8, 0},
    {"printf", 0, 0x04, BuiltinSlot::kNone, "i,#C,.", 8, 0},
    {"sprintf", 0, 0x04, BuiltinSlot::kNone, "i,C,#C,.", 8, 0},
    {"longjmp", 0, 0x04, BuiltinSlot::kNone, "v,Ii", 8, 0},
    {"abort", 0, 0x10, BuiltinSlot::kNone, "v,v", 8, 0},
    {"abs", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"atof", 0, 0x10, BuiltinSlot::kNone, "d,#C", 8, 0},
    {"atoi", 0, 0x10, BuiltinSlot::kNone, "i,#C", 8, 0},
    {"atol", 0, 0x10, BuiltinSlot::kNone, "l,#C", 8, 0},
    {"calloc", 0, 0x10, BuiltinSlot::kNone, "V,SS", 8, 0},
    {"clearerr", 0, 0x10, BuiltinSlot::kNone, "v", 8, 0},
    {"exit", 0, 0x10, BuiltinSlot::kNone, "v,i", 8, 0},
    {"fclose", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"feof", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"ferror", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"fflush", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"fgetc", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"fgetpos", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"fgets", 0, 0x10, BuiltinSlot::kNone, "C", 8, 0},
    {"fread", 0, 0x10, BuiltinSlot::kNone, "S", 8, 0},
    {"free", 0, 0x10, BuiltinSlot::kNone, "v,V", 8, 0},
    {"fseek", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"fwrite", 0, 0x10, BuiltinSlot::kNone, "S", 8, 0},
    {"getenv", 0, 0x10, BuiltinSlot::kNone, "C,#C", 8, 0},
    {"isalnum", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isalpha", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"iscntrl", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isdigit", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isgraph", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"islower", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isprint", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"ispunct", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isspace", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isupper", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"isxdigit", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"labs", 0, 0x10, BuiltinSlot::kNone, "l,l", 8, 0},
    {"malloc", 0, 0x10, BuiltinSlot::kNone, "V,S", 8, 0},
    {"mblen", 0, 0x10, BuiltinSlot::kNone, "i,#CS", 8, 0},
    {"mbstowcs", 0, 0x10, BuiltinSlot::kNone, "S,W#CS", 8, 0},
    {"mbtowc", 0, 0x10, BuiltinSlot::kNone, "i,W#CS", 8, 0},
    {"memchr", 0, 0x10, BuiltinSlot::kNone, "V,#ViS", 8, 0},
    {"memmove", 0, 0x10, BuiltinSlot::kNone, "V,V#VS", 8, 0},
    {"perror", 0, 0x10, BuiltinSlot::kNone, "v,#C", 8, 0},
    {"raise", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"rand", 0, 0x10, BuiltinSlot::kNone, "i,v", 8, 0},
    {"realloc", 0, 0x10, BuiltinSlot::kNone, "V,VS", 8, 0},
    {"remove", 0, 0x10, BuiltinSlot::kNone, "i,#C", 8, 0},
    {"rename", 0, 0x10, BuiltinSlot::kNone, "i,#C#C", 8, 0},
    {"setlocale", 0, 0x10, BuiltinSlot::kNone, "C,i#C", 8, 0},
    {"setvbuf", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"srand", 0, 0x10, BuiltinSlot::kNone, "v,ui", 8, 0},
    {"scanf", 0, 0x10, BuiltinSlot::kNone, "i,#C,.", 8, 0},
    {"sscanf", 0, 0x10, BuiltinSlot::kNone, "i,#C#C,.", 8, 0},
    {"strcat", 0, 0x10, BuiltinSlot::kNone, "C,C#C", 8, 0},
    {"strchr", 0, 0x10, BuiltinSlot::kNone, "C,#Ci", 8, 0},
    {"strcmp", 1, 0x10, BuiltinSlot::kNone, "i,#C#C", 8, 0},
    {"strcoll", 0, 0x10, BuiltinSlot::kNone, "i,#C#C", 8, 0},
    {"strcspn", 0, 0x10, BuiltinSlot::kNone, "S,#C#C", 8, 0},
    {"strerror", 0, 0x10, BuiltinSlot::kNone, "C,i", 8, 0},
    {"strncat", 0, 0x10, BuiltinSlot::kNone, "C,C#CS", 8, 0},
    {"strncmp", 0, 0x10, BuiltinSlot::kNone, "i,#C#CS", 8, 0},
    {"strncpy", 0, 0x10, BuiltinSlot::kNone, "C,C#CS", 8, 0},
    {"strpbrk", 0, 0x10, BuiltinSlot::kNone, "C,#C#C", 8, 0},
    {"strrchr", 0, 0x10, BuiltinSlot::kNone, "C,#Ci", 8, 0},
    {"strspn", 0, 0x10, BuiltinSlot::kNone, "S,#C#C", 8, 0},
    {"strstr", 0, 0x10, BuiltinSlot::kNone, "C,#C#C", 8, 0},
    {"strtod", 0, 0x10, BuiltinSlot::kNone, "d,#CC*", 8, 0},
    {"strtok", 0, 0x10, BuiltinSlot::kNone, "C,C#C", 8, 0},
    {"strtol", 0, 0x10, BuiltinSlot::kNone, "l,#CC*i", 8, 0},
    {"strtoul", 0, 0x10, BuiltinSlot::kNone, "ul,#CC*i", 8, 0},
    {"strxfrm", 0, 0x10, BuiltinSlot::kNone, "S,C#CS", 8, 0},
    {"system", 0, 0x10, BuiltinSlot::kNone, "i,#C", 8, 0},
    {"tolower", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"toupper", 0, 0x10, BuiltinSlot::kNone, "i,i", 8, 0},
    {"vprintf", 0, 0x10, BuiltinSlot::kNone, "i,#CC", 8, 0},
    {"vsprintf", 0, 0x10, BuiltinSlot::kNone, "i,C#CC", 8, 0},
    {"wcstombs", 0, 0x10, BuiltinSlot::kNone, "S,C#WS", 8, 0},
    {"wctomb", 0, 0x10, BuiltinSlot::kNone, "i,Cw", 8, 0},
    {"ldiv", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"localeconv", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"signal", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"fopen", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"freopen", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"fsetpos", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"ftell", 0, 0x10, BuiltinSlot::kNone, "l", 8, 0},
    {"getc", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"gets", 0, 0x10, BuiltinSlot::kNone, "C,C", 8, 0},
    {"getchar", 0, 0x10, BuiltinSlot::kNone, "i,v", 8, 0},
    {"putc", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"puts", 0, 0x10, BuiltinSlot::kNone, "i,#C", 8, 0},
    {"rewind", 0, 0x10, BuiltinSlot::kNone, "v", 8, 0},
    {"setbuf", 0, 0x10, BuiltinSlot::kNone, "v", 8, 0},
    {"tmpfile", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"tmpnam", 0, 0x10, BuiltinSlot::kNone, "C,C", 8, 0},
    {"ungetc", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"vfprintf", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"atexit", 0, 0x10, BuiltinSlot::kNone, "i", 8, 0},
    {"bsearch", 0, 0x10, BuiltinSlot::kNone, "V", 8, 0},
    {"asctime", 0, 0x10, BuiltinSlot::kNone, "C", 8, 0},
    {"clock", 0, 0x10, BuiltinSlot::kNone, "l,v", 8, 0},
    {"ctime", 0, 0x10, BuiltinSlot::kNone, "C", 8, 0},
    {"difftime", 0, 0x10, BuiltinSlot::kNone, "d,ll", 8, 0},
    {"gmtime", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"localtime", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"mktime", 0, 0x10, BuiltinSlot::kNone, "l", 8, 0},
    {"strftime", 0, 0x10, BuiltinSlot::kNone, "S", 8, 0},
    {"time", 0, 0x10, BuiltinSlot::kNone, "l", 8, 0},
    {"div", 0, 0x10, BuiltinSlot::kNone, "X", 8, 0},
    {"fprintf", 0, 0x20, BuiltinSlot::kNone, "i", 8, 0},
    {"main", 0, 0x40, BuiltinSlot::kNone, "i", 8, 0},
};
// clang-format on

template <size_t N>
constexpr BuiltinTable table(const BuiltinRow (&rows)[N]) {
  // The array is taken by reference so that N is deduced and the count follows when a row is
  // added. Only a pointer to the rows is handed out, and builtin_enter() stores the address of
  // single rows for later lookups, so the arrays must have static storage as they do here; a table
  // built on the stack would leave those addresses dangling.
  return {rows, N};
}

}  // namespace

// The tables themselves are local to this file, so these functions are the way to reach them. This
// one is entered unless the k20hNoInline switch is set; a profile with all_builtins enters it even
// then.
BuiltinTable builtin_intrinsics() { return table(kIntrinsics); }
// Entered under its own switch, separate from the unsigned one, so a program can have either set
// of helpers without the other. all_builtins brings in both.
BuiltinTable builtin_signed_helpers() { return table(kSignedHelpers); }
// Its rows share no name with the signed table, so entering both tables, in either order, leaves
// every helper reachable.
BuiltinTable builtin_unsigned_helpers() { return table(kUnsignedHelpers); }
// The one table builtins_init() enters without any condition, so both register slots are filled in
// each run, provided their signatures can be read.
BuiltinTable builtin_register_access() { return table(kRegisterAccess); }
// Depends on the letter `o` alone: unlike the other optional tables it is not brought in by
// all_builtins.
BuiltinTable builtin_trace_cover() { return table(kTraceCover); }
// Entered under the same condition as the library and just before it, but with the selected groups
// as its mask even when all_builtins is set. A row added here with group 0x40 would therefore
// never come in, while the same row in the library table would under all_builtins.
BuiltinTable builtin_stdio_helpers() { return table(kStdioHelpers); }
// The only table whose mask differs between the two ways in: 0xff under all_builtins, otherwise
// the groups from builtin_library_groups(). If that gives 0, the table is not entered at all, so a
// row with group 0 would not get in either.
BuiltinTable builtin_library() { return table(kLibrary); }

}  // namespace cc
