#macro M2 a, b
 A a
 B b
#endm
 M2 <(>, c
 M2 <1,(2>, <)>
 M2 (1,<2>), 3
