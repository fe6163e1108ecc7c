// First-column operations: a word in column 1 without a colon is the
// operation word, with a colon a label; ".END" in column 1 ends the source.
 .SECTION C, CODE
NOP
FOO 1
MOV A, RW0
NOP:
X: NOP
X NOP
A
RW0: NOP
.END
