#pragma once
// TfrmRoomListNew: the room status board. 64 tiles a page show every room's state in one day
// part of one date; due rooms are held on every tick that reads. It only reads otherwise.
#include "daytickgate.h"
#include "daytiles.h"

#include "core/sqlresult.h"
#include "core/ui/windowcontracts.h"

#include <QDate>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qavo {

class ChangeListener;
class TComboKeyBox;

class TfrmRoomListNew : public QWidget, public DayScreen {
    Q_OBJECT
public:
    static constexpr int TilesPerPage = 64;
    static constexpr int TileColumns = 8;
    static constexpr int RefreshMs = 5000;

    explicit TfrmRoomListNew(QWidget* parent = nullptr);
    ~TfrmRoomListNew() override;

    // Mode "0" shows the given date, any other mode today.
    void LoadRoomBoard(const QString& mode, const QDate& date);
    void LoadDay(const QString& mode, const QDate& date) override { LoadRoomBoard(mode, date); }

    // Title bar text for a day: "餐厅名称   yyyy.MM.dd   星期X".
    static QString titleText(const QDate& day);

    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    TDayTile* Tile(int i) const { return m_tiles.value(i - 1); } // 1 .. 64
    QString CountText() const;
    QString ClockText() const;
    // Rooms of the last reload (the state listing, kept as read).
    int RoomCount() const { return m_rows.RecordCount(); }
    QTimer* RefreshTimer() { return &m_refresh; }

public slots:
    void NextPage();
    void PriorPage();
    // The refresh: due rooms held, then the board reloaded. Quiet; never re-entered.
    void Tick();
    // The timer's tick: the refresh when the gate says there may be something new.
    void TimerTick(const QDateTime& now);
    // Another workstation (or this one) changed the day's reservations or rooms.
    void onDayChanged();

private:
    void reload();
    void fillTiles();
    void tickClock();
    QString filterKey() const;

    QLabel* m_title = nullptr;
    QLabel* m_clockLabel = nullptr;
    QLineEdit* m_count = nullptr;
    QDateEdit* m_date = nullptr;
    TComboKeyBox* m_part = nullptr;
    TComboKeyBox* m_roomType = nullptr;
    QVector<TDayTile*> m_tiles;
    SqlResult m_rows;
    int m_page = 1;
    int m_pageCount = 1;
    bool m_loading = false; // filters filled by the load do not reload
    bool m_busy = false;
    QTimer m_refresh;
    QTimer m_clock;
    ChangeListener* m_listener = nullptr;
    DayTickGate m_gate;
};

} // namespace qavo
