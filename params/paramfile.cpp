#include "params/paramfile.h"
// TODO: implementation
