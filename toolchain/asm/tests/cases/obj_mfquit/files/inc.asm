// included
 NOP
