#include "tools/emulator/lcdcardpersona.h"
EmulatorReply LcdCardPersona::handleFrame(const QByteArray &) { return {}; }
