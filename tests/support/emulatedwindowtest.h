#pragma once
// QtTest side of EmulatedWindow. Macros, so a failure points at the test's
// line and ends the test function.
#include "emulatedwindow.h"
#include "programtexts.h"
#include "quillomartest.h"

#include <QtTest>

// Fails, never skips, when the pseudo-terminal does not open.
#define EMULATED_OPEN(rig, ...) QVERIFY2((rig).open(__VA_ARGS__), qPrintable((rig).errorString()))

// Nothing may be left open or unexplained.
#define EMULATED_CLOSE(rig)                                                               \
    do {                                                                                  \
        const QStringList leftovers = (rig).close();                                      \
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral(" | ")))); \
    } while (false)

// QTRY_* with the real event loop of EmulatedWindow::runUntil.
#define RIG_TRY_VERIFY(expr, timeoutMs)                                         \
    do {                                                                        \
        if (!EmulatedWindow::runUntil([&] { return bool(expr); }, (timeoutMs))) \
            QVERIFY2(expr, "still not true after " #timeoutMs " ms");           \
    } while (false)

#define RIG_TRY_COMPARE(actual, expected, timeoutMs)                                   \
    do {                                                                               \
        EmulatedWindow::runUntil([&] { return (actual) == (expected); }, (timeoutMs)); \
        QCOMPARE(actual, expected);                                                    \
    } while (false)

// A firmware image whose first sixty words all differ, so a word sent twice or
// at the wrong offset shows in the card's copy.
inline QByteArray patternImage(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 251) & 0xFF);
    return image;
}
