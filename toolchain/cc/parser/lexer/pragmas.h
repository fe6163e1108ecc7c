// The pragmas of the family: one handler a pragma word, each reading the
// rest of its line and reporting its own syntax problems. A handler that
// returns true has taken effect; the caller then checks that nothing but
// white space is left on the line.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/messages/directive_ids.h"

namespace cc {

class DirectiveReader;
struct FrontRun;

using PragmaHandler = bool (*)(DirectiveReader& r);

struct PragmaRow {
  std::string_view word;
  PragmaHandler handler;
};

// The row of a pragma word, nullptr for a word no row has.
const PragmaRow* find_pragma(std::string_view word);

// The handlers of pragmas.cpp, pragma_sections.cpp, pragma_vectors.cpp
// and pragma_attributes.cpp.
bool pragma_weak(DirectiveReader& r);
bool pragma_ident(DirectiveReader& r);
bool pragma_unknown_control_flow(DirectiveReader& r);
bool pragma_echo(DirectiveReader& r);
bool pragma_locale(DirectiveReader& r);
bool pragma_int_to_unsigned(DirectiveReader& r);
bool pragma_section(DirectiveReader& r);
bool pragma_segment(DirectiveReader& r);
bool pragma_inline(DirectiveReader& r);
bool pragma_asm(DirectiveReader& r);
bool pragma_intvect(DirectiveReader& r);
bool pragma_defvect(DirectiveReader& r);
bool pragma_register(DirectiveReader& r);
bool pragma_noregister(DirectiveReader& r);
bool pragma_nosave(DirectiveReader& r);
bool pragma_ilm(DirectiveReader& r);
bool pragma_noilm(DirectiveReader& r);
bool pragma_except(DirectiveReader& r);
bool pragma_noexcept(DirectiveReader& r);
bool pragma_ssb(DirectiveReader& r);
bool pragma_nossb(DirectiveReader& r);

// End of the unit: the vector requests bound to their functions, the
// attributes left open.
void check_vector_requests(FrontRun& run);
void check_open_attributes(FrontRun& run);

// The reporters with the catalogue's text (through the message table).
void warn(FrontRun& run, uint16_t number, const DiagArgs& args = {});
void error(FrontRun& run, uint16_t number, const DiagArgs& args = {});
void inform(FrontRun& run, uint16_t number, const DiagArgs& args = {});

// The name of the file in force, kept for as long as the run: statements
// point at it.
const char* stable_file_name(FrontRun& run);

}  // namespace cc
