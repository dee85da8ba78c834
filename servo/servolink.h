// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ServoLink: what the program knows about the servo at the far end of the
// port, and the senders of every servo request. It keeps no operation state;
// a ServoSession (servo/servosession.h) owns timing and outcomes.

#include "params/paramview.h"
#include "params/servofamily.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class QIODevice;

class ServoLink
{
public:
    // `port` is the shell's serial port, the window's or a quillomar-cli
    // job's (any QIODevice in tests); not owned, may be null (then nothing
    // is sent). Every family's block starts zero-filled, versionText empty,
    // the family the table's first (standard). The families and models are
    // the built-in tables unless a test passes its own.
    explicit ServoLink(QIODevice *port, FamilyTable families = builtInFamilies(),
                       ModelTable models = builtInModels());

    // Each sender builds one frame (servo/servoframes.h) and hands it to one
    // QIODevice::write; the write's result is not looked at. Connect,
    // disconnect and read carry family 0xA5 and a zero payload.
    void sendConnect();
    void sendDisconnect();
    void sendRead();
    // A test position of `pulseWidth` us (servo/testposition.h); ReleaseWidth
    // lets the servo go.
    void sendTestPosition(quint16 pulseWidth);
    // Write frame with `family`'s write byte and the first blockLength bytes
    // of `block` at 4.. (a shorter block is zero-filled behind, and so is the
    // payload past the block). A family with verbose debug lines then writes
    // each of its payload bytes as a debug line (debugDump).
    void sendWrite(const FamilyRow &family, const QByteArray &block);
    // The last 92-byte request again, byte for byte (nothing before the first).
    void resendRequest();

    // The block the link holds for `family` (one of its table's), wire order.
    QByteArray &blockOf(const FamilyRow &family);
    const QByteArray &blockOf(const FamilyRow &family) const;
    // The same for the current family, its write frame, its version text.
    QByteArray &familyBlock();
    const QByteArray &familyBlock() const;
    void sendFamilyWrite();
    void buildFamilyVersionText();

    // Tests an answer by its type (byte 2) and writes the type in decimal as
    // a debug line. Types 0x01 (read) and 0xFD (connect) store the block of
    // the family byte 1 names (familyOfAnswer: 0xA5 standard, anything else
    // vor) from byte 4 on, rebuild versionText with that family's reading,
    // make it the current family, write "is_vor_servo_" <verbose debug
    // lines of the family> and "READ_CMD -1" / "CONNECT_CMD -1", and return
    // true. 0x03 (write) and 0xFB (disconnect) return true and store nothing;
    // any other type, or a family byte no family takes, returns false and
    // stores nothing. Other families' blocks are never touched, and header
    // byte and checksum are not tested. A frame shorter than 92 bytes is
    // refused without reading it; bytes past 92 are ignored.
    bool checkResponse(const QByteArray &frame);

    // Row of the model table for a model word, from its thousands and
    // hundreds digits: 4221 -> 0, 2199 -> 4. Unknown codes and negative words
    // give UnsupportedModelRow (1000).
    quint16 modelRow(qint16 modelWord) const;

    // Reset Default: the default block of `modelWord`'s model into the block
    // of the current family. False, with nothing changed, for a model without
    // one: unknown, or a model of another family.
    bool loadDefaultBlock(qint16 modelWord);
    // That default block, in wire order; empty for a model without one.
    QByteArray defaultBlock(qint16 modelWord) const;
    // The levels the model's default block gives, decoded without debug
    // lines; none for a model without one.
    std::optional<ParamView> defaultLevels(qint16 modelWord) const;

    // The model's name for a model word, or an empty string when the model
    // table does not know it.
    QString modelName(qint16 modelWord) const;

    // The parameter codec (params/paramcodec.h) over the block of the
    // current family.
    void decodeBlock(ParamView &view) const;
    void encodeBlock(const ParamView &view);
    // What an answer's (or a file's) block gives the program: decodeBlock
    // into `view`, the family's version text, and the model word it carries.
    qint16 takeBlock(ParamView &view);

    // Version text of a `family` block into versionText: "v1.<line> <model
    // name>-<tail>" where line is the ten-thousands digit + 1 and tail the
    // last two digits ("05", "20", or "00" above 20), or "XX-XX-XX" for a
    // model code not in the model table. The model word is read where and as
    // the family says (standard: at 24, signed; vor: at 16, unsigned). The
    // text is also written as a debug line; with verbose debug lines a miss
    // first writes "not find version" <code>.
    void buildVersionText(const FamilyRow &family, const QByteArray &block);

    // Each byte, unsigned decimal, as one debug line.
    static void debugDump(const char *bytes, int length);

    QIODevice *port;
    QByteArray lastRequest; // the last 92-byte request sent; test positions do not count
    QString versionText;
    FamilyTable families; // read-only tables the link points into
    ModelTable models;
    // Family of the last accepted read or connect answer (or a file's).
    const FamilyRow *family;

private:
    const ServoModel *modelOf(int modelWord) const; // widened as its family reads it
    void sendRequest(const QByteArray &frame);      // kept in lastRequest, then written
    QVector<QByteArray> m_blocks;                   // per row of `families`
};

// modelRow's answer for a model the program does not support.
constexpr quint16 UnsupportedModelRow = 1000;
