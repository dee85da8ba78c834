// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's fixed form: 70 widgets at absolute positions, one pointer
// each, in creation order, and the hidden label that names the port box
// for screen readers (made by makeAccessible). The widgets belong to the window through Qt's
// parent-child ownership; this object owns none of them.

class GaugeCircle;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QWidget;

class MainWindowForm
{
public:
    QWidget *centralWidget = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab_2 = nullptr; // "Settings", tab 0: the name is fixed, it is not tab 2
    QPushButton *pushButton_s1 = nullptr;
    QLabel *label_s1 = nullptr;
    QPushButton *pushButton_s2 = nullptr;
    QPushButton *pushButton_s3 = nullptr;
    QPushButton *pushButton_s4 = nullptr;
    QPushButton *pushButton_s5 = nullptr;
    QComboBox *comboBox_s1 = nullptr;
    QComboBox *comboBox_s2 = nullptr;
    QComboBox *comboBox_s3 = nullptr;
    QComboBox *comboBox_s4 = nullptr;
    QPushButton *pushButton_s6 = nullptr;
    QPushButton *pushButton_s7 = nullptr;
    QPushButton *pushButton_s8 = nullptr;
    QComboBox *comboBox_s6 = nullptr;
    QComboBox *comboBox_s5 = nullptr;
    QComboBox *comboBox_s8 = nullptr;
    QComboBox *comboBox_s7 = nullptr;
    QLabel *label_s2 = nullptr;
    QLabel *label_s3 = nullptr;
    QLabel *label_s4 = nullptr;
    QLabel *label_s5 = nullptr;
    QLabel *label_s6 = nullptr;
    QLabel *label_s7 = nullptr;
    QLabel *label_s8 = nullptr;
    QSpinBox *spinBox_1 = nullptr;
    QSpinBox *spinBox_2 = nullptr;
    QSpinBox *spinBox_3 = nullptr;
    QSpinBox *spinBox_4 = nullptr;
    QSpinBox *spinBox_6 = nullptr;
    QSpinBox *spinBox_5 = nullptr;
    QSpinBox *spinBox_7 = nullptr;
    QWidget *tab_1 = nullptr; // "Servo Test", tab 1
    QPushButton *pushButton_3 = nullptr;
    QPushButton *pushButton_4 = nullptr;
    QPushButton *pushButton_5 = nullptr;
    QPushButton *pushButton_6 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *pushButton_p1 = nullptr;
    QPushButton *pushButton_p2 = nullptr;
    QPushButton *pushButton_p3 = nullptr;
    QPushButton *pushButton_p4 = nullptr;
    QPushButton *pushButton_p5 = nullptr;
    QPushButton *pushButton_p7 = nullptr;
    QPushButton *pushButton_p6 = nullptr;
    QPushButton *pushButton_p8 = nullptr;
    GaugeCircle *gaugeCircle = nullptr;
    QWidget *tab_3 = nullptr; // "Information", tab 2
    QGroupBox *groupBox = nullptr;
    QPushButton *pushButton_lcdfirmware = nullptr;
    QLineEdit *lineEdit_lcdfirmware = nullptr;
    QPushButton *pushButton_lcdupgrade = nullptr;
    QProgressBar *progressBar = nullptr;
    QFrame *frame = nullptr;
    QPushButton *pushButton_save = nullptr;
    QPushButton *pushButton_open = nullptr;
    QLabel *label_ver = nullptr;
    QTextEdit *textEdit = nullptr;
    QPushButton *pushButton_connect = nullptr;
    QLabel *label = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *comboBox_com = nullptr;
    QPushButton *pushButton_Default = nullptr;
    QPushButton *pushButton_readData = nullptr;
    QPushButton *pushButton_writeData = nullptr;
    QListWidget *listWidget = nullptr;
    QStatusBar *statusBar = nullptr;
    QLabel *label_port = nullptr;

    // Builds every widget, sets the texts, makes tab 1 current and connects
    // the window's on_<object>_<signal> slots by name.
    void setupForm(QMainWindow *window);
    // Every text of the form, through the "MainWindow" translation context.
    void retranslateForm(QMainWindow *window);
};
