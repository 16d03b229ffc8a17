<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
    <context>
        <name>BillChooser</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="+34" />
            <source>确 定</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+1" />
            <source>取 消</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>BillInfoPanel</name>
        <message>
            <location filename="../../src/billing/ui/payform.cpp" line="+169" />
            <source>客房类型：</source>
            <translation>Room type:</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客房名称：</source>
            <translation>Room:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>开始时间：</source>
            <translation>Start:</translation>
        </message>
        <message>
            <location line="+4" />
            <source>合并帐单:</source>
            <translation>Merged bills:</translation>
        </message>
    </context>
    <context>
        <name>BillLines</name>
        <message>
            <location filename="../../src/billing/billinfo.cpp" line="+94" />
            <source>本台</source>
            <translation>This table</translation>
        </message>
        <message>
            <location line="+0" />
            <source>合并</source>
            <translation>Merged</translation>
        </message>
    </context>
    <context>
        <name>BillLocks</name>
        <message>
            <location filename="../../src/billing/billlocks.cpp" line="+89" />
            <source>帐户一直在变动，未能锁定</source>
            <translation>The account kept changing and could not be locked</translation>
        </message>
    </context>
    <context>
        <name>BillMessage</name>
        <message>
            <location filename="../../src/billing/billactions.cpp" line="+28" />
            <source>已经结过账！</source>
            <translation>Already checked out!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>点单失败！</source>
            <translation>Ordering failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经开始消费,确定撤消吗!</source>
            <translation>Ordering has started. Cancel the reservation all the same?</translation>
        </message>
        <message>
            <location line="+1" />
            <source>撤消成功!</source>
            <translation>Cancelled.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>撤消失败！</source>
            <translation>Cancelling failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经被合并!</source>
            <translation>Already merged!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>合并成功！</source>
            <translation>Bills merged.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>合并失败！</source>
            <translation>Merging the bills failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>转换成功！</source>
            <translation>Moved.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>转换失败！</source>
            <translation>Moving failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>注意客户没有消费！</source>
            <translation>Note: the customer has ordered nothing!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>结账成功！</source>
            <translation>Checked out.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>结账失败！</source>
            <translation>Checkout failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经还原或未结账！</source>
            <translation>Already reopened or not checked out!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原成功！</source>
            <translation>Bill reopened.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原失败！</source>
            <translation>Reopening the bill failed!</translation>
        </message>
        <message>
            <location line="+2" />
            <source>还原失败！请检查客房编号:%1是否已被占用!</source>
            <translation>Reopening the bill failed! Check whether room no. %1 is taken!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>该客户已被合并买单，不必单独买单！</source>
            <translation>This bill was merged into another one: check out that one instead!</translation>
        </message>
        <message>
            <location line="+2" />
            <source>应收金额不能为负数！</source>
            <translation>The amount due cannot be negative!</translation>
        </message>
        <message>
            <location line="+9" />
            <source>提醒</source>
            <translation>Reminder</translation>
        </message>
        <message>
            <location line="+1" />
            <source>注意</source>
            <translation>Attention</translation>
        </message>
        <message>
            <location line="+1" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
    </context>
    <context>
        <name>Booking</name>
        <message>
            <location filename="../../src/reservations/bookingrules.cpp" line="+51" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="+4" />
            <source>提醒</source>
            <translation>Reminder</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间小于当前时间,不能预定！</source>
            <translation>The time has passed: it cannot be booked!</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1客房上午已经预定,当日上午不能再预定！</source>
            <translation>Room %1 is booked for lunch: today's lunch cannot be booked again!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房晚上已经预定,当日晚上不能再预定！</source>
            <translation>Room %1 is booked for dinner: today's dinner cannot be booked again!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房这天上午已经预定,当日上午不能再预定！</source>
            <translation>Room %1 is booked for lunch that day: that lunch cannot be booked again!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房这天晚上已经预定,当日晚上不能再预定！</source>
            <translation>Room %1 is booked for dinner that day: that dinner cannot be booked again!</translation>
        </message>
    </context>
    <context>
        <name>CallLog</name>
        <message>
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+40" />
            <source>未处理</source>
            <translation>Open</translation>
        </message>
        <message>
            <location line="+0" />
            <source>已处理</source>
            <translation>Handled</translation>
        </message>
        <message>
            <location line="+1" />
            <source>男</source>
            <translation>Male</translation>
        </message>
        <message>
            <location line="+0" />
            <source>女</source>
            <translation>Female</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未知</source>
            <translation>Unknown</translation>
        </message>
    </context>
    <context>
        <name>Caption</name>
        <message>
            <location filename="../../src/billing/billaccountinfo.cpp" line="+88" />
            <source>帐单流水号</source>
            <translation>Bill no.</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客户</source>
            <translation>Customer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间名称</source>
            <translation>Room</translation>
        </message>
        <message>
            <location filename="../../src/billing/billinfo.cpp" line="-29" />
            <source>消费类别</source>
            <translation>Category</translation>
        </message>
        <message>
            <location line="+0" />
            <location filename="../../src/reservations/captions.h" line="+20" />
            <source>单位</source>
            <translation>Unit</translation>
        </message>
        <message>
            <location line="+0" />
            <source>成本单价</source>
            <translation>Unit cost</translation>
        </message>
        <message>
            <location line="+1" />
            <source>销售单价</source>
            <translation>Unit price</translation>
        </message>
        <message>
            <location line="+0" />
            <source>成本金额</source>
            <translation>Cost amount</translation>
        </message>
        <message>
            <location line="+0" />
            <source>销售金额</source>
            <translation>Sales amount</translation>
        </message>
        <message>
            <location line="+1" />
            <source>使用单位</source>
            <translation>Room</translation>
        </message>
        <message>
            <location filename="../../src/billing/captions.h" line="+12" />
            <source>记录号</source>
            <translation>Record no.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>编号</source>
            <translation>Code</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费项目</source>
            <translation>Item</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单价</source>
            <translation>Price</translation>
        </message>
        <message>
            <location line="+1" />
            <source>数量</source>
            <translation>Qty</translation>
        </message>
        <message>
            <location line="+1" />
            <source>类别</source>
            <translation>Type</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务员</source>
            <translation>Waiter</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写名称</source>
            <translation>Handwritten name</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣费</source>
            <translation>Discount</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额</source>
            <translation>Handwritten amount</translation>
        </message>
        <message>
            <location line="+1" />
            <source>来源</source>
            <translation>Source</translation>
        </message>
        <message>
            <location line="+2" />
            <source>名称</source>
            <translation>Name</translation>
        </message>
        <message>
            <location line="+1" />
            <source>金额</source>
            <translation>Amount</translation>
        </message>
        <message>
            <location line="+2" />
            <location filename="../../src/reservations/captions.h" line="-8" />
            <source>预定档案编号</source>
            <translation>Reservation no.</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="+21" />
            <source>姓名</source>
            <translation>Name</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-15" />
            <source>所持卡</source>
            <translation>Card</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="+19" />
            <source>开始时间</source>
            <translation>Start</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-2" />
            <source>客房名称</source>
            <translation>Room</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-1" />
            <source>客房类型名称</source>
            <translation>Room type</translation>
        </message>
        <message>
            <location filename="../../src/billing/paybillinfo.cpp" line="+27" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+8" />
            <source>档案编号</source>
            <translation>Archive no.</translation>
        </message>
        <message>
            <location line="+0" />
            <location filename="../../src/reservations/captions.h" line="-21" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="-1" />
            <source>来电号码</source>
            <translation>Caller's number</translation>
        </message>
        <message>
            <location line="+0" />
            <source>消费时间</source>
            <translation>Date</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费金额</source>
            <translation>Amount spent</translation>
        </message>
        <message>
            <location line="+0" />
            <source>付款方式</source>
            <translation>Payment method</translation>
        </message>
        <message>
            <location line="+0" />
            <source>消费情况</source>
            <translation>Details</translation>
        </message>
        <message>
            <location filename="../../src/reservations/captions.h" line="+1" />
            <source>客户编号</source>
            <translation>Customer no.</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>性别</source>
            <translation>Sex</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>生日</source>
            <translation>Birthday</translation>
        </message>
        <message>
            <location line="+1" />
            <source>卡号ID</source>
            <translation>Card ID</translation>
        </message>
        <message>
            <location line="+2" />
            <source>地址</source>
            <translation>Address</translation>
        </message>
        <message>
            <location line="+2" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+0" />
            <source>职务</source>
            <translation>Position</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>喜好</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源ID</source>
            <translation>Referrer ID</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源名称</source>
            <translation>Referrer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>操作员</source>
            <translation>Operator</translation>
        </message>
        <message>
            <location line="+1" />
            <source>登记位置</source>
            <translation>Place</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注</source>
            <translation>Remarks</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定标志</source>
            <translation>Booked by</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客房编号</source>
            <translation>Room no.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客房类型</source>
            <translation>Room type</translation>
        </message>
        <message>
            <location line="+1" />
            <source>邮编</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>车牌号</source>
            <translation>Car plate</translation>
        </message>
        <message>
            <location line="+4" />
            <source>预定时间</source>
            <translation>Booked at</translation>
        </message>
        <message>
            <location line="+2" />
            <source>容量</source>
            <translation>Seats</translation>
        </message>
        <message>
            <location line="+1" />
            <source>使用状态</source>
            <translation>Use</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费状态</source>
            <translation>Bill state</translation>
        </message>
        <message>
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="-3" />
            <source>来电时间</source>
            <translation>Call time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>处理状态</source>
            <translation>Handled</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户名称</source>
            <translation>Customer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>工作单位</source>
            <translation>Employer</translation>
        </message>
    </context>
    <context>
        <name>ConsumeHistory</name>
        <message>
            <location filename="../../src/billing/paybillinfo.cpp" line="+119" />
            <source>查看消费情况</source>
            <translation>View bill</translation>
        </message>
    </context>
    <context>
        <name>CustomerFigures</name>
        <message>
            <location line="-114" />
            <source>最后消费额:%1</source>
            <translation>Last spending: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>平均消费额:%1</source>
            <translation>Average spending: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>最大消费额:%1</source>
            <translation>Largest spending: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费数:%1</source>
            <translation>Visits: %1</translation>
        </message>
    </context>
    <context>
        <name>CustomerSummary</name>
        <message>
            <location filename="../../src/billing/customersummary.cpp" line="+15" />
            <source>%1元  消费%2次</source>
            <translation>%1 yuan, visits: %2</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 元</source>
            <translation>%1 yuan</translation>
        </message>
    </context>
    <context>
        <name>DayCounts</name>
        <message>
            <location filename="../../src/reservations/daycounts.cpp" line="+34" />
            <source>预定数:%1</source>
            <translation>Booked: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>消费数:%1</source>
            <translation>Dining: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>结帐数:%1</source>
            <translation>Checked out: %1</translation>
        </message>
    </context>
    <context>
        <name>DayTile</name>
        <message>
            <location filename="../../src/reservations/ui/daytiles.cpp" line="+11" />
            <source>空闲</source>
            <translation>Free</translation>
        </message>
        <message>
            <location line="+0" />
            <source>预占</source>
            <translation>Held</translation>
        </message>
        <message>
            <location line="+1" />
            <source>占用</source>
            <translation>Occupied</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未消费</source>
            <translation>Not ordered</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未结账</source>
            <translation>Bill open</translation>
        </message>
        <message>
            <location line="+0" />
            <source>已结账</source>
            <translation>Checked out</translation>
        </message>
    </context>
    <context>
        <name>EscPos</name>
        <message>
            <location filename="../../src/billing/escpostransport.cpp" line="+26" />
            <source>打印机没有接收数据</source>
            <translation>The printer took no data</translation>
        </message>
        <message>
            <location line="+39" />
            <source>无法连接 %1:%2%3</source>
            <translation>Cannot connect to %1:%2%3</translation>
        </message>
        <message>
            <location line="+4" />
            <source>无法连接 %1:%2: %3</source>
            <translation>Cannot connect to %1:%2: %3</translation>
        </message>
    </context>
    <context>
        <name>KitchenControls</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="+359" />
            <source>重印厨房单</source>
            <translation>Reprint kitchen ticket</translation>
        </message>
    </context>
    <context>
        <name>KitchenOutbox</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="+488" />
            <source>厨房单 %1 已被另一工作站重新领取</source>
            <translation>Kitchen ticket %1 was taken over by another workstation</translation>
        </message>
        <message>
            <location line="+100" />
            <source>厨房单已打印</source>
            <translation>The kitchen ticket has been printed</translation>
        </message>
        <message>
            <location line="+10" />
            <source>厨房单还没有打印</source>
            <translation>The kitchen ticket has not been printed yet</translation>
        </message>
    </context>
    <context>
        <name>KitchenPdf</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="+22" />
            <source>无法创建文件夹: %1</source>
            <translation>Cannot create the folder: %1</translation>
        </message>
        <message>
            <location line="+14" />
            <location line="+15" />
            <source>无法写入 %1</source>
            <translation>Cannot write %1</translation>
        </message>
    </context>
    <context>
        <name>KitchenRoute</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="-486" />
            <source>去向应为 none、escpos:打印机 或 pdf:文件夹：%1</source>
            <translation>The destination must be none, escpos:PRINTER or pdf:FOLDER: %1</translation>
        </message>
        <message>
            <location line="+14" />
            <source>没有给出打印机或文件夹：%1</source>
            <translation>No printer or folder given: %1</translation>
        </message>
        <message>
            <location line="+65" />
            <source>没有这个菜类：%1</source>
            <translation>No such dish category: %1</translation>
        </message>
    </context>
    <context>
        <name>KitchenSender</name>
        <message>
            <location filename="../../src/billing/kitchensender.cpp" line="+71" />
            <source>本程序不能写 PDF 厨房单</source>
            <translation>This program cannot write PDF kitchen tickets</translation>
        </message>
    </context>
    <context>
        <name>KitchenText</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="-143" />
            <source>厨房单未打印 %1</source>
            <translation>Kitchen tickets not printed: %1</translation>
        </message>
        <message>
            <location filename="../../src/billing/kitchen.h" line="+26" />
            <source>重印</source>
            <translation>Reprint</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退菜</source>
            <translation>Returned</translation>
        </message>
        <message>
            <location line="+1" />
            <source>加菜</source>
            <translation>Added</translation>
        </message>
        <message>
            <location line="+1" />
            <source>打印测试</source>
            <translation>Test print</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未设置厨房打印机</source>
            <translation>No kitchen printer set</translation>
        </message>
    </context>
    <context>
        <name>KitchenTicket</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="+620" />
            <source>房间：%1</source>
            <translation>Room: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>单号：%1</source>
            <translation>Bill: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间：%1</source>
            <translation>Time: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务员：%1</source>
            <translation>Waiter: %1</translation>
        </message>
        <message>
            <location line="+38" />
            <source>测试</source>
            <translation>Test</translation>
        </message>
        <message>
            <location line="+3" />
            <source>测试菜品</source>
            <translation>Test dish</translation>
        </message>
        <message>
            <location line="+0" />
            <source>份</source>
            <translation>portion</translation>
        </message>
    </context>
    <context>
        <name>PaymentReport</name>
        <message>
            <location filename="../../src/billing/printlayout.cpp" line="+153" />
            <source>没有选择收银员</source>
            <translation>No cashier chosen</translation>
        </message>
        <message>
            <location line="+4" />
            <source>收银明细报表</source>
            <translation>Cashier report</translation>
        </message>
        <message>
            <location line="+0" />
            <source>付款明细报表</source>
            <translation>Payment report</translation>
        </message>
        <message>
            <location line="+2" />
            <source>统计日期：</source>
            <translation>Dates:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>to</translation>
        </message>
        <message>
            <location line="+3" />
            <source>收银员工：%1</source>
            <translation>Cashier: %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>结帐方式：%1</source>
            <translation>Payment method: %1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>全部</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+17" />
            <source>持卡折扣费:%1</source>
            <translation>Card discount:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费:%1</source>
            <translation>Room fee:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费:%1</source>
            <translation>Service:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>特殊折扣费:%1</source>
            <translation>Special disc.:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>拆扣费:%1</source>
            <translation>Discount:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额:%1</source>
            <translation>Handwritten:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>合计:%1(元)</source>
            <translation>Total:%1 (yuan)</translation>
        </message>
    </context>
    <context>
        <name>PrintOffsets</name>
        <message>
            <location line="+18" />
            <source>无法创建 %1: %2</source>
            <translation>Cannot create %1: %2</translation>
        </message>
        <message>
            <location line="+7" />
            <source>无法读取 %1: %2</source>
            <translation>Cannot read %1: %2</translation>
        </message>
        <message>
            <location line="+22" />
            <source>%1 中的 %2 不是整数: "%3"</source>
            <translation>%2 in %1 is not a whole number: "%3"</translation>
        </message>
        <message>
            <location line="+33" />
            <source>无法开始新的一页</source>
            <translation>Cannot start a new page</translation>
        </message>
    </context>
    <context>
        <name>PrintRenderer</name>
        <message>
            <location filename="../../src/billing/ui/printrenderer.cpp" line="+160" />
            <source>无法写入 %1</source>
            <translation>Cannot write %1</translation>
        </message>
        <message>
            <location line="+19" />
            <source>没有默认打印机</source>
            <translation>No default printer</translation>
        </message>
        <message>
            <location line="+3" />
            <source>打印机 %1 不可用</source>
            <translation>Printer %1 is not available</translation>
        </message>
        <message>
            <location line="+7" />
            <source>打印机 %1 无法开始打印</source>
            <translation>Printer %1 cannot start printing</translation>
        </message>
        <message>
            <location line="+8" />
            <source>打印机 %1 打印失败</source>
            <translation>Printer %1 failed to print</translation>
        </message>
        <message>
            <location line="+22" />
            <source>小票没有内容</source>
            <translation>The receipt is empty</translation>
        </message>
        <message>
            <location line="+64" />
            <source>没有设置小票打印机</source>
            <translation>No receipt printer set</translation>
        </message>
    </context>
    <context>
        <name>Printing</name>
        <message>
            <location filename="../../src/billing/printlayout.h" line="+37" />
            <source>打印出错,请检查是否已正确安装打印机！</source>
            <translation>Printing failed. Please check that the printer is installed correctly!</translation>
        </message>
    </context>
    <context>
        <name>Receipt</name>
        <message>
            <location filename="../../src/billing/printlayout.cpp" line="-189" />
            <source>客户结帐明细单</source>
            <translation>Customer Bill</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户:%1</source>
            <translation>Customer:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>部门 Dept:%1</source>
            <translation>Dept:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐号 ACC NO:%1</source>
            <translation>ACC NO:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>台号 Table NO:%1</source>
            <translation>Table NO:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>收银员:%1</source>
            <translation>Cashier:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>人数 Convers:%1</source>
            <translation>Covers:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日期 Date:%1</source>
            <translation>Date:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单号 Folio NO:%1</source>
            <translation>Folio NO:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间 Time:%1</source>
            <translation>Time:%1</translation>
        </message>
        <message>
            <location line="+5" />
            <source>金额</source>
            <translation>Amount</translation>
        </message>
        <message>
            <location line="+26" />
            <source>打折</source>
            <translation>Discount</translation>
        </message>
        <message>
            <location line="+4" />
            <source>持卡折扣费:%1</source>
            <translation>Card discount:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费:%1</source>
            <translation>Room fee:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费:%1</source>
            <translation>Service:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣费:%1</source>
            <translation>Bill discount:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额:%1</source>
            <translation>Handwritten:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>合计:%1(元)</source>
            <translation>Total:%1 (yuan)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>谢谢惠顾！</source>
            <translation>Thank you!</translation>
        </message>
        <message>
            <location filename="../../src/billing/receiptdata.cpp" line="+52" />
            <source>无法读取帐号 %1</source>
            <translation>Cannot read account %1</translation>
        </message>
        <message>
            <location line="+5" />
            <source>没有帐号 %1</source>
            <translation>No account %1</translation>
        </message>
    </context>
    <context>
        <name>ReceiptPrinter</name>
        <message>
            <location filename="../../src/billing/ui/receiptprinter.cpp" line="+18" />
            <source>错误</source>
            <translation>Error</translation>
        </message>
        <message>
            <location line="+4" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已打印到PDF文件：%1</source>
            <translation>Printed to the PDF file: %1</translation>
        </message>
    </context>
    <context>
        <name>RoomChoice</name>
        <message>
            <location filename="../../src/reservations/bookingrules.cpp" line="+9" />
            <source>空闲</source>
            <translation>Free</translation>
        </message>
        <message>
            <location line="+2" />
            <source>预定</source>
            <translation>Booked</translation>
        </message>
        <message>
            <location line="+2" />
            <source>占用</source>
            <translation>Occupied</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未知</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <location line="+29" />
            <location line="+3" />
            <source>[空闲] </source>
            <translation>[Free] </translation>
        </message>
        <message>
            <location line="+0" />
            <source>[预定] </source>
            <translation>[Booked] </translation>
        </message>
    </context>
    <context>
        <name>TDayTileInfoObj</name>
        <message>
            <location filename="../../src/reservations/daytileinfo.cpp" line="+33" />
            <location filename="../../src/reservations/ui/destinelistform.cpp" line="+151" />
            <source>当前占用客房数:%1</source>
            <translation>Rooms taken: %1</translation>
        </message>
    </context>
    <context>
        <name>TDestineInfoObj</name>
        <message>
            <location filename="../../src/reservations/destineinfoobj.cpp" line="+151" />
            <source>错误</source>
            <translation>Error</translation>
        </message>
        <message>
            <location line="+91" />
            <location line="+53" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-52" />
            <source>保存数据失败！</source>
            <translation>Saving failed!</translation>
        </message>
        <message>
            <location line="+7" />
            <source>提醒</source>
            <translation>Reminder</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间不能小于当前时间！</source>
            <translation>A reservation cannot start in the past!</translation>
        </message>
        <message>
            <location line="+45" />
            <source>处理成功！</source>
            <translation>Done.</translation>
        </message>
        <message>
            <location line="+42" />
            <source>当前占用客房数:%1</source>
            <translation>Rooms taken: %1</translation>
        </message>
        <message>
            <location line="+35" />
            <source>客房数:%1</source>
            <translation>Rooms: %1</translation>
        </message>
    </context>
    <context>
        <name>qavo::DestineLinePanel</name>
        <message>
            <location filename="../../src/reservations/ui/destineform.cpp" line="+46" />
            <source>选择客户&amp;z</source>
            <translation>Customer (&amp;Z)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>确认&amp;a</source>
            <translation>Confirm (&amp;A)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>清除&amp;d</source>
            <translation>Clear (&amp;D)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未接来电&amp;g</source>
            <translation>Missed (&amp;G)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存&amp;s</source>
            <translation>Save (&amp;S)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>选择客户&amp;x</source>
            <translation>Customer (&amp;X)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>确认&amp;l</source>
            <translation>Confirm (&amp;L)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>清除&amp;h</source>
            <translation>Clear (&amp;H)</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未接来电&amp;p</source>
            <translation>Missed (&amp;P)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存&amp;k</source>
            <translation>Save (&amp;K)</translation>
        </message>
        <message>
            <location line="+8" />
            <source>消费历史</source>
            <translation>Spending history</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户留言</source>
            <translation>Comments</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户相片</source>
            <translation>Photos</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户节日</source>
            <translation>Special days</translation>
        </message>
        <message>
            <location line="+19" />
            <location line="+297" />
            <source>接线%1</source>
            <translation>Line %1</translation>
        </message>
        <message>
            <location line="-239" />
            <source>月</source>
            <translation>month</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日</source>
            <translation>day</translation>
        </message>
        <message>
            <location line="+2" />
            <source>来电时间</source>
            <translation>Call time</translation>
        </message>
        <message>
            <location line="+10" />
            <source>电话号码</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location line="+11" />
            <source>姓名</source>
            <translation>Name</translation>
        </message>
        <message>
            <location line="+0" />
            <source>性别</source>
            <translation>Sex</translation>
        </message>
        <message>
            <location line="+4" />
            <source>所持卡</source>
            <translation>Card</translation>
        </message>
        <message>
            <location line="+0" />
            <source>档案编号</source>
            <translation>Archive no.</translation>
        </message>
        <message>
            <location line="+6" />
            <source>单位</source>
            <translation>Company</translation>
        </message>
        <message>
            <location line="+0" />
            <source>职务</source>
            <translation>Position</translation>
        </message>
        <message>
            <location line="+11" />
            <source>岁</source>
            <translation>yrs</translation>
        </message>
        <message>
            <location line="+1" />
            <source>出生年月</source>
            <translation>Birthday</translation>
        </message>
        <message>
            <location line="+5" />
            <source>邮政编号</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <location line="+0" />
            <source>车牌号码</source>
            <translation>Car plate</translation>
        </message>
        <message>
            <location line="+5" />
            <source>喜好</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客源</source>
            <translation>Referrer</translation>
        </message>
        <message>
            <location line="+9" />
            <source>房台类型</source>
            <translation>Room type</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房台编号</source>
            <translation>Room</translation>
        </message>
        <message>
            <location line="+5" />
            <source>平均消费</source>
            <translation>Average spending</translation>
        </message>
        <message>
            <location line="+0" />
            <source>前次定房</source>
            <translation>Last room</translation>
        </message>
        <message>
            <location line="+1" />
            <source>前消费额</source>
            <translation>Previous spending</translation>
        </message>
        <message>
            <location line="+5" />
            <source>备注</source>
            <translation>Remark</translation>
        </message>
        <message>
            <location line="+11" />
            <source>时</source>
            <translation>h</translation>
        </message>
        <message>
            <location line="+2" />
            <source>分</source>
            <translation>min</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间</source>
            <translation>Reserved for</translation>
        </message>
        <message>
            <location line="+18" />
            <source>启动接线%1自动记录功能</source>
            <translation>Record the calls of line %1 automatically</translation>
        </message>
        <message>
            <location line="+7" />
            <source>已接来电</source>
            <translation>Answered</translation>
        </message>
        <message>
            <location line="+111" />
            <source>接线%1  ◆ 新来电 (Ctrl+%1)</source>
            <translation>Line %1  ◆ Incoming call (Ctrl+%1)</translation>
        </message>
        <message>
            <location line="+158" />
            <location line="+4" />
            <location line="+5" />
            <location line="+53" />
            <location line="+4" />
            <location line="+4" />
            <location line="+27" />
            <location line="+7" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-104" />
            <source>请到营业设置进行房台类型录入！</source>
            <translation>Please enter the room types in the business settings first!</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请到营业设置进行客房录入！</source>
            <translation>Please enter the rooms in the business settings first!</translation>
        </message>
        <message>
            <location line="+5" />
            <source>请选择客户或先保存客户资料！</source>
            <translation>Please choose a customer or save the customer's details first!</translation>
        </message>
        <message>
            <location line="+53" />
            <source>请输入姓名！</source>
            <translation>Please enter the name!</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请选择姓别！</source>
            <translation>Please choose the sex!</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请输入联系电话！</source>
            <translation>Please enter a phone number!</translation>
        </message>
        <message>
            <location line="+27" />
            <source>保存失败！</source>
            <translation>Saving failed!</translation>
        </message>
        <message>
            <location line="+7" />
            <source>保存成功！</source>
            <translation>Saved.</translation>
        </message>
    </context>
    <context>
        <name>qavo::TDatePanel</name>
        <message>
            <location filename="../../src/reservations/ui/calendarpanel.cpp" line="+154" />
            <source>日程安排表          </source>
            <translation>Schedule          </translation>
        </message>
        <message>
            <location line="+30" />
            <source>日</source>
            <translation>Sun</translation>
        </message>
        <message>
            <location line="+0" />
            <source>一</source>
            <translation>Mon</translation>
        </message>
        <message>
            <location line="+0" />
            <source>二</source>
            <translation>Tue</translation>
        </message>
        <message>
            <location line="+0" />
            <source>三</source>
            <translation>Wed</translation>
        </message>
        <message>
            <location line="+1" />
            <source>四</source>
            <translation>Thu</translation>
        </message>
        <message>
            <location line="+0" />
            <source>五</source>
            <translation>Fri</translation>
        </message>
        <message>
            <location line="+0" />
            <source>六</source>
            <translation>Sat</translation>
        </message>
        <message>
            <location line="+34" />
            <source>yyyy年-MM月</source>
            <translation>MMMM yyyy</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConsume</name>
        <message>
            <location filename="../../src/billing/ui/consumeform.cpp" line="+67" />
            <source>请选择消费项目!</source>
            <translation>Please choose an item!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请到库存管理进行资源录入!</source>
            <translation>Please enter the menu items in stock management first!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请到营业设置设置点单类别！</source>
            <translation>Please set up the order types in the business settings first!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请输入数量！</source>
            <translation>Please enter the quantity!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存成功！</source>
            <translation>Saved.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存失败！</source>
            <translation>Saving failed!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐单已撤消或不存在，不能点单！</source>
            <translation>The bill was voided or does not exist: nothing can be ordered!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请选择要删除的消费项目！</source>
            <translation>Please mark the item to delete!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删除成功！</source>
            <translation>Deleted.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删除失败！</source>
            <translation>Deleting failed!</translation>
        </message>
        <message>
            <location line="+10" />
            <source>点单</source>
            <translation>Order</translation>
        </message>
        <message>
            <location line="+27" />
            <source>消费项目</source>
            <translation>Items</translation>
        </message>
        <message>
            <location line="+30" />
            <source>快捷键：</source>
            <translation>Quick key:</translation>
        </message>
        <message>
            <location line="+43" />
            <source>折扣率：</source>
            <translation>Discount rate:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>名称：</source>
            <translation>Name:</translation>
        </message>
        <message>
            <location line="+3" />
            <source>数量：</source>
            <translation>Quantity:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>价格：</source>
            <translation>Price:</translation>
        </message>
        <message>
            <location line="+7" />
            <source>类别：</source>
            <translation>Type:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>写单员：</source>
            <translation>Taken by:</translation>
        </message>
        <message>
            <location line="+3" />
            <source>服务员：</source>
            <translation>Waiter:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>手写金额：</source>
            <translation>Handwritten amount:</translation>
        </message>
        <message>
            <location line="+3" />
            <source>手写名称：</source>
            <translation>Handwritten name:</translation>
        </message>
        <message>
            <location line="+18" />
            <source>确 定</source>
            <translation>OK</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删 除</source>
            <translation>Delete</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退 出</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+31" />
            <source>客户姓名:%1</source>
            <translation>Customer: %1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐单号:%1</source>
            <translation>Bill no.: %1</translation>
        </message>
        <message>
            <location line="+31" />
            <location line="+48" />
            <location line="+4" />
            <location line="+7" />
            <location line="+6" />
            <location line="+6" />
            <location line="+7" />
            <location line="+30" />
            <location line="+3" />
            <location line="+3" />
            <location line="+4" />
            <location line="+10" />
            <location line="+9" />
            <location line="+3" />
            <location line="+5" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-80" />
            <source>数量不能超过9999！</source>
            <translation>The quantity cannot exceed 9999!</translation>
        </message>
        <message>
            <location line="+6" />
            <source>手写金额不能超过9999999.99！</source>
            <translation>The handwritten amount cannot exceed 9999999.99!</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConsumeHistory</name>
        <message>
            <location filename="../../src/billing/ui/consumehistoryform.cpp" line="+22" />
            <source>客户消费查询</source>
            <translation>Customer spending</translation>
        </message>
        <message>
            <location line="+13" />
            <source>选择客户</source>
            <translation>Choose customer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查 询</source>
            <translation>Search</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期：</source>
            <translation>Dates:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>to</translation>
        </message>
        <message>
            <location line="+3" />
            <source>客户姓名：</source>
            <translation>Customer:</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConvBill</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="+78" />
            <source>请选择要转换到的客房编号</source>
            <translation>Choose the room to move to</translation>
        </message>
        <message>
            <location line="+16" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="+0" />
            <source>无可转换的客房,抱歉！</source>
            <translation>Sorry, there is no room to move to!</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmDestine</name>
        <message>
            <location filename="../../src/reservations/ui/destineform.cpp" line="+31" />
            <source>来电预定</source>
            <translation>Telephone reservations</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmDestineList</name>
        <message>
            <location filename="../../src/reservations/ui/destinelistform.cpp" line="-82" />
            <source>电话号码</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location line="+1" />
            <source>姓名</source>
            <translation>Name</translation>
        </message>
        <message>
            <location line="+1" />
            <source>性别</source>
            <translation>Sex</translation>
        </message>
        <message>
            <location line="+1" />
            <source>所持卡</source>
            <translation>Card</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单位</source>
            <translation>Company</translation>
        </message>
        <message>
            <location line="+1" />
            <source>职务</source>
            <translation>Position</translation>
        </message>
        <message>
            <location line="+1" />
            <source>喜好</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源</source>
            <translation>Referrer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房台类型</source>
            <translation>Room type</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房台编号</source>
            <translation>Room</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注</source>
            <translation>Remark</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间</source>
            <translation>Reserved for</translation>
        </message>
        <message>
            <location line="+1" />
            <source>邮政编号</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <location line="+1" />
            <source>车牌号码</source>
            <translation>Car plate</translation>
        </message>
        <message>
            <location line="+1" />
            <source>平均消费</source>
            <translation>Average spending</translation>
        </message>
        <message>
            <location line="+1" />
            <source>前消费额</source>
            <translation>Previous spending</translation>
        </message>
        <message>
            <location line="+8" />
            <source>消费历史</source>
            <translation>Spending history</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户留言</source>
            <translation>Comments</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户相片</source>
            <translation>Photos</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户节日</source>
            <translation>Special days</translation>
        </message>
        <message>
            <location line="+2" />
            <source>男</source>
            <translation>Male</translation>
        </message>
        <message>
            <location line="+0" />
            <source>女</source>
            <translation>Female</translation>
        </message>
        <message>
            <location line="+16" />
            <source>预定列表</source>
            <translation>Reservations</translation>
        </message>
        <message>
            <location line="+35" />
            <location line="+578" />
            <source>午餐</source>
            <translation>Lunch</translation>
        </message>
        <message>
            <location line="-577" />
            <source>晚餐</source>
            <translation>Dinner</translation>
        </message>
        <message>
            <location line="+9" />
            <source>上一页&amp;x</source>
            <translation>Previous (&amp;X)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>下一页&amp;z</source>
            <translation>Next (&amp;Z)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期</source>
            <translation>Date</translation>
        </message>
        <message>
            <location line="+2" />
            <source>客房类型</source>
            <translation>Room type</translation>
        </message>
        <message>
            <location line="+2" />
            <source>午晚选择</source>
            <translation>Meal</translation>
        </message>
        <message>
            <location line="+62" />
            <source>月</source>
            <translation>month</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日</source>
            <translation>day</translation>
        </message>
        <message>
            <location line="+3" />
            <source>来电时间</source>
            <translation>Call time</translation>
        </message>
        <message>
            <location line="+301" />
            <location line="+11" />
            <location line="+18" />
            <location line="+16" />
            <location line="+22" />
            <location line="+25" />
            <location line="+9" />
            <location line="+5" />
            <location line="+34" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-129" />
            <source>请选择进行消费的客房！</source>
            <translation>Please choose the room that orders!</translation>
        </message>
        <message>
            <location line="+18" />
            <source>请选择进行结帐的客房！</source>
            <translation>Please choose the room to check out!</translation>
        </message>
        <message>
            <location line="+16" />
            <source>请选择要合并的列表！</source>
            <translation>Please choose the reservation to merge!</translation>
        </message>
        <message>
            <location line="+22" />
            <source>请选择要转换的列表！</source>
            <translation>Please choose the reservation to move!</translation>
        </message>
        <message>
            <location line="+25" />
            <source>请选择要撤消的列表！</source>
            <translation>Please choose the reservation to cancel!</translation>
        </message>
        <message>
            <location line="+48" />
            <source>请选择要查看的消费列表！</source>
            <translation>Please choose the bill to view!</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmGroupBill</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="-53" />
            <source>请选择要合并到的客房编号</source>
            <translation>Choose the room whose bill to merge into</translation>
        </message>
        <message>
            <location line="+15" />
            <location line="+10" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-10" />
            <location line="+10" />
            <source>无可合并的客房！</source>
            <translation>There is no bill to merge into!</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenQueue</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="-296" />
            <source>待打印的厨房单</source>
            <translation>Kitchen tickets to print</translation>
        </message>
        <message>
            <location line="+3" />
            <source>厨房</source>
            <translation>Kitchen</translation>
        </message>
        <message>
            <location line="+0" />
            <source>票号</source>
            <translation>Ticket</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房间</source>
            <translation>Room</translation>
        </message>
        <message>
            <location line="+0" />
            <source>单号</source>
            <translation>Bill</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>失败次数</source>
            <translation>Failures</translation>
        </message>
        <message>
            <location line="+0" />
            <location line="+8" />
            <source>转打到</source>
            <translation>Redirect to</translation>
        </message>
        <message>
            <location line="-8" />
            <source>出错原因</source>
            <translation>Error</translation>
        </message>
        <message>
            <location line="+1" />
            <source>菜品</source>
            <translation>Dishes</translation>
        </message>
        <message>
            <location line="+4" />
            <source>重 试</source>
            <translation>Retry</translation>
        </message>
        <message>
            <location line="+4" />
            <source>刷 新</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <location line="+1" />
            <source>关 闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+63" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenReprint</name>
        <message>
            <location line="+10" />
            <source>重印厨房单</source>
            <translation>Reprint kitchen ticket</translation>
        </message>
        <message>
            <location line="+3" />
            <source>厨房</source>
            <translation>Kitchen</translation>
        </message>
        <message>
            <location line="+0" />
            <source>票号</source>
            <translation>Ticket</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房间</source>
            <translation>Room</translation>
        </message>
        <message>
            <location line="+0" />
            <source>单号</source>
            <translation>Bill</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间</source>
            <translation>Time</translation>
        </message>
        <message>
            <location line="+0" />
            <source>菜品</source>
            <translation>Dishes</translation>
        </message>
        <message>
            <location line="+13" />
            <source>重 印</source>
            <translation>Reprint</translation>
        </message>
        <message>
            <location line="+1" />
            <source>关 闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+16" />
            <location line="+5" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-5" />
            <source>请选择要重印的厨房单！</source>
            <translation>Please choose the kitchen ticket to reprint!</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenRoutes</name>
        <message>
            <location line="+21" />
            <location line="+17" />
            <source>厨房打印机</source>
            <translation>Kitchen printer</translation>
        </message>
        <message>
            <location line="-14" />
            <source>每个一级菜类的厨房单打印到哪里（所有工作站共用）。不打印：如酒吧自取的酒水。</source>
            <translation>Where the kitchen tickets of each top dish category print (shared by all workstations). Do not print: e.g. drinks the bar serves itself.</translation>
        </message>
        <message>
            <location line="+2" />
            <source>菜类</source>
            <translation>Category</translation>
        </message>
        <message>
            <location line="+0" />
            <source>去向</source>
            <translation>Destination</translation>
        </message>
        <message>
            <location line="+0" />
            <source>打印机或文件夹</source>
            <translation>Printer or folder</translation>
        </message>
        <message>
            <location line="+0" />
            <source>纸宽</source>
            <translation>Paper</translation>
        </message>
        <message>
            <location line="+11" />
            <source>不打印</source>
            <translation>Do not print</translation>
        </message>
        <message>
            <location line="+2" />
            <source>PDF 文件夹</source>
            <translation>PDF folder</translation>
        </message>
        <message>
            <location line="+4" />
            <source>主机[:端口] 或 /dev/usb/lp0，或文件夹</source>
            <translation>host[:port] or /dev/usb/lp0, or a folder</translation>
        </message>
        <message>
            <location line="+3" />
            <source>80 毫米</source>
            <translation>80 mm</translation>
        </message>
        <message>
            <location line="+1" />
            <source>58 毫米</source>
            <translation>58 mm</translation>
        </message>
        <message>
            <location line="+3" />
            <source>打印测试</source>
            <translation>Test print</translation>
        </message>
        <message>
            <location line="+8" />
            <source>保 存</source>
            <translation>Save</translation>
        </message>
        <message>
            <location line="+1" />
            <source>取 消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <location line="+30" />
            <location line="+10" />
            <location line="+13" />
            <location line="+3" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-26" />
            <source>请填写“%1”的打印机或文件夹！</source>
            <translation>Please fill in the printer or folder of "%1"!</translation>
        </message>
        <message>
            <location line="+10" />
            <source>保存失败！</source>
            <translation>Saving failed!</translation>
        </message>
        <message>
            <location line="+16" />
            <source>测试单已送到 %1。</source>
            <translation>Test ticket sent to %1.</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmPayBill</name>
        <message>
            <location filename="../../src/billing/ui/payform.cpp" line="-116" />
            <source>%1不能超过9999999.99！</source>
            <translation>%1 cannot exceed 9999999.99!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1最多两位小数！</source>
            <translation>%1 takes at most two decimals!</translation>
        </message>
        <message>
            <location line="+136" />
            <source>只记录结帐方式,不提供挂帐会员卡和挂帐功能.</source>
            <translation>Check out (the payment method is recorded; no credit accounts or member cards).</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣率必须在0到1之间！</source>
            <translation>The discount rate must be between 0 and 1!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1不能为负数！</source>
            <translation>%1 cannot be negative!</translation>
        </message>
        <message>
            <location line="+22" />
            <source>客户名称:</source>
            <translation>Customer:</translation>
        </message>
        <message>
            <location line="+12" />
            <source>帐单流水号：</source>
            <translation>Bill no.:</translation>
        </message>
        <message>
            <location line="+11" />
            <location line="+93" />
            <source>会员卡</source>
            <translation>Member card</translation>
        </message>
        <message>
            <location line="-92" />
            <location line="+91" />
            <source>挂 帐</source>
            <translation>Credit</translation>
        </message>
        <message>
            <location line="-78" />
            <source>付款方式</source>
            <translation>Payment method</translation>
        </message>
        <message>
            <location line="+35" />
            <source>所持卡：</source>
            <translation>Card:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>持卡折扣：</source>
            <translation>Card discount:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费：</source>
            <translation>Room fee:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费：</source>
            <translation>Service charge:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣：</source>
            <translation>Bill discount:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣率：</source>
            <translation>Discount rate:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>营业员工：</source>
            <translation>Waiter:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>收银员：</source>
            <translation>Cashier:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>收银员工必需选择</source>
            <translation>A cashier must be chosen</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注：</source>
            <translation>Remark:</translation>
        </message>
        <message>
            <location line="+16" />
            <source>应收金额：</source>
            <translation>Amount due:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>付款金额：</source>
            <translation>Paid:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>应退金额：</source>
            <translation>Change:</translation>
        </message>
        <message>
            <location line="+8" />
            <source>计算金额</source>
            <translation>Calculate</translation>
        </message>
        <message>
            <location line="+1" />
            <source>确认帐单</source>
            <translation>Check out</translation>
        </message>
        <message>
            <location line="+1" />
            <source>打印帐单</source>
            <translation>Print bill</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退 出</source>
            <translation>Close</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原帐单</source>
            <translation>Reopen bill</translation>
        </message>
        <message>
            <location line="+11" />
            <source>还原有可能丢失数据！</source>
            <translation>Reopening may lose data!</translation>
        </message>
        <message>
            <location line="+109" />
            <location line="+87" />
            <location line="+34" />
            <location line="+25" />
            <source>提示</source>
            <translation>Notice</translation>
        </message>
        <message>
            <location line="-139" />
            <source>持卡折扣</source>
            <translation>The card discount</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费</source>
            <translation>The room fee</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣</source>
            <translation>The bill discount</translation>
        </message>
        <message>
            <location line="+19" />
            <location line="+2" />
            <location line="+2" />
            <source>付款金额</source>
            <translation>The amount paid</translation>
        </message>
        <message>
            <location line="+55" />
            <source>应收金额</source>
            <translation>The amount due</translation>
        </message>
        <message>
            <location line="+34" />
            <source>还原有可能丢失数据！确定还原帐单吗？</source>
            <translation>Reopening may lose data! Reopen the bill?</translation>
        </message>
        <message>
            <location line="+42" />
            <source>结帐金额有误</source>
            <translation>The checkout amounts are wrong</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmPhoneReceive</name>
        <message>
            <location filename="../../src/reservations/ui/phonereceiveform.cpp" line="+23" />
            <source>来电记录</source>
            <translation>Call log</translation>
        </message>
        <message>
            <location line="+11" />
            <source>选择客户&amp;c</source>
            <translation>&amp;Choose customer</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未接</source>
            <translation>Missed</translation>
        </message>
        <message>
            <location line="+2" />
            <source>已接</source>
            <translation>Answered</translation>
        </message>
        <message>
            <location line="+2" />
            <source>查 询&amp;x</source>
            <translation>Search (&amp;X)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期：</source>
            <translation>Dates:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>to</translation>
        </message>
        <message>
            <location line="+3" />
            <source>客户姓名</source>
            <translation>Customer</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmRoomListNew</name>
        <message>
            <location filename="../../src/reservations/ui/roomboardform.cpp" line="+25" />
            <source>全部</source>
            <translation>All</translation>
        </message>
        <message>
            <location line="+13" />
            <source>星期日</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期一</source>
            <translation>Monday</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期二</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期三</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <location line="+1" />
            <source>星期四</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期五</source>
            <translation>Friday</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期六</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <location line="+1" />
            <source>餐厅名称</source>
            <translation>Restaurant</translation>
        </message>
        <message>
            <location line="+32" />
            <source>午餐</source>
            <translation>Lunch</translation>
        </message>
        <message>
            <location line="+1" />
            <source>晚餐</source>
            <translation>Dinner</translation>
        </message>
        <message>
            <location line="+9" />
            <source>上一页&amp;x</source>
            <translation>Previous (&amp;X)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>下一页&amp;z</source>
            <translation>Next (&amp;Z)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期</source>
            <translation>Date</translation>
        </message>
        <message>
            <location line="+2" />
            <source>午晚选择</source>
            <translation>Meal</translation>
        </message>
        <message>
            <location line="+2" />
            <source>客房类型</source>
            <translation>Room type</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmShowBill</name>
        <message>
            <location filename="../../src/billing/ui/showbillform.cpp" line="+34" />
            <source>客户消费明细</source>
            <translation>Customer's bill</translation>
        </message>
        <message>
            <location line="+5" />
            <source>查看消费</source>
            <translation>View bill</translation>
        </message>
        <message>
            <location line="+10" />
            <source>付款方式</source>
            <translation>Payment method</translation>
        </message>
        <message>
            <location line="+14" />
            <source>帐单号：</source>
            <translation>Bill no.:</translation>
        </message>
        <message>
            <location line="+20" />
            <source>所持卡：</source>
            <translation>Card:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>持卡折扣：</source>
            <translation>Card discount:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费：</source>
            <translation>Room fee:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费：</source>
            <translation>Service charge:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣：</source>
            <translation>Bill discount:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>营业员工：</source>
            <translation>Waiter:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注：</source>
            <translation>Remark:</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费总金额：</source>
            <translation>Total spent:</translation>
        </message>
        <message>
            <location line="+2" />
            <source>退 出</source>
            <translation>Close</translation>
        </message>
    </context>
</TS>
