#pragma once
// The customer store (SERVICE) and the source-link store (SERV_RECOMMEND).
#include "records.h"

#include "core/tpublic.h"
#include "core/writes.h"

#include <QCoreApplication>

namespace qavo {

// Filled fields of the archive's search; an empty text (or key) leaves its condition out.
struct ServiceSearch {
    QString name;      // trimmed, LIKE %name%
    QString sexKey;    // "0"/"1"
    QString phone1, phone2, phone3; // trimmed, each on its own column
    QString cardName;  // B.CARD_NAME =
    QString cardNbr;
    QString workUnit, workFunction, favourite; // LIKE
    QString postNbr, carNbr;
    QString pecOneDay, pecTwoDay, pecThreeDay; // LIKE
    QString sourceName; // RECOMMEND_NAME =
    QString remarks;    // DEPICTION LIKE
};

class TServiceInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TServiceInfoObj)
public:
    explicit TServiceInfoObj(DbConnection* connection = nullptr);

    TService& record() { return m_record; }
    void ClearService() { m_record = TService(); }

    // The archive listing: "档案编号" … "备注", "查看消费情况" (column 20, a link); customers in state G0A.
    GridListing QueryServices();
    GridListing SearchServices(const ServiceSearch& filter); // ordered by name
    static constexpr int HistoryLinkColumn = 20;
    // The chooser's list: "档案编号", "客户名称", "联系电话1".."联系电话3", "性别", "生日", then the
    // hidden "单位", "职务", "喜好", "所持卡", "客源", "备注", "邮编", "车牌号". A non-empty name
    // narrows by LIKE, a non-empty phone by any of the three columns (valid customers only).
    GridListing ChooseServices(const QString& name = QString(), const QString& phone = QString());

    // Phone lookups compare the number with each of the three phone columns, exactly as stored.
    bool IsPhoneKnown(const QString& phone);
    // Fills the held record from the first valid customer with that phone (see the fields the
    // lookup fills); false and an empty record when none.
    bool FindServiceByPhone(const QString& phone);
    // The same fields for one valid customer by archive number.
    bool FindServiceById(qint64 servId);
    // Highest archive number ever used (customers and every table that refers to one), 0 when none.
    qint64 GetMaxServId();
    // Inside a transaction: the lock AddCustomer takes to number a customer, held until the end
    // of the transaction, for callers that write archive numbers themselves.
    bool LockNumbering();

    // Single statements, for callers that run them inside their own transaction. A text wider
    // than its column makes them return false without writing (widthRefusal says which).
    bool AddService(const TService& s);
    bool UpdateService(const TService& s);
    bool DeleteService(qint64 servId);
    bool DeleteAllServices();

    // Whole actions, each one transaction; the new archive number is allocated inside it (never
    // one that was handed out before) and the source link written for the new customer.
    // On success *servId holds the number.
    WriteResult AddCustomer(TService s, qint64* servId);
    // Updates the customer s.SERV_ID; the link to its former source becomes a link to the chosen
    // one (none chosen: the former link goes), links to other sources stay.
    WriteResult ModifyCustomer(const TService& s);
    // Deletes the customer, its photos and its source links; reservations, bills and comments stay.
    WriteResult DeleteCustomer(qint64 servId);

    // Refusal text for fields wider than their columns; empty when everything fits.
    static QString widthRefusal(const TService& s);

    const QSqlError& lastError() const { return m_query.lastError(); }

private:
    TPublic m_query;
    TService m_record;
};

class TRecommendInfoObj {
public:
    explicit TRecommendInfoObj(DbConnection* connection = nullptr);

    TPRecommend& record() { return m_record; }

    // Writes the held link unless the same customer and source are linked already.
    bool AddRecommend();
    bool DeleteRecommend();           // by the held SERV_ID and RECOMMEND_ID
    bool DeleteRecommendRow(qint64 rowId);
    // Makes the held customer's links say the held source (FollowSource).
    bool UpdateRecommend();
    // Links every customer to the source (one transaction, existing pairs skipped).
    WriteResult AddRecommends(const QList<qint64>& servIds, qint64 sourceId);
    // Deletes the link rows (one transaction).
    WriteResult DeleteRecommendRows(const QList<qint64>& rowIds);
    // Customers with their sources as the all-customers list shows them ("档案编号", "客户姓名",
    // "客源", "联系电话1" … "联系电话3"), narrowed as the chooser narrows: the name anywhere in
    // it, the phone equal to one of the three; ordered by name. Empty filters leave all in.
    SqlResult FindCustomersWithSource(const QString& name, const QString& phone);
    // Makes the customer's links say the source (none: remove them); for a modified customer.
    bool FollowSource(qint64 servId, qint64 sourceId);

private:
    TPublic m_query;
    TPRecommend m_record;
};

} // namespace qavo
