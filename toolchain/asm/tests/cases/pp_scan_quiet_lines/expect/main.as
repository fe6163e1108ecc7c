;M>2
;X>1
;M>8
;E>E,135,11,#else
;M>1
;E>E,135,12,#endif
;M>1
