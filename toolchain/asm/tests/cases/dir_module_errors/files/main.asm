; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// The module name and the library names.
 .PROGRAM first
 .PROGRAM second            ; ERROR 536: Directive specified twice : .PROGRAM
 .LIBRARY                   ; ERROR 567: Operand missing
 .LIBRARY lib               ; ERROR 534: Invalid operand : lib
 .LIBRARY "a.lib" extra     ; WARNING 535: Extra text ignored : extra
 .LIBRARY "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" ; ERROR 129: Name too long
 .END (1                    ; ERROR 517: Unbalanced parentheses (in operand 1)
