<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Backup</name>
    <message>
        <location filename="../../src/maintenance/backup.cpp" line="+29"/>
        <location line="+20"/>
        <source>正在检查备份文件</source>
        <translation>正在檢查備份檔案</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>正在备份数据</source>
        <translation>正在備份資料</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>没有指定备份文件</source>
        <translation>沒有指定備份檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>文件不可写</source>
        <translation>檔案不可寫</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>备份文件不能是数据库文件本身</source>
        <translation>備份檔案不能是資料庫檔案本身</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文件夹不存在: %1</source>
        <translation>資料夾不存在: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1（%2 字节）</source>
        <translation>%1（%2 位元組）</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/backup.h" line="+14"/>
        <source>数据备份成功！</source>
        <translation>資料備份成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据备份失败！</source>
        <translation>資料備份失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>文件覆盖失败！</source>
        <translation>檔案覆蓋失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dat文件 (*.dat)</source>
        <translation>dat檔案 (*.dat)</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/backupsupport.cpp" line="+51"/>
        <source>SQLite 数据库备份</source>
        <translation>SQLite 資料庫備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PostgreSQL 数据库备份</source>
        <translation>PostgreSQL 資料庫備份</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法识别的文件</source>
        <translation>無法識別的檔案</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>缺少 %1 张表: %2</source>
        <translation>缺少 %1 張表: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>正在备份数据 %1%</source>
        <translation>正在備份資料 %1%</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>数据库文件不存在: %1</source>
        <translation>資料庫檔案不存在: %1</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>完整性检查未通过: %1</source>
        <translation>完整性檢查未通過: %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>找不到 %1（PostgreSQL 客户端程序）</source>
        <translation>找不到 %1（PostgreSQL 客戶端程式）</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 异常结束（%2）</source>
        <translation>%1 異常結束（%2）</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/backupcommands.cpp" line="+36"/>
        <location line="+9"/>
        <location line="+2"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <location filename="../../src/reports/peoplerules.cpp" line="+83"/>
        <source>使用单位</source>
        <translation>使用單位</translation>
    </message>
    <message>
        <location filename="../../src/reports/statrules.cpp" line="+26"/>
        <source>成本金额</source>
        <translation>成本金額</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售金额</source>
        <translation>銷售金額</translation>
    </message>
</context>
<context>
    <name>DemoBusiness</name>
    <message>
        <location filename="../../src/maintenance/demobusiness.cpp" line="+242"/>
        <source>没有演示员工 %1</source>
        <translation>沒有示範員工 %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>客户留言 %1</source>
        <translation>客戶留言 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>没有演示房台 %1</source>
        <translation>沒有示範房台 %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>没有演示酒菜 %1</source>
        <translation>沒有示範酒菜 %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+60"/>
        <location line="+42"/>
        <source>点单失败！</source>
        <translation>點餐失敗！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>预占房台失败</source>
        <translation>預佔房台失敗</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 位客户、%2 条留言、%3 笔已结账的消费（其中 %4 桌合并买单）、今天 %5 桌在消费，共 %6 个预定</source>
        <translation>%1 位客戶、%2 條留言、%3 筆已結帳的消費（其中 %4 桌合併買單）、今天 %5 桌在消費，共 %6 個訂位</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1；营业数据：%2</source>
        <translation>%1；營業資料：%2</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../../src/reports/ui/exportbutton.cpp" line="+37"/>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel 活頁簿 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>正在导出，请稍候......（已写 %1 / %2 行）</source>
        <translation>正在匯出，請稍候......（已寫 %1 / %2 列）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>窗口已关闭</source>
        <translation>視窗已關閉</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>导出</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../../src/reports/ui/exportbutton.h" line="+43"/>
        <source>导出成功！</source>
        <translation>匯出成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>导出失败！</source>
        <translation>匯出失敗！</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <location filename="../../src/reports/gridexport.cpp" line="+84"/>
        <location line="+43"/>
        <source>无法创建文件 %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
