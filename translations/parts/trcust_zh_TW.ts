<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Caption</name>
    <message>
        <location filename="../../src/admin/captions.h" line="+9"/>
        <source>资源归属组类型</source>
        <translation>資源歸屬組類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源名称</source>
        <translation>資源名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+56"/>
        <source>单位</source>
        <translation>單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/admin/resourceobjs.cpp" line="+32"/>
        <source>单价</source>
        <translation>單價</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/admin/referenceobjs.cpp" line="+25"/>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="+0"/>
        <source>客房类别</source>
        <translation>包廂類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/admin/resourceobjs.cpp" line="-2"/>
        <source>录入时间</source>
        <translation>輸入時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类别</source>
        <translation>卡類別</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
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
        <location line="+0"/>
        <source>客房类型</source>
        <translation>包廂類型</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客房名称</source>
        <translation>包廂名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房容量</source>
        <translation>包廂容量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>使用状态</source>
        <translation>使用狀態</translation>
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
        <location filename="../../src/admin/resourceobjs.cpp" line="+0"/>
        <source>修改时间</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入库时间</source>
        <translation>入庫時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名称</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+18"/>
        <source>客户经理</source>
        <translation>客戶經理</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>本級負責人</translation>
    </message>
    <message>
        <location filename="../../src/customers/captions.h" line="+9"/>
        <source>档案编号</source>
        <translation>檔案編號</translation>
    </message>
    <message>
        <location filename="../../src/customers/commentinfoobj.cpp" line="+22"/>
        <source>记录号</source>
        <translation>記錄號</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/memorialdays.cpp" line="+255"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-6"/>
        <source>客户名称</source>
        <translation>客戶名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系电话</source>
        <translation>聯絡電話</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+4"/>
        <source>性别</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>生日</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>工作单位</source>
        <translation>工作單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+2"/>
        <source>职务</source>
        <translation>職務</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+5"/>
        <source>喜好</source>
        <translation>喜好</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>留言时间</source>
        <translation>留言時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>客戶留言</translation>
    </message>
    <message>
        <location filename="../../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-11"/>
        <source>联系电话1</source>
        <translation>聯絡電話1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话2</source>
        <translation>聯絡電話2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话3</source>
        <translation>聯絡電話3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日</source>
        <translation>特殊紀念日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+5"/>
        <source>所持卡</source>
        <translation>所持卡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡号</source>
        <translation>卡號</translation>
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
        <source>查看消费情况</source>
        <translation>檢視消費情況</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>客戶姓名</translation>
    </message>
</context>
<context>
    <name>DemoData</name>
    <message>
        <location filename="../../src/admin/demodata.cpp" line="+131"/>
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
    <name>ListedText</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="-12"/>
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
    <name>SpecialDays</name>
    <message>
        <location filename="../../src/customers/memorialdays.cpp" line="-32"/>
        <source>%1（%2月%3日）</source>
        <translation>%1（%2月%3日）</translation>
    </message>
</context>
<context>
    <name>TCardInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="+125"/>
        <source>卡类型</source>
        <translation>卡類型</translation>
    </message>
</context>
<context>
    <name>TDeptInfoObj</name>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+33"/>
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
    <name>TDoMethodInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="+81"/>
        <location line="+10"/>
        <source>点单方式</source>
        <translation>點單方式</translation>
    </message>
</context>
<context>
    <name>TManagerInfoObj</name>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+44"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="-62"/>
        <source>人员级别</source>
        <translation>人員級別</translation>
    </message>
</context>
<context>
    <name>TPCommentInfoObj</name>
    <message>
        <location filename="../../src/customers/commentinfoobj.cpp" line="+7"/>
        <source>留言内容</source>
        <translation>留言內容</translation>
    </message>
</context>
<context>
    <name>TPayMethodInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="-20"/>
        <source>付款方式</source>
        <translation>付款方式</translation>
    </message>
</context>
<context>
    <name>TResourceGroupInfoObj</name>
    <message>
        <location line="+11"/>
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
        <location filename="../../src/admin/resourceobjs.cpp" line="+99"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="-77"/>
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
        <location filename="../../src/customers/servimageobj.cpp" line="+21"/>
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
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-33"/>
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
    <name>qavo::TDeptForm</name>
    <message>
        <location filename="../../src/admin/ui/deptform.cpp" line="+130"/>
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
    <name>qavo::TInDeptForm</name>
    <message>
        <location line="-437"/>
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
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="+142"/>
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
    <name>qavo::TRefWindow</name>
    <message>
        <location filename="../../src/admin/ui/refwindow.cpp" line="+69"/>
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
    <name>qavo::TfrmCardSet</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-41"/>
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
    <name>qavo::TfrmChooseServ</name>
    <message>
        <location filename="../../src/customers/ui/chooseservform.cpp" line="+32"/>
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
    <name>qavo::TfrmDoSet</name>
    <message>
        <location filename="../../src/admin/ui/refforms.cpp" line="+145"/>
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
    <name>qavo::TfrmFunction</name>
    <message>
        <location filename="../../src/admin/ui/functionform.cpp" line="+34"/>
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
    <name>qavo::TfrmNamedRef</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-33"/>
        <source>请选择是否有效!</source>
        <translation>請選擇是否有效!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPaySet</name>
    <message>
        <location line="+41"/>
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
        <source>请选择要修改的付款方式！</source>
        <translation>請選擇要修改的付款方式！</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式</source>
        <comment>the row in use</comment>
        <translation>付款方式</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRecommend</name>
    <message>
        <location filename="../../src/customers/ui/recommendform.cpp" line="+53"/>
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
        <location filename="../../src/admin/ui/resourceforms.cpp" line="+23"/>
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
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="+9"/>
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
        <location filename="../../src/admin/ui/resourceforms.cpp" line="+43"/>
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
        <location filename="../../src/admin/ui/refforms.cpp" line="+22"/>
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
    <name>qavo::TfrmRoomType</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-37"/>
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
        <location filename="../../src/customers/ui/commentform.cpp" line="+34"/>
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
        <location filename="../../src/customers/ui/servimageform.cpp" line="+26"/>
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
        <location filename="../../src/customers/ui/servspedayform.cpp" line="+22"/>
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
    <name>qavo::TfrmSevice</name>
    <message>
        <location filename="../../src/customers/ui/serviceform.cpp" line="+48"/>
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
</TS>
