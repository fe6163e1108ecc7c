chip KQ51254
args -zfe=Fbig-endian -zbe=endian_bit_big -g
# Symbols: the first tag is 16, level (3 bits at bit 2 of an unsigned int,
# big-endian bit fields) has bit offset 16 - 2 - 3 = 11; a static
# function is S, the interrupt function I (stack count 2 + 12), the
# variadic one ._FPARAM S, 1, V (one below its two parameters); a
# parameter P with A and its frame offset, a local V with A and its
# negative offset at its declaration marker; the label again L with its
# block's label text after the block's own label line; int a[3][4] has
# one ._ARRAY with the bounds 2 and 3; the file-scope static S with its
# LI_ name, the extern object I.
