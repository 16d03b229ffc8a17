#include "codes.h"

namespace qavo {

const QVector<FunctionGroup>& functionGroups()
{
    static const QVector<FunctionGroup> groups = {
        {QStringLiteral("来电管理"), {QStringLiteral("来电预定"), QStringLiteral("预定列表"), QStringLiteral("客房列表")}},
        {QStringLiteral("客户管理"),
         {QStringLiteral("客户资料管理"), QStringLiteral("客户留言查询"), QStringLiteral("消费历史查询"), QStringLiteral("客源管理")}},
        {QStringLiteral("前台营业"),
         {QStringLiteral("点单"), QStringLiteral("结帐"), QStringLiteral("转换"), QStringLiteral("合并"), QStringLiteral("撤消"),
          QStringLiteral("查询"), QStringLiteral("重印厨房单"), QStringLiteral("转打厨房单")}},
        {QStringLiteral("库存管理"),
         {QStringLiteral("一级资源组类型管理"), QStringLiteral("二级资源组类型管理"), QStringLiteral("资源入库管理")}},
        {QStringLiteral("营业设置"),
         {QStringLiteral("餐厅类型管理"), QStringLiteral("餐厅管理"), QStringLiteral("资源设置"), QStringLiteral("所持卡设置"),
          QStringLiteral("点单类别设置"), QStringLiteral("付款方式设置")}},
        {QStringLiteral("权限管理"), {QStringLiteral("部门组织管理"), QStringLiteral("级别设置管理"), QStringLiteral("操作权限管理")}},
        {QStringLiteral("收入分析"),
         {QStringLiteral("消费统计分析"), QStringLiteral("营业日报表"), QStringLiteral("营业月报表"), QStringLiteral("员工报表"),
          QStringLiteral("成本明细"), QStringLiteral("付款记录"), QStringLiteral("收银报表")}},
        {QStringLiteral("系统管理"),
         {QStringLiteral("数据全备份"), QStringLiteral("数据全还原"), QStringLiteral("备份客户资料"), QStringLiteral("还原客户资料"),
          QStringLiteral("删除客户资料"), QStringLiteral("清空数据库"), QStringLiteral("菜牌备份"), QStringLiteral("菜牌还原"),
          QStringLiteral("菜牌清空")}},
        {QStringLiteral("客户节日"), {QStringLiteral("客户节日"), QStringLiteral("客户相片")}},
    };
    return groups;
}

QStringList functionNames()
{
    QStringList all;
    for (const auto& g : functionGroups())
        all += g.names;
    return all;
}

QString functionName(int group, int item)
{
    const auto& groups = functionGroups();
    if (group < 0 || group >= groups.size() || item < 0 || item >= groups[group].names.size())
        return {};
    return groups[group].names[item];
}

} // namespace qavo
