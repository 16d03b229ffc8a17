<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Caption</name>
    <message>
        <location filename="../../src/admin/captions.h" line="+9"/>
        <source>资源归属组类型</source>
        <translation>Menu category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>资源名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+56"/>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/admin/resourceobjs.cpp" line="+32"/>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/admin/referenceobjs.cpp" line="+25"/>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="+0"/>
        <source>客房类别</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/admin/resourceobjs.cpp" line="-2"/>
        <source>录入时间</source>
        <translation>Entered</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡类别</source>
        <translation>Card type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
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
        <location line="+0"/>
        <source>客房类型</source>
        <translation>Room type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客房名称</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客房容量</source>
        <translation>Seats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>使用状态</source>
        <translation>Use</translation>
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
        <location filename="../../src/admin/resourceobjs.cpp" line="+0"/>
        <source>修改时间</source>
        <translation>Changed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入库时间</source>
        <translation>Received on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+18"/>
        <source>客户经理</source>
        <translation>Staff member</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>本级负责人</source>
        <translation>Leader</translation>
    </message>
    <message>
        <location filename="../../src/customers/captions.h" line="+9"/>
        <source>档案编号</source>
        <translation>Archive no.</translation>
    </message>
    <message>
        <location filename="../../src/customers/commentinfoobj.cpp" line="+22"/>
        <source>记录号</source>
        <translation>Record no.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/memorialdays.cpp" line="+255"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-6"/>
        <source>客户名称</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+4"/>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>工作单位</source>
        <translation>Employer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+2"/>
        <source>职务</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+5"/>
        <source>喜好</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>留言时间</source>
        <translation>Written</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户留言</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../../src/customers/memorialdays.cpp" line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-11"/>
        <source>联系电话1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+1"/>
        <source>联系电话3</source>
        <translation>Phone 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>特殊纪念日</source>
        <translation>Special day</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../src/customers/serviceinfoobj.cpp" line="+5"/>
        <source>所持卡</source>
        <translation>Card</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>卡号</source>
        <translation>Card no.</translation>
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
        <source>查看消费情况</source>
        <translation>Spending</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
</context>
<context>
    <name>DemoData</name>
    <message>
        <location filename="../../src/admin/demodata.cpp" line="+131"/>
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
    <name>ListedText</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="-12"/>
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
    <name>SpecialDays</name>
    <message>
        <location filename="../../src/customers/memorialdays.cpp" line="-32"/>
        <source>%1（%2月%3日）</source>
        <translation>%1 (%2/%3)</translation>
    </message>
</context>
<context>
    <name>TCardInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="+125"/>
        <source>卡类型</source>
        <translation>Card type</translation>
    </message>
</context>
<context>
    <name>TDeptInfoObj</name>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+33"/>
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
    <name>TDoMethodInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="+81"/>
        <location line="+10"/>
        <source>点单方式</source>
        <translation>Order type</translation>
    </message>
</context>
<context>
    <name>TManagerInfoObj</name>
    <message>
        <location filename="../../src/admin/staffobjs.cpp" line="+44"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="-62"/>
        <source>人员级别</source>
        <translation>Staff level</translation>
    </message>
</context>
<context>
    <name>TPCommentInfoObj</name>
    <message>
        <location filename="../../src/customers/commentinfoobj.cpp" line="+7"/>
        <source>留言内容</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>TPayMethodInfoObj</name>
    <message>
        <location filename="../../src/admin/referenceobjs.cpp" line="-20"/>
        <source>付款方式</source>
        <translation>Payment method</translation>
    </message>
</context>
<context>
    <name>TResourceGroupInfoObj</name>
    <message>
        <location line="+11"/>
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
        <location filename="../../src/admin/resourceobjs.cpp" line="+99"/>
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
        <location filename="../../src/admin/referenceobjs.cpp" line="-77"/>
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
        <location filename="../../src/customers/servimageobj.cpp" line="+21"/>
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
        <location filename="../../src/customers/serviceinfoobj.cpp" line="-33"/>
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
    <name>qavo::TDeptForm</name>
    <message>
        <location filename="../../src/admin/ui/deptform.cpp" line="+130"/>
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
    <name>qavo::TInDeptForm</name>
    <message>
        <location line="-437"/>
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
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="+142"/>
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
    <name>qavo::TRefWindow</name>
    <message>
        <location filename="../../src/admin/ui/refwindow.cpp" line="+69"/>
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
    <name>qavo::TfrmCardSet</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-41"/>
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
    <name>qavo::TfrmChooseServ</name>
    <message>
        <location filename="../../src/customers/ui/chooseservform.cpp" line="+32"/>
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
    <name>qavo::TfrmDoSet</name>
    <message>
        <location filename="../../src/admin/ui/refforms.cpp" line="+145"/>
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
    <name>qavo::TfrmFunction</name>
    <message>
        <location filename="../../src/admin/ui/functionform.cpp" line="+34"/>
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
    <name>qavo::TfrmNamedRef</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-33"/>
        <source>请选择是否有效!</source>
        <translation>Please choose whether it is active!</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmPaySet</name>
    <message>
        <location line="+41"/>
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
        <source>请选择要修改的付款方式！</source>
        <translation>Please choose the payment method to change!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>付款方式</source>
        <comment>the row in use</comment>
        <translation>Payment method</translation>
    </message>
</context>
<context>
    <name>qavo::TfrmRecommend</name>
    <message>
        <location filename="../../src/customers/ui/recommendform.cpp" line="+53"/>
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
        <location filename="../../src/admin/ui/resourceforms.cpp" line="+23"/>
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
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="+9"/>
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
        <location filename="../../src/admin/ui/resourceforms.cpp" line="+43"/>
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
        <location filename="../../src/admin/ui/refforms.cpp" line="+22"/>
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
    <name>qavo::TfrmRoomType</name>
    <message>
        <location filename="../../src/admin/ui/namedrefforms.cpp" line="-37"/>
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
        <location filename="../../src/customers/ui/commentform.cpp" line="+34"/>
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
        <location filename="../../src/customers/ui/servimageform.cpp" line="+26"/>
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
        <location filename="../../src/customers/ui/servspedayform.cpp" line="+22"/>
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
    <name>qavo::TfrmSevice</name>
    <message>
        <location filename="../../src/customers/ui/serviceform.cpp" line="+48"/>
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
</TS>
