/*
 * Connects the caller-ID parsers to real inputs and merges what they report. CallerIdSettings
 * reads the callerid group of the settings. CallerIdService uses those settings to create a local
 * socket server, up to two serial modems and one NCID client; it forwards their callArrived and
 * problem signals as its own and keeps every source in m_sources. Each source runs its own
 * LineAssembler, passes lines to the matching parser and sets the call's line: modems use their
 * configured line, NCID maps its LINE label, and local lines carry their own digit. Modems and
 * NCID retry on a timer and report only once per outage.
 */
#include "callsources.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSerialPort>
#include <QSettings>
#include <QTcpSocket>

#include <algorithm>

namespace qavo {

namespace {
constexpr int ModemRetryMs = 5000;
constexpr int NcidMaxWaitMs = 60000;
} // namespace

CallerIdSettings CallerIdSettings::read(QSettings& s)
{
    CallerIdSettings c;
    s.beginGroup(QStringLiteral("callerid"));
    c.local = s.value(QStringLiteral("local"), c.local).toBool();
    c.localName = s.value(QStringLiteral("localName"), c.localName).toString();
    // With no entry, a modem name stays empty, and start() then creates no modem for that line.
    c.modem[0] = s.value(QStringLiteral("modem1")).toString().trimmed();
    c.modem[1] = s.value(QStringLiteral("modem2")).toString().trimmed();
    c.modemBaud = s.value(QStringLiteral("modemBaud"), c.modemBaud).toInt();
    c.modemInit = s.value(QStringLiteral("modemInit"), c.modemInit).toString();
    c.ncidHost = s.value(QStringLiteral("ncidHost")).toString().trimmed();
    c.ncidPort = s.value(QStringLiteral("ncidPort"), c.ncidPort).toInt();
    c.ncidLine2 = s.value(QStringLiteral("ncidLine2"), c.ncidLine2).toString().trimmed();
    s.endGroup();
    return c;
}

CallerIdSettings CallerIdSettings::read()
{
    // Uses the same organization and application names as fileName(), so both refer to one
    // settings file.
    QSettings s(QStringLiteral("qavo"), QStringLiteral("qavo"));
    return read(s);
}

QString CallerIdSettings::fileName()
{
    return QSettings(QStringLiteral("qavo"), QStringLiteral("qavo")).fileName();
}

// --- modem ---------------------------------------------------------------------------------

ModemCallSource::ModemCallSource(const QString& portName, int baud, const QString& init, int line, QObject* parent)
    : CallSource(parent), m_port(new QSerialPort(portName, this)), m_init(init), m_line(line)
{
    m_port->setBaudRate(baud);
    m_retry.setSingleShot(true);
    m_retry.setInterval(ModemRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &ModemCallSource::open);
    connect(m_port, &QSerialPort::readyRead, this, &ModemCallSource::readAvailable);
    // Only a resource error on an open port leads to a close and a delayed reopen. A failed open()
    // leaves the port closed, so its errors fall through here.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // An unplugged modem: close and try again later.
        if (e == QSerialPort::ResourceError && m_port->isOpen()) {
            emit problem(QStringLiteral("线路%1 的来电显示猫 %2 断开: %3").arg(m_line).arg(m_port->portName(), m_port->errorString()));
            m_port->close();
            m_retry.start();
        }
    });
}

ModemCallSource::~ModemCallSource() = default;

void ModemCallSource::start()
{
    open();
}

void ModemCallSource::open()
{
    // m_told stops repeated reports while the retry loop keeps failing. A successful open resets
    // it, so the next outage is reported again.
    if (!m_port->open(QIODevice::ReadWrite)) {
        if (!m_told)
            emit problem(QStringLiteral("线路%1 的来电显示猫 %2 无法打开: %3").arg(m_line).arg(m_port->portName(), m_port->errorString()));
        m_told = true;
        m_retry.start();
        return;
    }
    m_told = false;
    // The init string is sent with a trailing CR; by default it is AT+VCID=1.
    m_port->write(m_init.toLatin1() + '\r');
}

void ModemCallSource::readAvailable()
{
    for (const QString& line : m_lines.feed(m_port->readAll())) {
        // The parser keeps its state across reads, so a call can complete on a later read. The
        // modem's line number replaces the parser's 0.
        if (std::optional<IncomingCall> call = m_parser.feedLine(line)) {
            call->line = m_line;
            emit callArrived(*call);
        }
    }
}

// --- NCID ----------------------------------------------------------------------------------

NcidCallSource::NcidCallSource(const QString& host, quint16 port, const QString& line2Label, QObject* parent)
    : CallSource(parent), m_socket(new QTcpSocket(this)), m_host(host), m_port(port), m_line2(line2Label)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &NcidCallSource::connectNow);
    // A successful connection resets the backoff to 1 s. lost() relies on that value to decide
    // whether to report.
    connect(m_socket, &QTcpSocket::connected, this, [this] { m_waitMs = 1000; });
    connect(m_socket, &QTcpSocket::readyRead, this, &NcidCallSource::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &NcidCallSource::lost);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // A refused or failed connection never reaches "disconnected".
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            lost();
    });
}

