common/frame/CMakeFiles/m513_frame.dir/texts_ja.cpp.o: \
 /work/h58b/common/frame/texts_ja.cpp /usr/include/stdc-predef.h \
 /work/h58b/common/frame/texts.h
