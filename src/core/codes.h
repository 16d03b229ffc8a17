#pragma once
// Stored code values. Every table, window and report uses these instead of literals.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qavo {

namespace State {
inline const QString Valid = QStringLiteral("G0A");
inline const QString Invalid = QStringLiteral("G0X");
// Anything but "G0A" reads as invalid.
inline QString words(const QString& code)
{
    return code.trimmed() == Valid ? QCoreApplication::translate("State", "有效") : QCoreApplication::translate("State", "无效");
}
}

namespace PayState {
inline const QString Reserved = QStringLiteral("JF0");
inline const QString Open = QStringLiteral("JF1");
inline const QString Settled = QStringLiteral("JF4");
}

namespace RoomUse {
inline const QString Free = QStringLiteral("0");
inline const QString Held = QStringLiteral("1");
inline const QString Occupied = QStringLiteral("2");
}

namespace DestineFlag {
inline const QString Telephone = QStringLiteral("0");
}

namespace Sex {
inline const QString Male = QStringLiteral("0");
inline const QString Female = QStringLiteral("1");
}

namespace PayType {
inline const QString Charged = QStringLiteral("0");
inline const QString Free = QStringLiteral("1");
inline const QString Refund = QStringLiteral("2");
}

namespace ReadFlag {
inline const QString ReadOnly = QStringLiteral("0");
inline const QString Change = QStringLiteral("1");
}

namespace GroupFlag {
inline const QString Own = QStringLiteral("0");
inline const QString Merged = QStringLiteral("1");
}

namespace CallState {
inline const QString NotHandled = QStringLiteral("0");
}

namespace FeeFlag {
inline const QString Yes = QStringLiteral("是");
inline const QString No = QStringLiteral("否");
}

namespace OperatorType {
inline bool isAdministrator(const QString& type) { return type.contains(QLatin1Char('A')); }
// Refused at login: contains "N" or nothing but blanks.
inline bool isInvalidUser(const QString& type) { return type.contains(QLatin1Char('N')) || type.trimmed().isEmpty(); }
}

// Every caller enciphers passwords with this key.
constexpr quint16 PasswordKey = 9641;
// The administrator seeded on a new database.
inline const QString SeedLogin = QStringLiteral("0");
inline const QString SeedPassword = QStringLiteral("0");
inline const QString RootDepartmentCode = QStringLiteral("000001");

struct FunctionGroup {
    QString caption;
    QStringList names;
};

// The fixed function list that permissions name, in group and item order.
const QVector<FunctionGroup>& functionGroups();
// All names flattened in list order.
QStringList functionNames();
// Name at (group, item), or an empty string when out of range.
QString functionName(int group, int item);
// A stored function or group name as people read it; the stored name stays the source text.
QString functionCaption(const QString& name);

// A permission by its place in the function list: what menus, buttons and actions ask for.
struct FunctionKey {
    int group;
    int item;
};
inline QString functionName(FunctionKey key)
{
    return functionName(key.group, key.item);
}

// Every permission of the function list by name, in its order.
namespace Function {
// 来电管理
inline constexpr FunctionKey CallBooking{0, 0};     // 来电预定
inline constexpr FunctionKey ReservationList{0, 1}; // 预定列表
inline constexpr FunctionKey RoomList{0, 2};        // 客房列表
// 客户管理
inline constexpr FunctionKey CustomerArchive{1, 0}; // 客户资料管理
inline constexpr FunctionKey CustomerComments{1, 1}; // 客户留言查询
inline constexpr FunctionKey ConsumeHistory{1, 2};  // 消费历史查询
inline constexpr FunctionKey CustomerSources{1, 3}; // 客源管理
// 前台营业
inline constexpr FunctionKey Ordering{2, 0}; // 点单
inline constexpr FunctionKey Checkout{2, 1}; // 结帐
inline constexpr FunctionKey Transfer{2, 2}; // 转换
inline constexpr FunctionKey Merge{2, 3};    // 合并
inline constexpr FunctionKey Cancel{2, 4};   // 撤消
inline constexpr FunctionKey Query{2, 5};    // 查询
// 库存管理
inline constexpr FunctionKey ItemGroups{3, 0};    // 一级资源组类型管理
inline constexpr FunctionKey ItemSubGroups{3, 1}; // 二级资源组类型管理
inline constexpr FunctionKey StockIn{3, 2};       // 资源入库管理
// 营业设置
inline constexpr FunctionKey RoomTypes{4, 0};    // 餐厅类型管理
inline constexpr FunctionKey Rooms{4, 1};        // 餐厅管理
inline constexpr FunctionKey Items{4, 2};        // 资源设置
inline constexpr FunctionKey Cards{4, 3};        // 所持卡设置
inline constexpr FunctionKey OrderMethods{4, 4}; // 点单类别设置
inline constexpr FunctionKey PayMethods{4, 5};   // 付款方式设置
// 权限管理
inline constexpr FunctionKey Departments{5, 0}; // 部门组织管理
inline constexpr FunctionKey Levels{5, 1};      // 级别设置管理
inline constexpr FunctionKey Permissions{5, 2}; // 操作权限管理
// 收入分析
inline constexpr FunctionKey ConsumeStatistics{6, 0}; // 消费统计分析
inline constexpr FunctionKey DailyReport{6, 1};       // 营业日报表
inline constexpr FunctionKey MonthlyReport{6, 2};     // 营业月报表
inline constexpr FunctionKey StaffReport{6, 3};       // 员工报表
inline constexpr FunctionKey CostDetail{6, 4};        // 成本明细
inline constexpr FunctionKey PaymentRecords{6, 5};    // 付款记录
inline constexpr FunctionKey CashierReport{6, 6};     // 收银报表
// 系统管理
inline constexpr FunctionKey FullBackup{7, 0};       // 数据全备份
inline constexpr FunctionKey FullRestore{7, 1};      // 数据全还原
inline constexpr FunctionKey BackupCustomers{7, 2};  // 备份客户资料
inline constexpr FunctionKey RestoreCustomers{7, 3}; // 还原客户资料
inline constexpr FunctionKey DeleteCustomers{7, 4};  // 删除客户资料
inline constexpr FunctionKey ClearDatabase{7, 5};    // 清空数据库
inline constexpr FunctionKey BackupMenu{7, 6};       // 菜牌备份
inline constexpr FunctionKey RestoreMenu{7, 7};      // 菜牌还原
inline constexpr FunctionKey ClearMenu{7, 8};        // 菜牌清空
// 客户节日
inline constexpr FunctionKey MemorialDays{8, 0};   // 客户节日
inline constexpr FunctionKey CustomerPhotos{8, 1}; // 客户相片
} // namespace Function

} // namespace qavo
