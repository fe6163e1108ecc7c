// A block macro that calls itself stops at 255 open calls.
#macro R N
#local L
 L
 R N
#endm
 R 1
