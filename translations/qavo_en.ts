<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Backup</name>
    <message>
        <location filename="../src/maintenance/backup.cpp" line="+29"/>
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
        <location filename="../src/maintenance/backup.h" line="+14"/>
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
        <location filename="../src/maintenance/backupsupport.cpp" line="+51"/>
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
        <location filename="../src/maintenance/ui/backupcommands.cpp" line="+36"/>
        <location line="+9"/>
        <location line="+2"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>BillChooser</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="+34"/>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BillInfoPanel</name>
    <message>
        <location filename="../src/billing/ui/payform.cpp" line="+169"/>
        <source>客房类型：</source>
        <translation>Room type:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客房名称：</source>
        <translation>Room:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开始时间：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>合并帐单:</source>
        <translation>Merged bills:</translation>
    </message>
</context>
<context>
    <name>BillLines</name>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="+94"/>
        <source>本台</source>
        <translation>This table</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>合并</source>
        <translation>Merged</translation>
    </message>
</context>
<context>
    <name>BillLocks</name>
    <message>
        <location filename="../src/billing/billlocks.cpp" line="+89"/>
        <source>帐户一直在变动，未能锁定</source>
        <translation>The account kept changing and could not be locked</translation>
    </message>
</context>
<context>
    <name>BillMessage</name>
    <message>
        <location filename="../src/billing/billactions.cpp" line="+28"/>
        <source>已经结过账！</source>
        <translation>Already checked out!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单失败！</source>
        <translation>Ordering failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经开始消费,确定撤消吗!</source>
        <translation>Ordering has started. Cancel the reservation all the same?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消成功!</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消失败！</source>
        <translation>Cancelling failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经被合并!</source>
        <translation>Already merged!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并成功！</source>
        <translation>Bills merged.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并失败！</source>
        <translation>Merging the bills failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换成功！</source>
        <translation>Moved.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换失败！</source>
        <translation>Moving failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意客户没有消费！</source>
        <translation>Note: the customer has ordered nothing!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结账成功！</source>
        <translation>Checked out.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结账失败！</source>
        <translation>Checkout failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已经还原或未结账！</source>
        <translation>Already reopened or not checked out!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原成功！</source>
        <translation>Bill reopened.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原失败！</source>
        <translation>Reopening the bill failed!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>还原失败！请检查客房编号:%1是否已被占用!</source>
        <translation>Reopening the bill failed! Check whether room no. %1 is taken!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>该客户已被合并买单，不必单独买单！</source>
        <translation>This bill was merged into another one: check out that one instead!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>应收金额不能为负数！</source>
        <translation>The amount due cannot be negative!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>Booking</name>
    <message>
        <location filename="../src/reservations/bookingrules.cpp" line="+51"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间小于当前时间,不能预定！</source>
        <translation>The time has passed: it cannot be booked!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1客房上午已经预定,当日上午不能再预定！</source>
        <translation>Room %1 is booked for lunch: today&apos;s lunch cannot be booked again!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房晚上已经预定,当日晚上不能再预定！</source>
        <translation>Room %1 is booked for dinner: today&apos;s dinner cannot be booked again!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房这天上午已经预定,当日上午不能再预定！</source>
        <translation>Room %1 is booked for lunch that day: that lunch cannot be booked again!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1客房这天晚上已经预定,当日晚上不能再预定！</source>
        <translation>Room %1 is booked for dinner that day: that dinner cannot be booked again!</translation>
    </message>
</context>
<context>
    <name>CallLog</name>
    <message>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+40"/>
        <source>未处理</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已处理</source>
        <translation>Handled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="+291"/>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+24"/>
        <source>客源编号</source>
        <translation>Referrer no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reservations/captions.h" line="+24"/>
        <source>客源名称</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人员编号</source>
        <translation>Staff no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>人员名称</source>
        <translation>Staff name</translation>
    </message>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+27"/>
        <location filename="../src/core/lookups.cpp" line="+1"/>
        <location filename="../src/customers/captions.h" line="+9"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+8"/>
        <source>档案编号</source>
        <translation>Archive no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reservations/captions.h" line="-11"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="-1"/>
        <source>来电号码</source>
        <translation>Caller&apos;s number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>消费时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费金额</source>
        <translation>Amount spent</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+25"/>
        <source>客房类别</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/admin/resourceobjs.cpp" line="+30"/>
        <source>录入时间</source>
        <translation>Entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/billing/paybillinfo.cpp" line="+0"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡类别</source>
        <translation>Card type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>资源类别</source>
        <translation>Menu group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别名称</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房容量</source>
        <translation>Seats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>点单方式</source>
        <translation>Order type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收费处理</source>
        <translation>Charging</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级资源类别</source>
        <translation>Menu category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>一级资源类别</source>
        <translation>Menu group</translation>
    </message>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+0"/>
        <source>消费情况</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+69"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+12"/>
        <location filename="../src/core/lookups.cpp" line="+1"/>
        <location filename="../src/customers/commentinfoobj.cpp" line="+22"/>
        <source>记录号</source>
        <translation>Record no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>编号</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="+9"/>
        <source>资源归属组类型</source>
        <translation>Menu category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/admin/resourceobjs.cpp" line="+2"/>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>是否打折</source>
        <translation>Discountable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>成本价</source>
        <translation>Cost price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>快捷键</source>
        <translation>Quick key</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>入库数量</source>
        <translation>Quantity received</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类别</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写名称</source>
        <translation>Handwritten name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣费</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额</source>
        <translation>Handwritten amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../src/admin/resourceobjs.cpp" line="-2"/>
        <source>修改时间</source>
        <translation>Changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/billing/captions.h" line="+2"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>入库时间</source>
        <translation>Received on</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/reservations/captions.h" line="-1"/>
        <source>预定档案编号</source>
        <translation>Reservation no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+21"/>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-11"/>
        <location filename="../src/reservations/captions.h" line="-15"/>
        <source>所持卡</source>
        <translation>Card</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+19"/>
        <source>开始时间</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-2"/>
        <location filename="../src/billing/captions.h" line="+1"/>
        <location filename="../src/reservations/captions.h" line="-2"/>
        <source>客房名称</source>
        <translation>Room</translation>
    </message>
    <message>
        <location filename="../src/billing/captions.h" line="+1"/>
        <location filename="../src/reservations/captions.h" line="-1"/>
        <source>客房类型名称</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location filename="../src/core/lookups.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+8"/>
        <source>客源</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/memorialdays.cpp" line="+256"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-15"/>
        <source>联系电话1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话3</source>
        <translation>Phone 3</translation>
    </message>
    <message>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="+49"/>
        <source>功能名称</source>
        <translation>Function</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>操作权限</source>
        <translation>Access</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="-5"/>
        <location filename="../src/admin/referenceobjs.cpp" line="-2"/>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="+0"/>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/billing/billaccountinfo.cpp" line="+88"/>
        <source>帐单流水号</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客户</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间名称</source>
        <translation>Room</translation>
    </message>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="-29"/>
        <source>消费类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <location filename="../src/admin/captions.h" line="-2"/>
        <location filename="../src/billing/billinfo.cpp" line="+0"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+3"/>
        <location filename="../src/reservations/captions.h" line="-14"/>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../src/billing/billinfo.cpp" line="+0"/>
        <source>成本单价</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>销售单价</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reports/statrules.cpp" line="+29"/>
        <source>成本金额</source>
        <translation>Cost amount</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/reports/statrules.cpp" line="+1"/>
        <source>销售金额</source>
        <translation>Sales amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reports/peoplerules.cpp" line="+83"/>
        <source>使用单位</source>
        <translation>Room</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="-6"/>
        <source>客户编号</source>
        <translation>Customer no.</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+3"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-2"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>卡号ID</source>
        <translation>Card ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+2"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+2"/>
        <location filename="../src/reservations/captions.h" line="+2"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+0"/>
        <source>职务</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+5"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>喜好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>客源ID</source>
        <translation>Referrer ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登记位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="+5"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>预定标志</source>
        <translation>Booked by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房编号</source>
        <translation>Room no.</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+2"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>客房类型</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-8"/>
        <source>卡号</source>
        <translation>Card no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>邮编</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>车牌号</source>
        <translation>Car plate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>特殊纪念日1</source>
        <translation>Special day 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日2</source>
        <translation>Special day 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日3</source>
        <translation>Special day 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查看消费情况</source>
        <translation>Spending</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+4"/>
        <source>预定时间</source>
        <translation>Booked at</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>容量</source>
        <translation>Seats</translation>
    </message>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+1"/>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>使用状态</source>
        <translation>Use</translation>
    </message>
    <message>
        <location filename="../src/reservations/captions.h" line="+1"/>
        <source>消费状态</source>
        <translation>Bill state</translation>
    </message>
    <message>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="-3"/>
        <source>来电时间</source>
        <translation>Call time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>处理状态</source>
        <translation>Handled</translation>
    </message>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="-6"/>
        <location filename="../src/customers/memorialdays.cpp" line="-3"/>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-18"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>客户名称</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/reservations/notreceiveinfoobj.cpp" line="+1"/>
        <source>工作单位</source>
        <translation>Employer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>留言时间</source>
        <translation>Written</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+18"/>
        <source>客户经理</source>
        <translation>Staff member</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>Leader</translation>
    </message>
    <message>
        <location filename="../src/customers/memorialdays.cpp" line="+4"/>
        <source>特殊纪念日</source>
        <translation>Special day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <location filename="../src/core/connectionbudget.cpp" line="+50"/>
        <source>注意: 服务器的 max_connections 为 %1，而 %2 台工作站（每台 %3 个连接，另需 %4 个给备份和工具，%5 个留给超级用户）至少需要 %6，请在服务器上调高 max_connections</source>
        <translation>Note: the server&apos;s max_connections is %1, but %2 workstations (%3 connections each, %4 more for backups and tools, %5 reserved for superusers) need at least %6; raise max_connections on the server</translation>
    </message>
</context>
<context>
    <name>ConsumeHistory</name>
    <message>
        <location filename="../src/billing/paybillinfo.cpp" line="+119"/>
        <source>查看消费情况</source>
        <translation>View bill</translation>
    </message>
</context>
<context>
    <name>CustomerFigures</name>
    <message>
        <location line="-114"/>
        <source>最后消费额:%1</source>
        <translation>Last spending: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均消费额:%1</source>
        <translation>Average spending: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>最大消费额:%1</source>
        <translation>Largest spending: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费数:%1</source>
        <translation>Visits: %1</translation>
    </message>
</context>
<context>
    <name>CustomerSummary</name>
    <message>
        <location filename="../src/billing/customersummary.cpp" line="+15"/>
        <source>%1元  消费%2次</source>
        <translation>%1 yuan, visits: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 元</source>
        <translation>%1 yuan</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/core/ui/fieldwidth.cpp" line="+46"/>
        <source>yyyy年-MM月-dd日</source>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>DayCounts</name>
    <message>
        <location filename="../src/reservations/daycounts.cpp" line="+34"/>
        <source>预定数:%1</source>
        <translation>Booked: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>消费数:%1</source>
        <translation>Dining: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>结帐数:%1</source>
        <translation>Checked out: %1</translation>
    </message>
</context>
<context>
    <name>DayTile</name>
    <message>
        <location filename="../src/reservations/ui/daytiles.cpp" line="+11"/>
        <source>空闲</source>
        <translation>Free</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>预占</source>
        <translation>Held</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>占用</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未消费</source>
        <translation>Not ordered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未结账</source>
        <translation>Bill open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>已结账</source>
        <translation>Checked out</translation>
    </message>
</context>
<context>
    <name>DbConnection</name>
    <message>
        <location filename="../src/core/connection.cpp" line="+24"/>
        <source>与数据库服务器的连接已断开，正在重新连接…</source>
        <translation>The connection to the database server was lost; reconnecting…</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>没有可用的数据库驱动 %1</source>
        <translation>The database driver %1 is not available</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>事务进行中，不能重新连接</source>
        <translation>Cannot reconnect during a transaction</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>没有进行中的事务</source>
        <translation>No transaction in progress</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>事务已回滚</source>
        <translation>The transaction was rolled back</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>提交时与数据库服务器的连接断开，无法确定数据是否已保存</source>
        <translation>The connection to the database server was lost while committing; it is not known whether the data was saved</translation>
    </message>
    <message>
        <location line="+115"/>
        <location filename="../src/core/dbpool.cpp" line="+57"/>
        <location filename="../src/core/tpublic.cpp" line="+139"/>
        <source>数据库未连接</source>
        <translation>Not connected to the database</translation>
    </message>
