// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ServoLink: what the program knows about the servo at the far end of the
// port, and the senders of every servo request. It keeps no operation state;
// a ServoSession (servo/servosession.h) owns timing and outcomes.

#include "params/paramview.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

class QIODevice;

class ServoLink
{
public:
    // `port` is the shell's serial port, the window's or a quillomar-cli
    // job's (any QIODevice in tests); not owned, may be null (then nothing
    // is sent). Both blocks start zero-filled,
    // versionText empty, isVorServo false; the model maps are filled with
    //   42 "H4512V1" row 0, 43 "H4512V2" row 1, 44 "H4512P1" row 2,
    //   20 "N7730V1" row 3, 21 "N7730P1" row 4
    // and never change.
    explicit ServoLink(QIODevice *port);

    // Each sender builds one frame (servo/servoframes.h) and hands it to one
    // QIODevice::write; the write's result is not looked at. Connect,
    // disconnect and read carry family 0xA5 and a zero payload.
    void sendConnect();
    void sendDisconnect();
    void sendRead();
    // A test position of `pulseWidth` us (servo/testposition.h); ReleaseWidth
    // lets the servo go.
    void sendTestPosition(quint16 pulseWidth);
    // Write frame, family 0xA5, the first 86 bytes of `block` at 4..89
    // (callers pass stdBlock; a shorter block is zero-filled behind).
    void sendWrite(const QByteArray &block);
    // Write frame, family 0xA6, the first 22 bytes of `block` at 4..25 and
    // zeros at 26..89 (callers pass vorBlock); then each of the 22 payload
    // bytes as a debug line (debugDump).
    void sendWriteVor(const QByteArray &block);
    // The last 92-byte request again, byte for byte (nothing before the first).
    void resendRequest();

    // The family branch, in one place: the block of the current family
    // (isVorServo: vorBlock, else stdBlock), its write frame, its version text.
    QByteArray &familyBlock();
    const QByteArray &familyBlock() const;
    void sendFamilyWrite();        // sendWriteVor(vorBlock) or sendWrite(stdBlock)
    void buildFamilyVersionText(); // buildVorVersionText(vorBlock) or buildVersionText(stdBlock)

    // Tests an answer by its type (byte 2) and writes the type in decimal as
    // a debug line. Types 0x01 (read) and 0xFD (connect) store the block of
    // the family named by byte 1 (0xA5 standard: bytes 4..89 into stdBlock;
    // anything else vor: bytes 4..25 into vorBlock), rebuild versionText with
    // that family's builder, set isVorServo, write "is_vor_servo_" <flag> and
    // "READ_CMD -1" / "CONNECT_CMD -1", and return true. 0x03 (write) and
    // 0xFB (disconnect) return true and store nothing; any other type returns
    // false and stores nothing. The other family's block is never touched,
    // and header byte and checksum are not tested. A frame shorter than 92
    // bytes is refused without reading it; bytes past 92 are ignored.
    bool checkResponse(const QByteArray &frame);

    // Row of the default tables (params/defaultblocks.h) for a model word,
    // from its thousands and hundreds digits: 4221 -> 0, 2199 -> 4. Unknown
    // codes and negative words give UnsupportedModelRow (1000).
    quint16 modelRow(qint16 modelWord) const;

    // Reset Default: the default block of `modelWord`'s row into the block of
    // the current family. False, with nothing changed, for a model without
    // one: unknown, or its row in the other family's table.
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
    // current family (isVorServo).
    void decodeBlock(ParamView &view) const;
    void encodeBlock(const ParamView &view);
    // What an answer's (or a file's) block gives the program: decodeBlock
    // into `view`, the family's version text, and the model word it carries.
    qint16 takeBlock(ParamView &view);

    // Version text into versionText: "v1.<line> <model name>-<tail>" where
    // line is the ten-thousands digit + 1 and tail the last two digits
    // ("05", "20", or "00" above 20), or "XX-XX-XX" for a model code not in
    // modelNames. The text is also written as a debug line.
    void buildVersionText(const QByteArray &block); // standard: model word at 24, signed
    // As above with the model word at 16, unsigned; a miss first writes
    // "not find version" <code>.
    void buildVorVersionText(const QByteArray &block);

    // Each byte, unsigned decimal, as one debug line.
    static void debugDump(const char *bytes, int length);

    QIODevice *port;
    QByteArray lastRequest;            // the last 92-byte request sent; test positions do not count
    QMap<quint16, QString> modelNames; // model code -> name
    QMap<quint16, quint16> modelRows;  // model code -> default-table row
    QByteArray stdBlock;               // 86 bytes, wire order (params/paramblock.h)
    QByteArray vorBlock;               // 22 bytes, wire order
    QString versionText;
    bool isVorServo = false; // family of the last accepted read or connect answer

private:
    void sendRequest(const QByteArray &frame); // kept in lastRequest, then written
};

// modelRow's answer for a model the program does not support.
constexpr quint16 UnsupportedModelRow = 1000;
