#pragma once
// What a workstation shows while its database server is out of reach: one line in the status bar
// ("与数据库服务器的连接已断开，正在重新连接…") and the working area greyed, both gone again once the
// connection is back. The user is told once per outage, never with a box per timer tick.
#include <QObject>

class QLabel;
class QMainWindow;

namespace qavo {

class DbConnection;

class ConnectionStatus : public QObject {
    Q_OBJECT
public:
    // Watches the main connection for window; owned by it.
    explicit ConnectionStatus(QMainWindow* window);
    bool showsLost() const { return m_lost; }
    // The status bar's line (hidden while the connection works).
    QLabel* label() const { return m_label; }

private:
    void onLost(DbConnection* connection);
    void onRestored(DbConnection* connection);
    QMainWindow* m_window;
    QLabel* m_label;
    bool m_lost = false;
};

// Installs the status line and greying on the main window; call once after its widgets are made.
ConnectionStatus* installConnectionStatus(QMainWindow* window);

} // namespace qavo
