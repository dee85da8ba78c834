#include "lcd/lcdrequester.h"
// TODO: implementation
