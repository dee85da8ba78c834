// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/announcer.h"
#include "app/messages.h"
#include "app/translations.h"

#include "servo/logging.h"
#include "servo/serialline.h"
#include "servo/servolink.h"
#include "ui/accessibility.h"
#include "ui/keyboard.h"
#include "ui/mainwindowform.h"
#include "ui/styling.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

static void initResources()
{
    // The resources live in a static library; make sure the linker keeps them.
    Q_INIT_RESOURCE(quillomar);
}

namespace {
constexpr int MessageLogSize = 4;
} // namespace

MainWindow::MainWindow(QWidget *parent, PortEnumerator enumerator)
    : QMainWindow(parent)
    , ui(new MainWindowForm)
    , portEnumerator(enumerator ? std::move(enumerator) : PortEnumerator(&MainWindow::systemPortNames))
{
    initResources();
    installFormAccessibles();
    ui->setupForm(this);
    setWindowTitle(QString::fromLatin1(Messages::WindowTitle));
    setFixedSize(708, 450);
    setWindowIcon(QIcon(QStringLiteral(":/logo.ico")));
    ui->tabWidget->setCurrentIndex(0);
    applyStyling(ui);
    for (QComboBox *box : {ui->comboBox_s1, ui->comboBox_s2, ui->comboBox_s3, ui->comboBox_s4,
                           ui->comboBox_s5, ui->comboBox_s6, ui->comboBox_s7})
        box->setVisible(false);
    setUpEdits();
    makeAccessible(ui);
    // Undo, while it shows, is reached after the button whose write it undoes.
    QWidget::setTabOrder(ui->pushButton_Default, undoButton);
    installKeys(this, ui, [this](const QString &why) { Announcer::say(this, why); });
    new FocusRing(this);
    Announcer::speakPages(this, ui->tabWidget);
    Announcer::speakValue(this, ui->comboBox_com);
    Announcer::speakValue(this, ui->comboBox_s8);
    installHelp();

    serialLine = new SerialLine(std::make_unique<LoggedSerialPort>(sessionLog), this);
    serialPort = &serialLine->port();
    servo.link.port = serialPort;
    connect(serialLine, &SerialLine::received, this, &MainWindow::receieve_bytes_update);
    connect(serialLine, &SerialLine::lost, this, &MainWindow::closeLostPort);

    startPortWatch();
    fillPortList(probePorts());

    comTimer = new QTimer(this);
    comTimer->start(1000);
    connect(comTimer, &QTimer::timeout, this, &MainWindow::com_detect_timeout);
    // The two tick timers start with an upgrade run and an open port; a
    // window left alone wakes up once a second, not a thousand times.
    systemTimer = new QTimer(this);
    connect(systemTimer, &QTimer::timeout, this, &MainWindow::System_Ticks);
    systemTimer->setInterval(SerialLine::UpgradeTickMs);
    systemTimerPause.start();
    lcdTimer = new QTimer(this);
    connect(lcdTimer, &QTimer::timeout, this, &MainWindow::lcd_Ticks);
    lcdTimer->setInterval(SerialLine::ServoTickMs);
    lcdTimerPause.start();

    ui->listWidget->setVisible(false);
    showServoDisconnected();
    ui->progressBar->setValue(0);

#ifndef QT_NO_SESSIONMANAGER
    // A logout meets a run as a close does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitSessionData);
#endif
}

MainWindow::~MainWindow()
{
    // Quit without a close (Qt 5's QCoreApplication::quit): the run stops
    // here, its port closed with nothing more sent, its sleep hold released.
    if (upgradeRun.underWay())
        abandonUpgradeRun();
    delete ui;
    if (serialLine->isOpen())
        closePort(); // nothing is sent at shutdown
    delete serialLine;
}

void MainWindow::receieve_bytes_update(const QByteArray &chunk)
{
    if (!chunk.isEmpty())
        sessionLog.addFrame(SessionLog::Direction::Received, chunk);
    // Adapters cut answers into USB packets of any size, so a piece's length
    // says nothing. During an upgrade every byte is the card's (its reader
    // finds the frames); otherwise the scheduler puts a servo answer
    // together from its pieces.
    if (upgradeRun.underWay()) {
        upgradeRun.receive(chunk);
        return;
    }
    servo.session.receive(chunk);
}

