#pragma once
// The kitchen tickets' windows: the red "厨房单未打印 N" notice, the queue of tickets not yet
// printed (retry, redirect), the reprint chooser of the ordering window, and the table of
// menu group → kitchen printer of the settings window. Registered by name:
//   dialog "TfrmKitchenQueue"   the queue
//   dialog "TfrmKitchenRoutes"  the routes table (the settings window's "厨房打印机…")
//   window "TKitchenNotice"     the notice, for the room board
#include "billing/kitchen.h"

#include <QDialog>
#include <QPushButton>

#include <functional>

class QBoxLayout;
class QComboBox;
class QTableWidget;
class QTimer;

namespace qavo {

void registerKitchenWindows();

// Red, hidden while every ticket printed; a click opens the queue. Looks every two seconds.
class TKitchenNotice : public QPushButton {
    Q_OBJECT
public:
    explicit TKitchenNotice(QWidget* parent = nullptr);
    void Refresh();
    int Count() const { return m_count; }

private:
    QTimer* m_timer = nullptr;
    int m_count = 0;
};

class TfrmKitchenQueue : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKitchenQueue(QWidget* parent = nullptr);
    void Reload();
    void RetrySelected();
    // To the chosen station's printer; needs "转打厨房单".
    void RedirectSelected();
    QTableWidget* Table() const { return m_table; }
    QComboBox* Stations() const { return m_stations; }

private:
    qint64 selectedId() const;
    QTableWidget* m_table = nullptr;
    QComboBox* m_stations = nullptr;
    QList<KitchenQueueRow> m_rows;
};

// The bill's tickets, newest first; "重 印" queues the chosen one again marked "重印".
class TfrmKitchenReprint : public QDialog {
    Q_OBJECT
public:
    TfrmKitchenReprint(qint64 billId, QWidget* parent = nullptr);
    bool ReprintSelected();
    QTableWidget* Table() const { return m_table; }

private:
    qint64 m_bill;
    QTableWidget* m_table = nullptr;
    QList<KitchenQueueRow> m_rows;
};

class TfrmKitchenRoutes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKitchenRoutes(QWidget* parent = nullptr);
    bool Save();
    // Prints the sample ticket of the row's group where the row says (as typed, not yet saved).
    bool TestRow(int row);
    QTableWidget* Table() const { return m_table; }
    KitchenRoute RowRoute(int row) const;

private:
    QTableWidget* m_table = nullptr;
    QList<KitchenRoute> m_routes;
};

// The ordering window's part: the notice and "重印厨房单" (needs the function of that name).
void addKitchenControls(QWidget* window, QBoxLayout* buttons, std::function<qint64()> billId);

// The PDF of a ticket, the same lines as on paper, into the folder; the file's path in *path.
bool writeKitchenPdf(const KitchenTicket& ticket, const QString& folder, QString* path, QString* error);

} // namespace qavo
