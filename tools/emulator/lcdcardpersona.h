#pragma once
#include "tools/emulator/emulatorreply.h"

// An LCD card taking a firmware upgrade on the emulated line.
class LcdCardPersona
{
public:
    // Answer to one complete 13-byte request.
    EmulatorReply handleFrame(const QByteArray &frame);
};
