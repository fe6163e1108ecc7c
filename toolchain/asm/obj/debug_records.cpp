// Object module writer: debug_records.
#include "toolchain/asm/obj/obj_writer.h"
