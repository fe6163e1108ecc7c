; Work files that cannot be made in the work folder: the message names the
; file tried (its six unique characters as X), not the folder alone.
; ARGS(pur): -cpu KQ51339 -W nodir/ a.asm
; EXIT(pur): 3
; ARGS(pp): -cpu KQ51339 -W nodir/ -P a.asm
; EXIT(pp): 3
; ARGS(dbg): -cpu KQ51339 -W nodir/ -p -g a.asm
; EXIT(dbg): 3
        .SECTION CODE,CODE
        NOP
        .END