</context>
<context>
    <name>PeopleRules</name>
    <message>
        <location filename="../../src/reports/peoplerules.cpp" line="+79"/>
        <source>%1：各酒菜销售额占比</source>
        <translation>%1：各酒菜銷售額佔比</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>各付款方式金额占比</source>
        <translation>各付款方式金額佔比</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(未知)</source>
        <translation>(未知)</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../../src/maintenance/restore.cpp" line="+37"/>
        <source>备份文件不存在: %1</source>
        <translation>備份檔案不存在: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>所选文件不是数据备份文件: %1</source>
        <translation>所選檔案不是資料備份檔案: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>所选文件是%1，当前数据库需要%2</source>
        <translation>所選檔案是%1，目前資料庫需要%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>备份文件已损坏或不完整: %1</source>
        <translation>備份檔案已損壞或不完整: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>无法读取或复制备份文件: %1</source>
        <translation>無法讀取或複製備份檔案: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+169"/>
        <source>正在检查备份文件</source>
        <translation>正在檢查備份檔案</translation>
    </message>
    <message>
        <location line="-160"/>
        <source>无法复制备份文件到 %1</source>
        <translation>無法複製備份檔案到 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>数据库正在被其他程序使用，请先关闭所有使用它的程序</source>
        <translation>資料庫正在被其他程式使用，請先關閉所有使用它的程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>无法打开当前数据库: %1</source>
        <translation>無法開啟目前資料庫: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>正在保存当前数据库的安全副本</source>
        <translation>正在儲存目前資料庫的安全副本</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法保存当前数据库的安全副本: %1</source>
        <translation>無法儲存目前資料庫的安全副本: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+197"/>
        <source>已用 %1 还原数据库 %2。</source>
        <translation>已用 %1 還原資料庫 %2。</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>
原数据库已另存为 %1。</source>
        <translation>
原資料庫已另存為 %1。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>不能还原到数据库 %1</source>
        <translation>不能還原到資料庫 %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>另一个数据全还原正在进行</source>
        <translation>另一個資料全還原正在進行</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>正在还原数据</source>
        <translation>正在還原資料</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>只有 %1 张表</source>
        <translation>只有 %1 張表</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>正在替换数据库</source>
        <translation>正在替換資料庫</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>
原数据库已另存为数据库 %1。</source>
        <translation>
原資料庫已另存為資料庫 %1。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>已删除中断的备份或还原留下的临时文件 %1</source>
        <translation>已刪除中斷的備份或還原留下的暫存檔案 %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>数据库 %1 不接受连接（数据全还原被中断）</source>
        <translation>資料庫 %1 不接受連線（資料全還原被中斷）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1，已恢复连接</source>
        <translation>%1，已恢復連線</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>数据全还原被中断，留下了工作副本数据库 %1；数据库 %2 仍是还原前的样子，请重新还原</source>
        <translation>資料全還原被中斷，留下了工作副本資料庫 %1；資料庫 %2 仍是還原前的樣子，請重新還原</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1，已删除工作副本</source>
        <translation>%1，已刪除工作副本</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/restore.h" line="+13"/>
        <source>数据全还原成功！</source>
        <translation>資料全還原成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全还原失败！</source>
        <translation>資料全還原失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库没有任何改动。</source>
        <translation>資料庫沒有任何改動。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>备份文件已损坏，数据库没有任何改动。</source>
        <translation>備份檔案已損壞，資料庫沒有任何改動。</translation>
    </message>
</context>
<context>
    <name>StatRules</name>
    <message>
        <location filename="../../src/reports/statrules.cpp" line="+236"/>
        <source>营业额</source>
        <translation>營業額</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>每日营业额</source>
        <translation>每日營業額</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>每月营业额</source>
        <translation>每月營業額</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>销售额前%1的酒菜</source>
        <translation>銷售額前%1的酒菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售额</source>
        <translation>銷售額</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>(无名称)</source>
        <translation>(無名稱)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>各类成本与销售</source>
        <translation>各類成本與銷售</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(无类别)</source>
        <translation>(無類別)</translation>
    </message>
</context>
<context>
    <name>TClearObj</name>
    <message>
        <location filename="../../src/maintenance/clearobj.cpp" line="+7"/>
        <source>注意：确定删除所有客户资料吗？</source>
        <translation>注意：確定刪除所有客戶資料嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定清空菜牌资料吗？</source>
        <translation>確定清空菜單資料嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意: 确定清空数据库吗？</source>
        <translation>注意: 確定清空資料庫嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除成功！</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除客户资料失败！</source>
        <translation>刪除客戶資料失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌清空失败！</source>
        <translation>菜單清空失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空数据出错！</source>
        <translation>清空資料出錯！</translation>
    </message>
