#include "servo/servoframes.h"
// TODO: implementation
