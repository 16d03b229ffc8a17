#include "connectionstatus.h"

#include "core/connection.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace qavo {

ConnectionStatus::ConnectionStatus(QMainWindow* window) : QObject(window), m_window(window), m_label(new QLabel(DbConnection::LostText))
{
    m_label->setObjectName(QStringLiteral("connectionLost"));
    m_label->setStyleSheet(QStringLiteral("color: #b00000;"));
    // A permanent widget: the windows' own passing messages do not hide it.
    window->statusBar()->addPermanentWidget(m_label);
    m_label->hide();
    auto& events = ConnectionEvents::instance();
    connect(&events, &ConnectionEvents::lost, this, &ConnectionStatus::onLost);
    connect(&events, &ConnectionEvents::restored, this, &ConnectionStatus::onRestored);
    if (DbConnection* main = TDataConnPool::instance().main(); main && main->isLost())
        onLost(main);
}

void ConnectionStatus::onLost(DbConnection* connection)
{
    if (connection != TDataConnPool::instance().main() || m_lost)
        return;
    m_lost = true;
    m_label->show();
    // Greyed, and no input: whatever is shown may be out of date, and nothing can be saved.
    if (QWidget* board = m_window->centralWidget())
        board->setEnabled(false);
}

void ConnectionStatus::onRestored(DbConnection* connection)
{
    if (connection != TDataConnPool::instance().main() || !m_lost)
        return;
    m_lost = false;
    m_label->hide();
    if (QWidget* board = m_window->centralWidget())
        board->setEnabled(true);
}

ConnectionStatus* installConnectionStatus(QMainWindow* window)
{
    return new ConnectionStatus(window);
}

} // namespace qavo
