#pragma once
// Records handed to the billing data objects, one field per column in table order, and the
// shapes their listings come back in.
#include "core/sqlresult.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qavo {

struct TPConsume {
    qint64 DESTINE_ID = 0;
    qint64 SERV_ID = 0;
    QString SERV_NAME;
    qint64 BILL_ID = 0; // assigned by the database, never written
    qint64 ROOM_ID = 0;
    QString ROOM_NAME;
    int ROOM_TYPE_ID = 0;
    qint64 MANAGER_ID = 0;
    QDateTime CREATE_DATE;
    QString STATE;
    QString DEPICTION;
};

struct TBill {
    qint64 ROW_ID = 0; // not written
    qint64 BILL_ID = 0;
    qint64 RESOURCE_ID = 0;
    QString RESOURCE_NAME;
    double RESOURCE_NUM = 0;
    qint64 RESOURCE_GROUP_ID = 0;
    double FEE_CHARGE = 0;  // discount rate to pay, 0 = none
    double SERV_CHARGE = 0; // hand-written amount
    qint64 EARN_MANAGER = 0;
    QString EARN_MANAGER_NAME;
    qint64 SERV_MANAGER = 0;
    QString SERV_MANAGER_NAME;
    int DO_METHOD = 0;
    QString DO_METHOD_NAME;
    QDateTime CREATE_DATE;
    QString STATE;
    QString STA_FLAG;
    QString DEPICTION; // hand-written item name
};

struct TBillAccount {
    qint64 ROW_ID = 0; // not written
    qint64 BILL_ID = 0;
    qint64 BILL_ACCOUNT = 0;
    QDateTime CREATE_DATE;
    QString STATE;
    QString GROUP_FLAG;
};

struct TPayBill {
    qint64 ROW_ID = 0; // not written
    qint64 BILL_ID = 0;
    qint64 BILL_ACCOUNT = 0;
    int PAY_METHOD = 0;
    double CARD_FEE_CHARGE = 0;
    double ROOM_CHARGE = 0;
    double PEC_CHARGE = 0;
    double PEC_FEE_CHARGE = 0;
    double DUE_CHARGE = 0;
    double REAL_CHARGE = 0;
    qint64 EARN_MANAGER = 0;
    QString EARN_MANAGER_NAME;
    QDateTime CREATE_DATE;
    QString STATE;
    QString DEPICTION;
    qint64 SY_MAN = 0;
    QString SY_MAN_NAME;
};

// Optional filters of the period listings; empty text leaves a filter out.
struct BillFilter {
    QDate from;
    QDate to;
    QString roomType;
    QString room;
    QString customer;
};

// The five payment sums of a period.
struct PaymentSums {
    double card = 0;    // 持卡折扣费
    double room = 0;    // 房间费
    double service = 0; // 服务费
    double special = 0; // 特殊折扣费
    double due = 0;     // 实收费
};

} // namespace qavo
