// The data output: every data object of the unit in its section, with its
// alignment, label and initial values, and the RAM copies of those the
// start-up code fills from ROM.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct VarRec;

void s_data_main(CcRun& run);
// The initial values of an object whose size, rounded to its alignment,
// is size: its data lines, the zero padding to the size and, when the
// object goes into the RAM image list, the reservations of the copy.
void s_emit_def(CcRun& run, const VarRec* object, uint32_t size);
void s_ram_images(CcRun& run);
// The section number an object of the unit is written in.
int s_data_section(const CcRun& run, const VarRec* object);

}  // namespace cc