</context>
<context>
    <name>DbLocation</name>
    <message>
        <location filename="../src/core/dblocation.cpp" line="+156"/>
        <source>数据库位置为空</source>
        <translation>The database location is empty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>数据库位置不是有效的 UTF-8 文本: %1</source>
        <translation>The database location is not valid UTF-8 text: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法识别的数据库地址: %1</source>
        <translation>Unrecognised database address: %1</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>数据库地址中有不认识的参数: %1</source>
        <translation>Unknown parameter in the database address: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库地址中的参数 %1 出现了两次</source>
        <translation>The parameter %1 appears twice in the database address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库地址中的参数 %1 的值无效</source>
        <translation>Invalid value of the parameter %1 in the database address</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>不支持的数据库位置: %1（只能是 SQLite 数据库文件的路径，或 postgresql://…）</source>
        <translation>Unsupported database location: %1 (only the path of a SQLite database file, or postgresql://…)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>数据库文件名为空</source>
        <translation>The database file name is empty</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>数据库位置必须以文件名结尾: %1</source>
        <translation>The database location must end in a file name: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 (%2 中的 %3)</source>
        <translation>%1 (%3 in %2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(默认主机)</source>
        <translation>(default host)</translation>
    </message>
</context>
<context>
    <name>DemoBusiness</name>
    <message>
        <location filename="../src/maintenance/demobusiness.cpp" line="+242"/>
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
    <name>DemoData</name>
    <message>
        <location filename="../src/admin/demodata.cpp" line="+131"/>
        <source>%1 (%2 行)</source>
        <translation>%1 (%2 rows)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>数据库里已有营业数据，演示数据未写入：%1</source>
        <translation>The database already holds business data; no demo data was written: %1</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>已写入演示数据：%1 个房台类型、%2 个房台、%3 个酒菜大类、%4 道酒菜、%7 笔入库、%5 种点单方式、4 种付款方式、4 种卡类、4 个级别、3 个部门、%6 名员工（登录名 zhangli、wangqiang、lina、chengang、zhoujie，密码都是 1234）</source>
        <translation>Demo data written: %1 room types, %2 rooms, %3 menu groups, %4 dishes, %7 stock receipts, %5 order types, 4 payment methods, 4 card types, 4 levels, 3 departments, %6 staff members (login names zhangli, wangqiang, lina, chengang, zhoujie, password 1234 for all)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/core/ui/dialogregistry.cpp" line="+11"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../src/core/ui/dialogregistry.h" line="+58"/>
        <source>此功能尚未开放，敬请期待！</source>
        <translation>This function is not available yet. Coming soon!</translation>
    </message>
</context>
<context>
    <name>EscPos</name>
    <message>
        <location filename="../src/billing/escpostransport.cpp" line="+26"/>
        <source>打印机没有接收数据</source>
        <translation>The printer took no data</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>无法连接 %1:%2%3</source>
        <translation>Cannot connect to %1:%2%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法连接 %1:%2: %3</source>
        <translation>Cannot connect to %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>ExportButton</name>
    <message>
        <location filename="../src/reports/ui/exportbutton.cpp" line="+37"/>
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
        <location filename="../src/reports/ui/exportbutton.h" line="+43"/>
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
    <name>Files</name>
    <message>
        <location filename="../src/core/filemodes.cpp" line="+19"/>
        <source>无法创建文件 %1: %2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>无法设置文件权限 %1: %2</source>
        <translation>Cannot set the permissions of %1: %2</translation>
    </message>
</context>
<context>
    <name>Function</name>
    <message>
        <location filename="../src/core/codes.cpp" line="+9"/>
        <source>来电管理</source>
        <translation>Calls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电预定</source>
        <translation>Phone booking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定列表</source>
        <translation>Reservation list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房列表</source>
        <translation>Room board</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户管理</source>
        <translation>Customers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户资料管理</source>
        <translation>Customer records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言查询</source>
        <translation>Customer comments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费历史查询</source>
        <translation>Spending history</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源管理</source>
        <translation>Referrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前台营业</source>
        <translation>Front desk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结帐</source>
        <translation>Check out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并</source>
        <translation>Merge bills</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>重印厨房单</source>
        <translation>Reprint kitchen ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转打厨房单</source>
        <translation>Redirect kitchen ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>库存管理</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一级资源组类型管理</source>
        <translation>Menu groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>二级资源组类型管理</source>
        <translation>Menu categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源入库管理</source>
        <translation>Stock intake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业设置</source>
        <translation>Business settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅类型管理</source>
        <translation>Room types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅管理</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源设置</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡设置</source>
        <translation>Cards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单类别设置</source>
        <translation>Order types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式设置</source>
        <translation>Payment methods</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>权限管理</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门组织管理</source>
        <translation>Departments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别设置管理</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作权限管理</source>
        <translation>Operator permissions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收入分析</source>
        <translation>Revenue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费统计分析</source>
        <translation>Spending statistics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业日报表</source>
        <translation>Daily report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业月报表</source>
        <translation>Monthly report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工报表</source>
        <translation>Staff report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>成本明细</source>
        <translation>Cost details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款记录</source>
        <translation>Payment records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银报表</source>
        <translation>Cashier report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统管理</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全备份</source>
        <translation>Full backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据全还原</source>
        <translation>Full restore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份客户资料</source>
        <translation>Back up customers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原客户资料</source>
        <translation>Restore customers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除客户资料</source>
        <translation>Delete customers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空数据库</source>
        <translation>Clear database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌备份</source>
        <translation>Back up menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌还原</source>
        <translation>Restore menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜牌清空</source>
        <translation>Clear menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>Customer photos</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <location filename="../src/reports/gridexport.cpp" line="+84"/>
        <location line="+43"/>
        <source>无法创建文件 %1</source>
        <translation>Cannot create the file %1</translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <location filename="../src/serve/httpserver.cpp" line="+166"/>
        <source>监听地址应为 地址:端口，例如 127.0.0.1:8780 或 0.0.0.0:8780: %1</source>
        <translation>The listen address must be address:port, e.g. 127.0.0.1:8780 or 0.0.0.0:8780: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>TLS 需要同时给出证书和私钥文件</source>
        <translation>TLS needs both a certificate file and a private key file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>此 libmicrohttpd 构建不支持 TLS，无法使用证书</source>
        <translation>This build of libmicrohttpd has no TLS support; the certificate cannot be used</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法读取证书或私钥文件: %1</source>
        <translation>Cannot read the certificate or private key file: %1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>无法在 %1 上启动服务（端口已被占用或地址不属于本机？）</source>
        <translation>Cannot start the service on %1 (is the port in use, or is the address not this machine&apos;s?)</translation>
    </message>
</context>
<context>
    <name>KitchenControls</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="+359"/>
        <source>重印厨房单</source>
        <translation>Reprint kitchen ticket</translation>
    </message>
</context>
<context>
    <name>KitchenOutbox</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="+488"/>
        <source>厨房单 %1 已被另一工作站重新领取</source>
        <translation>Kitchen ticket %1 was taken over by another workstation</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>厨房单已打印</source>
        <translation>The kitchen ticket has been printed</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>厨房单还没有打印</source>
        <translation>The kitchen ticket has not been printed yet</translation>
    </message>
</context>
<context>
    <name>KitchenPdf</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="+22"/>
        <source>无法创建文件夹: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+15"/>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>KitchenRoute</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="-486"/>
        <source>去向应为 none、escpos:打印机 或 pdf:文件夹：%1</source>
        <translation>The destination must be none, escpos:PRINTER or pdf:FOLDER: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>没有给出打印机或文件夹：%1</source>
        <translation>No printer or folder given: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>没有这个菜类：%1</source>
        <translation>No such dish category: %1</translation>
    </message>
</context>
<context>
    <name>KitchenSender</name>
    <message>
        <location filename="../src/billing/kitchensender.cpp" line="+71"/>
        <source>本程序不能写 PDF 厨房单</source>
        <translation>This program cannot write PDF kitchen tickets</translation>
    </message>
</context>
<context>
    <name>KitchenText</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="-143"/>
        <source>厨房单未打印 %1</source>
        <translation>Kitchen tickets not printed: %1</translation>
    </message>
    <message>
        <location filename="../src/billing/kitchen.h" line="+26"/>
        <source>重印</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退菜</source>
        <translation>Returned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加菜</source>
        <translation>Added</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印测试</source>
        <translation>Test print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未设置厨房打印机</source>
        <translation>No kitchen printer set</translation>
    </message>
</context>
<context>
    <name>KitchenTicket</name>
    <message>
        <location filename="../src/billing/kitchen.cpp" line="+620"/>
        <source>房间：%1</source>
        <translation>Room: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>单号：%1</source>
        <translation>Bill: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间：%1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员：%1</source>
        <translation>Waiter: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>测试菜品</source>
        <translation>Test dish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>份</source>
        <translation>portion</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../src/core/language.cpp" line="+182"/>
        <source>--lang 后面缺少语言（可选: %1）</source>
        <translation>--lang needs a language (choose %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的语言: %1（可选: %2）</source>
        <translation>Unsupported language: %1 (choose %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>界面语言: zh_CN 简体中文, zh_TW 繁體中文, en English（缺省取设置 ui/language，再取环境变量 QAVO_LANG，再取系统区域设置）</source>
        <translation>Language of the program: zh_CN Simplified Chinese, zh_TW Traditional Chinese, en English (default: the setting ui/language, then the variable QAVO_LANG, then the system locale)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 的翻译没有全部找到，部分文字保持原样</source>
        <translation>Not every translation for %1 was found; some texts stay untranslated</translation>
    </message>
</context>
<context>
    <name>ListedText</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-11"/>
        <source>有效</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无效</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空闲</source>
        <translation>Free</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预占</source>
        <translation>Held</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>占用</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>收费</source>
        <translation>Charged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不收费</source>
        <translation>Free</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>退费</source>
        <translation>Refund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>Leader</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <location filename="../src/core/log.cpp" line="+107"/>
        <source>无法创建日志文件夹 %1</source>
        <translation>Cannot create the log folder %1</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../src/core/loginobj.h" line="+11"/>
        <source>用户名或密码中不允许输入单引号,请重新输入!</source>
        <translation>Single quotes are not allowed in the user name or password; please try again!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库登录失败</source>
        <translation>Database login failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户名或密码错误!</source>
        <translation>Wrong user name or password!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户为无效用户!</source>
        <translation>This user is inactive!</translation>
    </message>
</context>
<context>
    <name>Lookups</name>
    <message>
        <location filename="../src/core/lookups.cpp" line="+29"/>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+180"/>
        <location line="+6"/>
        <source>[编号:</source>
        <translation> [No. </translation>
    </message>
    <message>
        <location filename="../src/core/ui/lookupfill.cpp" line="+85"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location filename="../src/core/ui/lookupfill.h" line="+16"/>
        <source>已没有空闲的客房，抱歉！</source>
        <translation>Sorry, no room is free!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+81"/>
        <source>数据库位置（文件路径、sqlite:路径或 postgresql://…）</source>
        <translation>Database location (a file path, sqlite:path or postgresql://…)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>餐厅前台管理系统 (Qavo)</source>
        <translation>Restaurant front office (Qavo)</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>餐厅前台管理系统</source>
        <translation>Restaurant Front Office</translation>
    </message>
</context>
<context>
    <name>PaymentReport</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="+154"/>
        <source>没有选择收银员</source>
        <translation>No cashier chosen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>收银明细报表</source>
        <translation>Cashier report</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款明细报表</source>
        <translation>Payment report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>统计日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>收银员工：%1</source>
        <translation>Cashier: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>结帐方式：%1</source>
        <translation>Payment method: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>持卡折扣费:%1</source>
        <translation>Card discount:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费:%1</source>
        <translation>Room fee:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费:%1</source>
        <translation>Service:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊折扣费:%1</source>
        <translation>Special disc.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拆扣费:%1</source>
        <translation>Discount:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额:%1</source>
        <translation>Handwritten:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>合计:%1(元)</source>
        <translation>Total:%1 (yuan)</translation>
    </message>
</context>
<context>
    <name>PeopleRules</name>
    <message>
        <location filename="../src/reports/peoplerules.cpp" line="+79"/>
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
    <name>PrintOffsets</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="+18"/>
        <source>无法创建 %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>无法读取 %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 中的 %2 不是整数: &quot;%3&quot;</source>
        <translation>%2 in %1 is not a whole number: &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>无法开始新的一页</source>
        <translation>Cannot start a new page</translation>
    </message>
</context>
<context>
    <name>PrintRenderer</name>
    <message>
        <location filename="../src/billing/ui/printrenderer.cpp" line="+169"/>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>没有默认打印机</source>
        <translation>No default printer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打印机 %1 不可用</source>
        <translation>Printer %1 is not available</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>打印机 %1 无法开始打印</source>
        <translation>Printer %1 cannot start printing</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>打印机 %1 打印失败</source>
        <translation>Printer %1 failed to print</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>小票没有内容</source>
        <translation>The receipt is empty</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>没有设置小票打印机</source>
        <translation>No receipt printer set</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/billing/printlayout.h" line="+37"/>
        <source>打印出错,请检查是否已正确安装打印机！</source>
        <translation>Printing failed. Please check that the printer is installed correctly!</translation>
    </message>
</context>
<context>
    <name>Provisioning</name>
    <message>
        <location filename="../src/core/provisioning.cpp" line="+124"/>
        <source>数据库名只能由字母、数字和下划线组成: %1</source>
        <translation>A database name may hold only letters, digits and underscores: %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>数据库中只有 %1 张表（应有 %2 张），不是完整的本系统数据库</source>
        <translation>The database holds only %1 tables (%2 expected); it is not a complete database of this program</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>数据库文件不存在: %1</source>
        <translation>The database file does not exist: %1</translation>
    </message>
    <message>
        <location filename="../src/core/provisioning.h" line="+52"/>
        <source>数据库加载失败！</source>
        <translation>Loading the database failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>创建数据库表结构失败！</source>
        <translation>Creating the database tables failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>初始化数据失败！</source>
        <translation>Initialising the data failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库文件不存在，是否新建？</source>
        <translation>The database file does not exist. Create a new one?</translation>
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
        <translation>Usage: qavoctl backup FILE
       qavoctl backup --into FOLDER [--keep N]
       qavoctl backup --auto
</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>无法创建文件夹: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>已删除旧备份: %1</source>
        <translation>Removed old backup: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--keep 需要一个正整数</source>
        <translation>--keep needs a positive whole number</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>用法: qavoctl restore 文件</source>
        <translation>Usage: qavoctl restore FILE</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>已修复 [还原] %1</source>
        <translation>Repaired [restore] %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[还原] %1</source>
        <translation>[restore] %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>(文件 | --into 文件夹 [--keep N] | --auto)</source>
        <translation>(FILE | --into FOLDER [--keep N] | --auto)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>把整个数据库备份到文件（先写临时文件并检查，成功后才替换原文件）；--into 在文件夹中写 qavo-年月日-时分秒.dat，--keep N 成功后只留最新的 N 份；--auto 取设置中的 backup/folder（缺省 ~/.local/share/qavo/backups）和 backup/keep（缺省 14）</source>
        <translation>Backs the whole database up into a file (written to a temporary file and checked first, then put in place); --into writes qavo-YYYYMMDD-HHMMSS.dat into a folder, --keep N then keeps only the newest N; --auto takes backup/folder (default ~/.local/share/qavo/backups) and backup/keep (default 14) from the settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用备份文件替换整个数据库（先检查文件，原数据库另存为安全副本）；请先关闭所有使用该数据库的程序</source>
        <translation>Replaces the whole database with a backup file (the file is checked first, the old database is kept as a safety copy); close every program using the database first</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_call.cpp" line="+13"/>
        <source>用法: qavoctl call 线路(1或2) 电话号码</source>
        <translation>Usage: qavoctl call LINE(1 or 2) NUMBER</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>电话号码无效: %1</source>
        <translation>Invalid phone number: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>程序未运行或未接收来电 (%1): %2</source>
        <translation>The program is not running or does not accept calls (%1): %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>来电已送到线路%1: %2</source>
        <translation>Call sent to line %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>线路 电话号码</source>
        <translation>LINE NUMBER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>向运行中的程序送一个来电（线路 1 或 2），如同来电显示设备</source>
        <translation>Sends a call to the running program (line 1 or 2), as a caller ID device does</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_check.cpp" line="+18"/>
        <source>用法: qavoctl check [--repair]</source>
        <translation>Usage: qavoctl check [--repair]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>修复房台状态失败！</source>
        <translation>Repairing the room states failed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>已修复</source>
        <translation>Repaired</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>检查失败！</source>
        <translation>Check failed!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>发现问题: %1</source>
        <translation>Problems found: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>检查数据一致性（帐单、帐户、付款、合并、房台状态、一个房台两张今天的未结帐单、孤立行、重复预定、档案编号），有问题时退出码为 1；--repair 先在一个事务里修正房台状态</source>
        <translation>Checks the data (bills, accounts, payments, merges, room states, two open bills of today on one room, orphaned rows, double bookings, archive numbers); exit status 1 when a problem is found; --repair first corrects the room states in one transaction</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_config.cpp" line="+10"/>
        <source>用法: qavoctl config get [项]
      qavoctl config set 项 [值]   (不给值: 删除该项，恢复默认)
</source>
        <translation>Usage: qavoctl config get [KEY]
       qavoctl config set KEY [VALUE]   (no value: remove the key, back to the default)
</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>没有这个设置项: %1
(qavoctl config get 列出所有设置项)</source>
        <translation>No such setting: %1
(qavoctl config get lists every setting)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>注意: %1中的值优先于设置文件</source>
        <translation>Note: the value from the %1 overrides the settings file</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>本程序没有厨房单功能</source>
        <translation>This program has no kitchen tickets</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>get [项] | set 项 [值]</source>
        <translation>get [KEY] | set KEY [VALUE]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读写设置文件 (~/.config/qavo/qavo.conf): 数据库位置、来电显示、打印、备份; get 不给项时列出全部及其来源; kitchen/菜类 是该菜类的厨房打印机（存在数据库中）</source>
        <translation>Reads and writes the settings file (~/.config/qavo/qavo.conf): database location, caller ID, printing, backups; get without a key lists them all and where each comes from; kitchen/GROUP is that menu group&apos;s kitchen printer (kept in the database)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_core.cpp" line="+20"/>
        <source>(新建数据库请用 qavoctl init)</source>
        <translation>(create a new database with qavoctl init)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>数据库已就绪，无需初始化: %1</source>
        <translation>The database is ready; nothing to initialise: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>已创建数据库: %1</source>
        <translation>Database created: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 张表, 管理员登录名 &quot;%2&quot;, 初始密码 &quot;%3&quot;, %4 项功能权限, 根部门 %5</source>
        <translation>%1 tables, administrator login &quot;%2&quot;, first password &quot;%3&quot;, %4 permissions, root department %5</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/tools/qavoctl/ctl_demo.cpp" line="+20"/>
        <source>数据库: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>位置: %1</source>
        <translation>Location: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>表结构版本: %1</source>
        <translation>Schema version: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>表: %1 / %2</source>
        <translation>Tables: %1 / %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>操作员: %1</source>
        <translation>Operators: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>用法: qavoctl passwd 登录名   (新密码从标准输入读一行)</source>
        <translation>Usage: qavoctl passwd LOGIN   (the new password is read as one line from standard input)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>无法读取标准输入</source>
        <translation>Cannot read standard input</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>密码不是有效的 UTF-8 文本，没有保存</source>
        <translation>The password is not valid UTF-8 text; not saved</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>密码不能为空</source>
        <translation>The password may not be empty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>密码太长: 最多 %1 个字节（一个汉字占两个字节）</source>
        <translation>Password too long: at most %1 bytes (a Chinese character takes two)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>没有登录名为 &quot;%1&quot; 的操作员</source>
        <translation>No operator has the login &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>保存密码失败: %1</source>
        <translation>Saving the password failed: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>已修改 &quot;%1&quot; 的密码</source>
        <translation>Password of &quot;%1&quot; changed</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>创建并初始化数据库（已存在时不做任何改动）</source>
        <translation>Creates and initialises the database (changes nothing when it exists)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>显示数据库类型、位置、表数和操作员人数</source>
        <translation>Shows the database type, location, number of tables and number of operators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录名</source>
        <translation>LOGIN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>从标准输入读新密码并加密保存（最多 9 个字节）</source>
        <translation>Reads a new password from standard input and saves it enciphered (at most 9 bytes)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_demo.cpp" line="-8"/>
        <source>用法: qavoctl demo</source>
        <translation>Usage: qavoctl demo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>写入演示数据失败！</source>
        <translation>Writing the demo data failed!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>向空数据库写入一家小餐厅的演示数据（房台、菜牌、员工、权限、客户、近几天的消费和今天的预定）</source>
        <translation>Fills an empty database with a small restaurant&apos;s demo data (rooms, menu, staff, permissions, customers, the last few days&apos; business and today&apos;s reservations)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_exercise.cpp" line="+78"/>
        <source>数据库里没有房台、酒菜、点单方式或付款方式 (先运行 qavoctl demo)</source>
        <translation>The database has no rooms, dishes, order types or payment methods (run qavoctl demo first)</translation>
    </message>
    <message>
        <location line="+381"/>
        <source>用法: qavoctl exercise [--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]</source>
        <translation>Usage: qavoctl exercise [--seed N] [--actions N] [--minutes M] [--workdir FOLDER] [--prepare | --serve | --verify]</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>[--seed N] [--actions N] [--minutes M] [--workdir 目录] [--prepare | --serve | --verify]</source>
        <translation>[--seed N] [--actions N] [--minutes M] [--workdir FOLDER] [--prepare | --serve | --verify]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>试验用: 随机执行前台的写操作（预定、点单、加菜、结帐、还原、合并、转台、撤消、新客户、导入客户），不给次数和时间时一直执行；--prepare 准备演示数据和导入用的工作簿；--serve 每读一行执行一个动作；hold 表 编号 / release 保持一行的锁; --verify 检查导入是否完整</source>
        <translation>For trials: runs the front desk&apos;s writing actions at random (book, order, add dishes, check out, reopen, merge, move, cancel, new customer, import customers), without end when no count or time is given; --prepare prepares the demo data and the workbooks to import; --serve runs one action per line read; hold TABLE ID / release holds a row&apos;s lock; --verify checks that the imports are whole</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_generate.cpp" line="+21"/>
        <source>%1 要求 %2 到 %3 之间的整数</source>
        <translation>%1 needs a whole number from %2 to %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>--today 要求 yyyy-MM-dd 形式的日期</source>
        <translation>--today needs a date as yyyy-MM-dd</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>未知选项或缺少取值: %1</source>
        <translation>Unknown option or missing value: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>生成 %1  %2%  %3 行  %4 行/秒   </source>
        <translation>Generating %1  %2%  %3 rows  %4 rows/s   </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>生成 %1 年营业数据: %2 间客房, %3 位客户, 每单约 %4 行, 种子 %5, 今天 %6</source>
        <translation>Generating %1 years of business: %2 rooms, %3 customers, about %4 lines a bill, seed %5, today %6</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>生成失败: %1</source>
        <translation>Generating failed: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>客户 %1, 预定 %2 (另有已撤消 %3), 帐单 %4 (合并 %5, 转台 %6), 帐单明细 %7, 付款记录 %8, 来电 %9</source>
        <translation>Customers %1, reservations %2 (and %3 cancelled), bills %4 (%5 merged, %6 moved), bill lines %7, payments %8, calls %9</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>共 %1 行, 用时 %2 秒 (%3 行/秒)</source>
        <translation>%1 rows in all, %2 s (%3 rows/s)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>在新数据库里生成多年的营业数据（缺省 10 年, 120 间客房, 200000 位客户, 每单约 8 行）</source>
        <translation>Generates years of business in a new database (default 10 years, 120 rooms, 200000 customers, about 8 lines a bill)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_kitchen.cpp" line="+18"/>
        <source>用法: qavoctl kitchen-config [菜类 [去向]]
  去向: none（不打印）、escpos:主机[:端口][@58] 或 escpos:/dev/usb/lp0、pdf:文件夹
  菜类: 一级菜类的名称或编号。不给去向: 显示；不给菜类: 列出全部。
</source>
        <translation>Usage: qavoctl kitchen-config [GROUP [TARGET]]
  TARGET: none (no printing), escpos:host[:port][@58] or escpos:/dev/usb/lp0, pdf:folder
  GROUP: a menu group&apos;s name or number. No target: show it; no group: list them all.
</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>保存失败: %1</source>
        <translation>Saving failed: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>用法: qavoctl kitchen-test 菜类</source>
        <translation>Usage: qavoctl kitchen-test GROUP</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>打印出错: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>测试单已送到 %1 的 %2</source>
        <translation>Test ticket of %1 sent to %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>已打印 %1 张厨房单</source>
        <translation>%1 kitchen tickets printed</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>[菜类 [去向]]</source>
        <translation>[GROUP [TARGET]]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一级菜类的厨房单打印到哪里：none、escpos:打印机[@58]、pdf:文件夹（存在数据库中，各工作站共用）</source>
        <translation>Where a menu group&apos;s kitchen tickets print: none, escpos:printer[@58], pdf:folder (kept in the database, shared by every workstation)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>菜类</source>
        <translation>GROUP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>向该菜类的厨房打印机打印一张测试单</source>
        <translation>Prints a test ticket on the menu group&apos;s kitchen printer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列出还没有打印的厨房单</source>
        <translation>Lists the kitchen tickets not printed yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[工作站]</source>
        <translation>[WORKSTATION]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>把到期的厨房单发送一轮（程序没有运行时用）</source>
        <translation>Sends the kitchen tickets that are due, once (for when the program is not running)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_print.cpp" line="+18"/>
        <source>用法: qavoctl print-receipt 帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件)
       [--customer 名称] [--cashier 名称]
       [--card 金额] [--room 金额] [--whole 金额] [--rate 折扣率] [--service 百分比]
  已结帐的帐号打印存下的金额；未结帐的帐号按给出的持卡折扣、房间费、全单折扣、折扣率和服务费计算。
  金额最多两位小数。--text 写出每一段文字：页、x、y（毫米）和文字，以制表符分隔，一段一行。
</source>
        <translation>Usage: qavoctl print-receipt ACCOUNT (--pdf FILE | --escpos FILE [--width 384|576] | --text FILE)
       [--customer NAME] [--cashier NAME]
       [--card AMOUNT] [--room AMOUNT] [--whole AMOUNT] [--rate RATE] [--service PERCENT]
  A settled account prints its stored amounts; an open one is worked out from the card discount, room fee, bill discount, discount rate and service charge given.
  Amounts have at most two decimals. --text writes each piece of text: page, x, y (mm) and the text, tab-separated, one piece a line.
</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>此命令需要图形库（字体），本程序未带图形库编译</source>
        <translation>This command needs the graphics library (fonts); this program was built without it</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>帐单 %1 的文字已写入 %2</source>
        <translation>Text of bill %1 written to %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>帐单 %1 已打印到 %2</source>
        <translation>Bill %1 printed to %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>帐单 %1 的 ESC/POS 数据 (%2 字节, %3×%4 点) 已写入 %5</source>
        <translation>ESC/POS data of bill %1 (%2 bytes, %3×%4 dots) written to %5</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件) [--customer 名称] [--cashier 名称] [--card/--room/--whole/--rate/--service 值]</source>
        <translation>ACCOUNT (--pdf FILE | --escpos FILE [--width 384|576] | --text FILE) [--customer NAME] [--cashier NAME] [--card/--room/--whole/--rate/--service VALUE]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>按结帐窗口的金额打印一个帐号的客户结帐明细单：PDF 文件，或小票打印机的 ESC/POS 数据（可以是设备文件）</source>
        <translation>Prints an account&apos;s customer checkout statement with the checkout window&apos;s amounts: a PDF file, or ESC/POS data for a receipt printer (may be a device file)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_upgrade.cpp" line="+33"/>
        <source>用法: qavoctl upgrade [--without-backup]</source>
        <translation>Usage: qavoctl upgrade [--without-backup]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>没有这个数据库文件: %1</source>
        <translation>No such database file: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>数据库中有 %1 张本系统的表（应有 %2 张），没有可升级的数据库；新数据库用 qavoctl init 创建: %3</source>
        <translation>The database holds %1 of this program&apos;s tables (%2 expected): there is no database to upgrade; create a new one with qavoctl init: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>数据库已是版本 %1，无需升级: %2</source>
        <translation>The database is at version %1 already; no upgrade needed: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>未做升级前的备份</source>
        <translation>No backup was made before the upgrade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>升级前的备份: %1</source>
        <translation>Backup before the upgrade: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>把早先版本建的数据库升级到本程序的版本（先在旁边写一份完整备份；--without-backup: 刚备份过，不再备份）</source>
        <translation>Upgrades a database made by an earlier release to this program&apos;s version (writes a full backup beside it first; --without-backup: just backed up, no backup)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_workbooks.cpp" line="+17"/>
        <source>用法: qavoctl %1</source>
        <translation>Usage: qavoctl %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 行: %2</source>
        <translation>%1 rows: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>菜牌（一级类别、二级类别、菜牌）导出到工作簿</source>
        <translation>Exports the menu (groups, categories, dishes) to a workbook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用工作簿（.xlsx 或 .xls）替换全部菜牌，保留工作簿中的编号</source>
        <translation>Replaces the whole menu with a workbook (.xlsx or .xls), keeping the workbook&apos;s numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户资料导出到工作簿（每个工作表 60000 行）</source>
        <translation>Exports the customer records to a workbook (60000 rows a sheet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用工作簿（.xlsx 或 .xls）替换全部客户资料</source>
        <translation>Replaces all customer records with a workbook (.xlsx or .xls)</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/datagen.cpp" line="+255"/>
        <source>数据库里已有 %1 条预定记录；请在新建的数据库上生成</source>
        <translation>The database holds %1 reservations already; generate into a new database</translation>
    </message>
    <message>
        <location line="+474"/>
        <source>数据库未连接</source>
        <translation>Not connected to the database</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>参数无效</source>
        <translation>Invalid arguments</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/main.cpp" line="+25"/>
        <source>用法: qavoctl [--database 位置] 命令 [参数]
      qavoctl --help | --version
  位置: 文件路径、sqlite:路径 或 postgresql://[用户@][主机][:端口][/库名][?sslmode=…&amp;sslrootcert=…&amp;service=…]
        (密码放在 ~/.pgpass 或 PGPASSWORD 中; 缺省取环境变量 QAVO_DATABASE，再取设置 database/location，再缺省为 %1)
</source>
        <translation>Usage: qavoctl [--database LOCATION] COMMAND [ARGUMENTS]
       qavoctl --help | --version
  LOCATION: a file path, sqlite:PATH or postgresql://[user@][host][:port][/database][?sslmode=…&amp;sslrootcert=…&amp;service=…]
        (the password goes in ~/.pgpass or PGPASSWORD; by default the variable QAVO_DATABASE, then the setting database/location, then %1)
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>命令:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>未知选项: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>未知命令: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <location filename="../src/tools/qavoctl/ctl_serve.cpp" line="+20"/>
        <source>用法: qavoctl serve [--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]
  缺省取设置 serve/listen、serve/tlsCert、serve/tlsKey；监听地址缺省 127.0.0.1:8780（仅本机）。
</source>
        <translation>Usage: qavoctl serve [--listen ADDRESS:PORT] [--tls-cert FILE --tls-key FILE] [--threads N]
  Defaults come from the settings serve/listen, serve/tlsCert, serve/tlsKey; the listen address defaults to 127.0.0.1:8780 (this machine only).
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>线程数应为 1 到 64: %1</source>
        <translation>The number of threads must be 1 to 64: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>手机点单服务已启动: %1 (%2 个线程)</source>
        <translation>Tableside ordering service started: %1 (%2 threads)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>手机点单服务已停止 (信号 %1)</source>
        <translation>Tableside ordering service stopped (signal %1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[--listen 地址:端口] [--tls-cert 文件 --tls-key 文件] [--threads N]</source>
        <translation>[--listen ADDRESS:PORT] [--tls-cert FILE --tls-key FILE] [--threads N]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务：服务员用手机在餐厅网络上点单（直到收到 SIGTERM/SIGINT）</source>
        <translation>Tableside ordering service: waiters order from their phones on the restaurant&apos;s network (until SIGTERM/SIGINT)</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <location filename="../src/billing/printlayout.cpp" line="-189"/>
        <source>客户结帐明细单</source>
        <translation>Customer Bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户:%1</source>
        <translation>Customer:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>部门 Dept:%1</source>
        <translation>Dept:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐号 ACC NO:%1</source>
        <translation>ACC NO:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台号 Table NO:%1</source>
        <translation>Table NO:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>收银员:%1</source>
        <translation>Cashier:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人数 Convers:%1</source>
        <translation>Covers:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日期 Date:%1</source>
        <translation>Date:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单号 Folio NO:%1</source>
        <translation>Folio NO:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间 Time:%1</source>
        <translation>Time:%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>打折</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>持卡折扣费:%1</source>
        <translation>Card discount:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费:%1</source>
        <translation>Room fee:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费:%1</source>
        <translation>Service:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣费:%1</source>
        <translation>Bill discount:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额:%1</source>
        <translation>Handwritten:%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>合计:%1(元)</source>
        <translation>Total:%1 (yuan)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>谢谢惠顾！</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <location filename="../src/billing/receiptdata.cpp" line="+52"/>
        <source>无法读取帐号 %1</source>
        <translation>Cannot read account %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>没有帐号 %1</source>
        <translation>No account %1</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinter</name>
    <message>
        <location filename="../src/billing/ui/receiptprinter.cpp" line="+18"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已打印到PDF文件：%1</source>
        <translation>Printed to the PDF file: %1</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <location filename="../src/maintenance/restore.cpp" line="+37"/>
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
        <location filename="../src/maintenance/restore.h" line="+13"/>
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
    <name>RestoreProgram</name>
    <message>
        <location filename="../src/tools/restore/main.cpp" line="+20"/>
        <source>数据全还原: 用全备份文件替换整个数据库（由餐厅前台管理系统启动）</source>
        <translation>Full restore: replaces the whole database with a full backup (started by the restaurant front office)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>要还原的数据库（文件路径、sqlite:路径或 postgresql://…）</source>
        <translation>The database to restore (a file path, sqlite:path or postgresql://…)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>先等这个进程（餐厅前台管理系统）结束</source>
        <translation>Wait first for this process (the restaurant front office) to end</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="+26"/>
        <source>数据全还原</source>
        <translation>Full restore</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="+84"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/tools/restore/restoreprogram.cpp" line="-83"/>
        <source>没有还原数据库，数据库没有任何改动。</source>
        <translation>Nothing was restored; the database is unchanged.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>正在等待餐厅前台管理系统退出……</source>
        <translation>Waiting for the restaurant front office to close…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>选择数据备份文件</source>
        <translation>Choose the backup file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>;;所有文件 (*)</source>
        <translation>;;All files (*)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>
是否现在修复？</source>
        <translation>
Repair now?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>修复失败！
</source>
        <translation>Repair failed!
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>指定程序启动失败!</source>
        <translation>The program could not be started!</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>确定用备份文件
%1
替换数据库
%2
吗？当前数据库会先另存为安全副本。</source>
        <translation>Replace the database
%2
with the backup file
%1
? The current database is first saved as a safety copy.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>正在还原，请稍候……</source>
        <translation>Restoring, please wait…</translation>
    </message>
</context>
<context>
    <name>RoomChoice</name>
    <message>
        <location filename="../src/reservations/bookingrules.cpp" line="+9"/>
        <source>空闲</source>
        <translation>Free</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>预定</source>
        <translation>Booked</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>占用</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>[空闲] </source>
        <translation>[Free] </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[预定] </source>
        <translation>[Booked] </translation>
    </message>
</context>
<context>
    <name>ServeText</name>
    <message>
        <location filename="../src/serve/webtexts.cpp" line="+74"/>
        <source>请求格式错误</source>
        <translation>Malformed request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请先登录！</source>
        <translation>Please log in first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求已失效，请刷新页面后重试！</source>
        <translation>This request has expired. Reload the page and try again!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录失败次数过多，请五分钟后再试！</source>
        <translation>Too many failed logins. Try again in five minutes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求的地址不存在</source>
        <translation>Not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>不支持的请求方法</source>
        <translation>Method not allowed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请求内容过大</source>
        <translation>Request too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库操作失败，请稍后重试！</source>
        <translation>Database error. Please try again later!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择服务员！</source>
        <translation>Please choose a waiter!</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/core/settings.cpp" line="+48"/>
        <source>无法读取 %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>连接成功: %1 是本系统的数据库</source>
        <translation>Connected: %1 is a database of this program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>连接成功: %1 还是空的，启动时将建立本系统的表</source>
        <translation>Connected: %1 is empty; the program&apos;s tables will be made at the start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 中只有 %2 张表（应有 %3 张），不是完整的本系统数据库</source>
        <translation>%1 holds only %2 tables (%3 expected); it is not a complete database of this program</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 不是可读写的文件</source>
        <translation>%1 is not a file that can be read and written</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>无法打开 %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>无法在 %1 中建立数据库文件</source>
        <translation>Cannot create a database file in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 还不存在，启动时将询问是否新建数据库</source>
        <translation>%1 does not exist yet; the start will ask whether to create a new database</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>无法连接 %1: %2</source>
        <translation>Cannot connect to %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法读取 %1 的用户权限</source>
        <translation>Cannot read the user&apos;s rights on %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数据库 %1 不存在，而且该用户无权建立数据库</source>
        <translation>The database %1 does not exist and the user may not create databases</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>连接成功: 数据库 %1 还不存在，启动时将建立它</source>
        <translation>Connected: the database %1 does not exist yet; it will be created at the start</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>数据库位置</source>
        <translation>Database location</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>接收 qavoctl call 等程序送来的来电</source>
        <translation>Accept calls sent by programs such as qavoctl call</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>直接从数据库客户端库读取查询结果 (false: 全部经 Qt 读取)</source>
        <translation>Read query results straight from the database client library (false: all through Qt)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>本机来电接口的名称</source>
        <translation>Name of the local call interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路1 的来电显示猫 (如 /dev/ttyACM0)</source>
        <translation>Caller ID modem of line 1 (e.g. /dev/ttyACM0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 的来电显示猫</source>
        <translation>Caller ID modem of line 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电显示猫的波特率</source>
        <translation>Baud rate of the caller ID modems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打开来电显示猫时发送的命令</source>
        <translation>Command sent when a caller ID modem is opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器 (空: 不用)</source>
        <translation>NCID server (empty: none)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器端口</source>
        <translation>NCID server port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 中线路2 的 LINE 标记</source>
        <translation>LINE tag of line 2 in NCID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>打印到: system 默认打印机, pdf 文件, escpos 小票打印机</source>
        <translation>Print to: system default printer, pdf file, escpos receipt printer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF 文件夹 (空: 文档文件夹)</source>
        <translation>PDF folder (empty: Documents folder)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票打印机: 主机[:端口] 或设备 (如 /dev/usb/lp0)</source>
        <translation>Receipt printer: host[:port] or device (e.g. /dev/usb/lp0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>小票宽度: 576 点 (80 mm) 或 384 点 (58 mm)</source>
        <translation>Receipt width: 576 dots (80 mm) or 384 dots (58 mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日自动备份的文件夹 (空: 默认)</source>
        <translation>Folder of the daily backups (empty: default)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自动备份保留的份数</source>
        <translation>Daily backups kept</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>界面语言: system 随系统, zh_CN 简体中文, zh_TW 繁體中文, en English (下次启动时生效)</source>
        <translation>Language of the program: system follows the system, zh_CN Simplified Chinese, zh_TW Traditional Chinese, en English (applies at the next start)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>手机点单服务的监听地址:端口 (0.0.0.0:8780: 餐厅网络上的所有手机)</source>
        <translation>Address:port the phone ordering service listens on (0.0.0.0:8780: every phone on the restaurant network)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务的 TLS 证书文件 (PEM; 空: 不加密)</source>
        <translation>TLS certificate file of the phone ordering service (PEM; empty: no encryption)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机点单服务的 TLS 私钥文件 (PEM)</source>
        <translation>TLS private key file of the phone ordering service (PEM)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>命令行</source>
        <translation>command line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>环境变量</source>
        <translation>environment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户设置</source>
        <translation>user settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全站设置</source>
        <translation>site settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>默认值</source>
        <translation>default</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>没有这个设置项: %1</source>
        <translation>No such setting: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>设置项 %1 的值无效: %2</source>
        <translation>Invalid value of the setting %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>设置中不保存密码: 请把密码写入 ~/.pgpass 或环境变量 PGPASSWORD，位置中只写用户名</source>
        <translation>Passwords are not kept in the settings: put the password in ~/.pgpass or the variable PGPASSWORD, and only the user name in the location</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> (%1 到 %2 的整数)</source>
        <translation> (a whole number from %1 to %2)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> (可选: %1)</source>
        <translation> (choices: %1)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>无法写入设置文件 %1</source>
        <translation>Cannot write the settings file %1</translation>
    </message>
</context>
<context>
    <name>SpecialDays</name>
    <message>
        <location filename="../src/customers/memorialdays.cpp" line="-32"/>
        <source>%1（%2月%3日）</source>
        <translation>%1 (%2/%3)</translation>
    </message>
</context>
<context>
    <name>SqlError</name>
    <message>
        <location filename="../src/core/sqlerror.h" line="+44"/>
        <source>磁盘已满，数据没有保存</source>
        <translation>The disk is full; the data was not saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库文件只读，数据没有保存（请检查数据库文件及其文件夹的写权限）</source>
        <translation>The database file is read-only; the data was not saved (check the write permissions of the database file and its folder)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库服务器只允许读取（可能连到了备用服务器），数据没有保存</source>
        <translation>The database server only allows reading (perhaps a standby server); the data was not saved</translation>
    </message>
</context>
<context>
    <name>StatRules</name>
    <message>
        <location filename="../src/reports/statrules.cpp" line="+348"/>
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
    <name>State</name>
    <message>
        <location filename="../src/core/codes.h" line="+16"/>
        <source>有效</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无效</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>TCardInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+125"/>
        <source>卡类型</source>
        <translation>Card type</translation>
    </message>
</context>
<context>
    <name>TClearObj</name>
    <message>
        <location filename="../src/maintenance/clearobj.cpp" line="+7"/>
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
        <location filename="../src/maintenance/consistency.cpp" line="+51"/>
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
    <name>TDayTileInfoObj</name>
    <message>
        <location filename="../src/reservations/daytileinfo.cpp" line="+33"/>
        <location filename="../src/reservations/ui/destinelistform.cpp" line="+151"/>
        <source>当前占用客房数:%1</source>
        <translation>Rooms taken: %1</translation>
    </message>
</context>
<context>
    <name>TDeptInfoObj</name>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+33"/>
        <source>部门代码太长：最多 %1 个字节（一个汉字占两个字节）。</source>
        <translation>The department code is too long: at most %1 bytes (a Chinese character takes two).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门名称</source>
        <translation>Department name</translation>
    </message>
</context>
<context>
    <name>TDestineInfoObj</name>
    <message>
        <location filename="../src/reservations/destineinfoobj.cpp" line="+151"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+91"/>
        <location line="+53"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>保存数据失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间不能小于当前时间！</source>
        <translation>A reservation cannot start in the past!</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>处理成功！</source>
        <translation>Done.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>当前占用客房数:%1</source>
        <translation>Rooms taken: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>客房数:%1</source>
        <translation>Rooms: %1</translation>
    </message>
</context>
<context>
    <name>TDoMethodInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+81"/>
        <location line="+10"/>
        <source>点单方式</source>
        <translation>Order type</translation>
    </message>
</context>
<context>
    <name>TManagerInfoObj</name>
    <message>
        <location filename="../src/admin/staffobjs.cpp" line="+44"/>
        <source>密码太长：最多 %1 个字节（一个汉字占两个字节），请重新输入。</source>
        <translation>The password is too long: at most %1 bytes (a Chinese character takes two). Please enter it again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户名</source>
        <translation>Login name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>用户姓名</source>
        <translation>Full name</translation>
    </message>
</context>
<context>
    <name>TManagerLeveInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-62"/>
        <source>人员级别</source>
        <translation>Staff level</translation>
    </message>
</context>
<context>
    <name>TPCommentInfoObj</name>
    <message>
        <location filename="../src/customers/commentinfoobj.cpp" line="+7"/>
        <source>留言内容</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>TPFunctionInfoObj</name>
    <message>
        <location filename="../src/core/pfunctioninfoobj.cpp" line="-40"/>
        <source>您无权限操作,请与管理员联系！</source>
        <translation>You have no permission for this; please ask the administrator!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>只读</source>
        <translation>Read only</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>TPayMethodInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-20"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
    </message>
</context>
<context>
    <name>TPublic</name>
    <message>
        <location filename="../src/core/tpublic.cpp" line="-127"/>
        <source>您输入的SQL语句查询出错！</source>
        <translation>The query failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>您输入的SQL语句出错！</source>
        <translation>The SQL statement failed!</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TResourceGroupInfoObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="+11"/>
        <source>酒菜大类名称</source>
        <translation>Menu group name</translation>
    </message>
</context>
<context>
    <name>TResourceGroupNextInfoObj</name>
    <message>
        <location line="+100"/>
        <location line="+10"/>
        <source>酒菜类别名称</source>
        <translation>Menu category name</translation>
    </message>
</context>
<context>
    <name>TResourceInfoObj</name>
    <message>
        <location filename="../src/admin/resourceobjs.cpp" line="+99"/>
        <source>酒菜名称</source>
        <translation>Dish name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜单位</source>
        <translation>Dish unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拼音快捷方式</source>
        <translation>Pinyin quick key</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>酒菜价格不能超过9999999.99！</source>
        <translation>A dish cannot cost more than 9999999.99!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>酒菜成本价不能超过9999999.99！</source>
        <translation>A dish&apos;s cost price cannot exceed 9999999.99!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>此快捷键已经被定义!</source>
        <translation>This quick key is already in use!</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>消费项目[%1]仍在未结账的帐单中（帐单号：%2），不能删除！</source>
        <translation>Item [%1] is still on an open bill (bill no. %2) and cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>TResourceInputInfoObj</name>
    <message>
        <location line="+37"/>
        <source>资源名称</source>
        <translation>Item name</translation>
    </message>
</context>
<context>
    <name>TRoomSetupObj</name>
    <message>
        <location filename="../src/admin/referenceobjs.cpp" line="-77"/>
        <location line="+9"/>
        <source>房台名称</source>
        <translation>Room name</translation>
    </message>
</context>
<context>
    <name>TRoomTypeInfoObj</name>
    <message>
        <location line="-71"/>
        <source>房台大类名称</source>
        <translation>Room type name</translation>
    </message>
</context>
<context>
    <name>TServImageObj</name>
    <message>
        <location filename="../src/customers/servimageobj.cpp" line="+21"/>
        <source>加载图片失败,请确认文件:%1是否正处于打开状态!</source>
        <translation>Could not load the picture. Please check whether the file %1 is open in another program!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>相片类型</source>
        <translation>Photo type</translation>
    </message>
</context>
<context>
    <name>TServiceInfoObj</name>
    <message>
        <location filename="../src/customers/serviceinfoobj.cpp" line="-14"/>
        <source>消费情况</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机号码</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>座机号码</source>
        <translation>Landline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其它号码</source>
        <translation>Other phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡号</source>
        <translation>Card no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位</source>
        <translation>Employer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮编</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号</source>
        <translation>Car plate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日1</source>
        <translation>Special day 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日2</source>
        <translation>Special day 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日3</source>
        <translation>Special day 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>状态</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>TWorkbookObj</name>
    <message>
        <location filename="../src/maintenance/workbookobj.cpp" line="+23"/>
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
    <name>Upgrade</name>
    <message>
        <location filename="../src/core/migrations.cpp" line="+95"/>
        <source>备份文件检查未通过: %1</source>
        <translation>The backup file failed its check: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>数据库版本(%1)比程序新(%2)，请升级程序。</source>
        <translation>The database version (%1) is newer than the program&apos;s (%2); please upgrade the program.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>第一版的表结构</source>
        <translation>Tables of the first release</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>为账单明细和消费单的开单时间建索引（月份统计、消费记录）</source>
        <translation>Indexes on the opening time of bill lines and bills (monthly statistics, spending records)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>档案编号唯一（重复的编号改为新的编号）</source>
        <translation>Unique archive numbers (duplicates get new numbers)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>厨房单：菜类的厨房打印机、待打印的厨房单，重印和转打厨房单的权限</source>
        <translation>Kitchen tickets: kitchen printers of menu groups, tickets waiting to print, permissions to reprint and redirect tickets</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>从版本 %1 升级到版本 %2：%3</source>
        <translation>Upgraded from version %1 to version %2: %3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>缺少的列：%1</source>
        <translation>Missing columns: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>正在备份数据库：%1</source>
        <translation>Backing up the database: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>无法创建文件夹: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>没有可用的 PostgreSQL 备份程序</source>
        <translation>No PostgreSQL backup program is available</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>正在升级数据库到版本 %1：%2</source>
        <translation>Upgrading the database to version %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>升级到版本 %1 的步骤“%2”出错：
%3
%4</source>
        <translation>The step &quot;%2&quot; of the upgrade to version %1 failed:
%3
%4</translation>
    </message>
    <message>
        <location filename="../src/core/migrations.h" line="+83"/>
        <source>数据库升级失败！</source>
        <translation>Database upgrade failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>升级前备份数据库失败，数据库没有升级。</source>
        <translation>The backup before the upgrade failed; the database was not upgraded.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数据库的表结构与本系统不符，无法升级。</source>
        <translation>The database&apos;s tables do not match this program; it cannot be upgraded.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../src/serve/webtexts.cpp" line="-68"/>
        <source>桌边点单</source>
        <translation>Tableside ordering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录名</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在登录…</source>
        <translation>Logging in…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退出</source>
        <translation>Log out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定退出登录吗？</source>
        <translation>Log out now?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>登录已过期，请重新登录</source>
        <translation>Your session has expired. Please log in again</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>中午</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>晚上</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本时段没有预订的台位</source>
        <translation>No tables are booked for this meal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预订</source>
        <translation>Booked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>开台</source>
        <translation>Open table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1人</source>
        <translation>%1 seats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>台位</source>
        <translation>Tables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在开台…</source>
        <translation>Opening the table…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本台尚未开台，开台后才能点菜</source>
        <translation>This table is not open yet. Open it to order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已开台</source>
        <translation>Table opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本台已结帐，不能再点菜</source>
        <translation>This table has checked out. No more orders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单号 %1</source>
        <translation>Bill %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还没有点菜</source>
        <translation>Nothing ordered yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>共 %1 项</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点菜</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除“%1 ×%2”吗？</source>
        <translation>Delete “%1 ×%2”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除成功！</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>拼音快捷键</source>
        <translation>Quick key (pinyin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>快捷键</source>
        <translation>Quick key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>没有符合的菜品</source>
        <translation>No matching dishes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>减少</source>
        <translation>Less</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>增加</source>
        <translation>More</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>类别</source>
        <translation>Order type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务员</source>
        <translation>Waiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>（不选）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写名称</source>
        <translation>Handwritten name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额</source>
        <translation>Handwritten amount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>加入帐单</source>
        <translation>Add to bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>已加入：%1 ×%2</source>
        <translation>Added: %1 ×%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择消费项目!</source>
        <translation>Please choose an item!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择菜品</source>
        <translation>Please choose a dish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入数量</source>
        <translation>Please enter a quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额请输入数字</source>
        <translation>The handwritten amount must be a number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>网络连接失败，请稍后再试</source>
        <translation>No network connection. Please try again later</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务器出错（%1）</source>
        <translation>Server error (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>正在读取…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <location filename="../src/maintenance/workbook.cpp" line="+67"/>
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
        <location filename="../src/maintenance/workbookxls.cpp" line="+276"/>
        <source>不能打开工作簿：%1</source>
        <translation>Cannot open the workbook: %1</translation>
    </message>
    <message>
        <location line="-94"/>
        <location filename="../src/maintenance/workbookxls.cpp" line="+12"/>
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
        <location filename="../src/maintenance/workbookxls.cpp" line="+123"/>
        <source>不能读取工作簿：%1</source>
        <translation>Cannot read the workbook: %1</translation>
    </message>
</context>
<context>
    <name>WorkbookCommands</name>
    <message>
        <location filename="../src/maintenance/ui/workbookcommands.cpp" line="+19"/>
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
    <name>Writes</name>
    <message>
        <location filename="../src/core/writes.cpp" line="+16"/>
        <source>%1太长：最多 %2 个字节（一个汉字占两个字节），现在是 %3 个字节。</source>
        <translation>%1 is too long: at most %2 bytes (a Chinese character takes two), now %3 bytes.</translation>
    </message>
</context>
<context>
    <name>qavo::DestineLinePanel</name>
    <message>
        <location filename="../src/reservations/ui/destineform.cpp" line="+46"/>
        <source>选择客户&amp;z</source>
        <translation>Customer (&amp;Z)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>确认&amp;a</source>
        <translation>Confirm (&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除&amp;d</source>
        <translation>Clear (&amp;D)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未接来电&amp;g</source>
        <translation>Missed (&amp;G)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存&amp;s</source>
        <translation>Save (&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>选择客户&amp;x</source>
        <translation>Customer (&amp;X)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>确认&amp;l</source>
        <translation>Confirm (&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清除&amp;h</source>
        <translation>Clear (&amp;H)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>未接来电&amp;p</source>
        <translation>Missed (&amp;P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存&amp;k</source>
        <translation>Save (&amp;K)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>消费历史</source>
        <translation>Spending history</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>Comments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+297"/>
        <source>接线%1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <location line="-239"/>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日</source>
        <translation>day</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>来电时间</source>
        <translation>Call time</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>电话号码</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>所持卡</source>
        <translation>Card</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>档案编号</source>
        <translation>Archive no.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>单位</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>职务</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>岁</source>
        <translation>yrs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出生年月</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>邮政编号</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>车牌号码</source>
        <translation>Car plate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>喜好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客源</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>房台类型</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房台编号</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>平均消费</source>
        <translation>Average spending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>前次定房</source>
        <translation>Last room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前消费额</source>
        <translation>Previous spending</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间</source>
        <translation>Reserved for</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>启动接线%1自动记录功能</source>
        <translation>Record the calls of line %1 automatically</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>已接来电</source>
        <translation>Answered</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>接线%1  ◆ 新来电 (Ctrl+%1)</source>
        <translation>Line %1  ◆ Incoming call (Ctrl+%1)</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>请到营业设置进行房台类型录入！</source>
        <translation>Please enter the room types in the business settings first!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请到营业设置进行客房录入！</source>
        <translation>Please enter the rooms in the business settings first!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>请选择客户或先保存客户资料！</source>
        <translation>Please choose a customer or save the customer&apos;s details first!</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>请输入姓名！</source>
        <translation>Please enter the name!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请选择姓别！</source>
        <translation>Please choose the sex!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入联系电话！</source>
        <translation>Please enter a phone number!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>保存失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>保存成功！</source>
        <translation>Saved.</translation>
    </message>
</context>
<context>
    <name>qavo::QavoApplication</name>
    <message>
        <location filename="../src/core/ui/qavoapplication.cpp" line="+10"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>qavo::TDatePanel</name>
    <message>
        <location filename="../src/reservations/ui/calendarpanel.cpp" line="+154"/>
        <source>日程安排表          </source>
        <translation>Schedule          </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>一</source>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二</source>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>三</source>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>四</source>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>五</source>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>六</source>
        <translation>Sat</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>yyyy年-MM月</source>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>qavo::TDeptForm</name>
    <message>
        <location filename="../src/admin/ui/deptform.cpp" line="+130"/>
        <source>部门人员编辑</source>
        <translation>Departments and staff</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>部门结构</source>
        <translation>Departments</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>增加部门&amp;a</source>
        <translation>&amp;Add department</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除部门&amp;s</source>
        <translation>Delete department (&amp;S)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>部门用户</source>
        <translation>Department staff</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>取消分派&amp;q</source>
        <translation>Unassign (&amp;Q)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>系统管理员</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>有效用户</source>
        <translation>Active user</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>暂停使用</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>用户名:</source>
        <translation>Login name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>用户姓名:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>级别:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>注意：新增用户必须选一项</source>
        <translation>Note: a new user needs one of these</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>（开放所有权限）</source>
        <translation>(every permission)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>（可以进入系统没有权限  由管理员受权才能使用）</source>
        <translation>(can log in without permissions until the administrator grants them)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保 存&amp;c</source>
        <translation>Save (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清 空&amp;v</source>
        <translation>Clear (&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;x</source>
        <translation>Delete (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>Close (&amp;Z)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>用户信息</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>分派部门&amp;w</source>
        <translation>Assign to department (&amp;W)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>未分派部门的人员</source>
        <translation>Staff without a department</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+128"/>
        <location line="+112"/>
        <location line="+18"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-165"/>
        <location line="+22"/>
        <location line="+140"/>
        <source>请选择部门</source>
        <translation>Please choose a department</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>部门%1有下级部门，不能删除</source>
        <translation>Department %1 has sub-departments and cannot be deleted</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>部门%1 ，不能删除</source>
        <translation>Department %1 cannot be deleted</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>是否删除部门：%1</source>
        <translation>Delete the department %1?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>请输入用户姓名</source>
        <translation>Please enter the full name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户名</source>
        <translation>Please enter the login name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户口令</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入用户级别</source>
        <translation>Please enter the level</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>请选择要删除的客户经理</source>
        <translation>Please choose the staff members to delete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>是否删除选择的客户经理</source>
        <translation>Delete the chosen staff members?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择用户</source>
        <translation>Please choose users</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>是否将选择的用户分派到部门[%1]?</source>
        <translation>Assign the chosen users to the department [%1]?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>请选择部门用户</source>
        <translation>Please choose department staff</translation>
    </message>
</context>
<context>
    <name>qavo::TFormLogin</name>
    <message>
        <location filename="../src/core/ui/loginform.cpp" line="+39"/>
        <source>餐厅前台管理系统</source>
        <translation>Restaurant Front Office</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>系统登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>  进入系统</source>
        <translation>  Log in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  退    出</source>
        <translation>  Quit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>用户：</source>
        <translation>User:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>qavo::TInDeptForm</name>
    <message>
        <location filename="../src/admin/ui/deptform.cpp" line="-437"/>
        <source>增加部门</source>
        <translation>Add department</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入%1的下级部门</source>
        <translation>New sub-department of %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>部门代码：</source>
        <translation>Department code:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>部门名称：</source>
        <translation>Department name:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>请输入部门代码</source>
        <translation>Please enter the department code</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入部门名称</source>
        <translation>Please enter the department name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>输入部门代码重复</source>
        <translation>This department code is already used</translation>
    </message>
</context>
<context>
    <name>qavo::TManagerLeveForm</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+142"/>
        <source>级别明细设置</source>
        <translation>Staff levels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入人员级别：</source>
        <translation>Staff level:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 例：经理、领班、服务员等</source>
        <translation> e.g. manager, head waiter, waiter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入人员级别!</source>
        <translation>Please enter the staff level!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择删除选择的级别</source>
        <translation>Please choose the levels to delete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除选择的级别</source>
        <translation>Delete the chosen levels?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>qavo::TPeopleStatForm</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+24"/>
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
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+44"/>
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
    <name>qavo::TRefWindow</name>
    <message>
        <location filename="../src/admin/ui/refwindow.cpp" line="+69"/>
        <source>选择是否有效:</source>
        <translation>Active or not:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>新 增&amp;v</source>
        <translation>Add (&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;c</source>
        <translation>Delete (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修 改&amp;x</source>
        <translation>Change (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>Close (&amp;Z)</translation>
    </message>
    <message>
        <location line="+46"/>
        <location line="+54"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1[%2]已经被引用,不能删除！</source>
        <translation>%1 [%2] is in use and cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>qavo::TStatChart</name>
    <message>
        <location filename="../src/reports/ui/statchart.cpp" line="+39"/>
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
    <name>qavo::TSumGrid</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="-268"/>
        <source> 合计</source>
        <translation> Total</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>降  序</source>
        <translation>Sort descending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>升  序</source>
        <translation>Sort ascending</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选   择</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全选</source>
        <translation>Mark all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消选择</source>
        <translation>Unmark</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>全部取消</source>
        <translation>Unmark all</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>第%1行“%2”列的内容“%3”不是有效的数字！</source>
        <translation>Row %1, column &quot;%2&quot;: &quot;%3&quot; is not a valid number!</translation>
    </message>
    <message>
        <location line="+318"/>
        <location line="+36"/>
        <source>小计</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>合计</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSet</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-41"/>
        <source>卡类设置</source>
        <translation>Card types</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入卡类型：</source>
        <translation>Card type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>例：无卡、会员卡、银卡、金卡等</source>
        <translation>e.g. no card, member card, silver card, gold card</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入卡名称!</source>
        <translation>Please enter the card type!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的卡类型！</source>
        <translation>Please choose the card types to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的卡类型？</source>
        <translation>Delete the chosen card types?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类别</source>
        <translation>Card type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的卡类型！</source>
        <translation>Please choose the card type to change!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 删 除&amp;c</source>
        <translation>Delete (&amp;C)</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmCardSta</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+24"/>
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
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+143"/>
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
    <name>qavo::TfrmChooseServ</name>
    <message>
        <location filename="../src/customers/ui/chooseservform.cpp" line="+32"/>
        <source>选择客户</source>
        <translation>Choose customer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>查 询&amp;c</source>
        <translation>Search (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>电话号码</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>确 定&amp;z</source>
        <translation>OK (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消&amp;x</source>
        <translation>Cancel (&amp;X)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择客户！</source>
        <translation>Please choose a customer!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConsume</name>
    <message>
        <location filename="../src/billing/ui/consumeform.cpp" line="+65"/>
        <source>请选择消费项目!</source>
        <translation>Please choose an item!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请到库存管理进行资源录入!</source>
        <translation>Please enter the menu items in stock management first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请到营业设置设置点单类别！</source>
        <translation>Please set up the order types in the business settings first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入数量！</source>
        <translation>Please enter the quantity!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存成功！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保存失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单已撤消或不存在，不能点单！</source>
        <translation>The bill was voided or does not exist: nothing can be ordered!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请选择要删除的消费项目！</source>
        <translation>Please mark the item to delete!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除成功！</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除失败！</source>
        <translation>Deleting failed!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>数量不能超过9999！</source>
        <translation>The quantity cannot exceed 9999!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手写金额不能超过9999999.99！</source>
        <translation>The handwritten amount cannot exceed 9999999.99!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>点单</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>消费项目</source>
        <translation>Items</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>快捷键：</source>
        <translation>Quick key:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>折扣率：</source>
        <translation>Discount rate:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>数量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>价格：</source>
        <translation>Price:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>类别：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>写单员：</source>
        <translation>Taken by:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>服务员：</source>
        <translation>Waiter:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>手写金额：</source>
        <translation>Handwritten amount:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>手写名称：</source>
        <translation>Handwritten name:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>确 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>客户姓名:%1</source>
        <translation>Customer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单号:%1</source>
        <translation>Bill no.: %1</translation>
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
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConsumeHistory</name>
    <message>
        <location filename="../src/billing/ui/consumehistoryform.cpp" line="+22"/>
        <source>客户消费查询</source>
        <translation>Customer spending</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>选择客户</source>
        <translation>Choose customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查 询</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名：</source>
        <translation>Customer:</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmConvBill</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="+78"/>
        <source>请选择要转换到的客房编号</source>
        <translation>Choose the room to move to</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>无可转换的客房,抱歉！</source>
        <translation>Sorry, there is no room to move to!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDaySta</name>
    <message>
        <location filename="../src/reports/ui/periodstatforms.cpp" line="-125"/>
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
    <name>qavo::TfrmDestine</name>
    <message>
        <location filename="../src/reservations/ui/destineform.cpp" line="+31"/>
        <source>来电预定</source>
        <translation>Telephone reservations</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDestineList</name>
    <message>
        <location filename="../src/reservations/ui/destinelistform.cpp" line="-82"/>
        <source>电话号码</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡</source>
        <translation>Card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台类型</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台编号</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>预定时间</source>
        <translation>Reserved for</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮政编号</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号码</source>
        <translation>Car plate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>平均消费</source>
        <translation>Average spending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>前消费额</source>
        <translation>Previous spending</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>消费历史</source>
        <translation>Spending history</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>Comments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户相片</source>
        <translation>Photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户节日</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>预定列表</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+578"/>
        <source>午餐</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <location line="-577"/>
        <source>晚餐</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>上一页&amp;x</source>
        <translation>Previous (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;z</source>
        <translation>Next (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>客房类型</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>午晚选择</source>
        <translation>Meal</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日</source>
        <translation>day</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>来电时间</source>
        <translation>Call time</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>请选择进行消费的客房！</source>
        <translation>Please choose the room that orders!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>请选择进行结帐的客房！</source>
        <translation>Please choose the room to check out!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>请选择要合并的列表！</source>
        <translation>Please choose the reservation to merge!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>请选择要转换的列表！</source>
        <translation>Please choose the reservation to move!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>请选择要撤消的列表！</source>
        <translation>Please choose the reservation to cancel!</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>请选择要查看的消费列表！</source>
        <translation>Please choose the bill to view!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmDoSet</name>
    <message>
        <location filename="../src/admin/ui/refforms.cpp" line="+145"/>
        <source>点单方式</source>
        <translation>Order types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>输入收费方式：</source>
        <translation>Order type:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：散点、赠送、退款等</source>
        <translation> e.g. à la carte, free, refund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择收费方式:</source>
        <translation>Charging:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：不收费、退款</source>
        <translation>e.g. free, refund</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>请输入点单方式!</source>
        <translation>Please enter the order type!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+29"/>
        <source>请选择收费处理方式!</source>
        <translation>Please choose the charging!</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的点单方式！</source>
        <translation>Please choose the order types to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的点单方式？</source>
        <translation>Delete the chosen order types?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单方式</source>
        <comment>the row in use</comment>
        <translation>Order type</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择要修改的点单方式！</source>
        <translation>Please choose the order type to change!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmEmpSta</name>
    <message>
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="-24"/>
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
    <name>qavo::TfrmFunction</name>
    <message>
        <location filename="../src/admin/ui/functionform.cpp" line="+34"/>
        <source>员工操作权限</source>
        <translation>Staff permissions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>权限查询</source>
        <translation>View permissions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>权限管理</source>
        <translation>Manage permissions</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>部门人员</source>
        <translation>Staff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>系统功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>我的权限</source>
        <translation>Granted permissions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查询</source>
        <translation>View only</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>添加&amp;b</source>
        <translation>Grant (&amp;B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除&amp;z</source>
        <translation>Revoke (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>失效&amp;v</source>
        <translation>Suspend (&amp;V)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>恢复&amp;c</source>
        <translation>Restore (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修改&amp;x</source>
        <translation>Set access (&amp;X)</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>请选择人员！</source>
        <translation>Please choose a staff member!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择系统功能！</source>
        <translation>Please choose functions!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>添加失败！</source>
        <translation>Could not add!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加成功！</source>
        <translation>Added.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>请选择要删除的功能！</source>
        <translation>Please choose the permissions to revoke!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除成功!</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>删除失败！</source>
        <translation>Could not delete!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要失效的功能!</source>
        <translation>Please choose the permissions to suspend!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>处理成功!</source>
        <translation>Done.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>使失效失败!</source>
        <translation>Could not suspend!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要恢复的功能!</source>
        <translation>Please choose the permissions to restore!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>使恢复失败!</source>
        <translation>Could not restore!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要修改的功能!</source>
        <translation>Please choose the permissions to change!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改成功!</source>
        <translation>Changed.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改失败!</source>
        <translation>Could not change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmGroupBill</name>
    <message>
        <location filename="../src/billing/ui/choosebillforms.cpp" line="-53"/>
        <source>请选择要合并到的客房编号</source>
        <translation>Choose the room whose bill to merge into</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+10"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>无可合并的客房！</source>
        <translation>There is no bill to merge into!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenQueue</name>
    <message>
        <location filename="../src/billing/ui/kitchenforms.cpp" line="-296"/>
        <source>待打印的厨房单</source>
        <translation>Kitchen tickets to print</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>厨房</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>票号</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>单号</source>
        <translation>Bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>失败次数</source>
        <translation>Failures</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>转打到</source>
        <translation>Redirect to</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>出错原因</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>菜品</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>重 试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>刷 新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关 闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenReprint</name>
    <message>
        <location line="+10"/>
        <source>重印厨房单</source>
        <translation>Reprint kitchen ticket</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>厨房</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>票号</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>房间</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>单号</source>
        <translation>Bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>菜品</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>重 印</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>关 闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>请选择要重印的厨房单！</source>
        <translation>Please choose the kitchen ticket to reprint!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmKitchenRoutes</name>
    <message>
        <location line="+21"/>
        <location line="+17"/>
        <source>厨房打印机</source>
        <translation>Kitchen printer</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>每个一级菜类的厨房单打印到哪里（所有工作站共用）。不打印：如酒吧自取的酒水。</source>
        <translation>Where the kitchen tickets of each top dish category print (shared by all workstations). Do not print: e.g. drinks the bar serves itself.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>菜类</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>去向</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>打印机或文件夹</source>
        <translation>Printer or folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>纸宽</source>
        <translation>Paper</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>不打印</source>
        <translation>Do not print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF 文件夹</source>
        <translation>PDF folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>主机[:端口] 或 /dev/usb/lp0，或文件夹</source>
        <translation>host[:port] or /dev/usb/lp0, or a folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>80 毫米</source>
        <translation>80 mm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>58 毫米</source>
        <translation>58 mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>打印测试</source>
        <translation>Test print</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+10"/>
        <location line="+13"/>
        <location line="+3"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>请填写“%1”的打印机或文件夹！</source>
        <translation>Please fill in the printer or folder of &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>保存失败！</source>
        <translation>Saving failed!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>测试单已送到 %1。</source>
        <translation>Test ticket sent to %1.</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMain</name>
    <message>
        <location filename="../src/core/ui/mainwindow.cpp" line="+45"/>
        <source>此功能尚未开放，敬请期待！</source>
        <translation>This function is not available yet. Coming soon!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅前台管理系统 - </source>
        <translation>Restaurant Front Office - </translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+13"/>
        <location line="+113"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>来电管理</source>
        <translation>Calls</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+13"/>
        <source>客户管理</source>
        <translation>Customers</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>节日相片</source>
        <translation>Days, photos</translation>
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
        <translation>Revenue</translation>
    </message>
    <message>
        <location line="-139"/>
        <location line="+13"/>
        <location line="+127"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>营业设置</source>
        <translation>Business</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+13"/>
        <source>房台设置</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>酒菜设置</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+145"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>权限设置</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location line="-146"/>
        <location line="+13"/>
        <source>系统管理</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>退出系统</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>客户节日与相片</source>
        <translation>Customer special days and photos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>酒菜与库存</source>
        <translation>Dishes and stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>人员与权限</source>
        <translation>Staff and permissions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>请将备份的数备\资料存放到安全的空间</source>
        <translation>Keep the backed-up data in a safe place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>错误:1月1日或1.1  正确:一月一日</source>
        <translation>Wrong: 1月1日 or 1.1  Right: 一月一日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份数据名件文不可以使用阿拉伯数字</source>
        <translation>Backup file names may not contain digits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请每天备份一次数据</source>
        <translation>Back up the data once a day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请单独备份客户档案和菜单方便恢复\更新</source>
        <translation>Back up the customer records and the menu separately, for easy restoring and updating</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+21"/>
        <source>来电预定</source>
        <translation>Phone booking</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>点单</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>结帐</source>
        <translation>Check out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>转换</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>合并</source>
        <translation>Merge bills</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>撤消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+16"/>
        <location line="+256"/>
        <location line="+438"/>
        <source>万年历</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <location line="-709"/>
        <source>客房列表</source>
        <translation>Room board</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>点菜结帐</source>
        <translation>Order and check out</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>显示桌面</source>
        <translation>Room board</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>档案编辑</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>客户档案编辑</source>
        <translation>Customer archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>Customer comments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源管理</source>
        <translation>Referrers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>会员管理</source>
        <translation>Members</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>相片签名</source>
        <translation>Photos and signatures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客户节日</source>
        <translation>Special days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台酒菜查询</source>
        <translation>Rooms and dishes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日营业明细</source>
        <translation>Daily business</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每月营业明细</source>
        <translation>Monthly business</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门成本分析</source>
        <translation>Department costs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户消费查询</source>
        <translation>Customer spending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款明细记录</source>
        <translation>Payment records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工销售查询</source>
        <translation>Staff sales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银明细查询</source>
        <translation>Cashier details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类设置</source>
        <translation>Card types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点单方式</source>
        <translation>Order types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式</source>
        <translation>Payment methods</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>房台编辑</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>房台大类编辑</source>
        <translation>Room types</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房台项目明细</source>
        <translation>Room list</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>酒菜编辑</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>酒菜大类编辑</source>
        <translation>Menu groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜类别编辑</source>
        <translation>Menu categories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>酒菜项目明细</source>
        <translation>Dish list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>级别明细设置</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>部门人员编辑</source>
        <translation>Departments and staff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>员工操作权限</source>
        <translation>Staff permissions</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>用户：</source>
        <translation>User:</translation>
    </message>
    <message>
        <location line="+275"/>
        <location line="+105"/>
        <location line="+15"/>
        <location line="+37"/>
        <location line="+157"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>提醒</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>数据全还原需要关闭应用程序,继续吗？</source>
        <translation>A full restore closes the program. Continue?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>指定程序启动失败!</source>
        <translation>The program could not be started!</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>程序设置</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>系统备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>退 出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>预  订</source>
        <translation>Book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>点  单</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>列  表</source>
        <translation>Room board</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>退  出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>确定退出本系统吗？</source>
        <translation>Quit the program?</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmMonthSta</name>
    <message>
        <location filename="../src/reports/ui/periodstatforms.cpp" line="+5"/>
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
    <name>qavo::TfrmNamedRef</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-33"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPayBill</name>
    <message>
        <location filename="../src/billing/ui/payform.cpp" line="-116"/>
        <source>%1不能超过9999999.99！</source>
        <translation>%1 cannot exceed 9999999.99!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1最多两位小数！</source>
        <translation>%1 takes at most two decimals!</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>只记录结帐方式,不提供挂帐会员卡和挂帐功能.</source>
        <translation>Check out (the payment method is recorded; no credit accounts or member cards).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣率必须在0到1之间！</source>
        <translation>The discount rate must be between 0 and 1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1不能为负数！</source>
        <translation>%1 cannot be negative!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>客户名称:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>帐单流水号：</source>
        <translation>Bill no.:</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+93"/>
        <source>会员卡</source>
        <translation>Member card</translation>
    </message>
    <message>
        <location line="-92"/>
        <location line="+91"/>
        <source>挂 帐</source>
        <translation>Credit</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>所持卡：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>持卡折扣：</source>
        <translation>Card discount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费：</source>
        <translation>Room fee:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>Service charge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣：</source>
        <translation>Bill discount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>折扣率：</source>
        <translation>Discount rate:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业员工：</source>
        <translation>Waiter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银员：</source>
        <translation>Cashier:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>收银员工必需选择</source>
        <translation>A cashier must be chosen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>应收金额：</source>
        <translation>Amount due:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>付款金额：</source>
        <translation>Paid:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>应退金额：</source>
        <translation>Change:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>计算金额</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确认帐单</source>
        <translation>Check out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印帐单</source>
        <translation>Print bill</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>还原帐单</source>
        <translation>Reopen bill</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>还原有可能丢失数据！</source>
        <translation>Reopening may lose data!</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+87"/>
        <location line="+34"/>
        <location line="+25"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>持卡折扣</source>
        <translation>The card discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费</source>
        <translation>The room fee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣</source>
        <translation>The bill discount</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>付款金额</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>应收金额</source>
        <translation>The amount due</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>还原有可能丢失数据！确定还原帐单吗？</source>
        <translation>Reopening may lose data! Reopen the bill?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>结帐金额有误</source>
        <translation>The checkout amounts are wrong</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPaySet</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+41"/>
        <source>付款方式</source>
        <translation>Payment methods</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入付款方式：</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  例：现金、刷卡、支票等</source>
        <translation>  e.g. cash, card, cheque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入付款方式!</source>
        <translation>Please enter the payment method!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的付款方式！</source>
        <translation>Please choose the payment methods to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的付款方式？</source>
        <translation>Delete the chosen payment methods?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>付款方式</source>
        <comment>the row in use</comment>
        <translation>Payment method</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的付款方式！</source>
        <translation>Please choose the payment method to change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPhoneReceive</name>
    <message>
        <location filename="../src/reservations/ui/phonereceiveform.cpp" line="+23"/>
        <source>来电记录</source>
        <translation>Call log</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>选择客户&amp;c</source>
        <translation>&amp;Choose customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>未接</source>
        <translation>Missed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>已接</source>
        <translation>Answered</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>查 询&amp;x</source>
        <translation>Search (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名</source>
        <translation>Customer</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRecommend</name>
    <message>
        <location filename="../src/customers/ui/recommendform.cpp" line="+53"/>
        <location line="+7"/>
        <source>客源管理</source>
        <translation>Referrers</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>客源查询</source>
        <translation>Referrer&apos;s customers</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+24"/>
        <source>客源</source>
        <translation>Referrers</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>我的客户</source>
        <translation>Their customers</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>消费历史</source>
        <translation>Spending history</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>取 消&amp;x</source>
        <translation>Cancel (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>增 加&amp;c</source>
        <translation>Add (&amp;C)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>查 询</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>电话号码</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>选择客户</source>
        <translation>Choose customer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>请选择客源！</source>
        <translation>Please choose a referrer!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择客户！</source>
        <translation>Please choose a customer!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加失败！</source>
        <translation>Could not add!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>添加成功！</source>
        <translation>Added.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的我的客户！</source>
        <translation>Please choose the customers to remove!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>删除失败！</source>
        <translation>Could not delete!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>删除成功！</source>
        <translation>Deleted.</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResource</name>
    <message>
        <location filename="../src/admin/ui/resourceforms.cpp" line="+23"/>
        <source>酒菜项目明细</source>
        <translation>Dishes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择酒菜类别：</source>
        <translation>Menu category:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水类</source>
        <translation> e.g. marinated</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜菜称：</source>
        <translation>Dish name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水拼盆、卤水金钱肚等</source>
        <translation> e.g. marinated platter, marinated tripe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜单位：</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：例、中、大等</source>
        <translation> e.g. portion, medium, large</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜价格(元)：</source>
        <translation>Price (yuan):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：38 </source>
        <translation>e.g. 38 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入酒菜成本价(元)：</source>
        <translation>Cost price (yuan):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：16 </source>
        <translation>e.g. 16 </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择是否允许打折:</source>
        <translation>Discountable:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>输入拼音快捷方式：</source>
        <translation>Pinyin quick key:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> 例：卤水拼盆  LSPP 大小写都可以</source>
        <translation> e.g. LSPP for 卤水拼盆, either case</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新 增&amp;c</source>
        <translation>Add (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;x</source>
        <translation>Delete (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修  改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+50"/>
        <source>请选择资源类型!</source>
        <translation>Please choose the menu category!</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>请输入资源名称!</source>
        <translation>Please enter the dish name!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入资源单位!</source>
        <translation>Please enter the unit!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+42"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+42"/>
        <source>请选择是否打折!</source>
        <translation>Please choose whether it is discountable!</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>请选择要删除的资源！</source>
        <translation>Please choose the dishes to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的资源？</source>
        <translation>Delete the chosen dishes?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>请选择要修改的资源！</source>
        <translation>Please choose the dish to change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceGroup</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="+9"/>
        <source>酒菜大类编辑</source>
        <translation>Menu groups</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入酒菜大类名称：</source>
        <translation>Menu group:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  例：烧味档、中厨、酒吧、海鲜等</source>
        <translation>  e.g. roast meats, Chinese kitchen, bar, seafood</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入资源类别!</source>
        <translation>Please enter the menu group!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的资源类型！</source>
        <translation>Please choose the menu groups to delete!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否删除所选择的资源类型？</source>
        <translation>Delete the chosen menu groups?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>资源类别</source>
        <translation>Menu group</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的资源类型！</source>
        <translation>Please choose the menu group to change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceInput</name>
    <message>
        <location filename="../src/admin/ui/resourceforms.cpp" line="+43"/>
        <source>会员管理（不提供会员管理功能）</source>
        <translation>Stock receipts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>酒菜类别名称：</source>
        <translation>Menu category:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>资源名称：</source>
        <translation>Item:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>入库数量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否有效:</source>
        <translation>Active:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>会员信息（不提供会员管理功能）</source>
        <translation>Member (not provided)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>会员姓名：</source>
        <translation>Member:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡类型：</source>
        <translation>Card type:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡号：</source>
        <translation>Card no.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>联系电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>身份证号：</source>
        <translation>ID no.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>出生日期：</source>
        <translation>Born:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐户余额：</source>
        <translation>Balance:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>修改密码：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>充值金额：</source>
        <translation>Top-up:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>卡内余额：</source>
        <translation>Card balance:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>删 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>新 增</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>充 值</source>
        <translation>Top up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>写 卡</source>
        <translation>Write card</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>修 改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>加 载</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>读 卡</source>
        <translation>Read card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>Close (&amp;Z)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>请填写会员内容</source>
        <translation>Please fill in the member</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除会员？</source>
        <translation>Delete the member?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>选择项目</source>
        <translation>Choose an item</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择酒菜类别!</source>
        <translation>Please choose the menu category!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmResourceTwoGroup</name>
    <message>
        <location filename="../src/admin/ui/refforms.cpp" line="+22"/>
        <source>酒菜类别编辑</source>
        <translation>Menu categories</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择酒菜大类：</source>
        <translation>Menu group:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：烧味档</source>
        <translation>  e.g. roast meats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入酒菜类别名称：</source>
        <translation>Menu category:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：凉菜类、卤水类、烧味类、</source>
        <translation>  e.g. cold dishes, marinated, roast meats</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>请选择一级资源类型!</source>
        <translation>Please choose the menu group!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入二级资源类别!</source>
        <translation>Please enter the menu category!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>请选择要删除的二级资源类型！</source>
        <translation>Please choose the menu categories to delete!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>是否删除所选择的二级资源类型？</source>
        <translation>Delete the chosen menu categories?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>二级资源类别</source>
        <translation>Menu category</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>请选择要修改的二级资源类型！</source>
        <translation>Please choose the menu category to change!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoom</name>
    <message>
        <location line="-288"/>
        <source>房台项目明细</source>
        <translation>Rooms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>选择房台类型：</source>
        <translation>Room type:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>例：贵宾房</source>
        <translation>e.g. VIP room</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>输入房台名称：</source>
        <translation>Room name:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：贵宾1</source>
        <translation>  e.g. VIP 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>输入房台容量：</source>
        <translation>Seats:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  例：10</source>
        <translation>  e.g. 10</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>房台容量不能超过999！</source>
        <translation>A room cannot seat more than 999!</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+36"/>
        <source>请选择客房类型!</source>
        <translation>Please choose the room type!</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>请输入客房名称!</source>
        <translation>Please enter the room name!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>请选择要删除的客房！</source>
        <translation>Please choose the rooms to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的客房？</source>
        <translation>Delete the chosen rooms?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>请选择要修改的客房！</source>
        <translation>Please choose the room to change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoomListNew</name>
    <message>
        <location filename="../src/reservations/ui/roomboardform.cpp" line="+25"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>餐厅名称</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>午餐</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>晚餐</source>
        <translation>Dinner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>上一页&amp;x</source>
        <translation>Previous (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;z</source>
        <translation>Next (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查询日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>午晚选择</source>
        <translation>Meal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>客房类型</source>
        <translation>Room type</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRoomType</name>
    <message>
        <location filename="../src/admin/ui/namedrefforms.cpp" line="-37"/>
        <source>房台大类编辑</source>
        <translation>Room types</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>输入房台大类名称:</source>
        <translation>Room type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> 例：贵宾房、大厅、宴会厅等</source>
        <translation> e.g. VIP room, hall, banquet hall</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请输入客房类别!</source>
        <translation>Please enter the room type!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>请输入是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要删除的客房类型！</source>
        <translation>Please choose the room types to delete!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>是否删除所选择的客房类型？</source>
        <translation>Delete the chosen room types?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房类别</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>请选择要修改的客房类型！</source>
        <translation>Please choose the room type to change!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServComment</name>
    <message>
        <location filename="../src/customers/ui/commentform.cpp" line="+34"/>
        <source>客户留言</source>
        <translation>Customer comments</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>联系电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>留言内容</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>查询日期：</source>
        <translation>Dates:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>选择客户&amp;v</source>
        <translation>Choose customer (&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>保 存&amp;x</source>
        <translation>Save (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除&amp;z</source>
        <translation>Delete (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>查 询&amp;c</source>
        <translation>Search (&amp;C)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>请选择客户！</source>
        <translation>Please choose a customer!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>保存失败！</source>
        <translation>Could not save!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>保存成功！</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>请选择要删除的留言！</source>
        <translation>Please choose the comments to delete!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>删除失败！</source>
        <translation>Could not delete!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>删除成功！</source>
        <translation>Deleted.</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServImage</name>
    <message>
        <location filename="../src/customers/ui/servimageform.cpp" line="+26"/>
        <source>相片签名</source>
        <translation>Customer photos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>选择客户&amp;v</source>
        <translation>Choose customer (&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上一页&amp;x</source>
        <translation>Previous (&amp;X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页&amp;c</source>
        <translation>Next (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>Close (&amp;Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmServSpeDay</name>
    <message>
        <location filename="../src/customers/ui/servspedayform.cpp" line="+22"/>
        <source>客户节日</source>
        <translation>Customer special days</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>选择客户&amp;x</source>
        <translation>Choose customer (&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>客户姓名:</source>
        <translation>Customer name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1天内的客户节日</source>
        <translation>Customer special days in the next %1 days</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSettings</name>
    <message>
        <location filename="../src/core/ui/settingsform.cpp" line="+47"/>
        <source>默认打印机</source>
        <translation>Default printer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF 文件</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>小票打印机 (ESC/POS)</source>
        <translation>Receipt printer (ESC/POS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>80 mm (576 点)</source>
        <translation>80 mm (576 dots)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>58 mm (384 点)</source>
        <translation>58 mm (384 dots)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>数据库位置</source>
        <translation>Database location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>来电显示</source>
        <translation>Caller ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>本机来电接口</source>
        <translation>Local call interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>接口名称</source>
        <translation>Interface name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路1 来电显示猫</source>
        <translation>Line 1 caller ID modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>如 /dev/ttyACM0，空: 不用</source>
        <translation>e.g. /dev/ttyACM0; empty: none</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 来电显示猫</source>
        <translation>Line 2 caller ID modem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>如 /dev/ttyACM1，空: 不用</source>
        <translation>e.g. /dev/ttyACM1; empty: none</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>初始化命令</source>
        <translation>Init command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 服务器</source>
        <translation>NCID server</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>主机名或地址，空: 不用</source>
        <translation>Host name or address; empty: none</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NCID 端口</source>
        <translation>NCID port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>线路2 的 LINE 标记</source>
        <translation>LINE tag of line 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>打印</source>
        <translation>Printing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>帐单打印到</source>
        <translation>Print bills to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF 文件夹</source>
        <translation>PDF folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空: 文档文件夹</source>
        <translation>empty: Documents folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票打印机</source>
        <translation>Receipt printer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>主机[:端口] 或 /dev/usb/lp0</source>
        <translation>host[:port] or /dev/usb/lp0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>小票纸宽</source>
        <translation>Receipt width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>每日备份</source>
        <translation>Daily backup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备份文件夹</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>空: 默认文件夹</source>
        <translation>empty: default folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>保留份数</source>
        <translation>Copies kept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>界面</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>接收 qavoctl call 等程序送来的来电</source>
        <translation>Accept calls sent by programs such as qavoctl call</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>系统默认</source>
        <translation>System default</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>下次启动时生效</source>
        <translation>Applies at the next start</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>空: %1</source>
        <translation>empty: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>文件路径，或 postgresql://用户@主机:端口/qavodatabase?sslmode=verify-full&amp;sslrootcert=文件
密码请写入 ~/.pgpass（或环境变量 PGPASSWORD），不要写在位置中。</source>
        <translation>A file path, or postgresql://user@host:port/qavodatabase?sslmode=verify-full&amp;sslrootcert=file
Put the password in ~/.pgpass (or the variable PGPASSWORD), never in the location.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>测试连接</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>注意: 环境变量 QAVO_DATABASE 已设定，它优先于这里的位置。</source>
        <translation>Note: the environment variable QAVO_DATABASE is set; it overrides the location here.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>设置文件: %1
日志文件: %2</source>
        <translation>Settings file: %1
Log file: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>厨房打印机…</source>
        <translation>Kitchen printers…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>保 存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取 消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+6"/>
        <location line="+5"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+11"/>
        <source>设置没有保存:
%1</source>
        <translation>The settings were not saved:
%1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>数据库位置无法使用，设置没有保存:
%1</source>
        <translation>The database location cannot be used; the settings were not saved:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>设置已保存。新的数据库位置在重新启动本系统后生效。</source>
        <translation>Settings saved. The new database location takes effect when the program starts again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设置已保存。新的语言在重新启动本系统后生效。</source>
        <translation>Settings saved. The new language applies when the program is started again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>设置已保存。来电显示的改动在重新启动本系统后生效。</source>
        <translation>Settings saved. Caller ID changes take effect when the program starts again.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>找不到使用说明 guide.md。</source>
        <translation>The user guide guide.md was not found.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>没有可以打开使用说明的程序，请直接打开 %1</source>
        <translation>No program can open the user guide; please open %1 yourself.</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSevice</name>
    <message>
        <location filename="../src/customers/ui/serviceform.cpp" line="+48"/>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>客户档案</source>
        <translation>Customer archive</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手机号码：</source>
        <translation>Mobile:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>座机号码：</source>
        <translation>Landline:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>其它号码：</source>
        <translation>Other phone:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出生年月：</source>
        <translation>Birthday:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>所持卡号：</source>
        <translation>Card no.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>单位:</source>
        <translation>Employer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>职务：</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>喜好：</source>
        <translation>Preferences:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>邮编：</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>车牌号：</source>
        <translation>Car plate:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客源：</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注[重要信息]：</source>
        <translation>Remarks [important]:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日1：</source>
        <translation>Special day 1:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日2：</source>
        <translation>Special day 2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记念日3：</source>
        <translation>Special day 3:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>新 增</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>修 改</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>搜 索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>退 出&amp;z</source>
        <translation>Close (&amp;Z)</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>岁</source>
        <translation>years</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>加载相片</source>
        <translation>Load photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>取消加载</source>
        <translation>Drop photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>删除相片</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>切换窗口</source>
        <translation>Switch view</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>请输入姓名！</source>
        <translation>Please enter the name!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请选择姓别！</source>
        <translation>Please choose the sex!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>请输入联系电话！</source>
        <translation>Please enter a phone number!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>添加失败！</source>
        <translation>Could not add!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>添加成功！</source>
        <translation>Added.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要修改的客户！</source>
        <translation>Please choose the customer to change!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>修改失败！</source>
        <translation>Could not change!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>修改成功！</source>
        <translation>Changed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>请选择要删除的客户！</source>
        <translation>Please choose the customer to delete!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>确定删除客户[%1]及其相片吗？</source>
        <translation>Delete the customer [%1] and their photos?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+131"/>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="-127"/>
        <source>删除失败！</source>
        <translation>Could not delete!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>删除成功！</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>加载相片成功!</source>
        <translation>Photo loaded.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>确定删除相片吗?</source>
        <translation>Delete the photo?</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmShowBill</name>
    <message>
        <location filename="../src/billing/ui/showbillform.cpp" line="+34"/>
        <source>客户消费明细</source>
        <translation>Customer&apos;s bill</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>查看消费</source>
        <translation>View bill</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>帐单号：</source>
        <translation>Bill no.:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>所持卡：</source>
        <translation>Card:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>持卡折扣：</source>
        <translation>Card discount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>房间费：</source>
        <translation>Room fee:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>服务费：</source>
        <translation>Service charge:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>全单折扣：</source>
        <translation>Bill discount:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>营业员工：</source>
        <translation>Waiter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>备注：</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消费总金额：</source>
        <translation>Total spent:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>退 出</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmSta</name>
    <message>
        <location filename="../src/reports/ui/itemstatform.cpp" line="+39"/>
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
        <location filename="../src/reports/ui/peoplestatforms.cpp" line="+8"/>
        <source>收银明细查询</source>
        <translation>Cashier details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>选择收银员：</source>
        <translation>Cashier:</translation>
    </message>
</context>
<context>
    <name>qavo::Tfrmwait</name>
    <message>
        <location filename="../src/core/ui/waitwindow.cpp" line="+13"/>
        <source>正在处理，请稍候......</source>
        <translation>Working, please wait...</translation>
    </message>
</context>
</TS>
