// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form holds that the servo does not: once a servo has reported its
// block, each of the eight fields whose value differs from it carries a
// ChangeMark and the accessible description "changed, not written", and the
// window's title its modified marker. Without a servo nothing is marked.

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class ChangeMark;
class MainWindowForm;
class QMainWindow;
class QWidget;

class UnwrittenEdits : public QObject
{
    Q_OBJECT

public:
    static constexpr int FieldCount = 8;
    // The values of spinBox_1 to spinBox_7 and the index of comboBox_s8.
    using Values = std::array<int, FieldCount>;

    UnwrittenEdits(QMainWindow *window, MainWindowForm *ui);

    Values formValues() const;

    // The servo holds `values` (as the form shows them); marks follow the form.
    void setHeld(const Values &values);
    // No servo is connected: nothing is marked.
    void forget();
    std::optional<Values> held() const { return m_held; }

    bool anyMarked() const;

private:
    void update();
    void mark(int index, bool changed);

    QMainWindow *m_window;
    std::array<QWidget *, FieldCount> m_fields {};
    std::array<ChangeMark *, FieldCount> m_marks {};
    std::array<bool, FieldCount> m_marked {};
    std::optional<Values> m_held;
};
