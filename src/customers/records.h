#pragma once
// Records of the customer archive and what hangs off it.
#include <QDateTime>
#include <QString>

namespace qavo {

// One customer: a field per SERVICE column except ROW_ID, in the table's column order.
struct TService {
    qint64 SERV_ID = 0; // the archive number
    QString SERV_NAME;
    QString SEX; // "0" male, "1" female (FindServiceByPhone gives the shown text "男"/"女"/"未知")
    QDateTime BIRTHDAY; // invalid: none
    QString PEC_ONE_DAY;
    QString PEC_TWO_DAY;
    QString PEC_THREE_DAY;
    QString ADDRESS;
    QString WORK_UNIT;
    QString WORK_FUNCTION;
    QString FAVOURITE;
    qint64 CARD_ID = 0; // 0: none
    QString CARD_NBR;
    qint64 RECOMMEND_ID = 0; // the source (a staff member); 0: none
    QString RECOMMEND_NAME;
    qint64 MANAGER_ID = 0; // who wrote the row
    QDateTime CREATE_DATE;
    QDateTime STATE_TIME;
    QString STATE; // "G0A"
    QString DEPICTION;
    QString POST_NBR;
    QString CAR_NBR;
    QString SERV_NBR;
    QString SERV_NBR2;
    QString SERV_NBR3;
};

// A source link: the customer SERV_ID was brought by the staff member RECOMMEND_ID.
struct TPRecommend {
    qint64 ROW_ID = 0;
    qint64 SERV_ID = 0;
    qint64 RECOMMEND_ID = 0;
    QDateTime CREATE_DATE;
    QString STATE;
};

// A dated comment about a customer (at most 1000 GBK bytes).
struct TPComment {
    qint64 ROW_ID = 0;
    qint64 SERV_ID = 0;
    QDateTime CREATE_DATE;
    QString DEPICTION;
};

// One stored picture of a customer.
struct ServPhoto {
    qint64 ROW_ID = 0;
    QByteArray PHOTO; // the file's bytes, as stored
    QString TYPE;     // the file name's extension without the dot, letter case kept
};

} // namespace qavo
