// Without debug information a debug directive is only a comment, whatever
// its operands; its label is still defined.
 .SECTION C1, CODE
 ._LINE,5
L1: ._LINE 5
L1:
 .END
