/* ccores: -zfe=OE */
/* model: M */
/* The jump tables and compare trees of int_switch_tables.c in far code:
   the table is read through the code's bank. */
#include "int_switch.c"
