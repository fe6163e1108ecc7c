// Object module writer: module_records.
#include "toolchain/asm/obj/obj_writer.h"
