// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each translation against the emulated servo: the form in
// that language, Connect, Download Data and Disconnect working (the
// connection test reads the translated button back), the log line and a box
// in that language, their markup as in English.
#include "emulatedtestcase.h"

#include "app/translations.h"

#include <iterator>

namespace {
struct Expected {
    const char *language;
    const char *settingsTab;
    const char *readButton;
    const char *connectButton;
    const char *disconnectButton;
    const char *readLine; // the words of "Read servo success!"
    const char *errorTitle;
    const char *loadFirmwareBox;
    const char *openTitle; // the firmware dialog
    const char *saveTitle; // the parameter file dialog
};

// The tests' own copy of a few translations.
const Expected Languages[] = {
    {"zh_CN", "设置", "读取数据", "连接", "断开", "读取舵机成功！", "错误", "请先加载固件。", "打开",
     "保存文件"},
    {"de", "Einstellungen", "Auslesen", "Verbinden", "Trennen", "Servo ausgelesen!", "Fehler",
     "Bitte zuerst die Firmware laden.", "Öffnen", "Datei speichern"},
    {"es", "Ajustes", "Leer datos", "Conectar", "Desconectar", "¡Datos leídos del servo!", "Error",
     "Cargue primero el firmware.", "Abrir", "Guardar archivo"},
    {"fr", "Réglages", "Lecture", "Connecter", "Déconnecter", "Lecture du servo réussie\u00a0!", "Erreur",
     "Chargez d'abord un firmware.", "Ouvrir", "Enregistrer le fichier"},
    {"ja", "設定", "データ読込", "接続", "切断", "サーボ読込成功！", "エラー",
     "先にファームウェアを読み込んでください。", "開く", "ファイルを保存"},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

class TestTranslatedWindow : public EmulatedTestCase
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void servoSessionInTheLanguage_data();
    void servoSessionInTheLanguage();
    void connectTimesOutInTheLanguage_data();
    void connectTimesOutInTheLanguage();
};

void TestTranslatedWindow::init()
{
    // The translation is in place before the window is built, as main() has it.
    const QString language = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(Translations::install({language}), language);
    EmulatedTestCase::init();
}

void TestTranslatedWindow::cleanup()
{
    EmulatedTestCase::cleanup();
    Translations::install({QStringLiteral("C")});
}

void TestTranslatedWindow::servoSessionInTheLanguage_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Languages)); ++i)
        QTest::newRow(Languages[i].language) << i;
}

void TestTranslatedWindow::servoSessionInTheLanguage()
{
    QFETCH(int, index);
    const Expected &expected = Languages[index];
    MainWindowForm *form = rig->form();
    QCOMPARE(form->tabWidget->tabText(0), text(expected.settingsTab));
    QCOMPARE(form->pushButton_readData->text(), text(expected.readButton));
    QCOMPARE(rig->buttonText(), text(expected.connectButton));

    form->pushButton_connect->click();
    RIG_TRY_VERIFY(rig->buttonText() == text(expected.disconnectButton) && rig->servoOp() == ServoOp::Idle,
                   5000);
    QCOMPARE(rig->takeBoxTexts(), QStringList());

    rig->clearLog();
    form->pushButton_readData->click();
    RIG_TRY_VERIFY(rig->servoOp() == ServoOp::Idle && !rig->log().isEmpty(), 5000);
    QCOMPARE(rig->lastLog(),
             QStringLiteral("<span style=' color:#0080ff;'>%1</span> <br/>").arg(text(expected.readLine)));
    // The pane's plain text has a blank for French's no-break space.
    QCOMPARE(form->textEdit->toPlainText().trimmed(),
             text(expected.readLine).replace(QChar(0x00a0), QLatin1Char(' ')));
    QVERIFY(!form->lineEdit->text().isEmpty()); // the servo's version text

    // An upgrade without firmware: the box, its title and its text translated.
    form->pushButton_lcdupgrade->click();
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).title, text(expected.errorTitle));
    QCOMPARE(boxes.at(0).text, text(expected.loadFirmwareBox));

    // The file dialogs' titles; cancelled, they change nothing.
    rig->catcher.queueFileAnswer(QString());
    form->pushButton_lcdfirmware->click();
    rig->catcher.queueFileAnswer(QString());
    form->pushButton_save->click();
    QCOMPARE(rig->catcher.takeFileDialogs(),
             (QStringList {text(expected.openTitle), text(expected.saveTitle)}));

    // Still connected: the connection test reads the translated button back.
    form->pushButton_connect->click();
    RIG_TRY_VERIFY(rig->buttonText() == text(expected.connectButton) && rig->servoOp() == ServoOp::Idle,
                   5000);
    QVERIFY(!rig->port()->isOpen());
    QCOMPARE(rig->takeBoxTexts(), QStringList());
}

void TestTranslatedWindow::connectTimesOutInTheLanguage_data()
{
    QTest::addColumn<QString>("wait");
    QTest::addColumn<QString>("failure");
    QTest::newRow("de") << text("Bitte warten! Das Verbinden dauert einige Sekunden.")
                        << text("Verbindung zum Servo fehlgeschlagen!");
    QTest::newRow("ja") << text("お待ちください。接続に数秒かかります。") << text("サーボ接続失敗！");
}

void TestTranslatedWindow::connectTimesOutInTheLanguage()
{
    // A silent servo: progress lines once a second, then the box.
    QFETCH(QString, wait);
    QFETCH(QString, failure);
    ServoFaults faults;
    faults.silent = true;
    rig->servo().setFaults(faults);
    rig->form()->pushButton_connect->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rig->catcher.boxes().isEmpty(), 9000);
    const QVector<CaughtBox> boxes = rig->catcher.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, failure);

    // The words translated; the dots and the break after them as in English.
    const QRegularExpression tail(QStringLiteral("^(\\.+)<br/>$"));
    QVector<int> dots;
    for (const QString &line : rig->log()) {
        if (!line.startsWith(wait))
            continue;
        const QRegularExpressionMatch match = tail.match(line.mid(wait.size()));
        QVERIFY2(match.hasMatch(), qPrintable(line));
        dots.append(match.captured(1).size());
    }
    QVERIFY2(dots.size() >= 2, qPrintable(rig->log().join(QLatin1Char('\n'))));
    for (int i = 1; i < dots.size(); ++i)
        QCOMPARE(dots.at(i), dots.at(i - 1) + 1);
    QCOMPARE(rig->buttonText(), uiText("Connect"));
}

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translatedwindow.moc"
