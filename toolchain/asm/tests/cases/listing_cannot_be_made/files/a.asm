; A listing that cannot be made ends the run before the object takes its
; name: the old object stays.
; ARGS: -cpu KQ51339 -lf nodir/a.lst a.asm
; EXIT: 3
 .SECTION CODE,CODE
 NOP
 .END