</context>
<context>
    <name>TConsistencyObj</name>
    <message>
        <location filename="../../src/maintenance/consistency.cpp" line="+51"/>
        <source>帐单没有帐户行: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>帳單沒有帳戶列: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>帐单有 %2 个帐户行: BILL_ID=%1</source>
        <translation>帳單有 %2 個帳戶列: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帐户行没有帐单: BILL_ACCOUNT.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</source>
        <translation>帳戶列沒有帳單: BILL_ACCOUNT.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%2 条消费明细没有帐单: BILL_ID=%1</source>
        <translation>%2 條消費明細沒有帳單: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>帐单没有预定: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>帳單沒有訂位: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>预定状态 %2 却有 %3 张帐单: DESTINE_ID=%1</source>
        <translation>訂位狀態 %2 卻有 %3 張帳單: DESTINE_ID=%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帐单与预定不在同一房台: BILL_ID=%1 DESTINE_ID=%2 CONSUME.ROOM_ID=%3 DESTINE.ROOM_ID=%4</source>
        <translation>帳單與訂位不在同一房台: BILL_ID=%1 DESTINE_ID=%2 CONSUME.ROOM_ID=%3 DESTINE.ROOM_ID=%4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>已结帐单没有付款行: BILL_ID=%1 DESTINE_ID=%2</source>
        <translation>已結帳單沒有付款列: BILL_ID=%1 DESTINE_ID=%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>未结帐单有付款行: PAY_BILL.ROW_ID=%1 BILL_ID=%2 DESTINE_ID=%3 状态 %4</source>
        <translation>未結帳單有付款列: PAY_BILL.ROW_ID=%1 BILL_ID=%2 DESTINE_ID=%3 狀態 %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>帐单付款 %2 次: BILL_ID=%1</source>
        <translation>帳單付款 %2 次: BILL_ID=%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>付款行没有帐单: PAY_BILL.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</source>
        <translation>付款列沒有帳單: PAY_BILL.ROW_ID=%1 BILL_ID=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帐单在别的帐户结帐: BILL_ID=%1 PAY_BILL.BILL_ACCOUNT=%2 BILL_ACCOUNT=%3</source>
        <translation>帳單在別的帳戶結帳: BILL_ID=%1 PAY_BILL.BILL_ACCOUNT=%2 BILL_ACCOUNT=%3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>帐户的 %2 个付款行金额不一致: BILL_ACCOUNT=%1</source>
        <translation>帳戶的 %2 個付款列金額不一致: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>帐户混有已结和未结帐单 (%2/%3 已结): BILL_ACCOUNT=%1</source>
        <translation>帳戶混有已結和未結帳單 (%2/%3 已結): BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>合并帐单指向没有主帐单的帐户: BILL_ACCOUNT=%1</source>
        <translation>合併帳單指向沒有主帳單的帳戶: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐户号重复, %2 张主帐单: BILL_ACCOUNT=%1</source>
        <translation>帳戶號重複, %2 張主帳單: BILL_ACCOUNT=%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>同一时段有 %3 个未结预定: ROOM_ID=%1 PREPARE_TIME=%2 DESTINE_ID=%4..%5</source>
        <translation>同一時段有 %3 個未結訂位: ROOM_ID=%1 PREPARE_TIME=%2 DESTINE_ID=%4..%5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>档案编号重复 %2 次: SERV_ID=%1</source>
        <translation>檔案編號重複 %2 次: SERV_ID=%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>房台标为%3却没有开台或当前预定: ROOM_ID=%1 %2</source>
        <translation>房台標為%3卻沒有開台或目前訂位: ROOM_ID=%1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>占用</source>
        <translation>佔用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>预留</source>
        <translation>預留</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>空闲房台里有未结帐单: ROOM_ID=%1 %2</source>
        <translation>空閒房台裡有未結帳單: ROOM_ID=%1 %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>房台里有 %3 张今天的未结帐单: ROOM_ID=%1 %2 DESTINE_ID=%4..%5</source>
        <translation>房台裡有 %3 張今天的未結帳單: ROOM_ID=%1 %2 DESTINE_ID=%4..%5</translation>
    </message>
</context>
<context>
    <name>TWorkbookObj</name>
    <message>
        <location filename="../../src/maintenance/workbookobj.cpp" line="+23"/>
        <source>您的机器没有安装Excel!</source>
        <translation>您的電腦沒有安裝Excel!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定备份客户资料吗？</source>
        <translation>確定備份客戶資料嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定备份菜牌资料吗？</source>
        <translation>確定備份菜單資料嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意：还原客户资料前将删除所有客户资料,<byte value="xd"/>请确认是否进行还原！</source>
        <translation>注意：還原客戶資料前將刪除所有客戶資料,
