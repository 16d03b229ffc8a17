#pragma once
// The two small choosers of the reservation list: the table whose bill another bill joins
// ("合并"), and the free room a party moves to ("转换").
#include "billing/billinfo.h"
#include "billing/choosebilldata.h"

#include <QDialog>

namespace qavo {

class TComboKeyBox;

class TfrmGroupBill : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGroupBill(QWidget* parent = nullptr);

    // Lists the tables the bill in this room may join; the first is chosen.
    void LoadRooms(qint64 roomId, const QDate& day = QDate::currentDate());
    // "确 定": stays open with "无可合并的客房！" when nothing is chosen.
    void Confirm();

    qint64 TargetBillId() const { return m_targetBillId; }
    TComboKeyBox* RoomList() const { return m_rooms; }

private:
    TChooseBillObj m_data;
    TBillInfoObj m_bills;
    TComboKeyBox* m_rooms = nullptr;
    qint64 m_roomId = 0;
    QDate m_day;
    qint64 m_targetBillId = 0;
};

class TfrmConvBill : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConvBill(QWidget* parent = nullptr);

    // Lists the free rooms, the first chosen; without one, "已没有空闲的客房，抱歉！" first.
    void LoadRooms(qint64 destineId);
    // "确 定": stays open with "无可转换的客房,抱歉！" when nothing is chosen.
    void Confirm();

    qint64 DestineId() const { return m_destineId; }
    qint64 RoomId() const { return m_roomId; }
    QString RoomName() const { return m_roomName; }
    qint64 RoomTypeId() const { return m_roomTypeId; }
    TComboKeyBox* RoomList() const { return m_rooms; }

private:
    TChooseBillObj m_data;
    TComboKeyBox* m_rooms = nullptr;
    qint64 m_destineId = 0;
    qint64 m_roomId = 0;
    QString m_roomName;
    qint64 m_roomTypeId = 0;
};

} // namespace qavo
