chip KQ51254
args -ml -g
# Model L: ._LANGUAGE ..., L, F; far data pointers and far objects give
# ._TYPED F, the far function's chain too (its return type inherits F).
