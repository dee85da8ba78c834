#pragma once
// ServoLink: what the program knows about the servo at the far end of the
// port, and the senders of every servo request. It keeps no operation state;
// the window's 10 ms scheduler owns timing and outcomes.

#include "params/paramview.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class QIODevice;

class ServoLink
{
public:
    // `port` is the window's serial port (any QIODevice in tests); not owned.
    explicit ServoLink(QIODevice *port);

    // Each sender builds one frame and hands it to one QIODevice::write.
    void sendConnect();
    void sendDisconnect();
    void sendRead();
    void sendWrite(const QByteArray &block);    // 86-byte standard block, family 0xA5
    void sendWriteVor(const QByteArray &block); // 22-byte vor block, family 0xA6; dumps the payload

    // Tests a 92-byte answer by its type (byte 2). Types 0x01 and 0xFD store
    // the block of the family named by byte 1 (0xA5 standard, anything else
    // vor), set isVorServo and rebuild versionText; 0x03 and 0xFB are
    // accepted without storing; any other type is refused. The other
    // family's block is never touched. A frame shorter than 92 bytes is refused.
    bool checkResponse(const QByteArray &frame);

    // Row of the default tables for a model word, or 1000 when its model code
    // is unknown (negative words included).
    quint16 modelRow(qint16 modelWord) const;

    // Block of the current family (isVorServo) into the record. Vor step-table
    // misses leave the field as it was.
    void decodeBlock(ParamView &view) const;
    // The record into the block of the current family; words the program does
    // not interpret stay as they were.
    void encodeBlock(const ParamView &view);

    // Version texts ("v1.%1 %2-%3" or "XX-XX-XX") into versionText.
    void buildVersionText(const QByteArray &block);    // standard: model word at 24, signed
    void buildVorVersionText(const QByteArray &block); // vor: model word at 16, unsigned

    // Each byte as one debug line.
    static void debugDump(const char *bytes, int length);

    QIODevice *port;
    QMap<quint16, QString> modelNames; // model code -> name
    QMap<quint16, quint16> modelRows;  // model code -> default-table row
    QByteArray stdBlock;               // 86 bytes, wire order
    QByteArray vorBlock;               // 22 bytes, wire order
    QString versionText;
    bool isVorServo = false;
};

constexpr quint16 UnsupportedModelRow = 1000;
