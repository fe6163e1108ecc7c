// Directive words, mnemonics, registers, keywords and attributes are
// recognised in any spelling.
 .program lower
 .section c1, code
 .Section d1, Data, Align=4
DL: .data 1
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
 .page
 .space 2
 .debug off
 .reg_pass
 .data 1
 .data.b 1
 .Byte 1
 .half 1
 .extend 1
 .long 1
 .word 1
 .datab 1, 1
 .fdata 1.0
 .float 1.0
 .double 1.0
 .fdatab 1, 1.0
 .sdata "a"
 .ascii "a"
 .sdatab 1, "a"
 .res 1
 .fres 1
 ._line 1
L9: nop
 Nop
 mOvW a, rW0
 movw A, @rw1+
 pushw (rw0-RW3)
 Mov a, dtb:DL
 .eNd