請確認是否進行還原！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意：还原菜派资料前将删除所有菜派资料,<byte value="xd"/>请确认是否进行还原！</source>
        <translation>注意：還原菜單資料前將刪除所有菜單資料,
請確認是否進行還原！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>备份客户资料失败！</source>
        <translation>備份客戶資料失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌备份失败！</source>
        <translation>菜單備份失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原客户资料失败！</source>
        <translation>還原客戶資料失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌还原失败！</source>
        <translation>菜單還原失敗！</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>“%1”不是整数</source>
        <translation>“%1”不是整數</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>“%1”超出整数范围</source>
        <translation>“%1”超出整數範圍</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>“%1”不是数值</source>
        <translation>“%1”不是數值</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>“%1”不是日期时间</source>
        <translation>“%1”不是日期時間</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1”超过%2个字节</source>
        <translation>“%1”超過%2個位元組</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不能导入</source>
        <translation>不能匯入</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>工作表“%1”第%2行第%3列（%4）</source>
        <translation>工作表“%1”第%2列第%3欄（%4）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1：含有不能导入的控制字符</source>
        <translation>%1：含有不能匯入的控制字元</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1：编号不能为空</source>
        <translation>%1：編號不能為空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1：编号%2重复</source>
        <translation>%1：編號%2重複</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>工作簿超过%1行，不能导入</source>
        <translation>活頁簿超過%1列，不能匯入</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1：客户名称不能为空</source>
        <translation>%1：客戶名稱不能為空</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1：“%2”不是状态代码（%3 有效，%4 无效）</source>
        <translation>%1：“%2”不是狀態代碼（%3 有效，%4 無效）</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>备份客户资料成功！</source>
        <translation>備份客戶資料成功！</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>菜牌备份成功！</source>
        <translation>菜單備份成功！</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>还原客户资料成功！</source>
        <translation>還原客戶資料成功！</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1：工作表“Sheet%2”中没有编号为“%3”的%4</source>
        <translation>%1：工作表“Sheet%2”中沒有編號為“%3”的%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>一级类别</source>
        <translation>一級類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级类别</source>
        <translation>二級類別</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1：快捷键“%2”重复</source>
        <translation>%1：快捷鍵“%2”重複</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>工作簿应有三个工作表（一级类别、二级类别、菜牌），只找到%1个</source>
        <translation>活頁簿應有三個工作表（一級類別、二級類別、菜單），只找到%1個</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>菜牌还原成功！</source>
        <translation>菜單還原成功！</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../../src/maintenance/workbook.cpp" line="+67"/>
        <source>不能创建文件：%1</source>
        <translation>不能建立檔案：%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>不能添加工作表：%1</source>
        <translation>不能新增工作表：%1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>不能写入文件：%1</source>
        <translation>不能寫入檔案：%1</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>工作簿已损坏（%1）：%2</source>
        <translation>活頁簿已損壞（%1）：%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+68"/>
        <location line="+16"/>
        <source>工作簿缺少部件：%1</source>
        <translation>活頁簿缺少組件：%1</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>有一段文字超过%1个字符</source>
        <translation>有一段文字超過%1個字元</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>解压失败</source>
        <translation>解壓縮失敗</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>文字长达%1个字符，超过可导入的%2个字符（“%3”）</source>
        <translation>文字長達%1個字元，超過可匯入的%2個字元（“%3”）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>文字含有无效的字符转义（“%1”）</source>
        <translation>文字含有無效的字元跳脫（“%1”）</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>第%1条共享文字%2</source>
        <translation>第%1條共享文字%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>共享文字超过%1条</source>
        <translation>共享文字超過%1條</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>工作表“%1”第%2行第%3列</source>
        <translation>工作表“%1”第%2列第%3欄</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1：文字过长或含有无效的字符转义（“%2”）</source>
        <translation>%1：文字過長或含有無效的字元跳脫（“%2”）</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>单元格超出工作表的最后一行或最后一列</source>
        <translation>儲存格超出工作表的最後一列或最後一欄</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+217"/>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+276"/>
        <source>不能打开工作簿：%1</source>
        <translation>不能開啟活頁簿：%1</translation>
    </message>
    <message>
        <location line="-94"/>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+12"/>
        <location line="+14"/>
        <source>工作簿已损坏：%1</source>
        <translation>活頁簿已損壞：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>不能启动工作簿读取程序：%1</source>
        <translation>不能啟動活頁簿讀取程式：%1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1：文字长达%2个字符，超过可导入的%3个字符（“%4”）</source>
        <translation>%1：文字長達%2個字元，超過可匯入的%3個字元（“%4”）</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>不是Excel工作簿：%1</source>
        <translation>不是Excel活頁簿：%1</translation>
    </message>
    <message>
        <location filename="../../src/maintenance/workbookxls.cpp" line="+123"/>
        <source>不能读取工作簿：%1</source>
        <translation>不能讀取活頁簿：%1</translation>
    </message>
