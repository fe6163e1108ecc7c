 /* Gives a nop, then a line that opens with a comma. */
 nop
 , in_include
