// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of what the window keeps of the servo: the marks of values not
// yet written, the close question, the undo of the last write and the
// backups. Looked up in the context "Edits" (editText).

#include <QtGlobal>

class QString;

namespace EditTexts {

// The accessible description of a field whose value the servo does not hold.
constexpr char ChangedNotWritten[] = QT_TRANSLATE_NOOP("Edits", "changed, not written");

// The question a close asks while values are not written; Cancel is its
// default and Escape answer.
constexpr char CloseTitle[] = QT_TRANSLATE_NOOP("Edits", "Values not written");
constexpr char CloseText[] = QT_TRANSLATE_NOOP(
    "Edits", "Some values in the form are not written to the servo. Write them before closing?");
constexpr char UploadButton[] = QT_TRANSLATE_NOOP("Edits", "Upload Data");
constexpr char DiscardButton[] = QT_TRANSLATE_NOOP("Edits", "Discard");
constexpr char CancelButton[] = QT_TRANSLATE_NOOP("Edits", "Cancel");

// The undo of the last write: its button, whose tooltip names its keys (%1).
constexpr char UndoButton[] = QT_TRANSLATE_NOOP("Edits", "Undo");
constexpr char UndoTip[] =
    QT_TRANSLATE_NOOP("Edits", "Write back the values the servo held before the last write (%1)");

// The undo in the message log.
constexpr char UndoDone[] = QT_TRANSLATE_NOOP(
    "Edits", "<span style=' color:#0080ff;'>Undo: previous values written back</span><br/>");
constexpr char UndoFailed[] = QT_TRANSLATE_NOOP(
    "Edits",
    "<span style=' color:#ff0000;'>Undo failed: the previous values were not written back</span><br/>");
constexpr char UndoNotConnected[] = QT_TRANSLATE_NOOP(
    "Edits", "<span style=' color:#ff0000;'>Undo refused: no servo is connected</span><br/>");
constexpr char UndoOtherServo[] = QT_TRANSLATE_NOOP(
    "Edits",
    "<span style=' color:#ff0000;'>Undo refused: another servo is connected since the write</span><br/>");
constexpr char UndoPortChanged[] = QT_TRANSLATE_NOOP(
    "Edits", "<span style=' color:#ff0000;'>Undo refused: the port changed since the write</span><br/>");
constexpr char UndoPending[] = QT_TRANSLATE_NOOP(
    "Edits", "<span style=' color:#ff0000;'>Undo refused: the servo has not answered yet</span><br/>");
constexpr char UndoDuringRun[] = QT_TRANSLATE_NOOP(
    "Edits", "<span style=' color:#ff0000;'>Undo refused: an LCD card upgrade is running</span><br/>");

// Backups: the log line of a folder that cannot be written (%1, once a run),
// and the title of the file dialog that opens in the folder.
constexpr char BackupFailed[] =
    QT_TRANSLATE_NOOP("Edits", "<span style=' color:#ff0000;'>Backups cannot be written in %1</span><br/>");
constexpr char OpenBackupTitle[] = QT_TRANSLATE_NOOP("Edits", "Open backup");

} // namespace EditTexts

// A text of this file in the installed language.
QString editText(const char *text);
