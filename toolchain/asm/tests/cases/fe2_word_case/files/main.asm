; ARGS: -cpu KQ51339 -rp -w 3 -l -lsline ON main.asm
; EXIT: 0
// Directive words, mnemonics, registers, keywords and attributes are
// recognised in any spelling.
 .program lower
 .section c1, code
 .Section d1, Data, Align=4
DL: .data 1                 ; => 01 00
 .SECTION io1, Io
 .section c1
 .org 0
 .align 2
 .skip 2
K .equ 3
K2: .Equ 4
 .export L9
 .import Ext
 .Global G1
R .reg (rw0, Rw1)
 .library "x.lib"
 .title "t"
 .heading h
 .subheading s
 .form lin=50, Col=80
 .list off, nocond, Str, nodef, noexp, call, inc
 .List On                   // listed again, for the bytes below
 .page
 .space 2
 .debug off
 .reg_pass
 .data 1                    ; => 01 00
 .data.b 1                  ; => 01
 .Byte 1                    ; => 01
 .half 1                    ; => 01 00
 .extend 1                  ; => 01 00 00
 .long 1                    ; => 01 00 00 00
 .word 1                    ; => 01 00
 .datab 1, 1                ; => 01 00
 .fdata 1.0                 ; => 00 00 80 3F
 .float 1.0                 ; => 00 00 80 3F
 .double 1.0                ; => 00 00 00 00 00 00 F0 3F
 .fdatab 1, 1.0             ; => 00 00 80 3F
 .sdata "a"                 ; => 61
 .ascii "a"                 ; => 61
 .sdatab 1, "a"             ; => 61
 .res 1
 .fres 1
 ._line 1
L9: nop                     ; => 00
 Nop                        ; => 00
 mOvW a, rW0                ; => 88
 movw A, @rw1+              ; => 73 8D
 pushw (rw0-RW3)            ; => 4F 0F
 Mov a, dtb:DL              ; => 52 R R
                            ;   R: word, SEC(d1)+0
 .eNd
