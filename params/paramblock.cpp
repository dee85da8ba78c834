#include "params/paramblock.h"
// TODO: implementation