void NcidCallSource::start()
{
    connectNow();
}

bool NcidCallSource::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void NcidCallSource::connectNow()
{
    // In any state other than unconnected an attempt is already under way, so a timer firing then
    // does nothing. A fresh assembler keeps a partial line from the last connection from being
    // joined to new data.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        return;
    m_lines = LineAssembler();
    m_socket->connectToHost(m_host, m_port);
}

void NcidCallSource::lost()
{
    // When an error and a disconnect both arrive for the same outage, the second call finds the
    // timer running and returns.
    if (m_retry.isActive())
        return;
    // The first failure after a good connection is told; the retries after it are not.
    if (m_waitMs == 1000)
        emit problem(QStringLiteral("NCID 服务器 %1:%2 连接失败或断开: %3").arg(m_host).arg(m_port).arg(m_socket->errorString()));
    // The waits run 1000, 2000, 4000 and so on up to 32000 ms, then 60000 ms from there on. Since
    // the wait returns to 1000 only on a connection, only the first failure of each outage is
    // reported.
    m_retry.start(m_waitMs);
    m_waitMs = std::min(m_waitMs * 2, NcidMaxWaitMs);
}

void NcidCallSource::readAvailable()
{
    for (const QString& line : m_lines.feed(m_socket->readAll())) {
        if (std::optional<IncomingCall> call = parseNcidLine(line)) {
            call->line = !m_line2.isEmpty() && call->lineLabel == m_line2 ? 2 : 1;
            emit callArrived(*call);
        }
    }
}

// --- local socket --------------------------------------------------------------------------

LocalCallServer::LocalCallServer(const QString& name, QObject* parent)
    : CallSource(parent), m_server(new QLocalServer(this)), m_name(name)
{
    // Limits connections to the user running the program.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &LocalCallServer::accept);
}

bool LocalCallServer::start()
{
    // Listening with access options replaces a socket file silently, so ask first whether a
    // running program answers on the name; a file nobody answers on was left by a crash.
    QLocalSocket probe;
    probe.connectToServer(m_name);
    // An answer within 500 ms means another running program owns the name, so this one backs off
    // and leaves that program's socket alone.
    if (probe.waitForConnected(500))
        return false;
    if (m_server->listen(m_name))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // A stale name is removed and listening retried only after an address-in-use failure.
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

QString LocalCallServer::errorString() const
{
    return m_server->errorString();
}

void LocalCallServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Each connection gets its own assembler, capped at 256 bytes per line. The readyRead
        // lambda shares it, so partial lines survive between reads and the assembler lives as long
        // as that lambda.
        auto lines = std::make_shared<LineAssembler>(256);
        // The socket deletes itself on disconnect, which also removes the lambda connected to it.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, lines] {
            for (const QString& line : lines->feed(socket->readAll()))
                if (std::optional<IncomingCall> call = parseLocalLine(line))
                    emit callArrived(*call);
        });
    }
}

bool sendLocalCall(const QString& serverName, const QString& line, QString* error, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        if (error)
            *error = socket.errorString();
        return false;
    }
    // The trailing newline completes the line for the receiving LineAssembler.
    socket.write(line.toUtf8() + '\n');
    const bool ok = socket.waitForBytesWritten(timeoutMs);
    if (!ok && error)
        *error = socket.errorString();
    socket.disconnectFromServer();
    return ok;
}

// --- all sources ---------------------------------------------------------------------------

CallerIdService::CallerIdService(const CallerIdSettings& settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    // Registered so IncomingCall can travel through queued signal connections.
    qRegisterMetaType<IncomingCall>();
}

void CallerIdService::start()
{
    // add forwards a source's two signals to the service's own and records the source.
    const auto add = [this](CallSource* source) {
        connect(source, &CallSource::callArrived, this, &CallerIdService::callArrived);
        connect(source, &CallSource::problem, this, &CallerIdService::problem);
        m_sources.push_back(source);
    };
    if (m_settings.local) {
        auto* local = new LocalCallServer(m_settings.localName, this);
        // A server that fails to start is reported and deleted, never added to m_sources.
        if (local->start()) {
            add(local);
        } else {
            emit problem(QStringLiteral("本机来电接口 %1 无法使用 (另一个程序正在使用它?): %2").arg(m_settings.localName, local->errorString()));
            delete local; // another program has the socket; the other sources still work
        }
    }
    // Modem i serves line i + 1. start() is called after add, so a problem emitted while opening
    // already reaches the service.
    for (int i = 0; i < 2; ++i) {
        if (m_settings.modem[i].isEmpty())
            continue;
        auto* modem = new ModemCallSource(m_settings.modem[i], m_settings.modemBaud, m_settings.modemInit, i + 1, this);
        add(modem);
        modem->start();
    }
    // The NCID client is likewise connected before start(), so a failure on its first connection
    // attempt is forwarded.
    if (!m_settings.ncidHost.isEmpty()) {
        auto* ncid = new NcidCallSource(m_settings.ncidHost, quint16(m_settings.ncidPort), m_settings.ncidLine2, this);
        add(ncid);
        ncid->start();
    }
}

} // namespace qavo
