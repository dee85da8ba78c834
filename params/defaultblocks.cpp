// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/defaultblocks.h"

#include "params/paramblock.h"

// Holds the default blocks as words and turns a requested row into wire bytes through
// blockFromWords, low byte first. Word 12 of the first row, 4221, becomes 7D 10 at bytes 24 and
// 25, and modelCodeOf reads 42 from it. The tables are visible to other sources only because the
// included header declares them extern; const alone would keep them local.
const quint16 defaultStdBlocks[DefaultStdBlockCount][DefaultStdBlockWords] = {
    // model code 42
    {2100, 1500, 900, 3100, 2048, 996,  2,    0,    0, 1,  1, 1, 4221, 1, 21, 0, 0, 1500, 10, 1, 1, 10,
     1360, 100,  20,  1020, 900,  1350, 1500, 1500, 0, 50, 6, 3, 8,    8, 20, 1, 1, 1,    1,  1, 1},
    // model code 43: as 42 but for the model word
    {2100, 1500, 900, 3100, 2048, 996,  2,    0,    0, 1,  1, 1, 4321, 1, 21, 0, 0, 1500, 10, 1, 1, 10,
     1360, 100,  20,  1020, 900,  1350, 1500, 1500, 0, 50, 6, 3, 8,    8, 20, 1, 1, 1,    1,  1, 1},
    // model code 44
    {2100, 1500, 900, 2900, 2048, 1200, 2,   10,   0, 0,  0, 7, 4421, 0, 21, 0, 0, 1500, 10, 1, 1, 8,
     1510, 100,  100, 10,   500,  1500, 800, 3000, 0, 10, 7, 1, 28,   2, 8,  1, 0, 2,    0,  0, 0},
};

// The model word, word 8, is 0 in both rows, so a row is told by its position.
const quint16 defaultVorBlocks[DefaultVorBlockCount][DefaultVorBlockWords] = {
    {100, 800, 1, 270, 155, 120, 2048, 0, 0, 45, 0}, // model code 20
    {95, 1100, 1, 130, 175, 35, 2048, 0, 0, 45, 0},  // model code 21
};

QByteArray defaultStdBlock(int row)
{
    if (row < 0 || row >= DefaultStdBlockCount)
        return QByteArray();
    // Each call builds a new array, so changing the result leaves the table alone.
    return blockFromWords(defaultStdBlocks[row], DefaultStdBlockWords);
}

QByteArray defaultVorBlock(int position)
{
    if (position < 0 || position >= DefaultVorBlockCount)
        return QByteArray();
    return blockFromWords(defaultVorBlocks[position], DefaultVorBlockWords);
}
