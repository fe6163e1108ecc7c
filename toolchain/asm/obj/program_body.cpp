// Object module writer: program_body.
#include "toolchain/asm/obj/obj_writer.h"
