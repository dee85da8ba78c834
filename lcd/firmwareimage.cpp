#include "lcd/firmwareimage.h"
// TODO: implementation
