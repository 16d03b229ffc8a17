<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
    <context>
        <name>BillChooser</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="+34" />
            <source>确 定</source>
            <translation>確 定</translation>
        </message>
        <message>
            <location line="+1" />
            <source>取 消</source>
            <translation>取 消</translation>
        </message>
    </context>
    <context>
        <name>BillInfoPanel</name>
        <message>
            <location filename="../../src/billing/ui/payform.cpp" line="+169" />
            <source>客房类型：</source>
            <translation>包廂類型：</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客房名称：</source>
            <translation>包廂名稱：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>开始时间：</source>
            <translation>開始時間：</translation>
        </message>
        <message>
            <location line="+4" />
            <source>合并帐单:</source>
            <translation>合併帳單:</translation>
        </message>
    </context>
    <context>
        <name>BillLines</name>
        <message>
            <location filename="../../src/billing/billinfo.cpp" line="+94" />
            <source>本台</source>
            <translation>本桌</translation>
        </message>
        <message>
            <location line="+0" />
            <source>合并</source>
            <translation>合併</translation>
        </message>
    </context>
    <context>
        <name>BillLocks</name>
        <message>
            <location filename="../../src/billing/billlocks.cpp" line="+89" />
            <source>帐户一直在变动，未能锁定</source>
            <translation>帳戶一直在變動，未能鎖定</translation>
        </message>
    </context>
    <context>
        <name>BillMessage</name>
        <message>
            <location filename="../../src/billing/billactions.cpp" line="+28" />
            <source>已经结过账！</source>
            <translation>已經結過帳！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>点单失败！</source>
            <translation>點單失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经开始消费,确定撤消吗!</source>
            <translation>已經開始消費,確定撤銷嗎!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>撤消成功!</source>
            <translation>撤銷成功!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>撤消失败！</source>
            <translation>撤銷失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经被合并!</source>
            <translation>已經被合併!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>合并成功！</source>
            <translation>合併成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>合并失败！</source>
            <translation>合併失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>转换成功！</source>
            <translation>轉換成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>转换失败！</source>
            <translation>轉換失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>注意客户没有消费！</source>
            <translation>注意客戶沒有消費！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>结账成功！</source>
            <translation>結帳成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>结账失败！</source>
            <translation>結帳失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已经还原或未结账！</source>
            <translation>已經還原或未結帳！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原成功！</source>
            <translation>還原成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原失败！</source>
            <translation>還原失敗！</translation>
        </message>
        <message>
            <location line="+2" />
            <source>还原失败！请检查客房编号:%1是否已被占用!</source>
            <translation>還原失敗！請檢查包廂編號:%1是否已被佔用!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>该客户已被合并买单，不必单独买单！</source>
            <translation>該客戶已被合併買單，不必單獨買單！</translation>
        </message>
        <message>
            <location line="+2" />
            <source>应收金额不能为负数！</source>
            <translation>應收金額不能為負數！</translation>
        </message>
        <message>
            <location line="+9" />
            <source>提醒</source>
            <translation>提醒</translation>
        </message>
        <message>
            <location line="+1" />
            <source>注意</source>
            <translation>注意</translation>
        </message>
        <message>
            <location line="+1" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>Booking</name>
        <message>
            <location filename="../../src/reservations/bookingrules.cpp" line="+51" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="+4" />
            <source>提醒</source>
            <translation>提醒</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间小于当前时间,不能预定！</source>
            <translation>訂位時間小於目前時間,不能訂位！</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1客房上午已经预定,当日上午不能再预定！</source>
            <translation>%1包廂上午已有訂位,當日上午不能再訂位！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房晚上已经预定,当日晚上不能再预定！</source>
            <translation>%1包廂晚上已有訂位,當日晚上不能再訂位！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房这天上午已经预定,当日上午不能再预定！</source>
            <translation>%1包廂這天上午已有訂位,當日上午不能再訂位！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1客房这天晚上已经预定,当日晚上不能再预定！</source>
            <translation>%1包廂這天晚上已有訂位,當日晚上不能再訂位！</translation>
        </message>
    </context>
    <context>
        <name>CallLog</name>
        <message>
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+40" />
            <source>未处理</source>
            <translation>未處理</translation>
        </message>
        <message>
            <location line="+0" />
            <source>已处理</source>
            <translation>已處理</translation>
        </message>
        <message>
            <location line="+1" />
            <source>男</source>
            <translation>男</translation>
        </message>
        <message>
            <location line="+0" />
            <source>女</source>
            <translation>女</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未知</source>
            <translation>未知</translation>
        </message>
    </context>
    <context>
        <name>Caption</name>
        <message>
            <location filename="../../src/billing/billaccountinfo.cpp" line="+88" />
            <source>帐单流水号</source>
            <translation>帳單流水號</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客户</source>
            <translation>客戶</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间名称</source>
            <translation>房間名稱</translation>
        </message>
        <message>
            <location filename="../../src/billing/billinfo.cpp" line="-29" />
            <source>消费类别</source>
            <translation>消費類別</translation>
        </message>
        <message>
            <location line="+0" />
            <location filename="../../src/reservations/captions.h" line="+20" />
            <source>单位</source>
            <translation>單位</translation>
        </message>
        <message>
            <location line="+0" />
            <source>成本单价</source>
            <translation>成本單價</translation>
        </message>
        <message>
            <location line="+1" />
            <source>销售单价</source>
            <translation>銷售單價</translation>
        </message>
        <message>
            <location line="+0" />
            <source>成本金额</source>
            <translation>成本金額</translation>
        </message>
        <message>
            <location line="+0" />
            <source>销售金额</source>
            <translation>銷售金額</translation>
        </message>
        <message>
            <location line="+1" />
            <source>使用单位</source>
            <translation>使用單位</translation>
        </message>
        <message>
            <location filename="../../src/billing/captions.h" line="+12" />
            <source>记录号</source>
            <translation>記錄號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>编号</source>
            <translation>編號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费项目</source>
            <translation>消費項目</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单价</source>
            <translation>單價</translation>
        </message>
        <message>
            <location line="+1" />
            <source>数量</source>
            <translation>數量</translation>
        </message>
        <message>
            <location line="+1" />
            <source>类别</source>
            <translation>類別</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务员</source>
            <translation>服務員</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写名称</source>
            <translation>手寫名稱</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣费</source>
            <translation>折扣費</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额</source>
            <translation>手寫金額</translation>
        </message>
        <message>
            <location line="+1" />
            <source>来源</source>
            <translation>來源</translation>
        </message>
        <message>
            <location line="+2" />
            <source>名称</source>
            <translation>名稱</translation>
        </message>
        <message>
            <location line="+1" />
            <source>金额</source>
            <translation>金額</translation>
        </message>
        <message>
            <location line="+2" />
            <location filename="../../src/reservations/captions.h" line="-8" />
            <source>预定档案编号</source>
            <translation>訂位檔案編號</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="+21" />
            <source>姓名</source>
            <translation>姓名</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-15" />
            <source>所持卡</source>
            <translation>所持卡</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="+19" />
            <source>开始时间</source>
            <translation>開始時間</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-2" />
            <source>客房名称</source>
            <translation>包廂名稱</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/captions.h" line="-1" />
            <source>客房类型名称</source>
            <translation>包廂類型名稱</translation>
        </message>
        <message>
            <location filename="../../src/billing/paybillinfo.cpp" line="+27" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+8" />
            <source>档案编号</source>
            <translation>檔案編號</translation>
        </message>
        <message>
            <location line="+0" />
            <location filename="../../src/reservations/captions.h" line="-21" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="-1" />
            <source>来电号码</source>
            <translation>來電號碼</translation>
        </message>
        <message>
            <location line="+0" />
            <source>消费时间</source>
            <translation>消費時間</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费金额</source>
            <translation>消費金額</translation>
        </message>
        <message>
            <location line="+0" />
            <source>付款方式</source>
            <translation>付款方式</translation>
        </message>
        <message>
            <location line="+0" />
            <source>消费情况</source>
            <translation>消費情況</translation>
        </message>
        <message>
            <location filename="../../src/reservations/captions.h" line="+1" />
            <source>客户编号</source>
            <translation>客戶編號</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>性别</source>
            <translation>性別</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>生日</source>
            <translation>生日</translation>
        </message>
        <message>
            <location line="+1" />
            <source>卡号ID</source>
            <translation>卡號ID</translation>
        </message>
        <message>
            <location line="+2" />
            <source>地址</source>
            <translation>地址</translation>
        </message>
        <message>
            <location line="+2" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+0" />
            <source>职务</source>
            <translation>職務</translation>
        </message>
        <message>
            <location line="+1" />
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="+1" />
            <source>喜好</source>
            <translation>喜好</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源ID</source>
            <translation>客源ID</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源名称</source>
            <translation>客源名稱</translation>
        </message>
        <message>
            <location line="+1" />
            <source>操作员</source>
            <translation>操作員</translation>
        </message>
        <message>
            <location line="+1" />
            <source>登记位置</source>
            <translation>登記位置</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注</source>
            <translation>備註</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定标志</source>
            <translation>訂位標誌</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客房编号</source>
            <translation>包廂編號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客房类型</source>
            <translation>包廂類型</translation>
        </message>
        <message>
            <location line="+1" />
            <source>邮编</source>
            <translation>郵遞區號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>车牌号</source>
            <translation>車牌號</translation>
        </message>
        <message>
            <location line="+4" />
            <source>预定时间</source>
            <translation>訂位時間</translation>
        </message>
        <message>
            <location line="+2" />
            <source>容量</source>
            <translation>容量</translation>
        </message>
        <message>
            <location line="+1" />
            <source>使用状态</source>
            <translation>使用狀態</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费状态</source>
            <translation>消費狀態</translation>
        </message>
        <message>
            <location filename="../../src/reservations/notreceiveinfoobj.cpp" line="-3" />
            <source>来电时间</source>
            <translation>來電時間</translation>
        </message>
        <message>
            <location line="+0" />
            <source>处理状态</source>
            <translation>處理狀態</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户名称</source>
            <translation>客戶名稱</translation>
        </message>
        <message>
            <location line="+1" />
            <source>工作单位</source>
            <translation>工作單位</translation>
        </message>
    </context>
    <context>
        <name>ConsumeHistory</name>
        <message>
            <location filename="../../src/billing/paybillinfo.cpp" line="+119" />
            <source>查看消费情况</source>
            <translation>檢視消費情況</translation>
        </message>
    </context>
    <context>
        <name>CustomerFigures</name>
        <message>
            <location line="-114" />
            <source>最后消费额:%1</source>
            <translation>最後消費額:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>平均消费额:%1</source>
            <translation>平均消費額:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>最大消费额:%1</source>
            <translation>最大消費額:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费数:%1</source>
            <translation>消費數:%1</translation>
        </message>
    </context>
    <context>
        <name>CustomerSummary</name>
        <message>
            <location filename="../../src/billing/customersummary.cpp" line="+15" />
            <source>%1元  消费%2次</source>
            <translation>%1元  消費%2次</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 元</source>
            <translation>%1 元</translation>
        </message>
    </context>
    <context>
        <name>DayCounts</name>
        <message>
            <location filename="../../src/reservations/daycounts.cpp" line="+34" />
            <source>预定数:%1</source>
            <translation>訂位數:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>消费数:%1</source>
            <translation>消費數:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>结帐数:%1</source>
            <translation>結帳數:%1</translation>
        </message>
    </context>
    <context>
        <name>DayTile</name>
        <message>
            <location filename="../../src/reservations/ui/daytiles.cpp" line="+11" />
            <source>空闲</source>
            <translation>空閒</translation>
        </message>
        <message>
            <location line="+0" />
            <source>预占</source>
            <translation>預佔</translation>
        </message>
        <message>
            <location line="+1" />
            <source>占用</source>
            <translation>佔用</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未消费</source>
            <translation>未消費</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未结账</source>
            <translation>未結帳</translation>
        </message>
        <message>
            <location line="+0" />
            <source>已结账</source>
            <translation>已結帳</translation>
        </message>
    </context>
    <context>
        <name>EscPos</name>
        <message>
            <location filename="../../src/billing/escpostransport.cpp" line="+26" />
            <source>打印机没有接收数据</source>
            <translation>印表機沒有接收資料</translation>
        </message>
        <message>
            <location line="+39" />
            <source>无法连接 %1:%2%3</source>
            <translation>無法連線 %1:%2%3</translation>
        </message>
        <message>
            <location line="+4" />
            <source>无法连接 %1:%2: %3</source>
            <translation>無法連線 %1:%2: %3</translation>
        </message>
    </context>
    <context>
        <name>KitchenControls</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="+359" />
            <source>重印厨房单</source>
            <translation>重印廚房單</translation>
        </message>
    </context>
    <context>
        <name>KitchenOutbox</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="+488" />
            <source>厨房单 %1 已被另一工作站重新领取</source>
            <translation>廚房單 %1 已被另一工作站重新領取</translation>
        </message>
        <message>
            <location line="+100" />
            <source>厨房单已打印</source>
            <translation>廚房單已列印</translation>
        </message>
        <message>
            <location line="+10" />
            <source>厨房单还没有打印</source>
            <translation>廚房單還沒有列印</translation>
        </message>
    </context>
    <context>
        <name>KitchenPdf</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="+22" />
            <source>无法创建文件夹: %1</source>
            <translation>無法建立資料夾: %1</translation>
        </message>
        <message>
            <location line="+14" />
            <location line="+15" />
            <source>无法写入 %1</source>
            <translation>無法寫入 %1</translation>
        </message>
    </context>
    <context>
        <name>KitchenRoute</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="-486" />
            <source>去向应为 none、escpos:打印机 或 pdf:文件夹：%1</source>
            <translation>去向應為 none、escpos:印表機 或 pdf:資料夾：%1</translation>
        </message>
        <message>
            <location line="+14" />
            <source>没有给出打印机或文件夹：%1</source>
            <translation>沒有給出印表機或資料夾：%1</translation>
        </message>
        <message>
            <location line="+65" />
            <source>没有这个菜类：%1</source>
            <translation>沒有這個菜類：%1</translation>
        </message>
    </context>
    <context>
        <name>KitchenSender</name>
        <message>
            <location filename="../../src/billing/kitchensender.cpp" line="+71" />
            <source>本程序不能写 PDF 厨房单</source>
            <translation>本程式不能寫 PDF 廚房單</translation>
        </message>
    </context>
    <context>
        <name>KitchenText</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="-143" />
            <source>厨房单未打印 %1</source>
            <translation>廚房單未列印 %1</translation>
        </message>
        <message>
            <location filename="../../src/billing/kitchen.h" line="+26" />
            <source>重印</source>
            <translation>重印</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退菜</source>
            <translation>退菜</translation>
        </message>
        <message>
            <location line="+1" />
            <source>加菜</source>
            <translation>加菜</translation>
        </message>
        <message>
            <location line="+1" />
            <source>打印测试</source>
            <translation>列印測試</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未设置厨房打印机</source>
            <translation>未設定廚房印表機</translation>
        </message>
    </context>
    <context>
        <name>KitchenTicket</name>
        <message>
            <location filename="../../src/billing/kitchen.cpp" line="+620" />
            <source>房间：%1</source>
            <translation>房間：%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>单号：%1</source>
            <translation>單號：%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间：%1</source>
            <translation>時間：%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务员：%1</source>
            <translation>服務員：%1</translation>
        </message>
        <message>
            <location line="+38" />
            <source>测试</source>
            <translation>測試</translation>
        </message>
        <message>
            <location line="+3" />
            <source>测试菜品</source>
            <translation>測試菜品</translation>
        </message>
        <message>
            <location line="+0" />
            <source>份</source>
            <translation>份</translation>
        </message>
    </context>
    <context>
        <name>PaymentReport</name>
        <message>
            <location filename="../../src/billing/printlayout.cpp" line="+153" />
            <source>没有选择收银员</source>
            <translation>沒有選擇收銀員</translation>
        </message>
        <message>
            <location line="+4" />
            <source>收银明细报表</source>
            <translation>收銀明細報表</translation>
        </message>
        <message>
            <location line="+0" />
            <source>付款明细报表</source>
            <translation>付款明細報表</translation>
        </message>
        <message>
            <location line="+2" />
            <source>统计日期：</source>
            <translation>統計日期：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>到</translation>
        </message>
        <message>
            <location line="+3" />
            <source>收银员工：%1</source>
            <translation>收銀員工：%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>结帐方式：%1</source>
            <translation>結帳方式：%1</translation>
        </message>
        <message>
            <location line="+0" />
            <source>全部</source>
            <translation>全部</translation>
        </message>
        <message>
            <location line="+17" />
            <source>持卡折扣费:%1</source>
            <translation>持卡折扣費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费:%1</source>
            <translation>房間費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费:%1</source>
            <translation>服務費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>特殊折扣费:%1</source>
            <translation>特殊折扣費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>拆扣费:%1</source>
            <translation>折扣費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额:%1</source>
            <translation>手寫金額:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>合计:%1(元)</source>
            <translation>合計:%1(元)</translation>
        </message>
    </context>
    <context>
        <name>PrintOffsets</name>
        <message>
            <location line="+18" />
            <source>无法创建 %1: %2</source>
            <translation>無法建立 %1: %2</translation>
        </message>
        <message>
            <location line="+7" />
            <source>无法读取 %1: %2</source>
            <translation>無法讀取 %1: %2</translation>
        </message>
        <message>
            <location line="+22" />
            <source>%1 中的 %2 不是整数: "%3"</source>
            <translation>%1 中的 %2 不是整數: "%3"</translation>
        </message>
        <message>
            <location line="+33" />
            <source>无法开始新的一页</source>
            <translation>無法開始新的一頁</translation>
        </message>
    </context>
    <context>
        <name>PrintRenderer</name>
        <message>
            <location filename="../../src/billing/ui/printrenderer.cpp" line="+160" />
            <source>无法写入 %1</source>
            <translation>無法寫入 %1</translation>
        </message>
        <message>
            <location line="+19" />
            <source>没有默认打印机</source>
            <translation>沒有預設印表機</translation>
        </message>
        <message>
            <location line="+3" />
            <source>打印机 %1 不可用</source>
            <translation>印表機 %1 不可用</translation>
        </message>
        <message>
            <location line="+7" />
            <source>打印机 %1 无法开始打印</source>
            <translation>印表機 %1 無法開始列印</translation>
        </message>
        <message>
            <location line="+8" />
            <source>打印机 %1 打印失败</source>
            <translation>印表機 %1 列印失敗</translation>
        </message>
        <message>
            <location line="+22" />
            <source>小票没有内容</source>
            <translation>收據沒有內容</translation>
        </message>
        <message>
            <location line="+64" />
            <source>没有设置小票打印机</source>
            <translation>沒有設定收據印表機</translation>
        </message>
    </context>
    <context>
        <name>Printing</name>
        <message>
            <location filename="../../src/billing/printlayout.h" line="+37" />
            <source>打印出错,请检查是否已正确安装打印机！</source>
            <translation>列印出錯,請檢查是否已正確安裝印表機！</translation>
        </message>
    </context>
    <context>
        <name>Receipt</name>
        <message>
            <location filename="../../src/billing/printlayout.cpp" line="-189" />
            <source>客户结帐明细单</source>
            <translation>客戶結帳明細單</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户:%1</source>
            <translation>客戶:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>部门 Dept:%1</source>
            <translation>部門 Dept:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐号 ACC NO:%1</source>
            <translation>帳號 ACC NO:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>台号 Table NO:%1</source>
            <translation>桌號 Table NO:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>收银员:%1</source>
            <translation>收銀員:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>人数 Convers:%1</source>
            <translation>人數 Convers:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日期 Date:%1</source>
            <translation>日期 Date:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单号 Folio NO:%1</source>
            <translation>單號 Folio NO:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间 Time:%1</source>
            <translation>時間 Time:%1</translation>
        </message>
        <message>
            <location line="+5" />
            <source>金额</source>
            <translation>金額</translation>
        </message>
        <message>
            <location line="+26" />
            <source>打折</source>
            <translation>打折</translation>
        </message>
        <message>
            <location line="+4" />
            <source>持卡折扣费:%1</source>
            <translation>持卡折扣費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费:%1</source>
            <translation>房間費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费:%1</source>
            <translation>服務費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣费:%1</source>
            <translation>全單折扣費:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>手写金额:%1</source>
            <translation>手寫金額:%1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>合计:%1(元)</source>
            <translation>合計:%1(元)</translation>
        </message>
        <message>
            <location line="+1" />
            <source>谢谢惠顾！</source>
            <translation>謝謝惠顧！</translation>
        </message>
        <message>
            <location filename="../../src/billing/receiptdata.cpp" line="+52" />
            <source>无法读取帐号 %1</source>
            <translation>無法讀取帳號 %1</translation>
        </message>
        <message>
            <location line="+5" />
            <source>没有帐号 %1</source>
            <translation>沒有帳號 %1</translation>
        </message>
    </context>
    <context>
        <name>ReceiptPrinter</name>
        <message>
            <location filename="../../src/billing/ui/receiptprinter.cpp" line="+18" />
            <source>错误</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <location line="+4" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="+1" />
            <source>已打印到PDF文件：%1</source>
            <translation>已列印到PDF檔案：%1</translation>
        </message>
    </context>
    <context>
        <name>RoomChoice</name>
        <message>
            <location filename="../../src/reservations/bookingrules.cpp" line="+9" />
            <source>空闲</source>
            <translation>空閒</translation>
        </message>
        <message>
            <location line="+2" />
            <source>预定</source>
            <translation>已訂</translation>
        </message>
        <message>
            <location line="+2" />
            <source>占用</source>
            <translation>佔用</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未知</source>
            <translation>未知</translation>
        </message>
        <message>
            <location line="+29" />
            <location line="+3" />
            <source>[空闲] </source>
            <translation>[空閒] </translation>
        </message>
        <message>
            <location line="+0" />
            <source>[预定] </source>
            <translation>[已訂] </translation>
        </message>
    </context>
    <context>
        <name>TDayTileInfoObj</name>
        <message>
            <location filename="../../src/reservations/daytileinfo.cpp" line="+33" />
            <location filename="../../src/reservations/ui/destinelistform.cpp" line="+151" />
            <source>当前占用客房数:%1</source>
            <translation>目前佔用包廂數:%1</translation>
        </message>
    </context>
    <context>
        <name>TDestineInfoObj</name>
        <message>
            <location filename="../../src/reservations/destineinfoobj.cpp" line="+151" />
            <source>错误</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <location line="+91" />
            <location line="+53" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="-52" />
            <source>保存数据失败！</source>
            <translation>儲存資料失敗！</translation>
        </message>
        <message>
            <location line="+7" />
            <source>提醒</source>
            <translation>提醒</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间不能小于当前时间！</source>
            <translation>訂位時間不能小於目前時間！</translation>
        </message>
        <message>
            <location line="+45" />
            <source>处理成功！</source>
            <translation>處理成功！</translation>
        </message>
        <message>
            <location line="+42" />
            <source>当前占用客房数:%1</source>
            <translation>目前佔用包廂數:%1</translation>
        </message>
        <message>
            <location line="+35" />
            <source>客房数:%1</source>
            <translation>包廂數:%1</translation>
        </message>
    </context>
    <context>
        <name>qavo::DestineLinePanel</name>
        <message>
            <location filename="../../src/reservations/ui/destineform.cpp" line="+46" />
            <source>选择客户&amp;z</source>
            <translation>選擇客戶&amp;z</translation>
        </message>
        <message>
            <location line="+0" />
            <source>确认&amp;a</source>
            <translation>確認&amp;a</translation>
        </message>
        <message>
            <location line="+1" />
            <source>清除&amp;d</source>
            <translation>清除&amp;d</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未接来电&amp;g</source>
            <translation>未接來電&amp;g</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存&amp;s</source>
            <translation>儲存&amp;s</translation>
        </message>
        <message>
            <location line="+1" />
            <source>选择客户&amp;x</source>
            <translation>選擇客戶&amp;x</translation>
        </message>
        <message>
            <location line="+0" />
            <source>确认&amp;l</source>
            <translation>確認&amp;l</translation>
        </message>
        <message>
            <location line="+1" />
            <source>清除&amp;h</source>
            <translation>清除&amp;h</translation>
        </message>
        <message>
            <location line="+0" />
            <source>未接来电&amp;p</source>
            <translation>未接來電&amp;p</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存&amp;k</source>
            <translation>儲存&amp;k</translation>
        </message>
        <message>
            <location line="+8" />
            <source>消费历史</source>
            <translation>消費歷史</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户留言</source>
            <translation>客戶留言</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户相片</source>
            <translation>客戶相片</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户节日</source>
            <translation>客戶節日</translation>
        </message>
        <message>
            <location line="+19" />
            <location line="+297" />
            <source>接线%1</source>
            <translation>接線%1</translation>
        </message>
        <message>
            <location line="-239" />
            <source>月</source>
            <translation>月</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日</source>
            <translation>日</translation>
        </message>
        <message>
            <location line="+2" />
            <source>来电时间</source>
            <translation>來電時間</translation>
        </message>
        <message>
            <location line="+10" />
            <source>电话号码</source>
            <translation>電話號碼</translation>
        </message>
        <message>
            <location line="+11" />
            <source>姓名</source>
            <translation>姓名</translation>
        </message>
        <message>
            <location line="+0" />
            <source>性别</source>
            <translation>性別</translation>
        </message>
        <message>
            <location line="+4" />
            <source>所持卡</source>
            <translation>所持卡</translation>
        </message>
        <message>
            <location line="+0" />
            <source>档案编号</source>
            <translation>檔案編號</translation>
        </message>
        <message>
            <location line="+6" />
            <source>单位</source>
            <translation>單位</translation>
        </message>
        <message>
            <location line="+0" />
            <source>职务</source>
            <translation>職務</translation>
        </message>
        <message>
            <location line="+11" />
            <source>岁</source>
            <translation>歲</translation>
        </message>
        <message>
            <location line="+1" />
            <source>出生年月</source>
            <translation>出生年月</translation>
        </message>
        <message>
            <location line="+5" />
            <source>邮政编号</source>
            <translation>郵遞區號</translation>
        </message>
        <message>
            <location line="+0" />
            <source>车牌号码</source>
            <translation>車牌號碼</translation>
        </message>
        <message>
            <location line="+5" />
            <source>喜好</source>
            <translation>喜好</translation>
        </message>
        <message>
            <location line="+0" />
            <source>客源</source>
            <translation>客源</translation>
        </message>
        <message>
            <location line="+9" />
            <source>房台类型</source>
            <translation>房台類型</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房台编号</source>
            <translation>房台編號</translation>
        </message>
        <message>
            <location line="+5" />
            <source>平均消费</source>
            <translation>平均消費</translation>
        </message>
        <message>
            <location line="+0" />
            <source>前次定房</source>
            <translation>前次訂房</translation>
        </message>
        <message>
            <location line="+1" />
            <source>前消费额</source>
            <translation>前消費額</translation>
        </message>
        <message>
            <location line="+5" />
            <source>备注</source>
            <translation>備註</translation>
        </message>
        <message>
            <location line="+11" />
            <source>时</source>
            <translation>時</translation>
        </message>
        <message>
            <location line="+2" />
            <source>分</source>
            <translation>分</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间</source>
            <translation>訂位時間</translation>
        </message>
        <message>
            <location line="+18" />
            <source>启动接线%1自动记录功能</source>
            <translation>啟動接線%1自動記錄功能</translation>
        </message>
        <message>
            <location line="+7" />
            <source>已接来电</source>
            <translation>已接來電</translation>
        </message>
        <message>
            <location line="+111" />
            <source>接线%1  ◆ 新来电 (Ctrl+%1)</source>
            <translation>接線%1  ◆ 新來電 (Ctrl+%1)</translation>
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
            <translation>提示</translation>
        </message>
        <message>
            <location line="-104" />
            <source>请到营业设置进行房台类型录入！</source>
            <translation>請到營業設定進行房台類型輸入！</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请到营业设置进行客房录入！</source>
            <translation>請到營業設定進行包廂輸入！</translation>
        </message>
        <message>
            <location line="+5" />
            <source>请选择客户或先保存客户资料！</source>
            <translation>請選擇客戶或先儲存客戶資料！</translation>
        </message>
        <message>
            <location line="+53" />
            <source>请输入姓名！</source>
            <translation>請輸入姓名！</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请选择姓别！</source>
            <translation>請選擇性別！</translation>
        </message>
        <message>
            <location line="+4" />
            <source>请输入联系电话！</source>
            <translation>請輸入聯絡電話！</translation>
        </message>
        <message>
            <location line="+27" />
            <source>保存失败！</source>
            <translation>儲存失敗！</translation>
        </message>
        <message>
            <location line="+7" />
            <source>保存成功！</source>
            <translation>儲存成功！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TDatePanel</name>
        <message>
            <location filename="../../src/reservations/ui/calendarpanel.cpp" line="+154" />
            <source>日程安排表          </source>
            <translation>日程安排表          </translation>
        </message>
        <message>
            <location line="+30" />
            <source>日</source>
            <translation>日</translation>
        </message>
        <message>
            <location line="+0" />
            <source>一</source>
            <translation>一</translation>
        </message>
        <message>
            <location line="+0" />
            <source>二</source>
            <translation>二</translation>
        </message>
        <message>
            <location line="+0" />
            <source>三</source>
            <translation>三</translation>
        </message>
        <message>
            <location line="+1" />
            <source>四</source>
            <translation>四</translation>
        </message>
        <message>
            <location line="+0" />
            <source>五</source>
            <translation>五</translation>
        </message>
        <message>
            <location line="+0" />
            <source>六</source>
            <translation>六</translation>
        </message>
        <message>
            <location line="+34" />
            <source>yyyy年-MM月</source>
            <translation>yyyy年-MM月</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConsume</name>
        <message>
            <location filename="../../src/billing/ui/consumeform.cpp" line="+67" />
            <source>请选择消费项目!</source>
            <translation>請選擇消費項目!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请到库存管理进行资源录入!</source>
            <translation>請到庫存管理進行資源輸入!</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请到营业设置设置点单类别！</source>
            <translation>請到營業設定設定點單類別！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请输入数量！</source>
            <translation>請輸入數量！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存成功！</source>
            <translation>儲存成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>保存失败！</source>
            <translation>儲存失敗！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐单已撤消或不存在，不能点单！</source>
            <translation>帳單已撤銷或不存在，不能點單！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>请选择要删除的消费项目！</source>
            <translation>請選擇要刪除的消費項目！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删除成功！</source>
            <translation>刪除成功！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删除失败！</source>
            <translation>刪除失敗！</translation>
        </message>
        <message>
            <location line="+10" />
            <source>点单</source>
            <translation>點單</translation>
        </message>
        <message>
            <location line="+27" />
            <source>消费项目</source>
            <translation>消費項目</translation>
        </message>
        <message>
            <location line="+30" />
            <source>快捷键：</source>
            <translation>快速鍵：</translation>
        </message>
        <message>
            <location line="+43" />
            <source>折扣率：</source>
            <translation>折扣率：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>名称：</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <location line="+3" />
            <source>数量：</source>
            <translation>數量：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>价格：</source>
            <translation>價格：</translation>
        </message>
        <message>
            <location line="+7" />
            <source>类别：</source>
            <translation>類別：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>写单员：</source>
            <translation>寫單員：</translation>
        </message>
        <message>
            <location line="+3" />
            <source>服务员：</source>
            <translation>服務員：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>手写金额：</source>
            <translation>手寫金額：</translation>
        </message>
        <message>
            <location line="+3" />
            <source>手写名称：</source>
            <translation>手寫名稱：</translation>
        </message>
        <message>
            <location line="+18" />
            <source>确 定</source>
            <translation>確 定</translation>
        </message>
        <message>
            <location line="+1" />
            <source>删 除</source>
            <translation>刪 除</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退 出</source>
            <translation>退 出</translation>
        </message>
        <message>
            <location line="+31" />
            <source>客户姓名:%1</source>
            <translation>客戶姓名:%1</translation>
        </message>
        <message>
            <location line="+1" />
            <source>帐单号:%1</source>
            <translation>帳單號:%1</translation>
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
            <translation>提示</translation>
        </message>
        <message>
            <location line="-80" />
            <source>数量不能超过9999！</source>
            <translation>數量不能超過9999！</translation>
        </message>
        <message>
            <location line="+6" />
            <source>手写金额不能超过9999999.99！</source>
            <translation>手寫金額不能超過9999999.99！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConsumeHistory</name>
        <message>
            <location filename="../../src/billing/ui/consumehistoryform.cpp" line="+22" />
            <source>客户消费查询</source>
            <translation>客戶消費查詢</translation>
        </message>
        <message>
            <location line="+13" />
            <source>选择客户</source>
            <translation>選擇客戶</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查 询</source>
            <translation>查 詢</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期：</source>
            <translation>查詢日期：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>到</translation>
        </message>
        <message>
            <location line="+3" />
            <source>客户姓名：</source>
            <translation>客戶姓名：</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmConvBill</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="+78" />
            <source>请选择要转换到的客房编号</source>
            <translation>請選擇要轉換到的包廂編號</translation>
        </message>
        <message>
            <location line="+16" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="+0" />
            <source>无可转换的客房,抱歉！</source>
            <translation>無可轉換的包廂,抱歉！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmDestine</name>
        <message>
            <location filename="../../src/reservations/ui/destineform.cpp" line="+31" />
            <source>来电预定</source>
            <translation>電話訂位</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmDestineList</name>
        <message>
            <location filename="../../src/reservations/ui/destinelistform.cpp" line="-82" />
            <source>电话号码</source>
            <translation>電話號碼</translation>
        </message>
        <message>
            <location line="+1" />
            <source>姓名</source>
            <translation>姓名</translation>
        </message>
        <message>
            <location line="+1" />
            <source>性别</source>
            <translation>性別</translation>
        </message>
        <message>
            <location line="+1" />
            <source>所持卡</source>
            <translation>所持卡</translation>
        </message>
        <message>
            <location line="+1" />
            <source>单位</source>
            <translation>單位</translation>
        </message>
        <message>
            <location line="+1" />
            <source>职务</source>
            <translation>職務</translation>
        </message>
        <message>
            <location line="+1" />
            <source>喜好</source>
            <translation>喜好</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客源</source>
            <translation>客源</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房台类型</source>
            <translation>房台類型</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房台编号</source>
            <translation>房台編號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注</source>
            <translation>備註</translation>
        </message>
        <message>
            <location line="+1" />
            <source>预定时间</source>
            <translation>訂位時間</translation>
        </message>
        <message>
            <location line="+1" />
            <source>邮政编号</source>
            <translation>郵遞區號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>车牌号码</source>
            <translation>車牌號碼</translation>
        </message>
        <message>
            <location line="+1" />
            <source>平均消费</source>
            <translation>平均消費</translation>
        </message>
        <message>
            <location line="+1" />
            <source>前消费额</source>
            <translation>前消費額</translation>
        </message>
        <message>
            <location line="+8" />
            <source>消费历史</source>
            <translation>消費歷史</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户留言</source>
            <translation>客戶留言</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户相片</source>
            <translation>客戶相片</translation>
        </message>
        <message>
            <location line="+1" />
            <source>客户节日</source>
            <translation>客戶節日</translation>
        </message>
        <message>
            <location line="+2" />
            <source>男</source>
            <translation>男</translation>
        </message>
        <message>
            <location line="+0" />
            <source>女</source>
            <translation>女</translation>
        </message>
        <message>
            <location line="+16" />
            <source>预定列表</source>
            <translation>訂位列表</translation>
        </message>
        <message>
            <location line="+35" />
            <location line="+578" />
            <source>午餐</source>
            <translation>午餐</translation>
        </message>
        <message>
            <location line="-577" />
            <source>晚餐</source>
            <translation>晚餐</translation>
        </message>
        <message>
            <location line="+9" />
            <source>上一页&amp;x</source>
            <translation>上一頁&amp;x</translation>
        </message>
        <message>
            <location line="+1" />
            <source>下一页&amp;z</source>
            <translation>下一頁&amp;z</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期</source>
            <translation>查詢日期</translation>
        </message>
        <message>
            <location line="+2" />
            <source>客房类型</source>
            <translation>包廂類型</translation>
        </message>
        <message>
            <location line="+2" />
            <source>午晚选择</source>
            <translation>午晚選擇</translation>
        </message>
        <message>
            <location line="+62" />
            <source>月</source>
            <translation>月</translation>
        </message>
        <message>
            <location line="+2" />
            <source>日</source>
            <translation>日</translation>
        </message>
        <message>
            <location line="+3" />
            <source>来电时间</source>
            <translation>來電時間</translation>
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
            <translation>提示</translation>
        </message>
        <message>
            <location line="-129" />
            <source>请选择进行消费的客房！</source>
            <translation>請選擇進行消費的包廂！</translation>
        </message>
        <message>
            <location line="+18" />
            <source>请选择进行结帐的客房！</source>
            <translation>請選擇進行結帳的包廂！</translation>
        </message>
        <message>
            <location line="+16" />
            <source>请选择要合并的列表！</source>
            <translation>請選擇要合併的列表！</translation>
        </message>
        <message>
            <location line="+22" />
            <source>请选择要转换的列表！</source>
            <translation>請選擇要轉換的列表！</translation>
        </message>
        <message>
            <location line="+25" />
            <source>请选择要撤消的列表！</source>
            <translation>請選擇要撤銷的列表！</translation>
        </message>
        <message>
            <location line="+48" />
            <source>请选择要查看的消费列表！</source>
            <translation>請選擇要檢視的消費列表！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmGroupBill</name>
        <message>
            <location filename="../../src/billing/ui/choosebillforms.cpp" line="-53" />
            <source>请选择要合并到的客房编号</source>
            <translation>請選擇要合併到的包廂編號</translation>
        </message>
        <message>
            <location line="+15" />
            <location line="+10" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="-10" />
            <location line="+10" />
            <source>无可合并的客房！</source>
            <translation>無可合併的包廂！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenQueue</name>
        <message>
            <location filename="../../src/billing/ui/kitchenforms.cpp" line="-296" />
            <source>待打印的厨房单</source>
            <translation>待列印的廚房單</translation>
        </message>
        <message>
            <location line="+3" />
            <source>厨房</source>
            <translation>廚房</translation>
        </message>
        <message>
            <location line="+0" />
            <source>票号</source>
            <translation>票號</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房间</source>
            <translation>房間</translation>
        </message>
        <message>
            <location line="+0" />
            <source>单号</source>
            <translation>單號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间</source>
            <translation>時間</translation>
        </message>
        <message>
            <location line="+0" />
            <source>失败次数</source>
            <translation>失敗次數</translation>
        </message>
        <message>
            <location line="+0" />
            <location line="+8" />
            <source>转打到</source>
            <translation>轉打到</translation>
        </message>
        <message>
            <location line="-8" />
            <source>出错原因</source>
            <translation>出錯原因</translation>
        </message>
        <message>
            <location line="+1" />
            <source>菜品</source>
            <translation>菜品</translation>
        </message>
        <message>
            <location line="+4" />
            <source>重 试</source>
            <translation>重 試</translation>
        </message>
        <message>
            <location line="+4" />
            <source>刷 新</source>
            <translation>更 新</translation>
        </message>
        <message>
            <location line="+1" />
            <source>关 闭</source>
            <translation>關 閉</translation>
        </message>
        <message>
            <location line="+63" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenReprint</name>
        <message>
            <location line="+10" />
            <source>重印厨房单</source>
            <translation>重印廚房單</translation>
        </message>
        <message>
            <location line="+3" />
            <source>厨房</source>
            <translation>廚房</translation>
        </message>
        <message>
            <location line="+0" />
            <source>票号</source>
            <translation>票號</translation>
        </message>
        <message>
            <location line="+0" />
            <source>房间</source>
            <translation>房間</translation>
        </message>
        <message>
            <location line="+0" />
            <source>单号</source>
            <translation>單號</translation>
        </message>
        <message>
            <location line="+1" />
            <source>时间</source>
            <translation>時間</translation>
        </message>
        <message>
            <location line="+0" />
            <source>菜品</source>
            <translation>菜品</translation>
        </message>
        <message>
            <location line="+13" />
            <source>重 印</source>
            <translation>重 印</translation>
        </message>
        <message>
            <location line="+1" />
            <source>关 闭</source>
            <translation>關 閉</translation>
        </message>
        <message>
            <location line="+16" />
            <location line="+5" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="-5" />
            <source>请选择要重印的厨房单！</source>
            <translation>請選擇要重印的廚房單！</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmKitchenRoutes</name>
        <message>
            <location line="+21" />
            <location line="+17" />
            <source>厨房打印机</source>
            <translation>廚房印表機</translation>
        </message>
        <message>
            <location line="-14" />
            <source>每个一级菜类的厨房单打印到哪里（所有工作站共用）。不打印：如酒吧自取的酒水。</source>
            <translation>每個一級菜類的廚房單列印到哪裡（所有工作站共用）。不列印：如酒吧自取的酒水。</translation>
        </message>
        <message>
            <location line="+2" />
            <source>菜类</source>
            <translation>菜類</translation>
        </message>
        <message>
            <location line="+0" />
            <source>去向</source>
            <translation>去向</translation>
        </message>
        <message>
            <location line="+0" />
            <source>打印机或文件夹</source>
            <translation>印表機或資料夾</translation>
        </message>
        <message>
            <location line="+0" />
            <source>纸宽</source>
            <translation>紙寬</translation>
        </message>
        <message>
            <location line="+11" />
            <source>不打印</source>
            <translation>不列印</translation>
        </message>
        <message>
            <location line="+2" />
            <source>PDF 文件夹</source>
            <translation>PDF 資料夾</translation>
        </message>
        <message>
            <location line="+4" />
            <source>主机[:端口] 或 /dev/usb/lp0，或文件夹</source>
            <translation>主機[:埠] 或 /dev/usb/lp0，或資料夾</translation>
        </message>
        <message>
            <location line="+3" />
            <source>80 毫米</source>
            <translation>80 公釐</translation>
        </message>
        <message>
            <location line="+1" />
            <source>58 毫米</source>
            <translation>58 公釐</translation>
        </message>
        <message>
            <location line="+3" />
            <source>打印测试</source>
            <translation>列印測試</translation>
        </message>
        <message>
            <location line="+8" />
            <source>保 存</source>
            <translation>儲 存</translation>
        </message>
        <message>
            <location line="+1" />
            <source>取 消</source>
            <translation>取 消</translation>
        </message>
        <message>
            <location line="+30" />
            <location line="+10" />
            <location line="+13" />
            <location line="+3" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="-26" />
            <source>请填写“%1”的打印机或文件夹！</source>
            <translation>請填寫“%1”的印表機或資料夾！</translation>
        </message>
        <message>
            <location line="+10" />
            <source>保存失败！</source>
            <translation>儲存失敗！</translation>
        </message>
        <message>
            <location line="+16" />
            <source>测试单已送到 %1。</source>
            <translation>測試單已送到 %1。</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmPayBill</name>
        <message>
            <location filename="../../src/billing/ui/payform.cpp" line="-116" />
            <source>%1不能超过9999999.99！</source>
            <translation>%1不能超過9999999.99！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1最多两位小数！</source>
            <translation>%1最多兩位小數！</translation>
        </message>
        <message>
            <location line="+136" />
            <source>只记录结帐方式,不提供挂帐会员卡和挂帐功能.</source>
            <translation>只記錄結帳方式,不提供掛帳會員卡和掛帳功能.</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣率必须在0到1之间！</source>
            <translation>折扣率必須在0到1之間！</translation>
        </message>
        <message>
            <location line="+1" />
            <source>%1不能为负数！</source>
            <translation>%1不能為負數！</translation>
        </message>
        <message>
            <location line="+22" />
            <source>客户名称:</source>
            <translation>客戶名稱:</translation>
        </message>
        <message>
            <location line="+12" />
            <source>帐单流水号：</source>
            <translation>帳單流水號：</translation>
        </message>
        <message>
            <location line="+11" />
            <location line="+93" />
            <source>会员卡</source>
            <translation>會員卡</translation>
        </message>
        <message>
            <location line="-92" />
            <location line="+91" />
            <source>挂 帐</source>
            <translation>掛 帳</translation>
        </message>
        <message>
            <location line="-78" />
            <source>付款方式</source>
            <translation>付款方式</translation>
        </message>
        <message>
            <location line="+35" />
            <source>所持卡：</source>
            <translation>所持卡：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>持卡折扣：</source>
            <translation>持卡折扣：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费：</source>
            <translation>房間費：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费：</source>
            <translation>服務費：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣：</source>
            <translation>全單折扣：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>折扣率：</source>
            <translation>折扣率：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>营业员工：</source>
            <translation>營業員工：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>收银员：</source>
            <translation>收銀員：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>收银员工必需选择</source>
            <translation>收銀員工必需選擇</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注：</source>
            <translation>備註：</translation>
        </message>
        <message>
            <location line="+16" />
            <source>应收金额：</source>
            <translation>應收金額：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>付款金额：</source>
            <translation>付款金額：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>应退金额：</source>
            <translation>應退金額：</translation>
        </message>
        <message>
            <location line="+8" />
            <source>计算金额</source>
            <translation>計算金額</translation>
        </message>
        <message>
            <location line="+1" />
            <source>确认帐单</source>
            <translation>確認帳單</translation>
        </message>
        <message>
            <location line="+1" />
            <source>打印帐单</source>
            <translation>列印帳單</translation>
        </message>
        <message>
            <location line="+1" />
            <source>退 出</source>
            <translation>退 出</translation>
        </message>
        <message>
            <location line="+1" />
            <source>还原帐单</source>
            <translation>還原帳單</translation>
        </message>
        <message>
            <location line="+11" />
            <source>还原有可能丢失数据！</source>
            <translation>還原有可能丟失資料！</translation>
        </message>
        <message>
            <location line="+109" />
            <location line="+87" />
            <location line="+34" />
            <location line="+25" />
            <source>提示</source>
            <translation>提示</translation>
        </message>
        <message>
            <location line="-139" />
            <source>持卡折扣</source>
            <translation>持卡折扣</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费</source>
            <translation>房間費</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣</source>
            <translation>全單折扣</translation>
        </message>
        <message>
            <location line="+19" />
            <location line="+2" />
            <location line="+2" />
            <source>付款金额</source>
            <translation>付款金額</translation>
        </message>
        <message>
            <location line="+55" />
            <source>应收金额</source>
            <translation>應收金額</translation>
        </message>
        <message>
            <location line="+34" />
            <source>还原有可能丢失数据！确定还原帐单吗？</source>
            <translation>還原有可能丟失資料！確定還原帳單嗎？</translation>
        </message>
        <message>
            <location line="+42" />
            <source>结帐金额有误</source>
            <translation>結帳金額有誤</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmPhoneReceive</name>
        <message>
            <location filename="../../src/reservations/ui/phonereceiveform.cpp" line="+23" />
            <source>来电记录</source>
            <translation>來電記錄</translation>
        </message>
        <message>
            <location line="+11" />
            <source>选择客户&amp;c</source>
            <translation>選擇客戶&amp;c</translation>
        </message>
        <message>
            <location line="+1" />
            <source>未接</source>
            <translation>未接</translation>
        </message>
        <message>
            <location line="+2" />
            <source>已接</source>
            <translation>已接</translation>
        </message>
        <message>
            <location line="+2" />
            <source>查 询&amp;x</source>
            <translation>查 詢&amp;x</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期：</source>
            <translation>查詢日期：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>到</source>
            <translation>到</translation>
        </message>
        <message>
            <location line="+3" />
            <source>客户姓名</source>
            <translation>客戶姓名</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmRoomListNew</name>
        <message>
            <location filename="../../src/reservations/ui/roomboardform.cpp" line="+25" />
            <source>全部</source>
            <translation>全部</translation>
        </message>
        <message>
            <location line="+13" />
            <source>星期日</source>
            <translation>星期日</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期一</source>
            <translation>星期一</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期二</source>
            <translation>星期二</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期三</source>
            <translation>星期三</translation>
        </message>
        <message>
            <location line="+1" />
            <source>星期四</source>
            <translation>星期四</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期五</source>
            <translation>星期五</translation>
        </message>
        <message>
            <location line="+0" />
            <source>星期六</source>
            <translation>星期六</translation>
        </message>
        <message>
            <location line="+1" />
            <source>餐厅名称</source>
            <translation>餐廳名稱</translation>
        </message>
        <message>
            <location line="+32" />
            <source>午餐</source>
            <translation>午餐</translation>
        </message>
        <message>
            <location line="+1" />
            <source>晚餐</source>
            <translation>晚餐</translation>
        </message>
        <message>
            <location line="+9" />
            <source>上一页&amp;x</source>
            <translation>上一頁&amp;x</translation>
        </message>
        <message>
            <location line="+1" />
            <source>下一页&amp;z</source>
            <translation>下一頁&amp;z</translation>
        </message>
        <message>
            <location line="+1" />
            <source>查询日期</source>
            <translation>查詢日期</translation>
        </message>
        <message>
            <location line="+2" />
            <source>午晚选择</source>
            <translation>午晚選擇</translation>
        </message>
        <message>
            <location line="+2" />
            <source>客房类型</source>
            <translation>包廂類型</translation>
        </message>
    </context>
    <context>
        <name>qavo::TfrmShowBill</name>
        <message>
            <location filename="../../src/billing/ui/showbillform.cpp" line="+34" />
            <source>客户消费明细</source>
            <translation>客戶消費明細</translation>
        </message>
        <message>
            <location line="+5" />
            <source>查看消费</source>
            <translation>檢視消費</translation>
        </message>
        <message>
            <location line="+10" />
            <source>付款方式</source>
            <translation>付款方式</translation>
        </message>
        <message>
            <location line="+14" />
            <source>帐单号：</source>
            <translation>帳單號：</translation>
        </message>
        <message>
            <location line="+20" />
            <source>所持卡：</source>
            <translation>所持卡：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>持卡折扣：</source>
            <translation>持卡折扣：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>房间费：</source>
            <translation>房間費：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>服务费：</source>
            <translation>服務費：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>全单折扣：</source>
            <translation>全單折扣：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>营业员工：</source>
            <translation>營業員工：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>备注：</source>
            <translation>備註：</translation>
        </message>
        <message>
            <location line="+1" />
            <source>消费总金额：</source>
            <translation>消費總金額：</translation>
        </message>
        <message>
            <location line="+2" />
            <source>退 出</source>
            <translation>退 出</translation>
        </message>
    </context>
</TS>
