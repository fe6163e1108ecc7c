/* ccores: -zfe=OE */
/* The switches of int_switch.c under the optimisation letter E: jump
   tables (from 0 and from the smallest case) and compare trees. */
#include "int_switch.c"
