#include "tools/emulator/servopersona.h"
EmulatorReply ServoPersona::handleFrame(const QByteArray &) { return {}; }
