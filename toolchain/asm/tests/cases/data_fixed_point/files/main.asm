; ARGS(fixed): # -cpu KQ51339 -FIXED 8 -l -lsline ON main.asm
; EXIT(fixed): 2
; ARGS(float): # -cpu KQ51339 -FIXED 8 -FLOAT -l -lsline ON main.asm
; EXIT(float): 0
// Under FIXED only 4-byte constants have a fixed-point form (1.5 times
// 256); the others keep their room, empty. -FLOAT after it gives every
// size its floating form again.
 .SECTION C, CODE
 .FDATA.S 1.5               ; =>(fixed) 80 01 00 00 ; =>(float) 00 00 C0 3F
 .FDATA.D 1.5               ; =>(fixed) 00*8 ; =>(float) 00 00 00 00 00 00 F8 3F ; ERROR(fixed) 803: Fixed-point form not allowed for 8- or 12-byte data (in operand 1)
 .FDATAB.X 2, 2.0           ; =>(fixed) 00*24 ; ERROR(fixed) 803: Fixed-point form not allowed for 8- or 12-byte data (in operand 2)
; =>(float) 00 00 00 00 00 00 00 80 00 00 00 40 00 00 00 00 00 00 00 80 00 00 00 40
 .END
