#pragma once
#include <QByteArray>

// Built-in default parameter blocks, per model-table row.
// Standard rows 0..2; vor rows 3..4 live at position row - 3.
constexpr int DefaultStdBlockCount = 3;
constexpr int DefaultVorBlockCount = 2;

// The 86-byte default block of standard row `row` (0..2).
QByteArray defaultStdBlock(int row);
// The 22-byte default block at vor position `position` (0..1, i.e. row - 3).
QByteArray defaultVorBlock(int position);
