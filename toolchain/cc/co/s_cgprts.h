// The spellings of symbols and labels in the assembly source, and the
// small node builders and the instruction emission the code generators
// share.
#pragma once

#include <cstdint>
#include <string>

namespace cc {

struct CcRun;
struct IrRecord;
struct VarRec;
struct CntRec;
struct Mdt;
struct Mdtc;

struct NameState {
  long label_counter = 50000;     // the last local label given
  long const_label_counter = 0;   // the last LC_ number given
  Mdtc* current = nullptr;        // new instructions go in front of it
  bool volatile_pending = false;  // the next emitted instruction takes the volatile bit
};

std::string s_varspell(CcRun& run, const VarRec* var);
std::string s_symbol_name(CcRun& run, IrRecord* record);
std::string s_const_label(CcRun& run, CntRec* constant);
long s_new_label(CcRun& run);

Mdt* s_emit(CcRun& run, int code, const Mdt* first, const Mdt* second);

}  // namespace cc
