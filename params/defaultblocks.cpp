#include "params/defaultblocks.h"
// TODO: implementation
