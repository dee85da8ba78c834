// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameter codec: a family's block to and from the levels the form
// shows. Each family names its own (params/servofamily.h).

#include "params/paramview.h"
#include "params/servofamily.h"

#include <QByteArray>

namespace ParamCodec {

// The block into the record, levels as the form shows them (not clamped to
// the controls' ranges). Standard: all nine fields. Vor: all but Max Torque
// above 220, Response Level above 270 and Turn Boost below 400, which leave
// the field as it was. `debugLines` writes the "soft_start" debug line(s).
// These are the families' decoders (params/servofamily.h); call decode().
void decodeStdBlock(const QByteArray &block, ParamView &view, bool debugLines);
void decodeVorBlock(const QByteArray &block, ParamView &view, bool debugLines);
// The decoder of `family`, with its debug lines.
void decode(const FamilyRow &family, const QByteArray &block, ParamView &view);
// The same without the debug lines, for a block nobody received (a model's
// defaults shown as help).
enum DebugLines { Quietly };
void decode(const FamilyRow &family, const QByteArray &block, ParamView &view, DebugLines);

// The record into the block (the inverse of decoding for levels in the
// controls' ranges), first cut or zero-filled to the family's length. Words
// the program does not interpret stay as they were; in the vor family the
// model word is not written, and a level outside a step table leaves its
// word alone.
void encodeStd(QByteArray &block, const ParamView &view);
void encodeVor(QByteArray &block, const ParamView &view);
// The encoder of `family`.
void encode(const FamilyRow &family, QByteArray &block, const ParamView &view);

} // namespace ParamCodec
