#pragma once
// Line sources: the devices and sockets calls arrive from, each turning its traffic into
// IncomingCall signals for a known line. Which source serves which line comes from the settings.
#include "callerid.h"

#include <QObject>
#include <QTimer>

#include <vector>

class QLocalServer;
class QSerialPort;
class QSettings;
class QTcpSocket;

namespace qavo {

// Group "callerid" of the program's settings file (~/.config/qavo/qavo.conf, over /etc/xdg/qavo/qavo.conf).
struct CallerIdSettings {
    bool local = true;                          // "local": the socket qavoctl call and adapters write to
    QString localName = QStringLiteral("qavo-calls"); // "localName"
    QString modem[2];                           // "modem1", "modem2": serial port of each line's modem
    int modemBaud = 115200;                     // "modemBaud"
    QString modemInit = QStringLiteral("AT+VCID=1"); // "modemInit"
    QString ncidHost;                           // "ncidHost": empty for no NCID server
    int ncidPort = 3333;                        // "ncidPort"
    QString ncidLine2 = QStringLiteral("2");    // "ncidLine2": NCID LINE label of line 2; others are line 1

    static CallerIdSettings read(QSettings& settings);
    static CallerIdSettings read(); // the program's settings file
    static QString fileName();
};

class CallSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void callArrived(const qavo::IncomingCall& call);
    // A source that cannot be reached, told once until it works again (for the log).
    void problem(const QString& text);
};

// A caller-ID modem on a serial port, serving one line. A port that cannot be opened or goes
// away is tried again every few seconds.
class ModemCallSource : public CallSource {
    Q_OBJECT
public:
    ModemCallSource(const QString& portName, int baud, const QString& init, int line, QObject* parent = nullptr);
    ~ModemCallSource() override;
    void start();

private:
    void open();
    void readAvailable();
    QSerialPort* m_port;
    QString m_init;
    int m_line;
    LineAssembler m_lines;
    ModemCidParser m_parser;
    QTimer m_retry;
    bool m_told = false;
};

// A client of an NCID server; reconnects with growing waits (1 s doubling up to a minute), back
// to 1 s after a good connection.
class NcidCallSource : public CallSource {
    Q_OBJECT
public:
    NcidCallSource(const QString& host, quint16 port, const QString& line2Label, QObject* parent = nullptr);
    void start();
    int nextWaitMs() const { return m_waitMs; }
    bool isConnected() const;

private:
    void connectNow();
    void lost();
    void readAvailable();
    QTcpSocket* m_socket;
    QString m_host;
    quint16 m_port;
    QString m_line2;
    LineAssembler m_lines;
    QTimer m_retry;
    int m_waitMs = 1000;
};

// A local socket any adapter writes "1<number>" / "2<number>" lines into.
class LocalCallServer : public CallSource {
    Q_OBJECT
public:
    explicit LocalCallServer(const QString& name, QObject* parent = nullptr);
    // False when the name is held by another running program.
    bool start();
    QString errorString() const;

private:
    void accept();
    QLocalServer* m_server;
    QString m_name;
};

// Sends one line to a running program's local socket. False with *error when nobody listens.
bool sendLocalCall(const QString& serverName, const QString& line, QString* error, int timeoutMs = 3000);

// Every source the settings name, behind one signal.
class CallerIdService : public QObject {
    Q_OBJECT
public:
    explicit CallerIdService(const CallerIdSettings& settings, QObject* parent = nullptr);
    void start();
    const std::vector<CallSource*>& sources() const { return m_sources; }

signals:
    void callArrived(const qavo::IncomingCall& call);
    void problem(const QString& text);

private:
    CallerIdSettings m_settings;
    std::vector<CallSource*> m_sources;
};

} // namespace qavo

Q_DECLARE_METATYPE(qavo::IncomingCall)
