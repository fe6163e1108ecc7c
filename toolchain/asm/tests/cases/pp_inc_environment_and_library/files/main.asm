#include <env.inc>
#include <lib.inc>
#include <both.inc>
#include "ibo.inc"
