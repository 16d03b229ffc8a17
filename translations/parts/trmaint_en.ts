<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Backup</name>
    <message>
        <location filename="../../src/maintenance/backup.cpp" line="+29"/>
        <location line="+20"/>
        <source>正在检查备份文件</source>
        <translation>Checking the backup file</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>正在备份数据</source>
        <translation>Backing up the data</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>没有指定备份文件</source>
        <translation>No backup file was chosen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件不可写</source>
        <translation>The file cannot be written</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>备份文件不能是数据库文件本身</source>
        <translation>The backup file cannot be the database file itself</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不存在: %1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1（%2 字节）</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/backup.h" line="+14"/>
        <source>数据备份成功！</source>
        <translation>Backup done!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据备份失败！</source>
        <translation>Backup failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件覆盖失败！</source>
        <translation>: the file could not be overwritten!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dat文件 (*.dat)</source>
        <translation>Backup files (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/backupsupport.cpp" line="+51"/>
        <source>SQLite 数据库备份</source>
        <translation>a SQLite database backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PostgreSQL 数据库备份</source>
        <translation>a PostgreSQL database backup</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法识别的文件</source>
        <translation>an unknown file</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>缺少 %1 张表: %2</source>
        <translation>%1 tables missing: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在备份数据 %1%</source>
        <translation>Backing up the data %1%</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>数据库文件不存在: %1</source>
        <translation>Database file not found: %1</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>完整性检查未通过: %1</source>
        <translation>Integrity check failed: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>找不到 %1（PostgreSQL 客户端程序）</source>
        <translation>%1 not found (PostgreSQL client program)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 异常结束（%2）</source>
        <translation>%1 ended abnormally (%2)</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/backupcommands.cpp" line="+36"/>
        <location line="+9"/>
        <location line="+2"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <location filename="../../src/reports/peoplerules.cpp" line="+83"/>
        <source>使用单位</source>
        <translation>Room</translation>
    </message>
    <message>
        <location filename="../../src/reports/statrules.cpp" line="+26"/>
        <source>成本金额</source>
        <translation>Cost amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售金额</source>
        <translation>Sales amount</translation>
    </message>
</context>
<context>
    <name>DemoBusiness</name>
    <message>
        <location filename="../../src/maintenance/demobusiness.cpp" line="+242"/>
        <source>没有演示员工 %1</source>
        <translation>Demo staff member %1 is missing</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>客户留言 %1</source>
        <translation>Customer comment: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有演示房台 %1</source>
        <translation>Demo room %1 is missing</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>没有演示酒菜 %1</source>
        <translation>Demo dish %1 is missing</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>点单失败！</source>
        <translation>Ordering failed!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>预占房台失败</source>
        <translation>Holding the room failed</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 位客户、%2 条留言、%3 笔已结账的消费（其中 %4 桌合并买单）、今天 %5 桌在消费，共 %6 个预定</source>
        <translation>%1 customers, %2 comments, %3 checked-out bills (%4 tables with merged bills), %5 tables open today, %6 reservations in all</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1；营业数据：%2</source>
        <translation>%1; business data: %2</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../../src/reports/ui/exportbutton.cpp" line="+37"/>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>正在导出，请稍候......（已写 %1 / %2 行）</source>
        <translation>Exporting, please wait... (%1 / %2 rows written)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>窗口已关闭</source>
        <translation>The window was closed</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../src/reports/ui/exportbutton.h" line="+43"/>
        <source>导出成功！</source>
        <translation>Exported!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导出失败！</source>
        <translation>Export failed!</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <location filename="../../src/reports/gridexport.cpp" line="+84"/>
        <location line="+43"/>
        <source>无法创建文件 %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
</context>
<context>
    <name>PeopleRules</name>
    <message>
        <location filename="../../src/reports/peoplerules.cpp" line="+79"/>
        <source>%1：各酒菜销售额占比</source>
        <translation>%1: share of each dish&apos;s sales</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>各付款方式金额占比</source>
        <translation>Share of each payment method</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(未知)</source>
        <translation>(unknown)</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../../src/maintenance/restore.cpp" line="+37"/>
        <source>备份文件不存在: %1</source>
        <translation>Backup file not found: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>所选文件不是数据备份文件: %1</source>
        <translation>The chosen file is not a backup file: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所选文件是%1，当前数据库需要%2</source>
        <translation>The chosen file is %1; this database needs %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>备份文件已损坏或不完整: %1</source>
        <translation>The backup file is damaged or incomplete: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取或复制备份文件: %1</source>
        <translation>Cannot read or copy the backup file: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+169"/>
        <source>正在检查备份文件</source>
        <translation>Checking the backup file</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>无法复制备份文件到 %1</source>
        <translation>Cannot copy the backup file to %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>数据库正在被其他程序使用，请先关闭所有使用它的程序</source>
        <translation>The database is in use by another program. Close every program using it first.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法打开当前数据库: %1</source>
        <translation>Cannot open the current database: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在保存当前数据库的安全副本</source>
        <translation>Saving a safety copy of the current database</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法保存当前数据库的安全副本: %1</source>
        <translation>Cannot save a safety copy of the current database: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+197"/>
        <source>已用 %1 还原数据库 %2。</source>
        <translation>Database %2 restored from %1.</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>
原数据库已另存为 %1。</source>
        <translation>
The previous database was saved as %1.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>不能还原到数据库 %1</source>
        <translation>Cannot restore into database %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>另一个数据全还原正在进行</source>
        <translation>Another full restore is running</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正在还原数据</source>
        <translation>Restoring the data</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>只有 %1 张表</source>
        <translation>only %1 tables</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在替换数据库</source>
        <translation>Replacing the database</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>
原数据库已另存为数据库 %1。</source>
        <translation>
The previous database was saved as database %1.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>已删除中断的备份或还原留下的临时文件 %1</source>
        <translation>Removed temporary file %1 left by an interrupted backup or restore</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>数据库 %1 不接受连接（数据全还原被中断）</source>
        <translation>Database %1 refuses connections (a full restore was interrupted)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1，已恢复连接</source>
        <translation>%1; connections allowed again</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>数据全还原被中断，留下了工作副本数据库 %1；数据库 %2 仍是还原前的样子，请重新还原</source>
        <translation>A full restore was interrupted and left working copy database %1; database %2 is as it was before the restore. Please restore again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1，已删除工作副本</source>
        <translation>%1; working copy removed</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/restore.h" line="+13"/>
        <source>数据全还原成功！</source>
        <translation>Full restore done!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全还原失败！</source>
        <translation>Full restore failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库没有任何改动。</source>
        <translation>The database was not changed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>备份文件已损坏，数据库没有任何改动。</source>
        <translation>The backup file is damaged; the database was not changed.</translation>
    </message>
</context>
<context>
    <name>StatRules</name>
    <message>
        <location filename="../../src/reports/statrules.cpp" line="+236"/>
        <source>营业额</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>每日营业额</source>
        <translation>Daily revenue</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>每月营业额</source>
        <translation>Monthly revenue</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>销售额前%1的酒菜</source>
        <translation>Top %1 dishes by sales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售额</source>
        <translation>Sales</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(无名称)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>各类成本与销售</source>
        <translation>Cost and sales by menu group</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(无类别)</source>
        <translation>(no group)</translation>
    </message>
</context>
<context>
    <name>TClearObj</name>
    <message>
        <location filename="../../src/maintenance/clearobj.cpp" line="+7"/>
        <source>注意：确定删除所有客户资料吗？</source>
        <translation>Warning: delete all customer records?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定清空菜牌资料吗？</source>
        <translation>Clear the whole menu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意: 确定清空数据库吗？</source>
        <translation>Warning: clear the whole database?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除成功！</source>
        <translation>Cleared!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除客户资料失败！</source>
        <translation>Deleting the customer records failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌清空失败！</source>
        <translation>Clearing the menu failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空数据出错！</source>
        <translation>Clearing the data failed!</translation>
    </message>
</context>
<context>
    <name>TConsistencyObj</name>
    <message>
        <location filename="../../src/maintenance/consistency.cpp" line="+51"/>
        <source>帐单没有帐户行: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>Bill without account row: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帐单有 %2 个帐户行: BILL_ID=%1</source>
        <translation>Bill with %2 account rows: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帐户行没有帐单: BILL_ACCOUNT.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</source>
        <translation>Account row without bill: BILL_ACCOUNT.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%2 条消费明细没有帐单: BILL_ID=%1</source>
        <translation>%2 bill lines without bill: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>帐单没有预定: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>Bill without reservation: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>预定状态 %2 却有 %3 张帐单: DESTINE_ID=%1</source>
        <translation>Reservation in state %2 has %3 bills: DESTINE_ID=%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帐单与预定不在同一房台: BILL_ID=%1 DESTINE_ID=%2 CONSUME.ROOM_ID=%3 DESTINE.ROOM_ID=%4</source>
        <translation>Bill and reservation in different rooms: BILL_ID=%1 DESTINE_ID=%2 CONSUME.ROOM_ID=%3 DESTINE.ROOM_ID=%4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>已结帐单没有付款行: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>Checked-out bill without payment row: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>未结帐单有付款行: PAY_BILL.ROW_ID=%1 BILL_ID=%2 DESTINE_ID=%3 状态 %4</source>
        <translation>Open bill with payment row: PAY_BILL.ROW_ID=%1 BILL_ID=%2 DESTINE_ID=%3 state %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>帐单付款 %2 次: BILL_ID=%1</source>
        <translation>Bill paid %2 times: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>付款行没有帐单: PAY_BILL.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</source>
        <translation>Payment row without bill: PAY_BILL.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帐单在别的帐户结帐: BILL_ID=%1 PAY_BILL.BILL_ACCOUNT=%2 BILL_ACCOUNT=%3</source>
        <translation>Bill checked out on another account: BILL_ID=%1 PAY_BILL.BILL_ACCOUNT=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帐户的 %2 个付款行金额不一致: BILL_ACCOUNT=%1</source>
        <translation>Amounts differ between the %2 payment rows of an account: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>帐户混有已结和未结帐单 (%2/%3 已结): BILL_ACCOUNT=%1</source>
        <translation>Account mixes checked-out and open bills (%2/%3 checked out): BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>合并帐单指向没有主帐单的帐户: BILL_ACCOUNT=%1</source>
        <translation>Merged bills point to an account without a main bill: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐户号重复, %2 张主帐单: BILL_ACCOUNT=%1</source>
        <translation>Account number used twice, %2 main bills: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同一时段有 %3 个未结预定: ROOM_ID=%1 PREPARE_TIME=%2 DESTINE_ID=%4..%5</source>
        <translation>%3 open reservations in one time slot: ROOM_ID=%1 PREPARE_TIME=%2 DESTINE_ID=%4..%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>档案编号重复 %2 次: SERV_ID=%1</source>
        <translation>Archive no. used %2 times: SERV_ID=%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>房台标为%3却没有开台或当前预定: ROOM_ID=%1 %2</source>
        <translation>Room marked %3 without an open table or current reservation: ROOM_ID=%1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>占用</source>
        <translation>occupied</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>预留</source>
        <translation>held</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>空闲房台里有未结帐单: ROOM_ID=%1 %2</source>
        <translation>Open bill in a free room: ROOM_ID=%1 %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>房台里有 %3 张今天的未结帐单: ROOM_ID=%1 %2 DESTINE_ID=%4..%5</source>
        <translation>%3 of today&apos;s open bills in one room: ROOM_ID=%1 %2 DESTINE_ID=%4..%5</translation>
    </message>
</context>
<context>
    <name>TWorkbookObj</name>
    <message>
        <location filename="../../src/maintenance/workbookobj.cpp" line="+23"/>
        <source>您的机器没有安装Excel!</source>
        <translation>This computer has no spreadsheet support!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定备份客户资料吗？</source>
        <translation>Back up the customer records?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定备份菜牌资料吗？</source>
        <translation>Back up the menu?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意：还原客户资料前将删除所有客户资料,<byte value="xd"/>请确认是否进行还原！</source>
        <translation>Warning: restoring deletes all current customer records first.
Do you want to restore?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意：还原菜派资料前将删除所有菜派资料,<byte value="xd"/>请确认是否进行还原！</source>
        <translation>Warning: restoring deletes the whole current menu first.
Do you want to restore?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>备份客户资料失败！</source>
        <translation>Backing up the customer records failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌备份失败！</source>
        <translation>Backing up the menu failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原客户资料失败！</source>
        <translation>Restoring the customer records failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌还原失败！</source>
        <translation>Restoring the menu failed!</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>“%1”不是整数</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1”超出整数范围</source>
        <translation>&quot;%1&quot; is out of the whole number range</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1”不是数值</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>“%1”不是日期时间</source>
        <translation>&quot;%1&quot; is not a date and time</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1”超过%2个字节</source>
        <translation>&quot;%1&quot; is longer than %2 bytes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不能导入</source>
        <translation>cannot be imported</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>工作表“%1”第%2行第%3列（%4）</source>
        <translation>Sheet &quot;%1&quot;, row %2, column %3 (%4)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1：含有不能导入的控制字符</source>
        <translation>%1: holds a control character that cannot be imported</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1：编号不能为空</source>
        <translation>%1: the number must not be empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1：编号%2重复</source>
        <translation>%1: number %2 appears twice</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>工作簿超过%1行，不能导入</source>
        <translation>The workbook has more than %1 rows and cannot be imported</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1：客户名称不能为空</source>
        <translation>%1: the customer name must not be empty</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1：“%2”不是状态代码（%3 有效，%4 无效）</source>
        <translation>%1: &quot;%2&quot; is not a state code (%3 valid, %4 invalid)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>备份客户资料成功！</source>
        <translation>Customer records backed up!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>菜牌备份成功！</source>
        <translation>Menu backed up!</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>还原客户资料成功！</source>
        <translation>Customer records restored!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1：工作表“Sheet%2”中没有编号为“%3”的%4</source>
        <translation>%1: sheet &quot;Sheet%2&quot; has no %4 numbered &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>一级类别</source>
        <translation>menu group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级类别</source>
        <translation>menu category</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1：快捷键“%2”重复</source>
        <translation>%1: quick key &quot;%2&quot; appears twice</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>工作簿应有三个工作表（一级类别、二级类别、菜牌），只找到%1个</source>
        <translation>The workbook must have three sheets (menu groups, menu categories, dishes); found only %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>菜牌还原成功！</source>
        <translation>Menu restored!</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../../src/maintenance/workbook.cpp" line="+67"/>
        <source>不能创建文件：%1</source>
        <translation>Cannot create the file: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>不能添加工作表：%1</source>
        <translation>Cannot add the sheet: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不能写入文件：%1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>工作簿已损坏（%1）：%2</source>
        <translation>The workbook is damaged (%1): %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <location line="+16"/>
        <source>工作簿缺少部件：%1</source>
        <translation>The workbook lacks a part: %1</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>有一段文字超过%1个字符</source>
        <translation>a text is longer than %1 characters</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>解压失败</source>
        <translation>unpacking failed</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>文字长达%1个字符，超过可导入的%2个字符（“%3”）</source>
        <translation>the text has %1 characters, more than the %2 that can be imported (&quot;%3&quot;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>文字含有无效的字符转义（“%1”）</source>
        <translation>the text holds an invalid character escape (&quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>第%1条共享文字%2</source>
        <translation>shared text %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>共享文字超过%1条</source>
        <translation>more than %1 shared texts</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>工作表“%1”第%2行第%3列</source>
        <translation>Sheet &quot;%1&quot;, row %2, column %3</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1：文字过长或含有无效的字符转义（“%2”）</source>
        <translation>%1: the text is too long or holds an invalid character escape (&quot;%2&quot;)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>单元格超出工作表的最后一行或最后一列</source>
        <translation>a cell lies beyond the last row or column of the sheet</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+217"/>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+276"/>
        <source>不能打开工作簿：%1</source>
        <translation>Cannot open the workbook: %1</translation>
    </message>
    <message>
        <location line="-94"/>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+12"/>
        <location line="+14"/>
        <source>工作簿已损坏：%1</source>
        <translation>The workbook is damaged: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>不能启动工作簿读取程序：%1</source>
        <translation>Cannot start the workbook reader: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1：文字长达%2个字符，超过可导入的%3个字符（“%4”）</source>
        <translation>%1: the text has %2 characters, more than the %3 that can be imported (&quot;%4&quot;)</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>不是Excel工作簿：%1</source>
        <translation>Not an Excel workbook: %1</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+123"/>
        <source>不能读取工作簿：%1</source>
        <translation>Cannot read the workbook: %1</translation>
    </message>
</context>
<context>
    <name>WorkbookCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/workbookcommands.cpp" line="+19"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel文件 (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Excel文件 (*.xlsx *.xls)</source>
        <translation>Excel files (*.xlsx *.xls)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1：已处理 %2 行，请稍候......</source>
        <translation>%1: %2 rows done, please wait...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>备份客户资料</source>
        <translation>Backing up customer records</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>还原客户资料</source>
        <translation>Restoring customer records</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>菜牌还原</source>
        <translation>Restoring the menu</translation>
    </message>
</context>
<context>
    <name>qavo::TPeopleStatForm</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+24"/>
        <source>持卡折扣费：</source>
        <translation>Card discount:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间费：</source>
        <translation>Room fee:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>Service charge:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全单折扣费：</source>
        <translation>Bill discount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>统 计</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+141"/>
        <source>统计日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>打 印</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>%1 到 %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>qavo::TPeriodStatForm</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+44"/>
        <source>统 计</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>持卡折扣费：</source>
        <translation>Card discount:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间费：</source>
        <translation>Room fee:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>服务费：</source>
        <translation>Service charge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣费：</source>
        <translation>Bill discount:</translation>
    </message>
</context>
<context>
    <name>qavo::TStatChart</name>
    <message>
        <location filename="../../src/reports/ui/statchart.cpp" line="+39"/>
        <source>按占比显示</source>
        <translation>Show as shares</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>其他</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+24"/>
        <source>付款明细记录</source>
        <translation>Payments by method</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式：</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>各付款方式金额占比</source>
        <translation>Share of each payment method</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCbSta</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+143"/>
        <source>部门成本分析</source>
        <translation>Cost analysis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>利润总计：</source>
        <translation>Total profit:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>统计日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>选择酒菜大类：</source>
        <translation>Menu group:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1 到 %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDaySta</name>
    <message>
        <location line="-125"/>
        <source>每日营业明细</source>
        <translation>Daily business</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打 印</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>统计日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 到 %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmEmpSta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="-24"/>
        <source>员工报表</source>
        <translation>Staff report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择营业员工：</source>
        <translation>Waiter:</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMonthSta</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+5"/>
        <source>每月营业明细</source>
        <translation>Monthly business</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>统计月份：</source>
        <translation>Month:</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSta</name>
    <message>
        <location filename="../../src/reports/ui/itemstatform.cpp" line="+39"/>
        <location line="+33"/>
        <source>房台酒菜查询</source>
        <translation>Dishes by room</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>选择客户</source>
        <translation>Choose customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>统 计</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>选择查询日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 到 %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>选择房台大类：</source>
        <translation>Room type:</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>房台编号：</source>
        <translation>Room:</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>客户姓名：</source>
        <translation>Customer name:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>到</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSySta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+8"/>
        <source>收银明细查询</source>
        <translation>Cashier details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择收银员：</source>
        <translation>Cashier:</translation>
    </message>
</context>
</TS>
