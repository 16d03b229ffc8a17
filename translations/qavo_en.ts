<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Caption</name>
    <message>
        <location filename="../src/core/ui/sumgrid.cpp" line="+290"/>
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
        <location line="+1"/>
        <source>档案编号</source>
        <translation>Archive no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客户姓名</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>记录号</source>
        <translation>Record no.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>客源</source>
        <translation>Referrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>联系电话1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>联系电话2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+0"/>
        <source>状态</source>
        <translation>State</translation>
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
    <name>DatePicker</name>
    <message>
        <location filename="../src/core/ui/fieldwidth.cpp" line="+46"/>
        <source>yyyy年-MM月-dd日</source>
        <translation>yyyy-MM-dd</translation>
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
        <location line="+81"/>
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
        <location line="+128"/>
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
    <name>Writes</name>
    <message>
        <location filename="../src/core/writes.cpp" line="+16"/>
        <source>%1太长：最多 %2 个字节（一个汉字占两个字节），现在是 %3 个字节。</source>
        <translation>%1 is too long: at most %2 bytes (a Chinese character takes two), now %3 bytes.</translation>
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
        <location line="+294"/>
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
    <name>qavo::Tfrmwait</name>
    <message>
        <location filename="../src/core/ui/waitwindow.cpp" line="+13"/>
        <source>正在处理，请稍候......</source>
        <translation>Working, please wait...</translation>
    </message>
</context>
</TS>
