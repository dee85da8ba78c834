#include "app/mainwindow.h"

#include "ui/mainwindowform.h"

#include <QComboBox>
#include <QSerialPortInfo>

QStringList MainWindow::systemPortNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    return names;
}

QStringList MainWindow::probePorts() const
{
    // A port is listed only if it opens right now: absent, busy or forbidden
    // ports are left out without a word.
    QStringList found;
    const QStringList candidates = portEnumerator();
    for (const QString &name : candidates) {
        QSerialPort probe;
        probe.setPortName(name);
        if (probe.open(QIODevice::ReadWrite)) {
            found.append(name);
            probe.close();
        }
    }
    return found;
}

void MainWindow::fillPortList(const QStringList &names)
{
    for (const QString &name : names) {
        knownPorts.append(name);
        ui->comboBox_com->addItem(name);
    }
}

void MainWindow::com_detect_timeout()
{
    if (serialPort->isOpen())
        return;
    const QStringList found = probePorts();
    if (found == knownPorts)
        return;
    ui->comboBox_com->clear();
    knownPorts.clear();
    fillPortList(found);
}
