#include "servo/servolink.h"
// TODO: implementation
ServoLink::ServoLink(QIODevice *p) : port(p), stdBlock(86, '\0'), vorBlock(22, '\0') {}
