// The sysdbg dumps of the phase driver (the title line, the front end's
// listing, and its record dumps unless bit 31 asks for listings only),
// and the names the optimiser's messages print.
#pragma once

#include <string>
#include <string_view>

namespace cc {

struct CcRun;
struct CudRec;
struct PudRec;
struct ScrRec;
struct CntRec;

void mp_dump_unit(CcRun& run, const CudRec* unit, const char* title);
void mp_dump_proc(CcRun& run, const PudRec* pud, const char* title);
void mp_dump_region(CcRun& run, const PudRec* pud, const ScrRec* scr, const char* title);

// A name record's characters without a trailing zero.
std::string_view mp_text(const CntRec* name);
std::string mp_proc_name(const PudRec* pud);

}  // namespace cc
