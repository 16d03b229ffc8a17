#pragma once
// Data objects of the reference-table windows: room types, rooms, card types, payment methods,
// ordering methods, menu groups and sub-groups, staff levels. Each lists its table with the
// captions the windows read cells by, adds, modifies, and deletes keys unless a probe finds one
// still in use.
#include "core/writes.h"

#include "core/lookups.h"
#include "core/sqlresult.h"
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

// Listings spell some codes out as words ("有效", "空闲", "收费", "是"...) in the source language;
// they are shown in the user's language, the same words the windows' choices offer.
QString listedText(const char* source);
// Puts the cells of those columns into the user's language.
void translateListed(SqlResult& result, const QStringList& columns);

class TRefTableObj {
public:
    // A key is in use while a row of the table holds it in the column (a valid row, when validOnly).
    struct Probe {
        QString table;
        QString column;
        bool validOnly = false;
    };
    struct Def {
        QString table;
        QString keyColumn;
        QString listSql;
        QList<Probe> probes; // empty: never in use
    };
    explicit TRefTableObj(Def def);
    virtual ~TRefTableObj() = default;

    // The whole table, key fields first; empty on failure (reported).
    SqlResult List();
    // Probes every key first; nothing is deleted while any of them is in use.
    DeleteResult Delete(const QList<qint64>& keys);
    const Def& def() const { return m_def; }

protected:
    WriteResult exec(const QString& sql, const QVariantList& params);
    TPublic m_runner;
    Def m_def;
};

// Tables of a name and a state.
class TNamedRefObj : public TRefTableObj {
public:
    struct Names {
        QString nameColumn;
        QString caption;      // names the field in refusals
        bool hasCreateDate = true;
    };
    TNamedRefObj(Def def, Names names);
    WriteResult Add(const QString& name, const QString& state);
    WriteResult Modify(qint64 key, const QString& name, const QString& state);

private:
    Names m_names;
};

class TRoomTypeInfoObj : public TNamedRefObj {
    Q_DECLARE_TR_FUNCTIONS(TRoomTypeInfoObj)
public:
    TRoomTypeInfoObj();
};

class TCardInfoObj : public TNamedRefObj {
    Q_DECLARE_TR_FUNCTIONS(TCardInfoObj)
public:
    TCardInfoObj();
};

class TPayMethodInfoObj : public TNamedRefObj {
    Q_DECLARE_TR_FUNCTIONS(TPayMethodInfoObj)
public:
    TPayMethodInfoObj();
};

class TResourceGroupInfoObj : public TNamedRefObj {
    Q_DECLARE_TR_FUNCTIONS(TResourceGroupInfoObj)
public:
    TResourceGroupInfoObj();
};

class TManagerLeveInfoObj : public TNamedRefObj {
    Q_DECLARE_TR_FUNCTIONS(TManagerLeveInfoObj)
public:
    TManagerLeveInfoObj();
};

struct TRoom {
    QString name;
    qint64 roomTypeId = 0;
    int capacity = 0;
    QString state;
};

// The room list as "餐厅管理" sets it up: rooms added and changed with their type, capacity and
// state (the occupancy of rooms belongs to reservations' TRoomInfo).
class TRoomSetupObj : public TRefTableObj {
    Q_DECLARE_TR_FUNCTIONS(TRoomSetupObj)
public:
    TRoomSetupObj();
    // Every room type, valid or not.
    KeyItems RoomTypes();
    WriteResult Add(const TRoom& room);
    WriteResult Modify(qint64 key, const TRoom& room);
};

class TDoMethodInfoObj : public TRefTableObj {
    Q_DECLARE_TR_FUNCTIONS(TDoMethodInfoObj)
public:
    TDoMethodInfoObj();
    WriteResult Add(const QString& name, const QString& payType, const QString& state);
    WriteResult Modify(qint64 key, const QString& name, const QString& payType, const QString& state);
};

class TResourceGroupNextInfoObj : public TRefTableObj {
    Q_DECLARE_TR_FUNCTIONS(TResourceGroupNextInfoObj)
public:
    TResourceGroupNextInfoObj();
    // Every first-level group.
    KeyItems Groups();
    WriteResult Add(qint64 groupId, const QString& name, const QString& state);
    // The first-level group of a sub-group is never changed.
    WriteResult Modify(qint64 key, const QString& name, const QString& state);
};

} // namespace qavo
