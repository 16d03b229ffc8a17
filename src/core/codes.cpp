/*
 * Holds the fixed permission function list as source-language strings grouped under captions; the
 * list is built once on first use and returned by reference. The positions in this table are what
 * the FunctionKey constants in codes.h point at, so inserting or reordering names here shifts
 * every permission that menus and actions ask for. The other functions flatten the list, look up a
 * name by position, and translate a stored name for display.
 */
#include "codes.h"

namespace qavo {

// Example: Function::Transfer is {2, 2}, which reads group 2 "前台营业", item 2 "转换".
const QVector<FunctionGroup>& functionGroups()
{
    // Stored in the permission table as they are: never translated here.
    static const QVector<FunctionGroup> groups = {
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "来电管理")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "来电预定")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "预定列表")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "客房列表"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户管理")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户资料管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户留言查询")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "消费历史查询")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "客源管理"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "前台营业")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "点单")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "结帐")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "转换")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "合并")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "撤消")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "查询")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "重印厨房单")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "转打厨房单"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "库存管理")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "一级资源组类型管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "二级资源组类型管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "资源入库管理"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "营业设置")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "餐厅类型管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "餐厅管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "资源设置")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "所持卡设置")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "点单类别设置")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "付款方式设置"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "权限管理")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "部门组织管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "级别设置管理")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "操作权限管理"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "收入分析")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "消费统计分析")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "营业日报表")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "营业月报表")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "员工报表")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "成本明细")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "付款记录")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "收银报表"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "系统管理")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "数据全备份")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "数据全还原")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "备份客户资料")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "还原客户资料")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "删除客户资料")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "清空数据库")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "菜牌备份")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "菜牌还原")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "菜牌清空"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户节日")),
         {QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户节日")),
          QStringLiteral(QT_TRANSLATE_NOOP("Function", "客户相片"))}},
    };
    // The reference stays valid for the program's life, since the vector is a function-local
    // static.
    return groups;
}

// Group captions are left out: the nine groups above yield 3+4+8+3+6+3+7+9+2 = 45 names, and
// "客户节日" appears once, as the item of its own group.
QStringList functionNames()
{
    QStringList all;
    for (const auto& g : functionGroups())
        all += g.names;
    return all;
}

QString functionCaption(const QString& name)
{
    // The stored name is the source text in context "Function"; with no translation loaded,
    // QCoreApplication::translate returns it unchanged.
    return QCoreApplication::translate("Function", name.toUtf8().constData());
}

QString functionName(int group, int item)
{
    const auto& groups = functionGroups();
    // Both indices are range-checked: for example, (2, 8) returns empty because group 2 holds
    // items 0 to 7, and negative values are rejected the same way.
    if (group < 0 || group >= groups.size() || item < 0 || item >= groups[group].names.size())
        return {};
    return groups[group].names[item];
}

} // namespace qavo
