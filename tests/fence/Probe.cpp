// Compiled only by the layer fence tests: includes one header as a file of the probe's layer would.
#include GRIDLIGHT_FENCE_HEADER