QString MainWindow::appendLog(const char *message)
{
    if (messageLog.size() >= MessageLogSize)
        messageLog.removeFirst();
    messageLog.append(QString::fromUtf8(message));
    return messageLog.join(QString());
}

void MainWindow::postLog(const char *message)
{
    postText(uiText(message));
}

void MainWindow::postText(const QString &line)
{
    ui->textEdit->setHtml(appendLog(line.toUtf8().constData()));
    sessionLog.addMessage(line);
    Announcer::announce(this, line);
}

void MainWindow::showError(const QString &text)
{
    sessionLog.addMessage((uiText(Messages::ErrorTitle) + QStringLiteral(": ") + text).toHtmlEscaped());
    QMessageBox::critical(this, uiText(Messages::ErrorTitle), text);
}

void MainWindow::showError(const char *text)
{
    showError(uiText(text));
}

bool MainWindow::servoConnected() const
{
    return servo.connected();
}

void MainWindow::showServoDisconnected()
{
    servo.session.forgetServo();
    ui->pushButton_connect->setText(uiText(Messages::ConnectButton));
    forgetServoBlock();
    showParamHelpFor(false);
}

bool MainWindow::requireConnectedServo()
{
    if (servoConnected())
        return true;
    showError(Messages::PleaseConnect);
    return false;
}

bool MainWindow::formMatchesServo()
{
    // The form may hold another servo's parameters (a loaded file, a
    // reset-default of another model word): never send those.
    if (viewMatchesServo(servo.modelWord, servo.view))
        return true;
    postLog(Messages::DifferentServo);
    return false;
}

bool MainWindow::openPortFromList()
{
    serialLine->setPortName(ui->comboBox_com->currentText());
    if (!serialLine->open()) {
        showPortOpenError();
        return false;
    }
    quint64 skipped = 0;
    resumeTimer(lcdTimer, lcdTimerPause, skipped);
    servo.session.skipTicks(skipped);
    return true;
}

void MainWindow::closePort()
{
    serialLine->close();
}

void MainWindow::resumeTimer(QTimer *timer, QElapsedTimer &pause, quint64 &tick)
{
    if (timer->isActive())
        return;
    // Count the ticks it would have delivered, so intervals in ticks keep
    // their length across the pause.
    tick += quint64(pause.elapsed()) / quint64(timer->interval());
    timer->start();
}

void MainWindow::pauseTimer(QTimer *timer, QElapsedTimer &pause)
{
    timer->stop();
    pause.start();
}

void MainWindow::startServoOp(ServoOp op)
{
    servo.session.start(op);
    servoOpStarted();
    updateLineButtons();
}

void MainWindow::updateLineButtons()
{
    // One user of the line at a time: during a run no servo frame may go out
    // between the card's, and a run must not start under an awaited servo
    // answer, whose timeout would close the port beneath it. The run sends
    // the image it started with, so no other image is chosen meanwhile.
    const bool runUnderWay = upgradeRun.underWay();
    const QString runTip = tr(Messages::RunUnderWayTip);
    for (QWidget *control : std::initializer_list<QWidget *> {
             ui->pushButton_connect, ui->pushButton_readData, ui->pushButton_writeData,
             ui->pushButton_Default, ui->pushButton_p1, ui->pushButton_p2, ui->pushButton_p3,
             ui->pushButton_p4, ui->pushButton_p5, ui->pushButton_p6, ui->pushButton_p7, ui->pushButton_p8,
             ui->pushButton_lcdfirmware, ui->lineEdit_lcdfirmware})
        setControlEnabled(control, !runUnderWay, runTip);
    setControlEnabled(ui->pushButton_lcdupgrade, servo.session.pending() == ServoOp::Idle,
                      tr(Messages::AwaitingServoTip));
}

void MainWindow::closeLostPort()
{
    if (!serialLine->isOpen()) {
        serialLine->rearmLoss();
        return;
    }
    // Errors raised while closing belong to this loss, so the flag stays up
    // until the port is shut.
    closePort();
    serialPort->clearError();
    serialLine->rearmLoss();

    // Whatever was pending on the servo side went with the port.
    const bool servoSideInUse = servo.session.losePort();
    showServoDisconnected();

    if (upgradeRun.underWay()) {
        loseUpgradeRun();
        return;
    }
    updateLineButtons();
    if (servoSideInUse)
        showError(Messages::ServoDisconnect);
}
