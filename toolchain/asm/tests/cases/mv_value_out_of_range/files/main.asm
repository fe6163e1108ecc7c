; Values no move of the size can hold are errors in operand 2.
 .SECTION C, CODE
 MV A, #256
 MV A, #-129
 MVW A, #0x10000
 MVW A, #-32769
 MV A, #255
 MVW A, #65535
 .END
