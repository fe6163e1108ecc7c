// included
INC: NOP
 NOP
