// Object module writer: fixup_expr.
#include "toolchain/asm/obj/obj_writer.h"
