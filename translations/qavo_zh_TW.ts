<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/maintenance/backup.cpp" line="+29"/>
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
        <location filename="../src/maintenance/backup.h" line="+14"/>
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
        <location filename="../src/maintenance/backupsupport.cpp" line="+51"/>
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
        <location filename="../src/maintenance/ui/backupcommands.cpp" line="+36"/>
        <location line="+9"/>
        <location line="+2"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>BillChooser</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="+34"/>
        <source>确 定</source>
        <translation>確 定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消</source>
        <translation>取 消</translation>
    </message>
</context>
<context>
    <name>BillInfoPanel</name>
    <message>
        <location filename="../src/billing/ui/payform.cpp" line="+169"/>
        <source>客房类型：</source>
        <translation>包廂類型：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客房名称：</source>
        <translation>包廂名稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开始时间：</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>合并帐单:</source>
        <translation>合併帳單:</translation>
    </message>
</context>
<context>
    <name>BillLines</name>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="+94"/>
        <source>本台</source>
        <translation>本桌</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>合并</source>
        <translation>合併</translation>
    </message>
</context>
<context>
    <name>BillLocks</name>
    <message>
        <location filename="../src/billing/billlocks.cpp" line="+89"/>
        <source>帐户一直在变动，未能锁定</source>
        <translation>帳戶一直在變動，未能鎖定</translation>
    </message>
</context>
<context>
    <name>BillMessage</name>
    <message>
        <location filename="../src/billing/billactions.cpp" line="+28"/>
        <source>已经结过账！</source>
        <translation>已經結過帳！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单失败！</source>
        <translation>點單失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经开始消费,确定撤消吗!</source>
        <translation>已經開始消費,確定撤銷嗎!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消成功!</source>
        <translation>撤銷成功!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消失败！</source>
        <translation>撤銷失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经被合并!</source>
        <translation>已經被合併!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并成功！</source>
        <translation>合併成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并失败！</source>
        <translation>合併失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换成功！</source>
        <translation>轉換成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换失败！</source>
        <translation>轉換失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意客户没有消费！</source>
        <translation>注意客戶沒有消費！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结账成功！</source>
        <translation>結帳成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结账失败！</source>
        <translation>結帳失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经还原或未结账！</source>
        <translation>已經還原或未結帳！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原成功！</source>
        <translation>還原成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原失败！</source>
        <translation>還原失敗！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>还原失败！请检查客房编号:%1是否已被占用!</source>
        <translation>還原失敗！請檢查包廂編號:%1是否已被佔用!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>该客户已被合并买单，不必单独买单！</source>
        <translation>該客戶已被合併買單，不必單獨買單！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>应收金额不能为负数！</source>
        <translation>應收金額不能為負數！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意</source>
        <translation>注意</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Booking</name>
    <message>
        <location filename="../src/reservations/bookingrules.cpp" line="+51"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间小于当前时间,不能预定！</source>
        <translation>訂位時間小於目前時間,不能訂位！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1客房上午已经预定,当日上午不能再预定！</source>
        <translation>%1包廂上午已有訂位,當日上午不能再訂位！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房晚上已经预定,当日晚上不能再预定！</source>
        <translation>%1包廂晚上已有訂位,當日晚上不能再訂位！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房这天上午已经预定,当日上午不能再预定！</source>
        <translation>%1包廂這天上午已有訂位,當日上午不能再訂位！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房这天晚上已经预定,当日晚上不能再预定！</source>
        <translation>%1包廂這天晚上已有訂位,當日晚上不能再訂位！</translation>
    </message>
</context>
<context>
    <name>CallLog</name>
    <message>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+40"/>
        <source>未处理</source>
        <translation>未處理</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已处理</source>
        <translation>已處理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>男</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="+291"/>
        <source>序号</source>
        <translation>序號</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+24"/>
        <source>客源编号</source>
        <translation>客源編號</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reservations/captions.h" line="+24"/>
        <source>客源名称</source>
        <translation>客源名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人员编号</source>
        <translation>人員編號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>人员名称</source>
        <translation>人員名稱</translation>
    </message>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+27"/>
        <location filename="../src/core/lookups.cpp" line="+1"/>
        <location filename="../src/customers/captions.h" line="+9"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+8"/>
        <source>档案编号</source>
        <translation>檔案編號</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reservations/captions.h" line="-11"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="-1"/>
        <source>来电号码</source>
        <translation>來電號碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>消费时间</source>
        <translation>消費時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费金额</source>
        <translation>消費金額</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+25"/>
        <source>客房类别</source>
        <translation>包廂類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/admin/resourceobjs.cpp" line="+30"/>
        <source>录入时间</source>
        <translation>輸入時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/billing/paybillinfo.cpp" line="+0"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡类别</source>
        <translation>卡類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>资源类别</source>
        <translation>資源類別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别名称</source>
        <translation>級別名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房容量</source>
        <translation>包廂容量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>点单方式</source>
        <translation>點單方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收费处理</source>
        <translation>收費處理</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级资源类别</source>
        <translation>二級資源類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>一级资源类别</source>
        <translation>一級資源類別</translation>
    </message>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+0"/>
        <source>消费情况</source>
        <translation>消費情況</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+69"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+12"/>
        <location filename="../src/core/lookups.cpp" line="+1"/>
        <location filename="../src/customers/commentinfoobj.cpp" line="+22"/>
        <source>记录号</source>
        <translation>記錄號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编号</source>
        <translation>編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费项目</source>
        <translation>消費項目</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="+9"/>
        <source>资源归属组类型</source>
        <translation>資源歸屬組類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源名称</source>
        <translation>資源名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/admin/resourceobjs.cpp" line="+2"/>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>单价</source>
        <translation>單價</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否打折</source>
        <translation>是否打折</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>成本价</source>
        <translation>成本價</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>入库数量</source>
        <translation>入庫數量</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>数量</source>
        <translation>數量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类别</source>
        <translation>類別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员</source>
        <translation>服務員</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写名称</source>
        <translation>手寫名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣费</source>
        <translation>折扣費</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额</source>
        <translation>手寫金額</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来源</source>
        <translation>來源</translation>
    </message>
    <message>
        <location filename="../src/admin/resourceobjs.cpp" line="-2"/>
        <source>修改时间</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/billing/captions.h" line="+2"/>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>入库时间</source>
        <translation>入庫時間</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>金额</source>
        <translation>金額</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/reservations/captions.h" line="-1"/>
        <source>预定档案编号</source>
        <translation>訂位檔案編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+21"/>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-11"/>
        <location filename="../src/reservations/captions.h" line="-15"/>
        <source>所持卡</source>
        <translation>所持卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+19"/>
        <source>开始时间</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-2"/>
        <location filename="../src/billing/captions.h" line="+1"/>
        <location filename="../src/reservations/captions.h" line="-2"/>
        <source>客房名称</source>
        <translation>包廂名稱</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <location filename="../src/reservations/captions.h" line="-1"/>
        <source>客房类型名称</source>
        <translation>包廂類型名稱</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+8"/>
        <source>客源</source>
        <translation>客源</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/memorialdays.cpp" line="+256"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-15"/>
        <source>联系电话1</source>
        <translation>聯絡電話1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话2</source>
        <translation>聯絡電話2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话3</source>
        <translation>聯絡電話3</translation>
    </message>
    <message>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="+49"/>
        <source>功能名称</source>
        <translation>功能名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>操作权限</source>
        <translation>操作權限</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="-5"/>
        <location filename="../src/admin/referenceobjs.cpp" line="-2"/>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="+0"/>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../src/billing/billaccountinfo.cpp" line="+88"/>
        <source>帐单流水号</source>
        <translation>帳單流水號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客户</source>
        <translation>客戶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间名称</source>
        <translation>房間名稱</translation>
    </message>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="-29"/>
        <source>消费类别</source>
        <translation>消費類別</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="-2"/>
        <location filename="../src/billing/billinfo.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+3"/>
        <location filename="../src/reservations/captions.h" line="-14"/>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="+0"/>
        <source>成本单价</source>
        <translation>成本單價</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售单价</source>
        <translation>銷售單價</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reports/statrules.cpp" line="+29"/>
        <source>成本金额</source>
        <translation>成本金額</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reports/statrules.cpp" line="+1"/>
        <source>销售金额</source>
        <translation>銷售金額</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reports/peoplerules.cpp" line="+83"/>
        <source>使用单位</source>
        <translation>使用單位</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="-6"/>
        <source>客户编号</source>
        <translation>客戶編號</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+3"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-2"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>生日</source>
        <translation>生日</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>卡号ID</source>
        <translation>卡號ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>地址</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+2"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+2"/>
        <location filename="../src/reservations/captions.h" line="+2"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+0"/>
        <source>职务</source>
        <translation>職務</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+5"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>喜好</source>
        <translation>喜好</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>客源ID</source>
        <translation>客源ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>操作员</source>
        <translation>操作員</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登记位置</source>
        <translation>登記位置</translation>
    </message>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+5"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>预定标志</source>
        <translation>訂位標誌</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房编号</source>
        <translation>包廂編號</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+2"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>客房类型</source>
        <translation>包廂類型</translation>
    </message>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-8"/>
        <source>卡号</source>
        <translation>卡號</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>邮编</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>车牌号</source>
        <translation>車牌號</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>特殊纪念日1</source>
        <translation>特殊紀念日1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日2</source>
        <translation>特殊紀念日2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日3</source>
        <translation>特殊紀念日3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查看消费情况</source>
        <translation>檢視消費情況</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+4"/>
        <source>预定时间</source>
        <translation>訂位時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>容量</source>
        <translation>容量</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>使用状态</source>
        <translation>使用狀態</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>消费状态</source>
        <translation>消費狀態</translation>
    </message>
    <message>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="-3"/>
        <source>来电时间</source>
        <translation>來電時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>处理状态</source>
        <translation>處理狀態</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="-6"/>
        <location filename="../src/customers/memorialdays.cpp" line="-3"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-18"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>客户名称</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系电话</source>
        <translation>聯絡電話</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>工作单位</source>
        <translation>工作單位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>留言时间</source>
        <translation>留言時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+18"/>
        <source>客户经理</source>
        <translation>客戶經理</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>本級負責人</translation>
    </message>
    <message>
        <location filename="../src/customers/memorialdays.cpp" line="+4"/>
        <source>特殊纪念日</source>
        <translation>特殊紀念日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <location filename="../src/core/connectionbudget.cpp" line="+50"/>
        <source>注意: 服务器的 max_connections 为 %1，而 %2 台工作站（每台 %3 个连接，另需 %4 个给备份和工具，%5 个留给超级用户）至少需要 %6，请在服务器上调高 max_connections</source>
        <translation>注意: 伺服器的 max_connections 為 %1，而 %2 台工作站（每台 %3 個連線，另需 %4 個給備份和工具，%5 個留給超級使用者）至少需要 %6，請在伺服器上調高 max_connections</translation>
    </message>
</context>
<context>
    <name>ConsumeHistory</name>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+119"/>
        <source>查看消费情况</source>
        <translation>檢視消費情況</translation>
    </message>
</context>
<context>
    <name>CustomerFigures</name>
    <message>
        <location line="-114"/>
        <source>最后消费额:%1</source>
        <translation>最後消費額:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均消费额:%1</source>
        <translation>平均消費額:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大消费额:%1</source>
        <translation>最大消費額:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费数:%1</source>
        <translation>消費數:%1</translation>
    </message>
</context>
<context>
    <name>CustomerSummary</name>
    <message>
        <location filename="../src/billing/customersummary.cpp" line="+15"/>
        <source>%1元  消费%2次</source>
        <translation>%1元  消費%2次</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 元</source>
        <translation>%1 元</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/core/ui/fieldwidth.cpp" line="+46"/>
        <source>yyyy年-MM月-dd日</source>
        <translation>yyyy年-MM月-dd日</translation>
    </message>
</context>
<context>
    <name>DayCounts</name>
    <message>
        <location filename="../src/reservations/daycounts.cpp" line="+34"/>
        <source>预定数:%1</source>
        <translation>訂位數:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>消费数:%1</source>
        <translation>消費數:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>结帐数:%1</source>
        <translation>結帳數:%1</translation>
    </message>
</context>
<context>
    <name>DayTile</name>
    <message>
        <location filename="../src/reservations/ui/daytiles.cpp" line="+11"/>
        <source>空闲</source>
        <translation>空閒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>预占</source>
        <translation>預佔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>占用</source>
        <translation>佔用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未消费</source>
        <translation>未消費</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未结账</source>
        <translation>未結帳</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已结账</source>
        <translation>已結帳</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <location filename="../src/core/connection.cpp" line="+24"/>
        <source>与数据库服务器的连接已断开，正在重新连接…</source>
        <translation>與資料庫伺服器的連線已斷開，正在重新連線…</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>没有可用的数据库驱动 %1</source>
        <translation>沒有可用的資料庫驅動 %1</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>事务进行中，不能重新连接</source>
        <translation>交易進行中，不能重新連線</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>没有进行中的事务</source>
        <translation>沒有進行中的交易</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>事务已回滚</source>
        <translation>交易已回復</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>提交时与数据库服务器的连接断开，无法确定数据是否已保存</source>
        <translation>提交時與資料庫伺服器的連線斷開，無法確定資料是否已儲存</translation>
    </message>
    <message>
        <location line="+115"/>
        <location filename="../src/core/dbpool.cpp" line="+57"/>
        <location filename="../src/core/tpublic.cpp" line="+139"/>
        <source>数据库未连接</source>
        <translation>資料庫未連線</translation>
    </message>
