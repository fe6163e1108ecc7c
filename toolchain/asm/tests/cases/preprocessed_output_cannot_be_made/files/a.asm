; The preprocessed source of -Pf cannot be made in a folder that is not
; there: fatal 952 with its name.
; ARGS: -cpu KQ51339 -Pf nodir/x.as a.asm
; EXIT: 3
 NOP
