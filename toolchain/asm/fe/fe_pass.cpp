#include "toolchain/asm/fe/front_end.h"