</context>
<context>
    <name>DbLocation</name>
    <message>
        <location filename="../src/core/dblocation.cpp" line="+156"/>
        <source>数据库位置为空</source>
        <translation>資料庫位置為空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>数据库位置不是有效的 UTF-8 文本: %1</source>
        <translation>資料庫位置不是有效的 UTF-8 文字: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法识别的数据库地址: %1</source>
        <translation>無法識別的資料庫地址: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>数据库地址中有不认识的参数: %1</source>
        <translation>資料庫地址中有不認識的參數: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库地址中的参数 %1 出现了两次</source>
        <translation>資料庫地址中的參數 %1 出現了兩次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库地址中的参数 %1 的值无效</source>
        <translation>資料庫地址中的參數 %1 的值無效</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不支持的数据库位置: %1（只能是 SQLite 数据库文件的路径，或 postgresql://…）</source>
        <translation>不支援的資料庫位置: %1（只能是 SQLite 資料庫檔案的路徑，或 postgresql://…）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>数据库文件名为空</source>
        <translation>資料庫檔名為空</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>数据库位置必须以文件名结尾: %1</source>
        <translation>資料庫位置必須以檔名結尾: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 (%2 中的 %3)</source>
        <translation>%1 (%2 中的 %3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(默认主机)</source>
        <translation>(預設主機)</translation>
    </message>
</context>
<context>
    <name>DemoBusiness</name>
    <message>
        <location filename="../src/maintenance/demobusiness.cpp" line="+242"/>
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
    <name>DemoData</name>
    <message>
        <location filename="../src/admin/demodata.cpp" line="+131"/>
        <source>%1 (%2 行)</source>
        <translation>%1 (%2 行)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>数据库里已有营业数据，演示数据未写入：%1</source>
        <translation>資料庫裡已有營業資料，示範資料未寫入：%1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>已写入演示数据：%1 个房台类型、%2 个房台、%3 个酒菜大类、%4 道酒菜、%7 笔入库、%5 种点单方式、4 种付款方式、4 种卡类、4 个级别、3 个部门、%6 名员工（登录名 zhangli、wangqiang、lina、chengang、zhoujie，密码都是 1234）</source>
        <translation>已寫入示範資料：%1 個包廂類型、%2 個包廂、%3 個酒菜大類、%4 道酒菜、%7 筆入庫、%5 種點單方式、4 種付款方式、4 種卡類、4 個級別、3 個部門、%6 名員工（登入名 zhangli、wangqiang、lina、chengang、zhoujie，密碼都是 1234）</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/core/ui/dialogregistry.cpp" line="+11"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/core/ui/dialogregistry.h" line="+58"/>
        <source>此功能尚未开放，敬请期待！</source>
        <translation>此功能尚未開放，敬請期待！</translation>
    </message>
</context>
<context>
    <name>EscPos</name>
    <message>
        <location filename="../src/billing/escpostransport.cpp" line="+26"/>
        <source>打印机没有接收数据</source>
        <translation>印表機沒有接收資料</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>无法连接 %1:%2%3</source>
        <translation>無法連線 %1:%2%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法连接 %1:%2: %3</source>
        <translation>無法連線 %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../src/reports/ui/exportbutton.cpp" line="+37"/>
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
        <location filename="../src/reports/ui/exportbutton.h" line="+43"/>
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
    <name>Files</name>
    <message>
        <location filename="../src/core/filemodes.cpp" line="+19"/>
        <source>无法创建文件 %1: %2</source>
        <translation>無法建立檔案 %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>无法设置文件权限 %1: %2</source>
        <translation>無法設定檔案權限 %1: %2</translation>
    </message>
</context>
<context>
    <name>Function</name>
    <message>
        <location filename="../src/core/codes.cpp" line="+9"/>
        <source>来电管理</source>
        <translation>來電管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电预定</source>
        <translation>來電訂位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定列表</source>
        <translation>訂位列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房列表</source>
        <translation>包廂列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户管理</source>
        <translation>客戶管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户资料管理</source>
        <translation>客戶資料管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言查询</source>
        <translation>客戶留言查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费历史查询</source>
        <translation>消費歷史查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源管理</source>
        <translation>客源管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前台营业</source>
        <translation>前台營業</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单</source>
        <translation>點單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结帐</source>
        <translation>結帳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换</source>
        <translation>轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并</source>
        <translation>合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询</source>
        <translation>查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重印厨房单</source>
        <translation>重印廚房單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转打厨房单</source>
        <translation>轉打廚房單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>库存管理</source>
        <translation>庫存管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一级资源组类型管理</source>
        <translation>一級資源組類型管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>二级资源组类型管理</source>
        <translation>二級資源組類型管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源入库管理</source>
        <translation>資源入庫管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业设置</source>
        <translation>營業設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅类型管理</source>
        <translation>餐廳類型管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅管理</source>
        <translation>餐廳管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源设置</source>
        <translation>資源設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡设置</source>
        <translation>所持卡設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单类别设置</source>
        <translation>點單類別設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式设置</source>
        <translation>付款方式設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>权限管理</source>
        <translation>權限管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门组织管理</source>
        <translation>部門組織管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别设置管理</source>
        <translation>級別設定管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作权限管理</source>
        <translation>操作權限管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收入分析</source>
        <translation>收入分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费统计分析</source>
        <translation>消費統計分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业日报表</source>
        <translation>營業日報表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业月报表</source>
        <translation>營業月報表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工报表</source>
        <translation>員工報表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>成本明细</source>
        <translation>成本明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款记录</source>
        <translation>付款記錄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银报表</source>
        <translation>收銀報表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统管理</source>
        <translation>系統管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全备份</source>
        <translation>資料全備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全还原</source>
        <translation>資料全還原</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份客户资料</source>
        <translation>備份客戶資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原客户资料</source>
        <translation>還原客戶資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除客户资料</source>
        <translation>刪除客戶資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空数据库</source>
        <translation>清空資料庫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌备份</source>
        <translation>菜單備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌还原</source>
        <translation>菜單還原</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌清空</source>
        <translation>菜單清空</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>客戶節日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>客戶相片</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <location filename="../src/reports/gridexport.cpp" line="+84"/>
        <location line="+43"/>
        <source>无法创建文件 %1</source>
        <translation>無法建立檔案 %1</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <location filename="../src/serve/httpserver.cpp" line="+166"/>
        <source>监听地址应为 地址:端口，例如 127.0.0.1:8780 或 0.0.0.0:8780: %1</source>
        <translation>監聽位址應為 位址:連接埠，例如 127.0.0.1:8780 或 0.0.0.0:8780: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS 需要同时给出证书和私钥文件</source>
        <translation>TLS 需要同時給出憑證和私鑰檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>此 libmicrohttpd 构建不支持 TLS，无法使用证书</source>
        <translation>此 libmicrohttpd 建置不支援 TLS，無法使用憑證</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法读取证书或私钥文件: %1</source>
        <translation>無法讀取憑證或私鑰檔案: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>无法在 %1 上启动服务（端口已被占用或地址不属于本机？）</source>
        <translation>無法在 %1 上啟動服務（連接埠已被佔用或位址不屬於本機？）</translation>
    </message>
</context>
<context>
    <name>KitchenControls</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="+359"/>
        <source>重印厨房单</source>
        <translation>重印廚房單</translation>
    </message>
</context>
<context>
    <name>KitchenOutbox</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="+488"/>
        <source>厨房单 %1 已被另一工作站重新领取</source>
        <translation>廚房單 %1 已被另一工作站重新領取</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>厨房单已打印</source>
        <translation>廚房單已列印</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>厨房单还没有打印</source>
        <translation>廚房單還沒有列印</translation>
    </message>
</context>
<context>
    <name>KitchenPdf</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="+22"/>
        <source>无法创建文件夹: %1</source>
        <translation>無法建立資料夾: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+15"/>
        <source>无法写入 %1</source>
        <translation>無法寫入 %1</translation>
    </message>
</context>
<context>
    <name>KitchenRoute</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="-486"/>
        <source>去向应为 none、escpos:打印机 或 pdf:文件夹：%1</source>
        <translation>去向應為 none、escpos:印表機 或 pdf:資料夾：%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>没有给出打印机或文件夹：%1</source>
        <translation>沒有給出印表機或資料夾：%1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>没有这个菜类：%1</source>
        <translation>沒有這個菜類：%1</translation>
    </message>
</context>
<context>
    <name>KitchenSender</name>
    <message>
        <location filename="../src/billing/kitchensender.cpp" line="+71"/>
        <source>本程序不能写 PDF 厨房单</source>
        <translation>本程式不能寫 PDF 廚房單</translation>
    </message>
</context>
<context>
    <name>KitchenText</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="-143"/>
        <source>厨房单未打印 %1</source>
        <translation>廚房單未列印 %1</translation>
    </message>
    <message>
        <location filename="../src/billing/kitchen.h" line="+26"/>
        <source>重印</source>
        <translation>重印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退菜</source>
        <translation>退菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加菜</source>
        <translation>加菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印测试</source>
        <translation>列印測試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未设置厨房打印机</source>
        <translation>未設定廚房印表機</translation>
    </message>
</context>
<context>
    <name>KitchenTicket</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="+620"/>
        <source>房间：%1</source>
        <translation>房間：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>单号：%1</source>
        <translation>單號：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间：%1</source>
        <translation>時間：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员：%1</source>
        <translation>服務員：%1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>测试</source>
        <translation>測試</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>测试菜品</source>
        <translation>測試菜品</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>份</source>
        <translation>份</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/language.cpp" line="+182"/>
        <source>--lang 后面缺少语言（可选: %1）</source>
        <translation>--lang 後面缺少語言（可選: %1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的语言: %1（可选: %2）</source>
        <translation>不支援的語言: %1（可選: %2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>界面语言: zh_CN 简体中文, zh_TW 繁體中文, en English（缺省取设置 ui/language，再取环境变量 QAVO_LANG，再取系统区域设置）</source>
        <translation>介面語言: zh_CN 簡體中文, zh_TW 繁體中文, en English（預設取設定 ui/language，再取環境變數 QAVO_LANG，再取系統區域設定）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 的翻译没有全部找到，部分文字保持原样</source>
        <translation>%1 的翻譯沒有全部找到，部分文字保持原樣</translation>
    </message>
</context>
<context>
    <name>ListedText</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-11"/>
        <source>有效</source>
        <translation>有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无效</source>
        <translation>無效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空闲</source>
        <translation>空閒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预占</source>
        <translation>預佔</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>占用</source>
        <translation>佔用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>收费</source>
        <translation>收費</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不收费</source>
        <translation>不收費</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>退费</source>
        <translation>退費</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>本級負責人</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <location filename="../src/core/log.cpp" line="+107"/>
        <source>无法创建日志文件夹 %1</source>
        <translation>無法建立日誌資料夾 %1</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../src/core/loginobj.h" line="+11"/>
        <source>用户名或密码中不允许输入单引号,请重新输入!</source>
        <translation>使用者名稱或密碼中不允許輸入單引號,請重新輸入!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库登录失败</source>
        <translation>資料庫登入失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户名或密码错误!</source>
        <translation>使用者名稱或密碼錯誤!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户为无效用户!</source>
        <translation>使用者為無效使用者!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <location filename="../src/core/lookups.cpp" line="+29"/>
        <source>男</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+180"/>
        <location line="+6"/>
        <source>[编号:</source>
        <translation>[編號:</translation>
    </message>
    <message>
        <location filename="../src/core/ui/lookupfill.cpp" line="+85"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/core/ui/lookupfill.h" line="+16"/>
        <source>已没有空闲的客房，抱歉！</source>
        <translation>已沒有空閒的包廂，抱歉！</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+81"/>
        <source>数据库位置（文件路径、sqlite:路径或 postgresql://…）</source>
        <translation>資料庫位置（檔案路徑、sqlite:路徑或 postgresql://…）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>餐厅前台管理系统 (Qavo)</source>
        <translation>餐廳前台管理系統 (Qavo)</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>餐厅前台管理系统</source>
        <translation>餐廳前台管理系統</translation>
    </message>
</context>
<context>
    <name>PaymentReport</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="+154"/>
        <source>没有选择收银员</source>
        <translation>沒有選擇收銀員</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>收银明细报表</source>
        <translation>收銀明細報表</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款明细报表</source>
        <translation>付款明細報表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>统计日期：</source>
        <translation>統計日期：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>收银员工：%1</source>
        <translation>收銀員工：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>结帐方式：%1</source>
        <translation>結帳方式：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>持卡折扣费:%1</source>
        <translation>持卡折扣費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费:%1</source>
        <translation>房間費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费:%1</source>
        <translation>服務費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊折扣费:%1</source>
        <translation>特殊折扣費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拆扣费:%1</source>
        <translation>折扣費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额:%1</source>
        <translation>手寫金額:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>合计:%1(元)</source>
        <translation>合計:%1(元)</translation>
    </message>
</context>
<context>
    <name>PeopleRules</name>
    <message>
        <location filename="../src/reports/peoplerules.cpp" line="+79"/>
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
    <name>PrintOffsets</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="+18"/>
        <source>无法创建 %1: %2</source>
        <translation>無法建立 %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法读取 %1: %2</source>
        <translation>無法讀取 %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 中的 %2 不是整数: &quot;%3&quot;</source>
        <translation>%1 中的 %2 不是整數: &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>无法开始新的一页</source>
        <translation>無法開始新的一頁</translation>
    </message>
</context>
<context>
    <name>PrintRenderer</name>
    <message>
        <location filename="../src/billing/ui/printrenderer.cpp" line="+169"/>
        <source>无法写入 %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>没有默认打印机</source>
        <translation>沒有預設印表機</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打印机 %1 不可用</source>
        <translation>印表機 %1 不可用</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打印机 %1 无法开始打印</source>
        <translation>印表機 %1 無法開始列印</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>打印机 %1 打印失败</source>
        <translation>印表機 %1 列印失敗</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>小票没有内容</source>
        <translation>收據沒有內容</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>没有设置小票打印机</source>
        <translation>沒有設定收據印表機</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/billing/printlayout.h" line="+37"/>
        <source>打印出错,请检查是否已正确安装打印机！</source>
        <translation>列印出錯,請檢查是否已正確安裝印表機！</translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <location filename="../src/core/provisioning.cpp" line="+124"/>
        <source>数据库名只能由字母、数字和下划线组成: %1</source>
        <translation>資料庫名只能由字母、數字和底線組成: %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>数据库中只有 %1 张表（应有 %2 张），不是完整的本系统数据库</source>
        <translation>資料庫中只有 %1 張表（應有 %2 張），不是完整的本系統資料庫</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>数据库文件不存在: %1</source>
        <translation>資料庫檔案不存在: %1</translation>
    </message>
    <message>
        <location filename="../src/core/provisioning.h" line="+52"/>
        <source>数据库加载失败！</source>
        <translation>資料庫載入失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>创建数据库表结构失败！</source>
        <translation>建立資料庫表結構失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>初始化数据失败！</source>
        <translation>初始化資料失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库文件不存在，是否新建？</source>
        <translation>資料庫檔案不存在，是否新建？</translation>
    </message>
</context>
<context>
    <name>Qavoctl</name>
    <message>
        <location filename="../src/tools/qavoctl/ctl_backup.cpp" line="+17"/>
        <source>用法: qavoctl backup 文件
      qavoctl backup --into 文件夹 [--keep N]
      qavoctl backup --auto
</source>
        <translation>用法: qavoctl backup 檔案
      qavoctl backup --into 資料夾 [--keep N]
      qavoctl backup --auto
</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>无法创建文件夹: %1</source>
        <translation>無法建立資料夾: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已删除旧备份: %1</source>
        <translation>已刪除舊備份: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--keep 需要一个正整数</source>
        <translation>--keep 需要一個正整數</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>用法: qavoctl restore 文件</source>
        <translation>用法: qavoctl restore 檔案</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>已修复 [还原] %1</source>
        <translation>已修復 [還原] %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[还原] %1</source>
        <translation>[還原] %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(文件 | --into 文件夹 [--keep N] | --auto)</source>
        <translation>(檔案 | --into 資料夾 [--keep N] | --auto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>把整个数据库备份到文件（先写临时文件并检查，成功后才替换原文件）；--into 在文件夹中写 qavo-年月日-时分秒.dat，--keep N 成功后只留最新的 N 份；--auto 取设置中的 backup/folder（缺省 ~/.local/share/qavo/backups）和 backup/keep（缺省 14）</source>
        <translation>把整個資料庫備份到檔案（先寫臨時檔案並檢查，成功後才替換原檔案）；--into 在資料夾中寫 qavo-年月日-時分秒.dat，--keep N 成功後只留最新的 N 份；--auto 取設定中的 backup/folder（預設 ~/.local/share/qavo/backups）和 backup/keep（預設 14）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>文件</source>
        <translation>檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用备份文件替换整个数据库（先检查文件，原数据库另存为安全副本）；请先关闭所有使用该数据库的程序</source>
        <translation>用備份檔案替換整個資料庫（先檢查檔案，原資料庫另存為安全副本）；請先關閉所有使用該資料庫的程式</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_call.cpp" line="+13"/>
        <source>用法: qavoctl call 线路(1或2) 电话号码</source>
        <translation>用法: qavoctl call 線路(1或2) 電話號碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>电话号码无效: %1</source>
        <translation>電話號碼無效: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>程序未运行或未接收来电 (%1): %2</source>
        <translation>程式未執行或未接收來電 (%1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>来电已送到线路%1: %2</source>
        <translation>來電已送到線路%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>线路 电话号码</source>
        <translation>線路 電話號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>向运行中的程序送一个来电（线路 1 或 2），如同来电显示设备</source>
        <translation>向執行中的程式送一個來電（線路 1 或 2），如同來電顯示裝置</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_check.cpp" line="+18"/>
        <source>用法: qavoctl check [--repair]</source>
        <translation>用法: qavoctl check [--repair]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>修复房台状态失败！</source>
        <translation>修復包廂狀態失敗！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已修复</source>
        <translation>已修復</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>检查失败！</source>
        <translation>檢查失敗！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>发现问题: %1</source>
        <translation>發現問題: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>检查数据一致性（帐单、帐户、付款、合并、房台状态、一个房台两张今天的未结帐单、孤立行、重复预定、档案编号），有问题时退出码为 1；--repair 先在一个事务里修正房台状态</source>
        <translation>檢查資料一致性（帳單、帳戶、付款、合併、包廂狀態、一個包廂兩張今天的未結帳單、孤立列、重複訂位、檔案編號），有問題時退出碼為 1；--repair 先在一個交易裡修正包廂狀態</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_config.cpp" line="+10"/>
        <source>用法: qavoctl config get [项]
      qavoctl config set 项 [值]   (不给值: 删除该项，恢复默认)
</source>
        <translation>用法: qavoctl config get [項]
      qavoctl config set 項 [值]   (不給值: 刪除該項，恢復預設)
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>没有这个设置项: %1
(qavoctl config get 列出所有设置项)</source>
        <translation>沒有這個設定項: %1
(qavoctl config get 列出所有設定項)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>注意: %1中的值优先于设置文件</source>
        <translation>注意: %1中的值優先於設定檔案</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>本程序没有厨房单功能</source>
        <translation>本程式沒有廚房單功能</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>get [项] | set 项 [值]</source>
        <translation>get [項] | set 項 [值]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读写设置文件 (~/.config/qavo/qavo.conf): 数据库位置、来电显示、打印、备份; get 不给项时列出全部及其来源; kitchen/菜类 是该菜类的厨房打印机（存在数据库中）</source>
        <translation>讀寫設定檔案 (~/.config/qavo/qavo.conf): 資料庫位置、來電顯示、列印、備份; get 不給項時列出全部及其來源; kitchen/菜類 是該菜類的廚房印表機（存在資料庫中）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_core.cpp" line="+20"/>
        <source>(新建数据库请用 qavoctl init)</source>
        <translation>(新建資料庫請用 qavoctl init)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>数据库已就绪，无需初始化: %1</source>
        <translation>資料庫已就緒，無需初始化: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>已创建数据库: %1</source>
        <translation>已建立資料庫: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 张表, 管理员登录名 &quot;%2&quot;, 初始密码 &quot;%3&quot;, %4 项功能权限, 根部门 %5</source>
        <translation>%1 張表, 管理員登入名 &quot;%2&quot;, 初始密碼 &quot;%3&quot;, %4 項功能權限, 根部門 %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/tools/qavoctl/ctl_demo.cpp" line="+20"/>
        <source>数据库: %1</source>
        <translation>資料庫: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>位置: %1</source>
        <translation>位置: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>表结构版本: %1</source>
        <translation>表結構版本: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>表: %1 / %2</source>
        <translation>表: %1 / %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作员: %1</source>
        <translation>操作員: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>用法: qavoctl passwd 登录名   (新密码从标准输入读一行)</source>
        <translation>用法: qavoctl passwd 登入名   (新密碼從標準輸入讀一行)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法读取标准输入</source>
        <translation>無法讀取標準輸入</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码不是有效的 UTF-8 文本，没有保存</source>
        <translation>密碼不是有效的 UTF-8 文字，沒有儲存</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>密码不能为空</source>
        <translation>密碼不能為空</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>密码太长: 最多 %1 个字节（一个汉字占两个字节）</source>
        <translation>密碼太長: 最多 %1 個位元組（一個漢字佔兩個位元組）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>没有登录名为 &quot;%1&quot; 的操作员</source>
        <translation>沒有登入名為 &quot;%1&quot; 的操作員</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>保存密码失败: %1</source>
        <translation>儲存密碼失敗: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>已修改 &quot;%1&quot; 的密码</source>
        <translation>已修改 &quot;%1&quot; 的密碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>创建并初始化数据库（已存在时不做任何改动）</source>
        <translation>建立並初始化資料庫（已存在時不做任何改動）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示数据库类型、位置、表数和操作员人数</source>
        <translation>顯示資料庫類型、位置、表數和操作員人數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录名</source>
        <translation>登入名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>从标准输入读新密码并加密保存（最多 9 个字节）</source>
        <translation>從標準輸入讀新密碼並加密儲存（最多 9 個位元組）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_demo.cpp" line="-8"/>
        <source>用法: qavoctl demo</source>
        <translation>用法: qavoctl demo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>写入演示数据失败！</source>
        <translation>寫入示範資料失敗！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>向空数据库写入一家小餐厅的演示数据（房台、菜牌、员工、权限、客户、近几天的消费和今天的预定）</source>
        <translation>向空資料庫寫入一家小餐廳的示範資料（包廂、菜單、員工、權限、客戶、近幾天的消費和今天的訂位）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_exercise.cpp" line="+78"/>
        <source>数据库里没有房台、酒菜、点单方式或付款方式 (先运行 qavoctl demo)</source>
        <translation>資料庫裡沒有包廂、酒菜、點單方式或付款方式 (先執行 qavoctl demo)</translation>
    </message>
    <message>
        <location line="+381"/>
        <source>用法: qavoctl exercise [--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]</source>
        <translation>用法: qavoctl exercise [--seed N] [--actions N] [--minutes M] [--workdir 目錄] [--prepare | --serve | --verify]</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>[--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]</source>
        <translation>[--seed N] [--actions N] [--minutes M] [--workdir 目錄] [--prepare | --serve | --verify]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>试验用: 随机执行前台的写操作（预定、点单、加菜、结帐、还原、合并、转台、撤消、新客户、导入客户），不给次数和时间时一直执行；--prepare 准备演示数据和导入用的工作簿；--serve 每读一行执行一个动作；hold 表 编号 / release 保持一行的锁; --verify 检查导入是否完整</source>
        <translation>試驗用: 隨機執行前台的寫操作（訂位、點單、加菜、結帳、還原、合併、換桌、撤銷、新客戶、匯入客戶），不給次數和時間時一直執行；--prepare 準備示範資料和匯入用的活頁簿；--serve 每讀一行執行一個動作；hold 表 編號 / release 保持一行的鎖; --verify 檢查匯入是否完整</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_generate.cpp" line="+21"/>
        <source>%1 要求 %2 到 %3 之间的整数</source>
        <translation>%1 要求 %2 到 %3 之間的整數</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--today 要求 yyyy-MM-dd 形式的日期</source>
        <translation>--today 要求 yyyy-MM-dd 形式的日期</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>未知选项或缺少取值: %1</source>
        <translation>未知選項或缺少取值: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>生成 %1  %2%  %3 行  %4 行/秒   </source>
        <translation>生成 %1  %2%  %3 列  %4 列/秒   </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>生成 %1 年营业数据: %2 间客房, %3 位客户, 每单约 %4 行, 种子 %5, 今天 %6</source>
        <translation>生成 %1 年營業資料: %2 間包廂, %3 位客戶, 每單約 %4 列, 種子 %5, 今天 %6</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>生成失败: %1</source>
        <translation>生成失敗: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>客户 %1, 预定 %2 (另有已撤消 %3), 帐单 %4 (合并 %5, 转台 %6), 帐单明细 %7, 付款记录 %8, 来电 %9</source>
        <translation>客戶 %1, 訂位 %2 (另有已撤銷 %3), 帳單 %4 (合併 %5, 換桌 %6), 帳單明細 %7, 付款記錄 %8, 來電 %9</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>共 %1 行, 用时 %2 秒 (%3 行/秒)</source>
        <translation>共 %1 列, 用時 %2 秒 (%3 列/秒)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>在新数据库里生成多年的营业数据（缺省 10 年, 120 间客房, 200000 位客户, 每单约 8 行）</source>
        <translation>在新資料庫裡生成多年的營業資料（預設 10 年, 120 間包廂, 200000 位客戶, 每單約 8 列）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_kitchen.cpp" line="+18"/>
        <source>用法: qavoctl kitchen-config [菜类 [去向]]
  去向: none（不打印）、escpos:主机[:端口][@58] 或 escpos:/dev/usb/lp0、pdf:文件夹
  菜类: 一级菜类的名称或编号。不给去向: 显示；不给菜类: 列出全部。
</source>
        <translation>用法: qavoctl kitchen-config [菜類 [去向]]
  去向: none（不列印）、escpos:主機[:埠][@58] 或 escpos:/dev/usb/lp0、pdf:資料夾
  菜類: 一級菜類的名稱或編號。不給去向: 顯示；不給菜類: 列出全部。
</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>保存失败: %1</source>
        <translation>儲存失敗: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>用法: qavoctl kitchen-test 菜类</source>
        <translation>用法: qavoctl kitchen-test 菜類</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>打印出错: %1</source>
        <translation>列印出錯: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>测试单已送到 %1 的 %2</source>
        <translation>測試單已送到 %1 的 %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>已打印 %1 张厨房单</source>
        <translation>已列印 %1 張廚房單</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[菜类 [去向]]</source>
        <translation>[菜類 [去向]]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一级菜类的厨房单打印到哪里：none、escpos:打印机[@58]、pdf:文件夹（存在数据库中，各工作站共用）</source>
        <translation>一級菜類的廚房單列印到哪裡：none、escpos:印表機[@58]、pdf:資料夾（存在資料庫中，各工作站共用）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>菜类</source>
        <translation>菜類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>向该菜类的厨房打印机打印一张测试单</source>
        <translation>向該菜類的廚房印表機列印一張測試單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列出还没有打印的厨房单</source>
        <translation>列出還沒有列印的廚房單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[工作站]</source>
        <translation>[工作站]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>把到期的厨房单发送一轮（程序没有运行时用）</source>
        <translation>把到期的廚房單傳送一輪（程式沒有執行時用）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_print.cpp" line="+18"/>
        <source>用法: qavoctl print-receipt 帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件)
       [--customer 名称] [--cashier 名称]
       [--card 金额] [--room 金额] [--whole 金额] [--rate 折扣率] [--service 百分比]
  已结帐的帐号打印存下的金额；未结帐的帐号按给出的持卡折扣、房间费、全单折扣、折扣率和服务费计算。
  金额最多两位小数。--text 写出每一段文字：页、x、y（毫米）和文字，以制表符分隔，一段一行。
</source>
        <translation>用法: qavoctl print-receipt 帳號 (--pdf 檔案 | --escpos 檔案 [--width 384|576] | --text 檔案)
       [--customer 名稱] [--cashier 名稱]
       [--card 金額] [--room 金額] [--whole 金額] [--rate 折扣率] [--service 百分比]
  已結帳的帳號列印存下的金額；未結帳的帳號按給出的持卡折扣、房間費、全單折扣、折扣率和服務費計算。
  金額最多兩位小數。--text 寫出每一段文字：頁、x、y（毫米）和文字，以製表符分隔，一段一行。
</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>此命令需要图形库（字体），本程序未带图形库编译</source>
        <translation>此命令需要圖形庫（字型），本程式未帶圖形庫編譯</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>帐单 %1 的文字已写入 %2</source>
        <translation>帳單 %1 的文字已寫入 %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>帐单 %1 已打印到 %2</source>
        <translation>帳單 %1 已列印到 %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>帐单 %1 的 ESC/POS 数据 (%2 字节, %3×%4 点) 已写入 %5</source>
        <translation>帳單 %1 的 ESC/POS 資料 (%2 位元組, %3×%4 點) 已寫入 %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件) [--customer 名称] [--cashier 名称] [--card/--room/--whole/--rate/--service 值]</source>
        <translation>帳號 (--pdf 檔案 | --escpos 檔案 [--width 384|576] | --text 檔案) [--customer 名稱] [--cashier 名稱] [--card/--room/--whole/--rate/--service 值]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按结帐窗口的金额打印一个帐号的客户结帐明细单：PDF 文件，或小票打印机的 ESC/POS 数据（可以是设备文件）</source>
        <translation>按結帳視窗的金額列印一個帳號的客戶結帳明細單：PDF 檔案，或收據印表機的 ESC/POS 資料（可以是裝置檔案）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_upgrade.cpp" line="+33"/>
        <source>用法: qavoctl upgrade [--without-backup]</source>
        <translation>用法: qavoctl upgrade [--without-backup]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>没有这个数据库文件: %1</source>
        <translation>沒有這個資料庫檔案: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>数据库中有 %1 张本系统的表（应有 %2 张），没有可升级的数据库；新数据库用 qavoctl init 创建: %3</source>
        <translation>資料庫中有 %1 張本系統的表（應有 %2 張），沒有可升級的資料庫；新資料庫用 qavoctl init 建立: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>数据库已是版本 %1，无需升级: %2</source>
        <translation>資料庫已是版本 %1，無需升級: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>未做升级前的备份</source>
        <translation>未做升級前的備份</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>升级前的备份: %1</source>
        <translation>升級前的備份: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>把早先版本建的数据库升级到本程序的版本（先在旁边写一份完整备份；--without-backup: 刚备份过，不再备份）</source>
        <translation>把早先版本建的資料庫升級到本程式的版本（先在旁邊寫一份完整備份；--without-backup: 剛備份過，不再備份）</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_workbooks.cpp" line="+17"/>
        <source>用法: qavoctl %1</source>
        <translation>用法: qavoctl %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 行: %2</source>
        <translation>%1 列: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>菜牌（一级类别、二级类别、菜牌）导出到工作簿</source>
        <translation>菜單（一級類別、二級類別、菜單）匯出到活頁簿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用工作簿（.xlsx 或 .xls）替换全部菜牌，保留工作簿中的编号</source>
        <translation>用活頁簿（.xlsx 或 .xls）替換全部菜單，保留活頁簿中的編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户资料导出到工作簿（每个工作表 60000 行）</source>
        <translation>客戶資料匯出到活頁簿（每個工作表 60000 列）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用工作簿（.xlsx 或 .xls）替换全部客户资料</source>
        <translation>用活頁簿（.xlsx 或 .xls）替換全部客戶資料</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/datagen.cpp" line="+255"/>
        <source>数据库里已有 %1 条预定记录；请在新建的数据库上生成</source>
        <translation>資料庫裡已有 %1 條訂位記錄；請在新建的資料庫上生成</translation>
    </message>
    <message>
        <location line="+474"/>
        <source>数据库未连接</source>
        <translation>資料庫未連線</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>參數無效</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/main.cpp" line="+25"/>
        <source>用法: qavoctl [--database 位置] 命令 [参数]
      qavoctl --help | --version
  位置: 文件路径、sqlite:路径 或 postgresql://[用户@][主机][:端口][/库名][?sslmode=…&amp;sslrootcert=…&amp;service=…]
        (密码放在 ~/.pgpass 或 PGPASSWORD 中; 缺省取环境变量 QAVO_DATABASE，再取设置 database/location，再缺省为 %1)
</source>
        <translation>用法: qavoctl [--database 位置] 命令 [參數]
      qavoctl --help | --version
  位置: 檔案路徑、sqlite:路徑 或 postgresql://[使用者@][主機][:埠][/庫名][?sslmode=…&amp;sslrootcert=…&amp;service=…]
        (密碼放在 ~/.pgpass 或 PGPASSWORD 中; 預設取環境變數 QAVO_DATABASE，再取設定 database/location，再預設為 %1)
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>命令:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>未知选项: %1</source>
        <translation>未知選項: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>未知命令: %1</source>
        <translation>未知命令: %1</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_serve.cpp" line="+20"/>
        <source>用法: qavoctl serve [--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]
  缺省取设置 serve/listen、serve/tlsCert、serve/tlsKey；监听地址缺省 127.0.0.1:8780（仅本机）。
</source>
        <translation>用法: qavoctl serve [--listen 位址:連接埠] [--tls-cert 檔案 --tls-key 檔案] [--threads N]
  預設取設定 serve/listen、serve/tlsCert、serve/tlsKey；監聽位址預設 127.0.0.1:8780（僅本機）。
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>线程数应为 1 到 64: %1</source>
        <translation>執行緒數應為 1 到 64: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>手机点单服务已启动: %1 (%2 个线程)</source>
        <translation>手機點單服務已啟動: %1 (%2 個執行緒)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>手机点单服务已停止 (信号 %1)</source>
        <translation>手機點單服務已停止 (訊號 %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]</source>
        <translation>[--listen 位址:連接埠] [--tls-cert 檔案 --tls-key 檔案] [--threads N]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务：服务员用手机在餐厅网络上点单（直到收到 SIGTERM/SIGINT）</source>
        <translation>手機點單服務：服務員用手機在餐廳網路上點單（直到收到 SIGTERM/SIGINT）</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="-189"/>
        <source>客户结帐明细单</source>
        <translation>客戶結帳明細單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户:%1</source>
        <translation>客戶:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>部门 Dept:%1</source>
        <translation>部門 Dept:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐号 ACC NO:%1</source>
        <translation>帳號 ACC NO:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台号 Table NO:%1</source>
        <translation>桌號 Table NO:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>收银员:%1</source>
        <translation>收銀員:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人数 Convers:%1</source>
        <translation>人數 Convers:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日期 Date:%1</source>
        <translation>日期 Date:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单号 Folio NO:%1</source>
        <translation>單號 Folio NO:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间 Time:%1</source>
        <translation>時間 Time:%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>金额</source>
        <translation>金額</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>打折</source>
        <translation>打折</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>持卡折扣费:%1</source>
        <translation>持卡折扣費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费:%1</source>
        <translation>房間費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费:%1</source>
        <translation>服務費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣费:%1</source>
        <translation>全單折扣費:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额:%1</source>
        <translation>手寫金額:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>合计:%1(元)</source>
        <translation>合計:%1(元)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>谢谢惠顾！</source>
        <translation>謝謝惠顧！</translation>
    </message>
    <message>
        <location filename="../src/billing/receiptdata.cpp" line="+52"/>
        <source>无法读取帐号 %1</source>
        <translation>無法讀取帳號 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有帐号 %1</source>
        <translation>沒有帳號 %1</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinter</name>
    <message>
        <location filename="../src/billing/ui/receiptprinter.cpp" line="+18"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已打印到PDF文件：%1</source>
        <translation>已列印到PDF檔案：%1</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/maintenance/restore.cpp" line="+37"/>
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
        <location filename="../src/maintenance/restore.h" line="+13"/>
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
    <name>RestoreProgram</name>
    <message>
        <location filename="../src/tools/restore/main.cpp" line="+20"/>
        <source>数据全还原: 用全备份文件替换整个数据库（由餐厅前台管理系统启动）</source>
        <translation>資料全還原: 用全備份檔案替換整個資料庫（由餐廳前台管理系統啟動）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>要还原的数据库（文件路径、sqlite:路径或 postgresql://…）</source>
        <translation>要還原的資料庫（檔案路徑、sqlite:路徑或 postgresql://…）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>先等这个进程（餐厅前台管理系统）结束</source>
        <translation>先等這個行程（餐廳前台管理系統）結束</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="+26"/>
        <source>数据全还原</source>
        <translation>資料全還原</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="+84"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="-83"/>
        <source>没有还原数据库，数据库没有任何改动。</source>
        <translation>沒有還原資料庫，資料庫沒有任何改動。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>正在等待餐厅前台管理系统退出……</source>
        <translation>正在等待餐廳前台管理系統退出……</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>选择数据备份文件</source>
        <translation>選擇資料備份檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>;;所有文件 (*)</source>
        <translation>;;所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
是否现在修复？</source>
        <translation>
是否現在修復？</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>修复失败！
</source>
        <translation>修復失敗！
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>指定程序启动失败!</source>
        <translation>指定程式啟動失敗!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>确定用备份文件
%1
替换数据库
%2
吗？当前数据库会先另存为安全副本。</source>
        <translation>確定用備份檔案
%1
替換資料庫
%2
嗎？當前資料庫會先另存為安全副本。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>正在还原，请稍候……</source>
        <translation>正在還原，請稍候……</translation>
    </message>
</context>
<context>
    <name>RoomChoice</name>
    <message>
        <location filename="../src/reservations/bookingrules.cpp" line="+9"/>
        <source>空闲</source>
        <translation>空閒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>预定</source>
        <translation>已訂</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>占用</source>
        <translation>佔用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>[空闲] </source>
        <translation>[空閒] </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[预定] </source>
        <translation>[已訂] </translation>
    </message>
</context>
<context>
    <name>ServeText</name>
    <message>
        <location filename="../src/serve/webtexts.cpp" line="+74"/>
        <source>请求格式错误</source>
        <translation>請求格式錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请先登录！</source>
        <translation>請先登入！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求已失效，请刷新页面后重试！</source>
        <translation>請求已失效，請重新整理頁面後重試！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录失败次数过多，请五分钟后再试！</source>
        <translation>登入失敗次數過多，請五分鐘後再試！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求的地址不存在</source>
        <translation>請求的地址不存在</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的请求方法</source>
        <translation>不支援的請求方法</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求内容过大</source>
        <translation>請求內容過大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库操作失败，请稍后重试！</source>
        <translation>資料庫操作失敗，請稍後重試！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择服务员！</source>
        <translation>請選擇服務員！</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/core/settings.cpp" line="+48"/>
        <source>无法读取 %1: %2</source>
        <translation>無法讀取 %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>连接成功: %1 是本系统的数据库</source>
        <translation>連線成功: %1 是本系統的資料庫</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>连接成功: %1 还是空的，启动时将建立本系统的表</source>
        <translation>連線成功: %1 還是空的，啟動時將建立本系統的表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 中只有 %2 张表（应有 %3 张），不是完整的本系统数据库</source>
        <translation>%1 中只有 %2 張表（應有 %3 張），不是完整的本系統資料庫</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 不是可读写的文件</source>
        <translation>%1 不是可讀寫的檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法打开 %1: %2</source>
        <translation>無法開啟 %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法在 %1 中建立数据库文件</source>
        <translation>無法在 %1 中建立資料庫檔案</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 还不存在，启动时将询问是否新建数据库</source>
        <translation>%1 還不存在，啟動時將詢問是否新建資料庫</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>无法连接 %1: %2</source>
        <translation>無法連線 %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法读取 %1 的用户权限</source>
        <translation>無法讀取 %1 的使用者權限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库 %1 不存在，而且该用户无权建立数据库</source>
        <translation>資料庫 %1 不存在，而且該使用者無權建立資料庫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>连接成功: 数据库 %1 还不存在，启动时将建立它</source>
        <translation>連線成功: 資料庫 %1 還不存在，啟動時將建立它</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>数据库位置</source>
        <translation>資料庫位置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>接收 qavoctl call 等程序送来的来电</source>
        <translation>接收 qavoctl call 等程式送來的來電</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>直接从数据库客户端库读取查询结果 (false: 全部经 Qt 读取)</source>
        <translation>直接從資料庫客戶端庫讀取查詢結果 (false: 全部經 Qt 讀取)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>本机来电接口的名称</source>
        <translation>本機來電介面的名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路1 的来电显示猫 (如 /dev/ttyACM0)</source>
        <translation>線路1 的來電顯示數據機 (如 /dev/ttyACM0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 的来电显示猫</source>
        <translation>線路2 的來電顯示數據機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电显示猫的波特率</source>
        <translation>來電顯示數據機的波特率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开来电显示猫时发送的命令</source>
        <translation>開啟來電顯示數據機時傳送的命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器 (空: 不用)</source>
        <translation>NCID 伺服器 (空: 不用)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器端口</source>
        <translation>NCID 伺服器連接埠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 中线路2 的 LINE 标记</source>
        <translation>NCID 中線路2 的 LINE 標記</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>打印到: system 默认打印机, pdf 文件, escpos 小票打印机</source>
        <translation>列印到: system 預設印表機, pdf 檔案, escpos 收據印表機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF 文件夹 (空: 文档文件夹)</source>
        <translation>PDF 資料夾 (空: 文件資料夾)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票打印机: 主机[:端口] 或设备 (如 /dev/usb/lp0)</source>
        <translation>收據印表機: 主機[:埠] 或裝置 (如 /dev/usb/lp0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>小票宽度: 576 点 (80 mm) 或 384 点 (58 mm)</source>
        <translation>收據寬度: 576 點 (80 mm) 或 384 點 (58 mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日自动备份的文件夹 (空: 默认)</source>
        <translation>每日自動備份的資料夾 (空: 預設)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动备份保留的份数</source>
        <translation>自動備份保留的份數</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>界面语言: system 随系统, zh_CN 简体中文, zh_TW 繁體中文, en English (下次启动时生效)</source>
        <translation>介面語言: system 隨系統, zh_CN 簡體中文, zh_TW 繁體中文, en English (下次啟動時生效)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>手机点单服务的监听地址:端口 (0.0.0.0:8780: 餐厅网络上的所有手机)</source>
        <translation>手機點單服務的監聽位址:連接埠 (0.0.0.0:8780: 餐廳網路上的所有手機)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务的 TLS 证书文件 (PEM; 空: 不加密)</source>
        <translation>手機點單服務的 TLS 憑證檔案 (PEM; 空: 不加密)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务的 TLS 私钥文件 (PEM)</source>
        <translation>手機點單服務的 TLS 私鑰檔案 (PEM)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>命令行</source>
        <translation>命令列</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>环境变量</source>
        <translation>環境變數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户设置</source>
        <translation>使用者設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全站设置</source>
        <translation>全站設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>默认值</source>
        <translation>預設值</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>没有这个设置项: %1</source>
        <translation>沒有這個設定項: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>设置项 %1 的值无效: %2</source>
        <translation>設定項 %1 的值無效: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>设置中不保存密码: 请把密码写入 ~/.pgpass 或环境变量 PGPASSWORD，位置中只写用户名</source>
        <translation>設定中不儲存密碼: 請把密碼寫入 ~/.pgpass 或環境變數 PGPASSWORD，位置中只寫使用者名稱</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> (%1 到 %2 的整数)</source>
        <translation> (%1 到 %2 的整數)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (可选: %1)</source>
        <translation> (可選: %1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>无法写入设置文件 %1</source>
        <translation>無法寫入設定檔案 %1</translation>
    </message>
</context>
<context>
    <name>SpecialDays</name>
    <message>
        <location filename="../src/customers/memorialdays.cpp" line="-32"/>
        <source>%1（%2月%3日）</source>
        <translation>%1（%2月%3日）</translation>
    </message>
</context>
<context>
    <name>SqlError</name>
    <message>
        <location filename="../src/core/sqlerror.h" line="+44"/>
        <source>磁盘已满，数据没有保存</source>
        <translation>磁碟已滿，資料沒有儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库文件只读，数据没有保存（请检查数据库文件及其文件夹的写权限）</source>
        <translation>資料庫檔案唯讀，資料沒有儲存（請檢查資料庫檔案及其資料夾的寫權限）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库服务器只允许读取（可能连到了备用服务器），数据没有保存</source>
        <translation>資料庫伺服器只允許讀取（可能連到了備用伺服器），資料沒有儲存</translation>
    </message>
</context>
<context>
    <name>StatRules</name>
    <message>
        <location filename="../src/reports/statrules.cpp" line="+348"/>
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
    <name>State</name>
    <message>
        <location filename="../src/core/codes.h" line="+16"/>
        <source>有效</source>
        <translation>有效</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无效</source>
        <translation>無效</translation>
    </message>
</context>
<context>
    <name>TCardInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+125"/>
        <source>卡类型</source>
        <translation>卡類型</translation>
    </message>
</context>
<context>
    <name>TClearObj</name>
    <message>
        <location filename="../src/maintenance/clearobj.cpp" line="+7"/>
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
        <location filename="../src/maintenance/consistency.cpp" line="+51"/>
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
    <name>TDayTileInfoObj</name>
    <message>
        <location filename="../src/reservations/daytileinfo.cpp" line="+33"/>
        <location filename="../src/reservations/ui/destinelistform.cpp" line="+151"/>
        <source>当前占用客房数:%1</source>
        <translation>目前佔用包廂數:%1</translation>
    </message>
</context>
<context>
    <name>TDeptInfoObj</name>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+33"/>
        <source>部门代码太长：最多 %1 个字节（一个汉字占两个字节）。</source>
        <translation>部門代碼太長：最多 %1 個位元組（一個漢字佔兩個位元組）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门名称</source>
        <translation>部門名稱</translation>
    </message>
</context>
<context>
    <name>TDestineInfoObj</name>
    <message>
        <location filename="../src/reservations/destineinfoobj.cpp" line="+151"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+53"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>保存数据失败！</source>
        <translation>儲存資料失敗！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间不能小于当前时间！</source>
        <translation>訂位時間不能小於目前時間！</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>处理成功！</source>
        <translation>處理成功！</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>当前占用客房数:%1</source>
        <translation>目前佔用包廂數:%1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>客房数:%1</source>
        <translation>包廂數:%1</translation>
    </message>
</context>
<context>
    <name>TDoMethodInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+81"/>
        <location line="+10"/>
        <source>点单方式</source>
        <translation>點單方式</translation>
    </message>
</context>
<context>
    <name>TManagerInfoObj</name>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+44"/>
        <source>密码太长：最多 %1 个字节（一个汉字占两个字节），请重新输入。</source>
        <translation>密碼太長：最多 %1 個位元組（一個漢字佔兩個位元組），請重新輸入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户名</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户姓名</source>
        <translation>使用者姓名</translation>
    </message>
</context>
<context>
    <name>TManagerLeveInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-62"/>
        <source>人员级别</source>
        <translation>人員級別</translation>
    </message>
</context>
<context>
    <name>TPCommentInfoObj</name>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+7"/>
        <source>留言内容</source>
        <translation>留言內容</translation>
    </message>
</context>
<context>
    <name>TPFunctionInfoObj</name>
    <message>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="-40"/>
        <source>您无权限操作,请与管理员联系！</source>
        <translation>您無權限操作,請與管理員聯絡！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>只读</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>TPayMethodInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-20"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
</context>
<context>
    <name>TPublic</name>
    <message>
        <location filename="../src/core/tpublic.cpp" line="-127"/>
        <source>您输入的SQL语句查询出错！</source>
        <translation>您輸入的SQL語句查詢出錯！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>您输入的SQL语句出错！</source>
        <translation>您輸入的SQL語句出錯！</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>TResourceGroupInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+11"/>
        <source>酒菜大类名称</source>
        <translation>酒菜大類名稱</translation>
    </message>
</context>
<context>
    <name>TResourceGroupNextInfoObj</name>
    <message>
        <location line="+100"/>
        <location line="+10"/>
        <source>酒菜类别名称</source>
        <translation>酒菜類別名稱</translation>
    </message>
</context>
<context>
    <name>TResourceInfoObj</name>
    <message>
        <location filename="../src/admin/resourceobjs.cpp" line="+99"/>
        <source>酒菜名称</source>
        <translation>酒菜名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜单位</source>
        <translation>酒菜單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拼音快捷方式</source>
        <translation>拼音快捷方式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>酒菜价格不能超过9999999.99！</source>
        <translation>酒菜價格不能超過9999999.99！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>酒菜成本价不能超过9999999.99！</source>
        <translation>酒菜成本價不能超過9999999.99！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>此快捷键已经被定义!</source>
        <translation>此快捷鍵已經被定義!</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>消费项目[%1]仍在未结账的帐单中（帐单号：%2），不能删除！</source>
        <translation>消費項目[%1]仍在未結帳的帳單中（帳單號：%2），不能刪除！</translation>
    </message>
</context>
<context>
    <name>TResourceInputInfoObj</name>
    <message>
        <location line="+37"/>
        <source>资源名称</source>
        <translation>資源名稱</translation>
    </message>
</context>
<context>
    <name>TRoomSetupObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-77"/>
        <location line="+9"/>
        <source>房台名称</source>
        <translation>包廂名稱</translation>
    </message>
</context>
<context>
    <name>TRoomTypeInfoObj</name>
    <message>
        <location line="-71"/>
        <source>房台大类名称</source>
        <translation>包廂大類名稱</translation>
    </message>
</context>
<context>
    <name>TServImageObj</name>
    <message>
        <location filename="../src/customers/servimageobj.cpp" line="+21"/>
        <source>加载图片失败,请确认文件:%1是否正处于打开状态!</source>
        <translation>載入圖片失敗,請確認檔案:%1是否正處於開啟狀態!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>相片类型</source>
        <translation>相片類型</translation>
    </message>
</context>
<context>
    <name>TServiceInfoObj</name>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-14"/>
        <source>消费情况</source>
        <translation>消費情況</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机号码</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>座机号码</source>
        <translation>市話號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其它号码</source>
        <translation>其它號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡号</source>
        <translation>所持卡號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务</source>
        <translation>職務</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好</source>
        <translation>喜好</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮编</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号</source>
        <translation>車牌號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源</source>
        <translation>客源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日1</source>
        <translation>紀念日1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日2</source>
        <translation>紀念日2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日3</source>
        <translation>紀念日3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地址</source>
        <translation>地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>TWorkbookObj</name>
    <message>
        <location filename="../src/maintenance/workbookobj.cpp" line="+23"/>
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
    <name>Upgrade</name>
    <message>
        <location filename="../src/core/migrations.cpp" line="+95"/>
        <source>备份文件检查未通过: %1</source>
        <translation>備份檔案檢查未通過: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>无法写入 %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>数据库版本(%1)比程序新(%2)，请升级程序。</source>
        <translation>資料庫版本(%1)比程式新(%2)，請升級程式。</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>第一版的表结构</source>
        <translation>第一版的表結構</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>为账单明细和消费单的开单时间建索引（月份统计、消费记录）</source>
        <translation>為帳單明細和消費單的開單時間建索引（月份統計、消費記錄）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>档案编号唯一（重复的编号改为新的编号）</source>
        <translation>檔案編號唯一（重複的編號改為新的編號）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>厨房单：菜类的厨房打印机、待打印的厨房单，重印和转打厨房单的权限</source>
        <translation>廚房單：菜類的廚房印表機、待列印的廚房單，重印和轉打廚房單的權限</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>从版本 %1 升级到版本 %2：%3</source>
        <translation>從版本 %1 升級到版本 %2：%3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>缺少的列：%1</source>
        <translation>缺少的欄位：%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>正在备份数据库：%1</source>
        <translation>正在備份資料庫：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法创建文件夹: %1</source>
        <translation>無法建立資料夾: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>没有可用的 PostgreSQL 备份程序</source>
        <translation>沒有可用的 PostgreSQL 備份程式</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在升级数据库到版本 %1：%2</source>
        <translation>正在升級資料庫到版本 %1：%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>升级到版本 %1 的步骤“%2”出错：
%3
%4</source>
        <translation>升級到版本 %1 的步驟“%2”出錯：
%3
%4</translation>
    </message>
    <message>
        <location filename="../src/core/migrations.h" line="+83"/>
        <source>数据库升级失败！</source>
        <translation>資料庫升級失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>升级前备份数据库失败，数据库没有升级。</source>
        <translation>升級前備份資料庫失敗，資料庫沒有升級。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库的表结构与本系统不符，无法升级。</source>
        <translation>資料庫的表結構與本系統不符，無法升級。</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/serve/webtexts.cpp" line="-68"/>
        <source>桌边点单</source>
        <translation>桌邊點單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录名</source>
        <translation>登入名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录</source>
        <translation>登入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在登录…</source>
        <translation>正在登入…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定退出登录吗？</source>
        <translation>確定退出登入嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录已过期，请重新登录</source>
        <translation>登入已過期，請重新登入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中午</source>
        <translation>中午</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>晚上</source>
        <translation>晚上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本时段没有预订的台位</source>
        <translation>本時段沒有訂位的桌位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预订</source>
        <translation>訂位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开台</source>
        <translation>開台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1人</source>
        <translation>%1人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台位</source>
        <translation>桌位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在开台…</source>
        <translation>正在開台…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本台尚未开台，开台后才能点菜</source>
        <translation>本桌尚未開台，開台後才能點菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已开台</source>
        <translation>已開台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本台已结帐，不能再点菜</source>
        <translation>本桌已結帳，不能再點菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单号 %1</source>
        <translation>帳單號 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还没有点菜</source>
        <translation>還沒有點菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费合计</source>
        <translation>消費合計</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>共 %1 项</source>
        <translation>共 %1 項</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点菜</source>
        <translation>點菜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除“%1 ×%2”吗？</source>
        <translation>刪除“%1 ×%2”嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除成功！</source>
        <translation>刪除成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拼音快捷键</source>
        <translation>拼音快捷鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>没有符合的菜品</source>
        <translation>沒有符合的菜品</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数量</source>
        <translation>數量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>减少</source>
        <translation>減少</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>增加</source>
        <translation>增加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类别</source>
        <translation>類別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员</source>
        <translation>服務員</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（不选）</source>
        <translation>（不選）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写名称</source>
        <translation>手寫名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额</source>
        <translation>手寫金額</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加入帐单</source>
        <translation>加入帳單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已加入：%1 ×%2</source>
        <translation>已加入：%1 ×%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择消费项目!</source>
        <translation>請選擇消費項目!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择菜品</source>
        <translation>請選擇菜品</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入数量</source>
        <translation>請輸入數量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额请输入数字</source>
        <translation>手寫金額請輸入數字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>网络连接失败，请稍后再试</source>
        <translation>網路連線失敗，請稍後再試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务器出错（%1）</source>
        <translation>伺服器出錯（%1）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在读取…</source>
        <translation>正在讀取…</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/maintenance/workbook.cpp" line="+67"/>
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
        <location filename="../src/maintenance/workbookxls.cpp" line="+276"/>
        <source>不能打开工作簿：%1</source>
        <translation>不能開啟活頁簿：%1</translation>
    </message>
    <message>
        <location line="-94"/>
        <location filename="../src/maintenance/workbookxls.cpp" line="+12"/>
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
        <location filename="../src/maintenance/workbookxls.cpp" line="+123"/>
        <source>不能读取工作簿：%1</source>
        <translation>不能讀取活頁簿：%1</translation>
    </message>
</context>
<context>
    <name>WorkbookCommands</name>
    <message>
        <location filename="../src/maintenance/ui/workbookcommands.cpp" line="+19"/>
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
    <name>Writes</name>
    <message>
        <location filename="../src/core/writes.cpp" line="+16"/>
        <source>%1太长：最多 %2 个字节（一个汉字占两个字节），现在是 %3 个字节。</source>
        <translation>%1太長：最多 %2 個位元組（一個漢字佔兩個位元組），現在是 %3 個位元組。</translation>
    </message>
</context>
<context>
    <name>qavo::DestineLinePanel</name>
    <message>
        <location filename="../src/reservations/ui/destineform.cpp" line="+46"/>
        <source>选择客户&amp;z</source>
        <translation>選擇客戶&amp;z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>确认&amp;a</source>
        <translation>確認&amp;a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除&amp;d</source>
        <translation>清除&amp;d</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未接来电&amp;g</source>
        <translation>未接來電&amp;g</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存&amp;s</source>
        <translation>儲存&amp;s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>选择客户&amp;x</source>
        <translation>選擇客戶&amp;x</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>确认&amp;l</source>
        <translation>確認&amp;l</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除&amp;h</source>
        <translation>清除&amp;h</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未接来电&amp;p</source>
        <translation>未接來電&amp;p</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存&amp;k</source>
        <translation>儲存&amp;k</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>消费历史</source>
        <translation>消費歷史</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>客戶相片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>客戶節日</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+297"/>
        <source>接线%1</source>
        <translation>接線%1</translation>
    </message>
    <message>
        <location line="-239"/>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>来电时间</source>
        <translation>來電時間</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>电话号码</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>所持卡</source>
        <translation>所持卡</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>档案编号</source>
        <translation>檔案編號</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>职务</source>
        <translation>職務</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>岁</source>
        <translation>歲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出生年月</source>
        <translation>出生年月</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>邮政编号</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>车牌号码</source>
        <translation>車牌號碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>喜好</source>
        <translation>喜好</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客源</source>
        <translation>客源</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>房台类型</source>
        <translation>房台類型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房台编号</source>
        <translation>房台編號</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>平均消费</source>
        <translation>平均消費</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>前次定房</source>
        <translation>前次訂房</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前消费额</source>
        <translation>前消費額</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>时</source>
        <translation>時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分</source>
        <translation>分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间</source>
        <translation>訂位時間</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>启动接线%1自动记录功能</source>
        <translation>啟動接線%1自動記錄功能</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>已接来电</source>
        <translation>已接來電</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>接线%1  ◆ 新来电 (Ctrl+%1)</source>
        <translation>接線%1  ◆ 新來電 (Ctrl+%1)</translation>
    </message>
    <message>
        <location line="+158"/>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+53"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+7"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>请到营业设置进行房台类型录入！</source>
        <translation>請到營業設定進行房台類型輸入！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请到营业设置进行客房录入！</source>
        <translation>請到營業設定進行包廂輸入！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>请选择客户或先保存客户资料！</source>
        <translation>請選擇客戶或先儲存客戶資料！</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>请输入姓名！</source>
        <translation>請輸入姓名！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请选择姓别！</source>
        <translation>請選擇性別！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入联系电话！</source>
        <translation>請輸入聯絡電話！</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>保存失败！</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>保存成功！</source>
        <translation>儲存成功！</translation>
    </message>
</context>
<context>
    <name>qavo::QavoApplication</name>
    <message>
        <location filename="../src/core/ui/qavoapplication.cpp" line="+10"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>qavo::TDatePanel</name>
    <message>
        <location filename="../src/reservations/ui/calendarpanel.cpp" line="+154"/>
        <source>日程安排表          </source>
        <translation>日程安排表          </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>一</source>
        <translation>一</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二</source>
        <translation>二</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>三</source>
        <translation>三</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>四</source>
        <translation>四</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>五</source>
        <translation>五</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>六</source>
        <translation>六</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>yyyy年-MM月</source>
        <translation>yyyy年-MM月</translation>
    </message>
</context>
<context>
    <name>qavo::TDeptForm</name>
    <message>
        <location filename="../src/admin/ui/deptform.cpp" line="+130"/>
        <source>部门人员编辑</source>
        <translation>部門人員編輯</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>部门结构</source>
        <translation>部門結構</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>增加部门&amp;a</source>
        <translation>增加部門&amp;a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除部门&amp;s</source>
        <translation>刪除部門&amp;s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>部门用户</source>
        <translation>部門使用者</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消分派&amp;q</source>
        <translation>取消分派&amp;q</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>系统管理员</source>
        <translation>系統管理員</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>有效用户</source>
        <translation>有效使用者</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>暂停使用</source>
        <translation>暫停使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>用户名:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>密码:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>用户姓名:</source>
        <translation>使用者姓名:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>级别:</source>
        <translation>級別:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注意：新增用户必须选一项</source>
        <translation>注意：新增使用者必須選一項</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>（开放所有权限）</source>
        <translation>（開放所有權限）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>（可以进入系统没有权限  由管理员受权才能使用）</source>
        <translation>（可以進入系統沒有權限  由管理員受權才能使用）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保 存&amp;c</source>
        <translation>保 存&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清 空&amp;v</source>
        <translation>清 空&amp;v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;x</source>
        <translation>刪 除&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>退 出&amp;z</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>用户信息</source>
        <translation>使用者資訊</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>分派部门&amp;w</source>
        <translation>分派部門&amp;w</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>未分派部门的人员</source>
        <translation>未分派部門的人員</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+128"/>
        <location line="+112"/>
        <location line="+18"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-165"/>
        <location line="+22"/>
        <location line="+140"/>
        <source>请选择部门</source>
        <translation>請選擇部門</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>部门%1有下级部门，不能删除</source>
        <translation>部門%1有下級部門，不能刪除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>部门%1 ，不能删除</source>
        <translation>部門%1 ，不能刪除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>是否删除部门：%1</source>
        <translation>是否刪除部門：%1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>请输入用户姓名</source>
        <translation>請輸入使用者姓名</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户名</source>
        <translation>請輸入使用者名稱</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户口令</source>
        <translation>請輸入使用者密碼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户级别</source>
        <translation>請輸入使用者級別</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>请选择要删除的客户经理</source>
        <translation>請選擇要刪除的客戶經理</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>是否删除选择的客户经理</source>
        <translation>是否刪除選擇的客戶經理</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择用户</source>
        <translation>請選擇使用者</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>是否将选择的用户分派到部门[%1]?</source>
        <translation>是否將選擇的使用者分派到部門[%1]?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>请选择部门用户</source>
        <translation>請選擇部門使用者</translation>
    </message>
</context>
<context>
    <name>qavo::TFormLogin</name>
    <message>
        <location filename="../src/core/ui/loginform.cpp" line="+39"/>
        <source>餐厅前台管理系统</source>
        <translation>餐廳前台管理系統</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>系统登录</source>
        <translation>系統登入</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  进入系统</source>
        <translation>  進入系統</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  退    出</source>
        <translation>  退    出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>用户：</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>密码：</source>
        <translation>密碼：</translation>
    </message>
</context>
<context>
    <name>qavo::TInDeptForm</name>
    <message>
        <location filename="../src/admin/ui/deptform.cpp" line="-437"/>
        <source>增加部门</source>
        <translation>增加部門</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入%1的下级部门</source>
        <translation>輸入%1的下級部門</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>部门代码：</source>
        <translation>部門代碼：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>部门名称：</source>
        <translation>部門名稱：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  确定</source>
        <translation>  確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>请输入部门代码</source>
        <translation>請輸入部門代碼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入部门名称</source>
        <translation>請輸入部門名稱</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>输入部门代码重复</source>
        <translation>輸入部門代碼重複</translation>
    </message>
</context>
<context>
    <name>qavo::TManagerLeveForm</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+142"/>
        <source>级别明细设置</source>
        <translation>級別明細設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入人员级别：</source>
        <translation>輸入人員級別：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 例：经理、领班、服务员等</source>
        <translation> 例：經理、領班、服務員等</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入人员级别!</source>
        <translation>請輸入人員級別!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择删除选择的级别</source>
        <translation>請選擇刪除選擇的級別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除选择的级别</source>
        <translation>是否刪除選擇的級別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别</source>
        <translation>級別</translation>
    </message>
</context>
<context>
    <name>qavo::TPeopleStatForm</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+24"/>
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
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+44"/>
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
    <name>qavo::TRefWindow</name>
    <message>
        <location filename="../src/admin/ui/refwindow.cpp" line="+69"/>
        <source>选择是否有效:</source>
        <translation>選擇是否有效:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>新 增&amp;v</source>
        <translation>新 增&amp;v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;c</source>
        <translation>刪 除&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修 改&amp;x</source>
        <translation>修 改&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>退 出&amp;z</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+54"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1[%2]已经被引用,不能删除！</source>
        <translation>%1[%2]已經被引用,不能刪除！</translation>
    </message>
</context>
<context>
    <name>qavo::TStatChart</name>
    <message>
        <location filename="../src/reports/ui/statchart.cpp" line="+39"/>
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
    <name>qavo::TSumGrid</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="-268"/>
        <source> 合计</source>
        <translation> 合計</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>降  序</source>
        <translation>降  序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>升  序</source>
        <translation>升  序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选   择</source>
        <translation>選   擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全选</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消选择</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>全部取消</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>第%1行“%2”列的内容“%3”不是有效的数字！</source>
        <translation>第%1列“%2”欄的內容“%3”不是有效的數字！</translation>
    </message>
    <message>
        <location line="+318"/>
        <location line="+36"/>
        <source>小计</source>
        <translation>小計</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>合计</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSet</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-41"/>
        <source>卡类设置</source>
        <translation>卡類設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入卡类型：</source>
        <translation>輸入卡類型：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>例：无卡、会员卡、银卡、金卡等</source>
        <translation>例：無卡、會員卡、銀卡、金卡等</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入卡名称!</source>
        <translation>請輸入卡名稱!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的卡类型！</source>
        <translation>請選擇要刪除的卡類型！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的卡类型？</source>
        <translation>是否刪除所選擇的卡類型？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类别</source>
        <translation>卡類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的卡类型！</source>
        <translation>請選擇要修改的卡類型！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 删 除&amp;c</source>
        <translation> 刪 除&amp;c</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSta</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+24"/>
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
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+143"/>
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
    <name>qavo::TfrmChooseServ</name>
    <message>
        <location filename="../src/customers/ui/chooseservform.cpp" line="+32"/>
        <source>选择客户</source>
        <translation>選擇客戶</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>查 询&amp;c</source>
        <translation>查 詢&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>电话号码</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>确 定&amp;z</source>
        <translation>確 定&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消&amp;x</source>
        <translation>取 消&amp;x</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择客户！</source>
        <translation>請選擇客戶！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConsume</name>
    <message>
        <location filename="../src/billing/ui/consumeform.cpp" line="+65"/>
        <source>请选择消费项目!</source>
        <translation>請選擇消費項目!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请到库存管理进行资源录入!</source>
        <translation>請到庫存管理進行資源輸入!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请到营业设置设置点单类别！</source>
        <translation>請到營業設定設定點單類別！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入数量！</source>
        <translation>請輸入數量！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存成功！</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存失败！</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单已撤消或不存在，不能点单！</source>
        <translation>帳單已撤銷或不存在，不能點單！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择要删除的消费项目！</source>
        <translation>請選擇要刪除的消費項目！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除成功！</source>
        <translation>刪除成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除失败！</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>数量不能超过9999！</source>
        <translation>數量不能超過9999！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额不能超过9999999.99！</source>
        <translation>手寫金額不能超過9999999.99！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>点单</source>
        <translation>點單</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>消费项目</source>
        <translation>消費項目</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>快捷键：</source>
        <translation>快速鍵：</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>折扣率：</source>
        <translation>折扣率：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称：</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>数量：</source>
        <translation>數量：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>价格：</source>
        <translation>價格：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>类别：</source>
        <translation>類別：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>写单员：</source>
        <translation>寫單員：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>服务员：</source>
        <translation>服務員：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>手写金额：</source>
        <translation>手寫金額：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>手写名称：</source>
        <translation>手寫名稱：</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>确 定</source>
        <translation>確 定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除</source>
        <translation>刪 除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>客户姓名:%1</source>
        <translation>客戶姓名:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单号:%1</source>
        <translation>帳單號:%1</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+48"/>
        <location line="+8"/>
        <location line="+10"/>
        <location line="+30"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+9"/>
        <location line="+3"/>
        <location line="+5"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConsumeHistory</name>
    <message>
        <location filename="../src/billing/ui/consumehistoryform.cpp" line="+22"/>
        <source>客户消费查询</source>
        <translation>客戶消費查詢</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>选择客户</source>
        <translation>選擇客戶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查 询</source>
        <translation>查 詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期：</source>
        <translation>查詢日期：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名：</source>
        <translation>客戶姓名：</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConvBill</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="+78"/>
        <source>请选择要转换到的客房编号</source>
        <translation>請選擇要轉換到的包廂編號</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无可转换的客房,抱歉！</source>
        <translation>無可轉換的包廂,抱歉！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDaySta</name>
    <message>
        <location filename="../src/reports/ui/periodstatforms.cpp" line="-125"/>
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
    <name>qavo::TfrmDestine</name>
    <message>
        <location filename="../src/reservations/ui/destineform.cpp" line="+31"/>
        <source>来电预定</source>
        <translation>電話訂位</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDestineList</name>
    <message>
        <location filename="../src/reservations/ui/destinelistform.cpp" line="-82"/>
        <source>电话号码</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡</source>
        <translation>所持卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务</source>
        <translation>職務</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好</source>
        <translation>喜好</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源</source>
        <translation>客源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台类型</source>
        <translation>房台類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台编号</source>
        <translation>房台編號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>備註</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间</source>
        <translation>訂位時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮政编号</source>
        <translation>郵遞區號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号码</source>
        <translation>車牌號碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均消费</source>
        <translation>平均消費</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前消费额</source>
        <translation>前消費額</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>消费历史</source>
        <translation>消費歷史</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>客戶相片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>客戶節日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>男</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>预定列表</source>
        <translation>訂位列表</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+578"/>
        <source>午餐</source>
        <translation>午餐</translation>
    </message>
    <message>
        <location line="-577"/>
        <source>晚餐</source>
        <translation>晚餐</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>上一页&amp;x</source>
        <translation>上一頁&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;z</source>
        <translation>下一頁&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期</source>
        <translation>查詢日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>客房类型</source>
        <translation>包廂類型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>午晚选择</source>
        <translation>午晚選擇</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>月</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>来电时间</source>
        <translation>來電時間</translation>
    </message>
    <message>
        <location line="+301"/>
        <location line="+11"/>
        <location line="+18"/>
        <location line="+16"/>
        <location line="+22"/>
        <location line="+25"/>
        <location line="+9"/>
        <location line="+5"/>
        <location line="+34"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>请选择进行消费的客房！</source>
        <translation>請選擇進行消費的包廂！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>请选择进行结帐的客房！</source>
        <translation>請選擇進行結帳的包廂！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>请选择要合并的列表！</source>
        <translation>請選擇要合併的列表！</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>请选择要转换的列表！</source>
        <translation>請選擇要轉換的列表！</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>请选择要撤消的列表！</source>
        <translation>請選擇要撤銷的列表！</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>请选择要查看的消费列表！</source>
        <translation>請選擇要檢視的消費列表！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDoSet</name>
    <message>
        <location filename="../src/admin/ui/refforms.cpp" line="+145"/>
        <source>点单方式</source>
        <translation>點單方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入收费方式：</source>
        <translation>輸入收費方式：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：散点、赠送、退款等</source>
        <translation> 例：散點、贈送、退款等</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择收费方式:</source>
        <translation>選擇收費方式:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：不收费、退款</source>
        <translation>例：不收費、退款</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>请输入点单方式!</source>
        <translation>請輸入點單方式!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+29"/>
        <source>请选择收费处理方式!</source>
        <translation>請選擇收費處理方式!</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的点单方式！</source>
        <translation>請選擇要刪除的點單方式！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的点单方式？</source>
        <translation>是否刪除所選擇的點單方式？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单方式</source>
        <comment>the row in use</comment>
        <translation>點單方式</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择要修改的点单方式！</source>
        <translation>請選擇要修改的點單方式！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmEmpSta</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="-24"/>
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
    <name>qavo::TfrmFunction</name>
    <message>
        <location filename="../src/admin/ui/functionform.cpp" line="+34"/>
        <source>员工操作权限</source>
        <translation>員工操作權限</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>权限查询</source>
        <translation>權限查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>权限管理</source>
        <translation>權限管理</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>部门人员</source>
        <translation>部門人員</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统功能</source>
        <translation>系統功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>我的权限</source>
        <translation>我的權限</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查询</source>
        <translation>查詢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>添加&amp;b</source>
        <translation>新增&amp;b</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除&amp;z</source>
        <translation>刪除&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>失效&amp;v</source>
        <translation>失效&amp;v</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>恢复&amp;c</source>
        <translation>恢復&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修改&amp;x</source>
        <translation>修改&amp;x</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>请选择人员！</source>
        <translation>請選擇人員！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择系统功能！</source>
        <translation>請選擇系統功能！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>添加失败！</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加成功！</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>请选择要删除的功能！</source>
        <translation>請選擇要刪除的功能！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除成功!</source>
        <translation>刪除成功!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除失败！</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要失效的功能!</source>
        <translation>請選擇要失效的功能!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>处理成功!</source>
        <translation>處理成功!</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>使失效失败!</source>
        <translation>使失效失敗!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要恢复的功能!</source>
        <translation>請選擇要恢復的功能!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>使恢复失败!</source>
        <translation>使恢復失敗!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要修改的功能!</source>
        <translation>請選擇要修改的功能!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改成功!</source>
        <translation>修改成功!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改失败!</source>
        <translation>修改失敗!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmGroupBill</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="-53"/>
        <source>请选择要合并到的客房编号</source>
        <translation>請選擇要合併到的包廂編號</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+10"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>无可合并的客房！</source>
        <translation>無可合併的包廂！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenQueue</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="-296"/>
        <source>待打印的厨房单</source>
        <translation>待列印的廚房單</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>厨房</source>
        <translation>廚房</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>票号</source>
        <translation>票號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间</source>
        <translation>房間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>单号</source>
        <translation>單號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>失败次数</source>
        <translation>失敗次數</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>转打到</source>
        <translation>轉打到</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>出错原因</source>
        <translation>出錯原因</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜品</source>
        <translation>菜品</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重 试</source>
        <translation>重 試</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>刷 新</source>
        <translation>更 新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关 闭</source>
        <translation>關 閉</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenReprint</name>
    <message>
        <location line="+10"/>
        <source>重印厨房单</source>
        <translation>重印廚房單</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>厨房</source>
        <translation>廚房</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>票号</source>
        <translation>票號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间</source>
        <translation>房間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>单号</source>
        <translation>單號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>菜品</source>
        <translation>菜品</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>重 印</source>
        <translation>重 印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关 闭</source>
        <translation>關 閉</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>请选择要重印的厨房单！</source>
        <translation>請選擇要重印的廚房單！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenRoutes</name>
    <message>
        <location line="+21"/>
        <location line="+17"/>
        <source>厨房打印机</source>
        <translation>廚房印表機</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>每个一级菜类的厨房单打印到哪里（所有工作站共用）。不打印：如酒吧自取的酒水。</source>
        <translation>每個一級菜類的廚房單列印到哪裡（所有工作站共用）。不列印：如酒吧自取的酒水。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>菜类</source>
        <translation>菜類</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>去向</source>
        <translation>去向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>打印机或文件夹</source>
        <translation>印表機或資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>纸宽</source>
        <translation>紙寬</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>不打印</source>
        <translation>不列印</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF 文件夹</source>
        <translation>PDF 資料夾</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>主机[:端口] 或 /dev/usb/lp0，或文件夹</source>
        <translation>主機[:埠] 或 /dev/usb/lp0，或資料夾</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>80 毫米</source>
        <translation>80 公釐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>58 毫米</source>
        <translation>58 公釐</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打印测试</source>
        <translation>列印測試</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>保 存</source>
        <translation>儲 存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消</source>
        <translation>取 消</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <location line="+13"/>
        <location line="+3"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>请填写“%1”的打印机或文件夹！</source>
        <translation>請填寫“%1”的印表機或資料夾！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>保存失败！</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>测试单已送到 %1。</source>
        <translation>測試單已送到 %1。</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMain</name>
    <message>
        <location filename="../src/core/ui/mainwindow.cpp" line="+45"/>
        <source>此功能尚未开放，敬请期待！</source>
        <translation>此功能尚未開放，敬請期待！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅前台管理系统 - </source>
        <translation>餐廳前台管理系統 - </translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+13"/>
        <location line="+113"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>来电管理</source>
        <translation>來電管理</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+13"/>
        <source>客户管理</source>
        <translation>客戶管理</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>节日相片</source>
        <translation>節日相片</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <location line="+120"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>收入分析</source>
        <translation>收入分析</translation>
    </message>
    <message>
        <location line="-139"/>
        <location line="+13"/>
        <location line="+127"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>营业设置</source>
        <translation>營業設定</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+13"/>
        <source>房台设置</source>
        <translation>包廂設定</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>酒菜设置</source>
        <translation>酒菜設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+145"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>权限设置</source>
        <translation>權限設定</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+13"/>
        <source>系统管理</source>
        <translation>系統管理</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>退出系统</source>
        <translation>退出系統</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>客户节日与相片</source>
        <translation>客戶節日與相片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>酒菜与库存</source>
        <translation>酒菜與庫存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人员与权限</source>
        <translation>人員與權限</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>请将备份的数备\资料存放到安全的空间</source>
        <translation>請將備份的數備\資料存放到安全的空間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>错误:1月1日或1.1  正确:一月一日</source>
        <translation>錯誤:1月1日或1.1  正確:一月一日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份数据名件文不可以使用阿拉伯数字</source>
        <translation>備份資料名件文不可以使用阿拉伯數字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请每天备份一次数据</source>
        <translation>請每天備份一次資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请单独备份客户档案和菜单方便恢复\更新</source>
        <translation>請單獨備份客戶檔案和菜單方便恢復\更新</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+21"/>
        <source>来电预定</source>
        <translation>來電訂位</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>点单</source>
        <translation>點單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结帐</source>
        <translation>結帳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换</source>
        <translation>轉換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并</source>
        <translation>合併</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询</source>
        <translation>查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <location line="+256"/>
        <location line="+438"/>
        <source>万年历</source>
        <translation>萬年曆</translation>
    </message>
    <message>
        <location line="-709"/>
        <source>客房列表</source>
        <translation>包廂列表</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>点菜结帐</source>
        <translation>點菜結帳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示桌面</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>档案编辑</source>
        <translation>檔案編輯</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>客户档案编辑</source>
        <translation>客戶檔案編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源管理</source>
        <translation>客源管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>会员管理</source>
        <translation>會員管理</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>相片签名</source>
        <translation>相片簽名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客户节日</source>
        <translation>客戶節日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台酒菜查询</source>
        <translation>包廂酒菜查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日营业明细</source>
        <translation>每日營業明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每月营业明细</source>
        <translation>每月營業明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门成本分析</source>
        <translation>部門成本分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户消费查询</source>
        <translation>客戶消費查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款明细记录</source>
        <translation>付款明細記錄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工销售查询</source>
        <translation>員工銷售查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银明细查询</source>
        <translation>收銀明細查詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类设置</source>
        <translation>卡類設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单方式</source>
        <translation>點單方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>房台编辑</source>
        <translation>包廂編輯</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>房台大类编辑</source>
        <translation>包廂大類編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台项目明细</source>
        <translation>包廂項目明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>酒菜编辑</source>
        <translation>酒菜編輯</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>酒菜大类编辑</source>
        <translation>酒菜大類編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜类别编辑</source>
        <translation>酒菜類別編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜项目明细</source>
        <translation>酒菜項目明細</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别明细设置</source>
        <translation>級別明細設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门人员编辑</source>
        <translation>部門人員編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工操作权限</source>
        <translation>員工操作權限</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>用户：</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <location line="+275"/>
        <location line="+105"/>
        <location line="+15"/>
        <location line="+37"/>
        <location line="+157"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>提醒</source>
        <translation>提醒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>数据全还原需要关闭应用程序,继续吗？</source>
        <translation>資料全還原需要關閉應用程式,繼續嗎？</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>错误</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>指定程序启动失败!</source>
        <translation>指定程式啟動失敗!</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>系统设置</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>程序设置</source>
        <translation>程式設定</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>系统备份</source>
        <translation>系統備份</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使用说明</source>
        <translation>使用說明</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>预  订</source>
        <translation>訂  位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点  单</source>
        <translation>點  單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列  表</source>
        <translation>列  表</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>退  出</source>
        <translation>退  出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确定退出本系统吗？</source>
        <translation>確定退出本系統嗎？</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMonthSta</name>
    <message>
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+5"/>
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
    <name>qavo::TfrmNamedRef</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-33"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPayBill</name>
    <message>
        <location filename="../src/billing/ui/payform.cpp" line="-116"/>
        <source>%1不能超过9999999.99！</source>
        <translation>%1不能超過9999999.99！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1最多两位小数！</source>
        <translation>%1最多兩位小數！</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>只记录结帐方式,不提供挂帐会员卡和挂帐功能.</source>
        <translation>只記錄結帳方式,不提供掛帳會員卡和掛帳功能.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣率必须在0到1之间！</source>
        <translation>折扣率必須在0到1之間！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1不能为负数！</source>
        <translation>%1不能為負數！</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>客户名称:</source>
        <translation>客戶名稱:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>帐单流水号：</source>
        <translation>帳單流水號：</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+93"/>
        <source>会员卡</source>
        <translation>會員卡</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+91"/>
        <source>挂 帐</source>
        <translation>掛 帳</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>所持卡：</source>
        <translation>所持卡：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>持卡折扣：</source>
        <translation>持卡折扣：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费：</source>
        <translation>房間費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>服務費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣：</source>
        <translation>全單折扣：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣率：</source>
        <translation>折扣率：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业员工：</source>
        <translation>營業員工：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银员：</source>
        <translation>收銀員：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银员工必需选择</source>
        <translation>收銀員工必需選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>備註：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>应收金额：</source>
        <translation>應收金額：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>付款金额：</source>
        <translation>付款金額：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>应退金额：</source>
        <translation>應退金額：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>计算金额</source>
        <translation>計算金額</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确认帐单</source>
        <translation>確認帳單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印帐单</source>
        <translation>列印帳單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原帐单</source>
        <translation>還原帳單</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>还原有可能丢失数据！</source>
        <translation>還原有可能丟失資料！</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+87"/>
        <location line="+34"/>
        <location line="+25"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>持卡折扣</source>
        <translation>持卡折扣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费</source>
        <translation>房間費</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣</source>
        <translation>全單折扣</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>付款金额</source>
        <translation>付款金額</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>应收金额</source>
        <translation>應收金額</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>还原有可能丢失数据！确定还原帐单吗？</source>
        <translation>還原有可能丟失資料！確定還原帳單嗎？</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>结帐金额有误</source>
        <translation>結帳金額有誤</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPaySet</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+41"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入付款方式：</source>
        <translation>輸入付款方式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  例：现金、刷卡、支票等</source>
        <translation>  例：現金、刷卡、支票等</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入付款方式!</source>
        <translation>請輸入付款方式!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的付款方式！</source>
        <translation>請選擇要刪除的付款方式！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的付款方式？</source>
        <translation>是否刪除所選擇的付款方式？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式</source>
        <comment>the row in use</comment>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的付款方式！</source>
        <translation>請選擇要修改的付款方式！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPhoneReceive</name>
    <message>
        <location filename="../src/reservations/ui/phonereceiveform.cpp" line="+23"/>
        <source>来电记录</source>
        <translation>來電記錄</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>选择客户&amp;c</source>
        <translation>選擇客戶&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未接</source>
        <translation>未接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已接</source>
        <translation>已接</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查 询&amp;x</source>
        <translation>查 詢&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期：</source>
        <translation>查詢日期：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRecommend</name>
    <message>
        <location filename="../src/customers/ui/recommendform.cpp" line="+53"/>
        <location line="+7"/>
        <source>客源管理</source>
        <translation>客源管理</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>客源查询</source>
        <translation>客源查詢</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+24"/>
        <source>客源</source>
        <translation>客源</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>我的客户</source>
        <translation>我的客戶</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>消费历史</source>
        <translation>消費歷史</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>取 消&amp;x</source>
        <translation>取 消&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>增 加&amp;c</source>
        <translation>增 加&amp;c</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>查 询</source>
        <translation>查 詢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>电话号码</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>选择客户</source>
        <translation>選擇客戶</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>请选择客源！</source>
        <translation>請選擇客源！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择客户！</source>
        <translation>請選擇客戶！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加失败！</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加成功！</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的我的客户！</source>
        <translation>請選擇要刪除的我的客戶！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>删除失败！</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>删除成功！</source>
        <translation>刪除成功！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResource</name>
    <message>
        <location filename="../src/admin/ui/resourceforms.cpp" line="+23"/>
        <source>酒菜项目明细</source>
        <translation>酒菜項目明細</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择酒菜类别：</source>
        <translation>選擇酒菜類別：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水类</source>
        <translation> 例：滷水類</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜菜称：</source>
        <translation>輸入酒菜菜稱：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水拼盆、卤水金钱肚等</source>
        <translation> 例：滷水拼盆、滷水金錢肚等</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜单位：</source>
        <translation>輸入酒菜單位：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：例、中、大等</source>
        <translation> 例：例、中、大等</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜价格(元)：</source>
        <translation>輸入酒菜價格(元)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：38 </source>
        <translation>例：38 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜成本价(元)：</source>
        <translation>輸入酒菜成本價(元)：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：16 </source>
        <translation>例：16 </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择是否允许打折:</source>
        <translation>選擇是否允許打折:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>输入拼音快捷方式：</source>
        <translation>輸入拼音快捷方式：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水拼盆  LSPP 大小写都可以</source>
        <translation> 例：滷水拼盆  LSPP 大小寫都可以</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新 增&amp;c</source>
        <translation>新 增&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;x</source>
        <translation>刪 除&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修  改</source>
        <translation>修  改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+50"/>
        <source>请选择资源类型!</source>
        <translation>請選擇資源類型!</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>请输入资源名称!</source>
        <translation>請輸入資源名稱!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入资源单位!</source>
        <translation>請輸入資源單位!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+42"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+42"/>
        <source>请选择是否打折!</source>
        <translation>請選擇是否打折!</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>请选择要删除的资源！</source>
        <translation>請選擇要刪除的資源！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的资源？</source>
        <translation>是否刪除所選擇的資源？</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>请选择要修改的资源！</source>
        <translation>請選擇要修改的資源！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceGroup</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+9"/>
        <source>酒菜大类编辑</source>
        <translation>酒菜大類編輯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入酒菜大类名称：</source>
        <translation>輸入酒菜大類名稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  例：烧味档、中厨、酒吧、海鲜等</source>
        <translation>  例：燒味檔、中廚、酒吧、海鮮等</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入资源类别!</source>
        <translation>請輸入資源類別!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的资源类型！</source>
        <translation>請選擇要刪除的資源類型！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否删除所选择的资源类型？</source>
        <translation>是否刪除所選擇的資源類型？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>资源类别</source>
        <translation>資源類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的资源类型！</source>
        <translation>請選擇要修改的資源類型！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceInput</name>
    <message>
        <location filename="../src/admin/ui/resourceforms.cpp" line="+43"/>
        <source>会员管理（不提供会员管理功能）</source>
        <translation>會員管理（不提供會員管理功能）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>酒菜类别名称：</source>
        <translation>酒菜類別名稱：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>资源名称：</source>
        <translation>資源名稱：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>入库数量：</source>
        <translation>入庫數量：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否有效:</source>
        <translation>是否有效:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>会员信息（不提供会员管理功能）</source>
        <translation>會員資訊（不提供會員管理功能）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>会员姓名：</source>
        <translation>會員姓名：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡类型：</source>
        <translation>卡類型：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡号：</source>
        <translation>卡號：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>联系电话：</source>
        <translation>聯絡電話：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系地址：</source>
        <translation>聯絡地址：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>身份证号：</source>
        <translation>身分證號：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>性别：</source>
        <translation>性別：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>出生日期：</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐户余额：</source>
        <translation>帳戶餘額：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改密码：</source>
        <translation>修改密碼：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>充值金额：</source>
        <translation>儲值金額：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡内余额：</source>
        <translation>卡內餘額：</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>删 除</source>
        <translation>刪 除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新 增</source>
        <translation>新 增</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>充 值</source>
        <translation>儲 值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>写 卡</source>
        <translation>寫 卡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修 改</source>
        <translation>修 改</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>加 载</source>
        <translation>加 載</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取 消</source>
        <translation>取 消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>读 卡</source>
        <translation>讀 卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>退 出&amp;z</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>请填写会员内容</source>
        <translation>請填寫會員內容</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除会员？</source>
        <translation>是否刪除會員？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>选择项目</source>
        <translation>選擇項目</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择酒菜类别!</source>
        <translation>請選擇酒菜類別!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceTwoGroup</name>
    <message>
        <location filename="../src/admin/ui/refforms.cpp" line="+22"/>
        <source>酒菜类别编辑</source>
        <translation>酒菜類別編輯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择酒菜大类：</source>
        <translation>選擇酒菜大類：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：烧味档</source>
        <translation>  例：燒味檔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入酒菜类别名称：</source>
        <translation>輸入酒菜類別名稱：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：凉菜类、卤水类、烧味类、</source>
        <translation>  例：冷盤類、滷水類、燒味類、</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>请选择一级资源类型!</source>
        <translation>請選擇一級資源類型!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入二级资源类别!</source>
        <translation>請輸入二級資源類別!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的二级资源类型！</source>
        <translation>請選擇要刪除的二級資源類型！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否删除所选择的二级资源类型？</source>
        <translation>是否刪除所選擇的二級資源類型？</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级资源类别</source>
        <translation>二級資源類別</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>请选择要修改的二级资源类型！</source>
        <translation>請選擇要修改的二級資源類型！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoom</name>
    <message>
        <location line="-288"/>
        <source>房台项目明细</source>
        <translation>包廂項目明細</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择房台类型：</source>
        <translation>選擇包廂類型：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：贵宾房</source>
        <translation>例：貴賓房</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入房台名称：</source>
        <translation>輸入包廂名稱：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：贵宾1</source>
        <translation>  例：貴賓1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入房台容量：</source>
        <translation>輸入包廂容量：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：10</source>
        <translation>  例：10</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>房台容量不能超过999！</source>
        <translation>包廂容量不能超過999！</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+36"/>
        <source>请选择客房类型!</source>
        <translation>請選擇包廂類型!</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>请输入客房名称!</source>
        <translation>請輸入包廂名稱!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>请选择要删除的客房！</source>
        <translation>請選擇要刪除的包廂！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的客房？</source>
        <translation>是否刪除所選擇的包廂？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房</source>
        <translation>包廂</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择要修改的客房！</source>
        <translation>請選擇要修改的包廂！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoomListNew</name>
    <message>
        <location filename="../src/reservations/ui/roomboardform.cpp" line="+25"/>
        <source>全部</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>星期日</source>
        <translation>星期日</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期一</source>
        <translation>星期一</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期二</source>
        <translation>星期二</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期三</source>
        <translation>星期三</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>星期四</source>
        <translation>星期四</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期五</source>
        <translation>星期五</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期六</source>
        <translation>星期六</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅名称</source>
        <translation>餐廳名稱</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>午餐</source>
        <translation>午餐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>晚餐</source>
        <translation>晚餐</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>上一页&amp;x</source>
        <translation>上一頁&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;z</source>
        <translation>下一頁&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期</source>
        <translation>查詢日期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>午晚选择</source>
        <translation>午晚選擇</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>客房类型</source>
        <translation>包廂類型</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoomType</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-37"/>
        <source>房台大类编辑</source>
        <translation>包廂大類編輯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入房台大类名称:</source>
        <translation>輸入包廂大類名稱:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 例：贵宾房、大厅、宴会厅等</source>
        <translation> 例：貴賓房、大廳、宴會廳等</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入客房类别!</source>
        <translation>請輸入包廂類別!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>請輸入是否有效!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的客房类型！</source>
        <translation>請選擇要刪除的包廂類型！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的客房类型？</source>
        <translation>是否刪除所選擇的包廂類型？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房类别</source>
        <translation>包廂類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的客房类型！</source>
        <translation>請選擇要修改的包廂類型！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServComment</name>
    <message>
        <location filename="../src/customers/ui/commentform.cpp" line="+34"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>联系电话</source>
        <translation>聯絡電話</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>留言内容</source>
        <translation>留言內容</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查询日期：</source>
        <translation>查詢日期：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>选择客户&amp;v</source>
        <translation>選擇客戶&amp;v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保 存&amp;x</source>
        <translation>保 存&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;z</source>
        <translation>刪 除&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查 询&amp;c</source>
        <translation>查 詢&amp;c</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>请选择客户！</source>
        <translation>請選擇客戶！</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>保存失败！</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存成功！</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请选择要删除的留言！</source>
        <translation>請選擇要刪除的留言！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>删除失败！</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>删除成功！</source>
        <translation>刪除成功！</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServImage</name>
    <message>
        <location filename="../src/customers/ui/servimageform.cpp" line="+26"/>
        <source>相片签名</source>
        <translation>相片簽名</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择客户&amp;v</source>
        <translation>選擇客戶&amp;v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上一页&amp;x</source>
        <translation>上一頁&amp;x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;c</source>
        <translation>下一頁&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>退 出&amp;z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServSpeDay</name>
    <message>
        <location filename="../src/customers/ui/servspedayform.cpp" line="+22"/>
        <source>客户节日</source>
        <translation>客戶節日</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>选择客户&amp;x</source>
        <translation>選擇客戶&amp;x</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名:</source>
        <translation>客戶姓名:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1天内的客户节日</source>
        <translation>%1天內的客戶節日</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSettings</name>
    <message>
        <location filename="../src/core/ui/settingsform.cpp" line="+47"/>
        <source>默认打印机</source>
        <translation>預設印表機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF 文件</source>
        <translation>PDF 檔案</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>小票打印机 (ESC/POS)</source>
        <translation>收據印表機 (ESC/POS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>80 mm (576 点)</source>
        <translation>80 mm (576 點)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>58 mm (384 点)</source>
        <translation>58 mm (384 點)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>系统设置</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>数据库</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>数据库位置</source>
        <translation>資料庫位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电显示</source>
        <translation>來電顯示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本机来电接口</source>
        <translation>本機來電介面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>接口名称</source>
        <translation>介面名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路1 来电显示猫</source>
        <translation>線路1 來電顯示數據機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>如 /dev/ttyACM0，空: 不用</source>
        <translation>如 /dev/ttyACM0，空: 不用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 来电显示猫</source>
        <translation>線路2 來電顯示數據機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>如 /dev/ttyACM1，空: 不用</source>
        <translation>如 /dev/ttyACM1，空: 不用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>波特率</source>
        <translation>波特率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>初始化命令</source>
        <translation>初始化命令</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器</source>
        <translation>NCID 伺服器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>主机名或地址，空: 不用</source>
        <translation>主機名稱或地址，空: 不用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 端口</source>
        <translation>NCID 連接埠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 的 LINE 标记</source>
        <translation>線路2 的 LINE 標記</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单打印到</source>
        <translation>帳單列印到</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF 文件夹</source>
        <translation>PDF 資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空: 文档文件夹</source>
        <translation>空: 文件資料夾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票打印机</source>
        <translation>收據印表機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>主机[:端口] 或 /dev/usb/lp0</source>
        <translation>主機[:埠] 或 /dev/usb/lp0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票纸宽</source>
        <translation>收據紙寬</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日备份</source>
        <translation>每日備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份文件夹</source>
        <translation>備份資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空: 默认文件夹</source>
        <translation>空: 預設資料夾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留份数</source>
        <translation>保留份數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>界面</source>
        <translation>介面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>接收 qavoctl call 等程序送来的来电</source>
        <translation>接收 qavoctl call 等程式送來的來電</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>系统默认</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>下次启动时生效</source>
        <translation>下次啟動時生效</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>空: %1</source>
        <translation>空: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件路径，或 postgresql://用户@主机:端口/qavodatabase?sslmode=verify-full&amp;sslrootcert=文件
密码请写入 ~/.pgpass（或环境变量 PGPASSWORD），不要写在位置中。</source>
        <translation>檔案路徑，或 postgresql://使用者@主機:埠/qavodatabase?sslmode=verify-full&amp;sslrootcert=檔案
密碼請寫入 ~/.pgpass（或環境變數 PGPASSWORD），不要寫在位置中。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>测试连接</source>
        <translation>測試連線</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>注意: 环境变量 QAVO_DATABASE 已设定，它优先于这里的位置。</source>
        <translation>注意: 環境變數 QAVO_DATABASE 已設定，它優先於這裡的位置。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>设置文件: %1
日志文件: %2</source>
        <translation>設定檔案: %1
日誌檔案: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>厨房打印机…</source>
        <translation>廚房印表機…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>保 存</source>
        <translation>保 存</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取 消</source>
        <translation>取 消</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+6"/>
        <location line="+5"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+11"/>
        <source>设置没有保存:
%1</source>
        <translation>設定沒有儲存:
%1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>数据库位置无法使用，设置没有保存:
%1</source>
        <translation>資料庫位置無法使用，設定沒有儲存:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>设置已保存。新的数据库位置在重新启动本系统后生效。</source>
        <translation>設定已儲存。新的資料庫位置在重新啟動本系統後生效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设置已保存。新的语言在重新启动本系统后生效。</source>
        <translation>設定已儲存。新的語言在重新啟動本系統後生效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设置已保存。来电显示的改动在重新启动本系统后生效。</source>
        <translation>設定已儲存。來電顯示的改動在重新啟動本系統後生效。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>找不到使用说明 guide.md。</source>
        <translation>找不到使用說明 guide.md。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>没有可以打开使用说明的程序，请直接打开 %1</source>
        <translation>沒有可以開啟使用說明的程式，請直接開啟 %1</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSevice</name>
    <message>
        <location filename="../src/customers/ui/serviceform.cpp" line="+48"/>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>客户档案</source>
        <translation>客戶檔案</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>姓名：</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别：</source>
        <translation>性別：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机号码：</source>
        <translation>手機號碼：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>座机号码：</source>
        <translation>市話號碼：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其它号码：</source>
        <translation>其它號碼：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出生年月：</source>
        <translation>出生年月：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡：</source>
        <translation>所持卡：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡号：</source>
        <translation>所持卡號：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位:</source>
        <translation>單位:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务：</source>
        <translation>職務：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好：</source>
        <translation>喜好：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮编：</source>
        <translation>郵遞區號：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号：</source>
        <translation>車牌號：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源：</source>
        <translation>客源：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注[重要信息]：</source>
        <translation>備註[重要資訊]：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日1：</source>
        <translation>紀念日1：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日2：</source>
        <translation>紀念日2：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日3：</source>
        <translation>紀念日3：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>新 增</source>
        <translation>新 增</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除</source>
        <translation>刪 除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修 改</source>
        <translation>修 改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>搜 索</source>
        <translation>搜 索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>退 出&amp;z</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>岁</source>
        <translation>歲</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>加载相片</source>
        <translation>載入相片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消加载</source>
        <translation>取消載入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除相片</source>
        <translation>刪除相片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上一页</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换窗口</source>
        <translation>切換視窗</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>请输入姓名！</source>
        <translation>請輸入姓名！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请选择姓别！</source>
        <translation>請選擇姓別！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入联系电话！</source>
        <translation>請輸入聯絡電話！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>添加失败！</source>
        <translation>新增失敗！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>添加成功！</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要修改的客户！</source>
        <translation>請選擇要修改的客戶！</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>修改失败！</source>
        <translation>修改失敗！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修改成功！</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要删除的客户！</source>
        <translation>請選擇要刪除的客戶！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确定删除客户[%1]及其相片吗？</source>
        <translation>確定刪除客戶[%1]及其相片嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+131"/>
        <source>警告</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>删除失败！</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>删除成功！</source>
        <translation>刪除成功！</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>加载相片成功!</source>
        <translation>載入相片成功!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>确定删除相片吗?</source>
        <translation>確定刪除相片嗎?</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmShowBill</name>
    <message>
        <location filename="../src/billing/ui/showbillform.cpp" line="+34"/>
        <source>客户消费明细</source>
        <translation>客戶消費明細</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>查看消费</source>
        <translation>檢視消費</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>帐单号：</source>
        <translation>帳單號：</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>所持卡：</source>
        <translation>所持卡：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>持卡折扣：</source>
        <translation>持卡折扣：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费：</source>
        <translation>房間費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>服務費：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣：</source>
        <translation>全單折扣：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业员工：</source>
        <translation>營業員工：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>備註：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费总金额：</source>
        <translation>消費總金額：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>退 出</source>
        <translation>退 出</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSta</name>
    <message>
        <location filename="../src/reports/ui/itemstatform.cpp" line="+39"/>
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
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+8"/>
        <source>收银明细查询</source>
        <translation>收銀明細查詢</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择收银员：</source>
        <translation>選擇收銀員：</translation>
    </message>
</context>
<context>
    <name>qavo::Tfrmwait</name>
    <message>
        <location filename="../src/core/ui/waitwindow.cpp" line="+13"/>
        <source>正在处理，请稍候......</source>
        <translation>正在處理，請稍候......</translation>
    </message>
</context>
</TS>