</context>
<context>
    <name>WorkbookCommands</name>
    <message>
        <location filename="../../src/maintenance/ui/workbookcommands.cpp" line="+19"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel文件 (*.xlsx)</source>
        <translation>Excel檔案 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Excel文件 (*.xlsx *.xls)</source>
        <translation>Excel檔案 (*.xlsx *.xls)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1：已处理 %2 行，请稍候......</source>
        <translation>%1：已處理 %2 列，請稍候......</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>备份客户资料</source>
        <translation>備份客戶資料</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>还原客户资料</source>
        <translation>還原客戶資料</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>菜牌还原</source>
        <translation>菜單還原</translation>
    </message>
</context>
<context>
    <name>qavo::TPeopleStatForm</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+24"/>
        <source>持卡折扣费：</source>
        <translation>持卡折扣費：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间费：</source>
        <translation>房間費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>服務費：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全单折扣费：</source>
        <translation>全單折扣費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>總計：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>统 计</source>
        <translation>統 計</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+141"/>
        <source>统计日期：</source>
        <translation>統計日期：</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>打 印</source>
        <translation>列 印</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>%1 到 %2</source>
        <translation>%1 到 %2</translation>
    </message>
</context>
<context>
    <name>qavo::TPeriodStatForm</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+44"/>
        <source>统 计</source>
        <translation>統 計</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>持卡折扣费：</source>
        <translation>持卡折扣費：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间费：</source>
        <translation>房間費：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>服务费：</source>
        <translation>服務費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣费：</source>
        <translation>全單折扣費：</translation>
    </message>
</context>
<context>
    <name>qavo::TStatChart</name>
    <message>
        <location filename="../../src/reports/ui/statchart.cpp" line="+39"/>
        <source>按占比显示</source>
        <translation>按佔比顯示</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>其他</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+24"/>
        <source>付款明细记录</source>
        <translation>付款明細記錄</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式：</source>
        <translation>付款方式：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>各付款方式金额占比</source>
        <translation>各付款方式金額佔比</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCbSta</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+143"/>
        <source>部门成本分析</source>
        <translation>部門成本分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>利润总计：</source>
        <translation>利潤總計：</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+32"/>
        <source>统计日期：</source>
        <translation>統計日期：</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>选择酒菜大类：</source>
        <translation>選擇酒菜大類：</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1 到 %2</source>
        <translation>%1 到 %2</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDaySta</name>
    <message>
        <location line="-125"/>
        <source>每日营业明细</source>
        <translation>每日營業明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>總計：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打 印</source>
        <translation>列 印</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+25"/>
        <source>统计日期：</source>
        <translation>統計日期：</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 到 %2</source>
        <translation>%1 到 %2</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmEmpSta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="-24"/>
        <source>员工报表</source>
        <translation>員工報表</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择营业员工：</source>
        <translation>選擇營業員工：</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMonthSta</name>
    <message>
        <location filename="../../src/reports/ui/periodstatforms.cpp" line="+5"/>
        <source>每月营业明细</source>
        <translation>每月營業明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>总计：</source>
        <translation>總計：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>统计月份：</source>
        <translation>統計月份：</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSta</name>
    <message>
        <location filename="../../src/reports/ui/itemstatform.cpp" line="+39"/>
        <location line="+33"/>
        <source>房台酒菜查询</source>
        <translation>房台酒菜查詢</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>选择客户</source>
        <translation>選擇客戶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>统 计</source>
        <translation>統 計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+9"/>
        <source>选择查询日期：</source>
        <translation>選擇查詢日期：</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>%1 到 %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+11"/>
        <source>选择房台大类：</source>
        <translation>選擇房台大類：</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>房台编号：</source>
        <translation>房台編號：</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>客户姓名：</source>
        <translation>客戶姓名：</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>到</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSySta</name>
    <message>
        <location filename="../../src/reports/ui/peoplestatforms.cpp" line="+8"/>
        <source>收银明细查询</source>
        <translation>收銀明細查詢</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择收银员：</source>
        <translation>選擇收銀員：</translation>
    </message>
</context>
</TS>
