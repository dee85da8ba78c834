#pragma once
#include "tools/emulator/emulatorreply.h"

// A servo of either family on the emulated line.
class ServoPersona
{
public:
    // Answer to one complete request (92 bytes, or the 8-byte test position).
    EmulatorReply handleFrame(const QByteArray &frame);
};
