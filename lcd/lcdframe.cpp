#include "lcd/lcdframe.h"
// TODO: implementation
