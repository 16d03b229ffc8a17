#pragma once
// TfrmDestineList: the working screen of a service period. The reservations of one date and day
// part as 20 room tiles a page, the details of the chosen one, and the six actions that move a
// reservation through its life; the main window's function buttons call the actions.
#include "daytickgate.h"
#include "daytiles.h"

#include "core/sqlresult.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/windowcontracts.h"

#include <QDate>
#include <QHash>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace qavo {

class ChangeListener;
class TComboKeyBox;
class TSumGrid;
struct BillActionResult;

class TfrmDestineList : public QWidget, public DayScreen, public ReservationActions {
    Q_OBJECT
public:
    static constexpr int TilesPerPage = 20;
    static constexpr int TileColumns = 4;
    static constexpr int RefreshMs = 3000;

    explicit TfrmDestineList(QWidget* parent = nullptr);
    ~TfrmDestineList() override;

    // Mode "0" lists the given date, any other mode today.
    void LoadDestineList(const QString& mode, const QDate& date);
    void LoadDay(const QString& mode, const QDate& date) override { LoadDestineList(mode, date); }

    // The clock's text: "AM:" or "PM:", then hours of a 12-hour clock, minutes and seconds.
    static QString clockText(const QTime& time);

    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    TDayTile* Tile(int i) const { return m_tiles.value(i - 1); } // 1 .. 20
    // The tile showing a reservation, or null when it is not on this page.
    TDayTile* TileOf(qint64 destineId) const;
    // The reservation whose details are shown, 0 when none.
    qint64 ChosenDestine() const { return m_chosen; }
    QLineEdit* Field(const QString& objectName) const;
    QString CountText() const;
    QString ClockText() const;
    QTimer* RefreshTimer() { return &m_refresh; }

public slots:
    // "点单", "结帐", "转换", "合并", "撤消预约", "查看消费"
    void GetBill() override;
    void PayBill() override;
    void ConvBill() override;
    void GroupBill() override;
    void CancelBill() override;
    void ViewBill() override;
    void NextPage();
    void PriorPage();
    // The refresh: the listing again with the chosen filters. Quiet; never re-entered.
    void Tick();
    // The timer's tick: the refresh when the gate says there may be something new.
    void TimerTick(const QDateTime& now);
    void onDayChanged();

private:
    QHBoxLayout* buildFilters();
    QGridLayout* buildTiles();
    QGroupBox* buildDetailPanel();
    // The reservation of the focused tile with its details shown; 0 when no focused tile holds one.
    qint64 selectReservation();
    void fillDetails();
    void clearFields();
    void openCustomerWindow(CustomerDialog dialog);
    QString detail(const QString& title) const;
    BillWindowEntry billEntry(qint64 destineId, bool merged) const;
    void showResult(const BillActionResult& r);
    // After an action: page 1 of the present day part, no room type.
    void refreshAfterAction();
    void applyFilters();
    // The chosen room type, day part and date, as the refresh reads them.
    QString chosenPart() const;
    QString filterKey(const QString& roomTypeId, const QString& part) const;
    bool query(const QString& roomTypeId, const QString& part, bool quiet);
    void fillTiles();
    void keepChoice();
    void tickClock();
    void tileFocused(TDayTile* tile);
    // Arrow and page keys on a tile; true when the key was taken.
    bool tileKey(TDayTile* tile, int key);
    void focusTile(int index); // 0 .. 19
    int lastFilledTile() const; // -1 when the page is empty

    QDateEdit* m_date = nullptr;
    TComboKeyBox* m_roomType = nullptr;
    TComboKeyBox* m_part = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_clockLabel = nullptr;
    TSumGrid* m_detailGrid = nullptr;
    QHash<QString, QLineEdit*> m_fields;
    QVector<TDayTile*> m_tiles;
    // The reservations of the listed date the tiles show (the day listing, kept as read).
    SqlResult m_rows;
    int m_page = 1;
    int m_pageCount = 1;
    qint64 m_chosen = 0;
    bool m_loading = false;
    bool m_busy = false;
    bool m_refocusing = false;
    QTimer m_refresh;
    QTimer m_clock;
    ChangeListener* m_listener = nullptr;
    DayTickGate m_gate;
};

} // namespace qavo
