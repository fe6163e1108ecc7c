#include "toolchain/asm/fe/tests/fe_fixture.h"
