
 "abc"
 DB "xyz ; not a comment
 DB "a\"b"  
 DB '"'  

 "q;r" 
