; An output named after one of the run's inputs is refused before anything
; is written, whatever name reaches the same file.
; ARGS(o_self): -cpu KQ51339 -o s.asm s.asm
; EXIT(o_self): 3
; ARGS(o_same_file): -cpu KQ51339 -o ./s.asm s.asm
; EXIT(o_same_file): 3
; ARGS(lf_self): -cpu KQ51339 -lf s.asm s.asm
; EXIT(lf_self): 3
; ARGS(Pf_self): -cpu KQ51339 -Pf s.asm s.asm
; EXIT(Pf_self): 3
; ARGS(o_include): -cpu KQ51339 -o inc.h s.asm
; EXIT(o_include): 3
; ARGS(Hf_include): -cpu KQ51339 -@Hf inc.h s.asm
; EXIT(Hf_include): 3
; ARGS(o_option_file): -cpu KQ51339 -f o.opt -o o.opt s.asm
; EXIT(o_option_file): 3
#define VALUE 1
        .SECTION CODE,CODE
#include "inc.h"
        .DATA.B VALUE
        .END
