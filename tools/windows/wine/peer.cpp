// SPDX-License-Identifier: GPL-3.0-or-later
// quillomar-wine-peer: the far end of the Wine rows. Serves the emulated
// servo and LCD card on a pseudo-terminal as quillomar-emulator does, writes
// every complete frame it receives to a log (one hex line each, flushed), and
// takes the port away when a file named "vanish" shows up in the control
// folder, as an adapter pulled out would. The log is flushed frame by frame,
// so SIGTERM's plain exit loses nothing.
//   quillomar-wine-peer --frames F --control D [--adapter A] ...
//       prints the pseudo-terminal's path, serves until killed
//   quillomar-wine-peer --expected
//       prints the frames the rows expect, from the tests' own fixtures
#include "fixtures.h"

#include "tools/emulator/adapteroptions.h"
#include "tools/emulator/deviceemulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>

namespace {
// The rows' image: two words, as the upgrade tests' example.
const QByteArray RowImage = QByteArray::fromHex("005000209D010008");

int printExpected()
{
    using namespace Fixture;
    QTextStream out(stdout);
    out << "BLOCK=" << stdFixtureBlock().toHex() << "\n";
    out << "WRITE_FRAME=" << request(StdFamily, 0x04, stdFixtureBlockReencoded()).toHex() << "\n";
    out << "DEFAULT_FRAME=" << request(StdFamily, 0x04, stdDefaultRow0(4221)).toHex() << "\n";
    out << "SAVED_BLOCK=" << stdFixtureBlockReencoded().toHex() << "\n";
    out << "IMAGE=" << RowImage.toHex() << "\n";
    out << "UPGRADE_FRAMES="
        << toHex(expectedRunFrames(RowImage)).join(QLatin1Char(',')).remove(QLatin1Char(' ')) << "\n";
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption expectedOption(QStringLiteral("expected"),
                                            QStringLiteral("Print the expected frames and exit."));
    const QCommandLineOption framesOption(QStringLiteral("frames"), QStringLiteral("Frame log."),
                                          QStringLiteral("file"));
    const QCommandLineOption controlOption(QStringLiteral("control"),
                                           QStringLiteral("Folder watched for the file \"vanish\"."),
                                           QStringLiteral("folder"));
    const AdapterOptions adapterOptions;
    parser.addOption(expectedOption);
    parser.addOption(framesOption);
    parser.addOption(controlOption);
    adapterOptions.addTo(parser);
    parser.process(app);
    if (parser.isSet(expectedOption))
        return printExpected();

    QTextStream err(stderr);
    AdapterChoice adapter;
    QString error;
    if (!adapterOptions.read(parser, adapter, error)) {
        err << error << "\n";
        return 2;
    }
    QFile frameLog(parser.value(framesOption));
    if (!frameLog.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "cannot write the frame log " << frameLog.fileName() << "\n";
        return 2;
    }

    DeviceEmulator emulator;
    if (!emulator.open()) {
        err << "cannot open a pseudo-terminal: " << emulator.errorString() << "\n";
        return 1;
    }
    // A pseudo-terminal's number is free again once no end of it is open, and
    // the next one made on this machine may take it; the rows' port still
    // names the old path, so a connect after the port is gone would reach
    // someone else's device. An end held here keeps the number taken, and
    // its node away, until the peer ends.
    const int heldEnd = ::open(QFile::encodeName(emulator.slavePath()).constData(), O_RDWR | O_NOCTTY);
    if (heldEnd < 0) {
        err << "cannot hold " << emulator.slavePath() << "\n";
        return 1;
    }
    emulator.servo().play(ServoFamily::Standard, Fixture::stdFixtureBlock());
    adapter.applyTo(emulator);
    QObject::connect(&emulator, &DeviceEmulator::frameReceived, &app, [&frameLog](const QByteArray &frame) {
        frameLog.write(frame.toHex() + '\n');
        frameLog.flush();
    });

    const QString vanishFile = QDir(parser.value(controlOption)).filePath(QStringLiteral("vanish"));
    QTimer control;
    QObject::connect(&control, &QTimer::timeout, &app, [&] {
        if (!emulator.isOpen() || !QFile::exists(vanishFile))
            return;
        emulator.closeDevice();
        err << "peer: the port is gone\n";
        err.flush();
    });
    control.start(20);

    QTextStream(stdout) << emulator.slavePath() << Qt::endl;
    return app.exec();
}
