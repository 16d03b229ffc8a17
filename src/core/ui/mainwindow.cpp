/*
 * Runs the program's main window: a left column that chooses a panel, a tool bar, menus, and a
 * stage whose one grid cell stacks the panels, the calendar and at most one embedded window.
 * Buttons, panels and menus are built from the static tables below. Their handlers test permission
 * with CheckFunction, then open windows by class name, load them through LoadableWindow or
 * DayScreen, or run commands registered by function name. m_current holds the embedded window;
 * CloseCurrentWindow hands it to m_lifetime, and when it hides itself the last panel returns.
 * Stage changes wait for modal boxes through waitForModals. Two application-wide filters make
 * Enter act as Tab and let menu shortcuts beat focused fields.
 */
#include "mainwindow.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/currentoperator.h"
#include "core/language.h"
#include "core/log.h"
#include "core/ui/messagebox.h"
#include "core/ui/settingsform.h"
#include "core/ui/windowcontracts.h"
#include "core/ui/windowregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qavo {

const QString TfrmMain::DestineListClass = QStringLiteral("TfrmDestineList");
const QString TfrmMain::RoomBoardClass = QStringLiteral("TfrmRoomListNew");
const QString TfrmMain::CalendarClass = QStringLiteral("TDatePanel");
const QString TfrmMain::NotAvailableText = QStringLiteral("此功能尚未开放，敬请期待！");
// The trailing " - " lets updateTitle append the embedded window's title.
const QString TfrmMain::ProductBanner = QStringLiteral("餐厅前台管理系统 - ");

namespace {

const QString Tip = QStringLiteral("提示");

// A function-local static is built on its first call, so registerMainCommand works whenever it is
// called, and this one table serves every main window.
QHash<QString, TfrmMain::MainCommand>& mainCommands()
{
    static QHash<QString, TfrmMain::MainCommand> commands;
    return commands;
}

// A simple drawn picture: a rounded tile in the group's colour with the name's first character.
QIcon drawnIcon(const QString& name, const QColor& colour)
{
    // The 40-pixel tile is inset by 2 pixels to a 36-pixel rounded square with an 8-pixel corner
    // radius, outlined in a darker shade of the fill (factor 140).
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(2, 2, 36, 36), 8, 8);
    QFont f = QApplication::font();
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // An empty name leaves the tile without a letter.
    p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, name.left(1));
    return QIcon(pm);
}

// EnterAsTabFilter uses this to leave Enter to Qt's standard dialogs, where Enter accepts the
// dialog.
bool isQtOwnDialog(const QWidget* w)
{
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w) || qobject_cast<const QInputDialog*>(w)
           || qobject_cast<const QColorDialog*>(w) || qobject_cast<const QFontDialog*>(w) || qobject_cast<const QProgressDialog*>(w);
}

// Walks from the widget up through its parents, so one ancestor with "qavoOwnEnterKeys" set, such
// as the login dialog, covers all its children.
bool keepsEnter(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property("qavoOwnEnterKeys").toBool())
            return true;
    return false;
}

// ---- the tables the main window is built from ----

struct LeftEntry {
    // Holds the mnemonic, e.g. "&1"; its digit also names the button "btnLeft1".
    const char* caption;
    const char* label;
    const char* panel; // null: quits
};
// Ten buttons from top to bottom; ShowPanel matches each panel string against the object names
// from Panels, and a name missing there would hide every panel.
const LeftEntry LeftEntries[] = {
    {"&1", "来电管理", "paDestine"}, {"&2", "客户管理", "paServ"}, {"&3", "节日相片", "paPic"}, {"&4", "收入分析", "paSta"},
    {"&5", "营业设置", "paBack"},    {"&6", "房台设置", "paForv"}, {"&7", "酒菜设置", "paReso"}, {"&8", "权限设置", "paDep"},
    {"&9", "系统管理", "paSys"},     {"&0", "退出系统", nullptr},
};

// The object name and title of each panel; PanelButtons refers to panels by the first string.
const std::pair<const char*, const char*> Panels[] = {
    {"paDestine", "来电管理"}, {"paServ", "客户管理"}, {"paPic", "客户节日与相片"}, {"paSta", "收入分析"}, {"paBack", "营业设置"},
    {"paForv", "房台设置"},   {"paReso", "酒菜与库存"}, {"paDep", "人员与权限"},     {"paSys", "系统管理"},
};

// Shown in red on the system panel beneath its buttons, one hint per row starting at row 10.
const char* const SystemHints[] = {"请将备份的数备\\资料存放到安全的空间", "错误:1月1日或1.1  正确:一月一日", "备份数据名件文不可以使用阿拉伯数字",
                                   "请每天备份一次数据", "请单独备份客户档案和菜单方便恢复\\更新"};

} // namespace

// A button anyone may press (the calendar, the room board).
constexpr FunctionKey NoPermission{-1, 0};

// The tool bar's buttons; the reservation list's commands act on the list's chosen tile.
struct ToolButton {
    const char* objectName;
    const char* caption;
    // Shown in brackets after the caption, e.g. "点单(&.)"; empty means no mnemonic.
    const char* accel;
    // Desk opens the booking desk, ListCommand runs action on the reservation list, and Calendar
    // and RoomBoard show those screens.
    enum Kind { Desk, ListCommand, Calendar, RoomBoard } kind;
    FunctionKey function; // the list's commands and the desk ask for it
    // A member function called on the list window; null for every kind other than ListCommand.
    ReservationAction action;
};
// One function button of a panel; kind chooses the branch in runPanelButton.
struct PanelButton {
    const char* panel;
    const char* objectName;
    FunctionKey function; // NoPermission: no permission test
    // OpenLoadIfTested loads the window only when the permission was actually queried; ClearDb and
    // ClearMenu end in registered commands, as Command does.
    enum Kind { Open, OpenLoad, OpenLoadIfTested, Calendar, Command, Restore, ClearDb, ClearMenu } kind;
    // Null in the table for every kind that opens no window; commands take their name from
    // functionName(function) instead.
    const char* className; // or the command's function name
};

namespace {

// Order within a panel sets each button's place: the n-th button of a panel (counting from 0) goes
// to row 1 + n / 5, column n % 5, so "BitBtn9", ninth on paDestine, sits at row 2, column 3.
const PanelButton PanelButtons[] = {
    {"paDestine", "SpeedButton1", NoPermission, PanelButton::Calendar, nullptr},
    {"paDestine", "b24", Function::CallBooking, PanelButton::Open, "TfrmDestine"},
    {"paDestine", "bt63", Function::RoomList, PanelButton::OpenLoad, "TfrmRoomListNew"},
    {"paDestine", "BitBtn6", Function::Ordering, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paDestine", "BitBtn7", Function::Checkout, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paDestine", "BitBtn10", Function::Transfer, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paDestine", "BitBtn5", Function::Merge, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paDestine", "BitBtn8", Function::Cancel, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paDestine", "BitBtn9", Function::Query, PanelButton::OpenLoad, "TfrmDestineList"},
    {"paServ", "b26", Function::CustomerArchive, PanelButton::Open, "TfrmSevice"},
    {"paServ", "b27", Function::CustomerComments, PanelButton::OpenLoadIfTested, "TfrmServComment"},
    {"paServ", "b29", Function::CustomerSources, PanelButton::Open, "TfrmRecommend"},
    {"paPic", "b51", Function::MemorialDays, PanelButton::Open, "TfrmServSpeDay"},
    {"paPic", "b52", Function::CustomerPhotos, PanelButton::Open, "TfrmServImage"},
    {"paSta", "b9", Function::ConsumeStatistics, PanelButton::Open, "TfrmSta"},
    {"paSta", "b55", Function::DailyReport, PanelButton::Open, "TfrmDaySta"},
    {"paSta", "b56", Function::MonthlyReport, PanelButton::Open, "TfrmMonthSta"},
    {"paSta", "b60", Function::StaffReport, PanelButton::Open, "TfrmEmpSta"},
    {"paSta", "b61", Function::CostDetail, PanelButton::Open, "TfrmCbSta"},
    {"paSta", "b62", Function::PaymentRecords, PanelButton::Open, "TfrmCardSta"},
    {"paSta", "b63", Function::CashierReport, PanelButton::Open, "TfrmSySta"},
    {"paSta", "BitBtn4", Function::ConsumeHistory, PanelButton::OpenLoadIfTested, "TfrmConsumeHistory"},
    {"paBack", "b22", Function::OrderMethods, PanelButton::Open, "TfrmDoSet"},
    {"paBack", "b23", Function::PayMethods, PanelButton::Open, "TfrmPaySet"},
    {"paBack", "b21", Function::Cards, PanelButton::Open, "TfrmCardSet"},
    {"paForv", "BitBtn12", Function::RoomTypes, PanelButton::Open, "TfrmRoomType"},
    {"paForv", "BitBtn11", Function::Rooms, PanelButton::Open, "TfrmRoom"},
    {"paReso", "BitBtn1", Function::RoomTypes, PanelButton::Open, "TfrmRoomType"},
    {"paReso", "BitBtn2", Function::Rooms, PanelButton::Open, "TfrmRoom"},
    {"paReso", "BitBtn3", Function::Items, PanelButton::Open, "TfrmResource"},
    {"paReso", "b1", Function::ItemGroups, PanelButton::Open, "TfrmResourceGroup"},
    {"paReso", "b50", Function::ItemSubGroups, PanelButton::Open, "TfrmResourceTwoGroup"},
    {"paReso", "b2", Function::StockIn, PanelButton::Open, "TfrmResourceInput"},
    {"paDep", "b10", Function::Departments, PanelButton::Open, "TDeptForm"},
    {"paDep", "b11", Function::Levels, PanelButton::Open, "TManagerLeveForm"},
    {"paDep", "b12", Function::Permissions, PanelButton::Open, "TfrmFunction"},
    {"paSys", "b13", Function::FullBackup, PanelButton::Command, nullptr},
    {"paSys", "b14", Function::FullRestore, PanelButton::Restore, nullptr},
    {"paSys", "b30", Function::ClearDatabase, PanelButton::ClearDb, nullptr},
    {"paSys", "b15", Function::BackupCustomers, PanelButton::Command, nullptr},
    {"paSys", "b16", Function::RestoreCustomers, PanelButton::Command, nullptr},
    {"paSys", "b17", Function::DeleteCustomers, PanelButton::Command, nullptr},
    {"paSys", "b57", Function::BackupMenu, PanelButton::Command, nullptr},
    {"paSys", "b58", Function::RestoreMenu, PanelButton::Command, nullptr},
    {"paSys", "b59", Function::ClearMenu, PanelButton::ClearMenu, nullptr},
};

// "spbPayBill" and "spbWnl" both carry "&,"; buildToolBar clears the calendar's shortcut.
const ToolButton ToolButtons[] = {
    {"spbDest", "来电预定", "&/", ToolButton::Desk, Function::CallBooking, nullptr},
    {"spbGetBill", "点单", "&.", ToolButton::ListCommand, Function::Ordering, &ReservationActions::GetBill},
    {"spbPayBill", "结帐", "&,", ToolButton::ListCommand, Function::Checkout, &ReservationActions::PayBill},
    {"spbConvBill", "转换", "", ToolButton::ListCommand, Function::Transfer, &ReservationActions::ConvBill},
    {"spbGroupBill", "合并", "", ToolButton::ListCommand, Function::Merge, &ReservationActions::GroupBill},
    {"spbCancelBill", "撤消", "", ToolButton::ListCommand, Function::Cancel, &ReservationActions::CancelBill},
    {"spbViewBill", "查询", "", ToolButton::ListCommand, Function::Query, &ReservationActions::ViewBill},
    {"spbWnl", "万年历", "&,", ToolButton::Calendar, NoPermission, nullptr},
    {"SpeedButton24", "客房列表", "&m", ToolButton::RoomBoard, NoPermission, nullptr},
};

// The menu commands: open a window (OpenLoad also loads it with "1"), or show the calendar or
// the room board.
struct MenuItem {
    const char* menu;
    const char* caption;
    // A single key or a modifier combination; MenuKeysFirst compares it with the pressed key.
    QKeyCombination key;
    enum Kind { Open, OpenLoad, Calendar, RoomBoard } kind;
    const char* className;
};
// Menus appear in the order of their first entry, and each key becomes its action's shortcut.
const MenuItem MenuItems[] = {
    {"来电管理", "来电预定", Qt::CTRL | Qt::Key_Z, MenuItem::Open, "TfrmDestine"},
    {"来电管理", "点菜结帐", Qt::CTRL | Qt::Key_X, MenuItem::OpenLoad, "TfrmDestineList"},
    {"来电管理", "万年历", Qt::CTRL | Qt::Key_C, MenuItem::Calendar, nullptr},
    {"来电管理", "显示桌面", Qt::CTRL | Qt::Key_V, MenuItem::RoomBoard, nullptr},
    {"档案编辑", "客户档案编辑", Qt::CTRL | Qt::Key_A, MenuItem::Open, "TfrmSevice"},
    {"档案编辑", "客户留言", Qt::CTRL | Qt::Key_S, MenuItem::Open, "TfrmServComment"},
    {"档案编辑", "客源管理", Qt::CTRL | Qt::Key_D, MenuItem::Open, "TfrmRecommend"},
    {"档案编辑", "会员管理", Qt::CTRL | Qt::Key_F, MenuItem::Open, "TfrmResourceInput"},
    {"相片签名", "相片签名", Qt::CTRL | Qt::Key_Q, MenuItem::Open, "TfrmServImage"},
    {"相片签名", "客户节日", Qt::CTRL | Qt::Key_W, MenuItem::Open, "TfrmServSpeDay"},
    {"收入分析", "房台酒菜查询", Qt::CTRL | Qt::Key_E, MenuItem::Open, "TfrmSta"},
    {"收入分析", "每日营业明细", Qt::CTRL | Qt::Key_R, MenuItem::Open, "TfrmDaySta"},
    {"收入分析", "每月营业明细", Qt::CTRL | Qt::Key_T, MenuItem::Open, "TfrmMonthSta"},
    {"收入分析", "部门成本分析", Qt::CTRL | Qt::Key_Y, MenuItem::Open, "TfrmCbSta"},
    {"收入分析", "客户消费查询", Qt::CTRL | Qt::Key_U, MenuItem::Open, "TfrmConsumeHistory"},
    {"收入分析", "付款明细记录", Qt::CTRL | Qt::Key_I, MenuItem::Open, "TfrmCardSta"},
    {"收入分析", "员工销售查询", Qt::CTRL | Qt::Key_O, MenuItem::Open, "TfrmEmpSta"},
    {"收入分析", "收银明细查询", Qt::CTRL | Qt::Key_P, MenuItem::Open, "TfrmSySta"},
    {"营业设置", "卡类设置", Qt::CTRL | Qt::Key_M, MenuItem::Open, "TfrmCardSet"},
    {"营业设置", "点单方式", Qt::CTRL | Qt::Key_N, MenuItem::Open, "TfrmDoSet"},
    {"营业设置", "付款方式", Qt::CTRL | Qt::Key_B, MenuItem::Open, "TfrmPaySet"},
    {"房台编辑", "房台大类编辑", Qt::CTRL | Qt::Key_L, MenuItem::Open, "TfrmRoomType"},
    {"房台编辑", "房台项目明细", Qt::CTRL | Qt::Key_K, MenuItem::Open, "TfrmRoom"},
    {"酒菜编辑", "酒菜大类编辑", Qt::CTRL | Qt::Key_J, MenuItem::Open, "TfrmResourceGroup"},
    {"酒菜编辑", "酒菜类别编辑", Qt::CTRL | Qt::Key_H, MenuItem::Open, "TfrmResourceTwoGroup"},
    {"酒菜编辑", "酒菜项目明细", Qt::CTRL | Qt::Key_G, MenuItem::Open, "TfrmResource"},
    {"权限设置", "级别明细设置", QKeyCombination(Qt::Key_F9), MenuItem::Open, "TManagerLeveForm"},
    {"权限设置", "部门人员编辑", QKeyCombination(Qt::Key_F10), MenuItem::Open, "TDeptForm"},
    {"权限设置", "员工操作权限", QKeyCombination(Qt::Key_F11), MenuItem::Open, "TfrmFunction"},
};

} // namespace

// Installed on the application, so it sees key presses for every object; acting only when the
// receiver is the focus widget keeps a press from being handled again for another receiver.
bool EnterAsTabFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt and Ctrl combinations stay with the shortcuts; Shift+Enter is still turned into Tab.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus)
        return false;
    const QWidget* window = focus->window();
    // Popups such as drop-down lists and menus, Qt's standard dialogs, and any widget under
    // "qavoOwnEnterKeys" keep Enter for themselves.
    if (window->windowType() == Qt::Popup || isQtOwnDialog(window) || keepsEnter(focus))
        return false;
    // Multi-line editors need Enter for new lines.
    if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
        return false;
    // A focused push button is pressed, as Enter did in the old windows; check boxes move on.
    if (auto* button = qobject_cast<QAbstractButton*>(focus); button && !button->isCheckable()) {
        button->click();
        return true;
    }
    // Tab through the widget's own handling keeps the window's tab order.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &tab);
    // Returning true swallows the original Enter, so neither the field nor a default button sees
    // it.
    return true;
}

// Qt sends ShortcutOverride to the focus widget before it matches shortcuts, and a widget that
// accepts it, as a line edit does for Ctrl+Z, keeps the key. Here an enabled menu action with the
// same sequence wins instead: Ctrl+Z in a field of the main window opens 来电预定 rather than undoing.
bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    QWidget* focus = QApplication::focusWidget();
    // Acts only on the focus widget's own event, and only inside the window this filter was made
    // for; other windows and dialogs keep their keys.
    if (!focus || watched != focus || focus->window() != m_window)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* a : std::as_const(m_actions)) {
        if (a->isEnabled() && a->shortcut() == pressed) {
            // Not claimed by the field: the shortcut map triggers the menu command.
            event->ignore();
            // Returning true keeps the field from seeing the override, and the ignored event
            // leaves the key to the shortcut map.
            return true;
        }
    }
    return false;
}


// m_store answers the permission queries made by CheckFunction.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), m_store(std::make_unique<TPFunctionInfoObj>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProductBanner);
    // Both filters sit on the application so that they act in embedded windows and dialogs alike;
    // the destructor removes them.
    m_enterFilter = new EnterAsTabFilter(this);
    qApp->installEventFilter(m_enterFilter);
    // m_menuKeys must exist before buildMenus, which adds every menu action to it.
    m_menuKeys = new MenuKeysFirst(this, this);
    qApp->installEventFilter(m_menuKeys);

    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* column = new QWidget(central);
    column->setObjectName(QStringLiteral("paLeft"));
    buildLeftColumn(column);
    outer->addWidget(column);

    auto* work = new QWidget(central);
    work->setObjectName(QStringLiteral("paWork"));
    auto* workLayout = new QVBoxLayout(work);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->setSpacing(0);
    auto* bar = new QWidget(work);
    bar->setObjectName(QStringLiteral("paToolBar"));
    buildToolBar(bar);
    workLayout->addWidget(bar);
    m_stage = new QWidget(work);
    m_stage->setObjectName(QStringLiteral("paStage"));
    // Panels, the calendar and embedded windows all go into cell (0, 0) of this grid and are
    // stacked by show, hide, raise and lower.
    m_stageLayout = new QGridLayout(m_stage);
    m_stageLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->addWidget(m_stage, 1);
    outer->addWidget(work, 1);
    setCentralWidget(central);

    // The panels need m_stageLayout and the menus need m_menuKeys; both exist by this point.
    buildPanels();
    buildMenus();
    buildContextMenu();

    statusBar()->addWidget(new QLabel(QStringLiteral("用户："), this));
    m_userLabel = new QLabel(this);
    m_userLabel->setObjectName(QStringLiteral("lblOperatorName"));
    statusBar()->addWidget(m_userLabel, 1);

    // While m_lifetime closes a window, m_switching is true, so eventFilter does not take the hide
    // that closing causes as the window leaving on its own.
    m_lifetime.setClosingHook([this](bool closing) { m_switching = closing; });
    // Once the lifetime object applies its deferred changes, the title follows whichever window is
    // now current.
    m_lifetime.setAfterChanges([this] { updateTitle(); });
    // Ticks every 500 ms once StartAfterLogin starts it, until onStartTimer stops it.
    m_startTimer.setInterval(500);
    connect(&m_startTimer, &QTimer::timeout, this, &TfrmMain::onStartTimer);
    resize(1024, 720);
}

TfrmMain::~TfrmMain()
{
    // Otherwise the application would keep delivering events to filters of a window being
    // destroyed.
    qApp->removeEventFilter(m_enterFilter);
    qApp->removeEventFilter(m_menuKeys);
}

void TfrmMain::registerMainCommand(const QString& functionName, MainCommand command)
{
    // A second registration under the same name replaces the first.
    mainCommands().insert(functionName, std::move(command));
}

void TfrmMain::SetOperator(const QString& id, const QString& name, const QString& type, const QString& level)
{
    OperatorId = id;
    OperatorName = name;
    OperatorType = type;
    OperatorLevel = level;
    CurrentOperator op;
    // Text that is not a number gives 0 for the id and for the level.
    op.OperatorId = id.toLongLong();
    op.OperatorName = name;
    op.OperatorType = type;
    op.OperatorLevel = level.toInt();
    setCurrentOperator(op);
    m_userLabel->setText(name);
}

void TfrmMain::StartAfterLogin()
{
    // Recorded for fullRestore, which looks for the restore program in this folder.
    m_programFolder = QCoreApplication::applicationDirPath();
    m_startTimer.start();
}

void TfrmMain::onStartTimer()
{
    try {
        // A window opened meanwhile (the desk for a call) stays.
        if (!isWindowClassRegistered(RoomBoardClass) || m_current) {
            m_startTimer.stop();
            return;
        }
        // The timer stops only after a successful open; a throw skips the stop, so the next tick
        // tries again.
        openAndLoad(RoomBoardClass, QStringLiteral("1"));
        m_startTimer.stop();
    } catch (...) {
        // Tried again on the next tick.
    }
}

// ---- the left column and the panels ----

void TfrmMain::buildLeftColumn(QWidget* column)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 4, 4, 4);
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, QColor(70, 110, 170));
    column->setPalette(pal);
    // Hue steps of 36 give each of the ten buttons its own colour: the sixth button (n = 5) gets
    // hue 180.
    int n = 0;
    for (const LeftEntry& e : LeftEntries) {
        auto* b = new QToolButton(column);
        const QString caption = QString::fromUtf8(e.caption);
        const QString label = QString::fromUtf8(e.label);
        b->setObjectName(QStringLiteral("btnLeft%1").arg(caption.mid(1)));
        // The caption keeps its accelerator, so Alt+digit presses the button.
        b->setText(caption + QLatin1Char(' ') + label);
        b->setToolTip(label);
        b->setIcon(drawnIcon(label, QColor::fromHsv((n++ * 36) % 360, 120, 200)));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(96);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        layout->addWidget(b);
        if (e.panel) {
            const QString panel = QString::fromLatin1(e.panel);
            // The panel name is captured by value; the current window is closed first so that it
            // does not cover the panel.
            connect(b, &QToolButton::clicked, this, [this, panel] {
                CloseCurrentWindow();
                ShowPanel(panel);
            });
        } else {
            // The quit entry goes through closeEvent and its question.
            connect(b, &QToolButton::clicked, this, &QWidget::close);
        }
    }
}

// Each panel starts hidden in the stage's single cell; its title spans six columns of row 0, and
// the buttons fill the rows below.
QWidget* TfrmMain::addPanel(const QString& name, const QString& caption)
{
    auto* panel = new QWidget(m_stage);
    panel->setObjectName(name);
    panel->setAccessibleName(caption);
    auto* grid = new QGridLayout(panel);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(16);
    auto* title = new QLabel(caption, panel);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    title->setFont(f);
    grid->addWidget(title, 0, 0, 1, 6);
    panel->hide();
    m_stageLayout->addWidget(panel, 0, 0);
    m_panels << panel;
    return panel;
}

QToolButton* TfrmMain::addFunctionButton(QWidget* panel, const QString& objectName, const QString& caption,
                                         std::function<void()> action)
{
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    // Counted before the new button exists, so the first button gets 0; the title label is not a
    // tool button and is not counted.
    const int index = panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly).size();
    auto* b = new QToolButton(panel);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(caption);
    // Colours follow the index: index 8 gives hue (8 × 47 + 200) % 360 = 216.
    b->setIcon(drawnIcon(caption, QColor::fromHsv((index * 47 + 200) % 360, 140, 190)));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumSize(120, 84);
    grid->addWidget(b, 1 + index / 5, index % 5);
    // The action runs with this window as context, so the connection ends if the window goes
    // first.
    connect(b, &QToolButton::clicked, this, std::move(action));
    return b;
}

void TfrmMain::buildPanels()
{
    QHash<QString, QWidget*> byName;
    for (const auto& [name, caption] : Panels)
        byName.insert(QString::fromLatin1(name), addPanel(QString::fromLatin1(name), QString::fromUtf8(caption)));
    for (const PanelButton& b : PanelButtons) {
        // Buttons are captioned with their function's name; only the calendar, which has no
        // function, has a fixed caption.
        const QString caption = b.kind == PanelButton::Calendar ? QStringLiteral("万年历") : functionName(b.function);
        addFunctionButton(byName.value(QString::fromLatin1(b.panel)), QString::fromLatin1(b.objectName), caption,
                          [this, b] { runPanelButton(b); });
    }
    auto* sys = static_cast<QGridLayout*>(byName.value(QStringLiteral("paSys"))->layout());
    // Row 10 lies below the nine system buttons, which fill rows 1 and 2.
    int row = 10;
    for (const char* h : SystemHints) {
        auto* l = new QLabel(QString::fromUtf8(h), sys->parentWidget());
        l->setStyleSheet(QStringLiteral("color: #b00000;"));
        sys->addWidget(l, row++, 0, 1, 5);
    }
}

void TfrmMain::runPanelButton(const PanelButton& b)
{
    using K = PanelButton;
    bool tested = false;
    // NoPermission's group of -1 skips the test; otherwise a refused or failed check stops here.
    if (b.function.group >= 0 && !CheckFunction(b.function, &tested))
        return;
    const QString cls = b.className ? QString::fromLatin1(b.className) : QString();
    switch (b.kind) {
    case K::Open: OpenWindow(cls); break;
    case K::OpenLoad: openAndLoad(cls, QStringLiteral("1")); break;
    case K::OpenLoadIfTested:
        // OpenWindow returns false when the window was already open, so a repeated press only
        // brings it forward without reloading; administrators are not tested, so their windows are
        // not loaded either.
        if (OpenWindow(cls) && tested)
            if (auto* loadable = dynamic_cast<LoadableWindow*>(m_current.data()))
                loadable->LoadWindow(QStringLiteral("1"));
        break;
    case K::Calendar: ShowCalendar(); break;
    case K::Command: runCommand(functionName(b.function)); break;
    case K::Restore: fullRestore(); break;
    case K::ClearDb: clearDatabase(); break;
    // The clearing commands ask their own questions before their own transaction.
    case K::ClearMenu: runCommand(functionName(b.function)); break;
    }
}

void TfrmMain::ShowPanel(const QString& panelName)
{
    // While a modal box is up, the call is queued and runs again afterwards; the true return ends
    // this call now.
    if (waitForModals([this, panelName] { ShowPanel(panelName); }))
        return;
    QWidget* shown = nullptr;
    for (QWidget* p : std::as_const(m_panels)) {
        // Only the named panel is shown; an unknown name hides every panel and leaves m_lastPanel
        // unchanged.
        p->setVisible(p->objectName() == panelName);
        if (p->objectName() == panelName)
            shown = p;
    }
    if (m_calendar)
        m_calendar->hide();
    if (shown) {
        shown->raise();
        // windowGone returns to this panel when an embedded window closes itself.
        m_lastPanel = shown;
    }
}

QWidget* TfrmMain::VisiblePanel() const
{
    // Uses isHidden rather than isVisible, so the answer holds even while the main window itself
    // is not shown.
    for (QWidget* p : m_panels)
        if (!p->isHidden())
            return p;
    return nullptr;
}

bool TfrmMain::CheckFunction(int group, int item, bool* tested)
{
    return CheckFunction(FunctionKey{group, item}, tested);
}

bool TfrmMain::CheckFunction(FunctionKey function, bool* tested)
{
    if (tested)
        *tested = false;
    // Administrators pass without a query, and *tested stays false.
    if (OperatorType::isAdministrator(OperatorType))
        return true;
    if (tested)
        *tested = true;
    // The operator id is read back from its text, and the store decides by the function's name.
    const auto access = m_store->CheckFunction(OperatorId.toLongLong(), functionName(function));
    // A failed query has been reported already; only a refusal gets the store's message.
    if (access == TPFunctionInfoObj::Access::Denied) {
        Log::write(Log::Kind::Permission, QStringLiteral("无权限: %1").arg(functionName(function)));
        MessageBox::warning(nullptr, TPFunctionInfoObj::NoPermissionTitle, TPFunctionInfoObj::NoPermissionText);
    }
    // Only Granted passes; a failed query and a refusal both return false.
    return access == TPFunctionInfoObj::Access::Granted;
}

// ---- embedding ----

bool TfrmMain::ModalRunning()
{
    return modalRunning();
}

bool TfrmMain::waitForModals(std::function<void()> job)
{
    // True means the job was queued to run after the modal box.
    return m_lifetime.whenNoModal(std::move(job));
}

void TfrmMain::retire(QWidget* w)
{
    m_lifetime.retire(w);
}

void TfrmMain::bringForward()
{
    if (waitForModals([this] { bringForward(); }))
        return;
    // The embedded window replaces everything else the stage shows.
    for (QWidget* p : std::as_const(m_panels))
        p->hide();
    if (m_calendar)
        m_calendar->hide();
    QWidget* w = m_current;
    // With no current window, every panel stays hidden.
    if (!w)
        return;
    w->show();
    w->raise();
    // Closing the box may leave no window of the program active (no window manager): the
    // window that comes forward after it takes the keyboard. Never taken from another program
    // otherwise.
    if (m_lifetime.applying() && !QApplication::activeWindow() && isVisible())
        activateWindow();
    // A window filled behind a box (a call presented meanwhile) gets the focus it chose.
    QWidget* focus = QApplication::focusWidget();
    // The window's remembered focus child takes the focus, unless the focus already lies inside
    // the window.
    if (QWidget* wanted = w->focusWidget(); wanted && wanted != focus && !(focus && w->isAncestorOf(focus)))
        wanted->setFocus(Qt::OtherFocusReason);
    updateTitle();
}

bool TfrmMain::OpenWindow(const QString& className)
{
    // Opening a class that is already open only brings it forward and reports false, which callers
    // use to skip reloading.
    if (m_current && m_currentClass == className) {
        bringForward();
        return false;
    }
    // An unregistered class leaves the current window in place.
    if (!isWindowClassRegistered(className)) {
        MessageBox::information(this, Tip, NotAvailableText);
        return false;
    }
    CloseCurrentWindow();
    QWidget* w = createWindowByClassName(className, nullptr);
    // If creation fails, the stage is left without a window, because the old one has already been
    // closed.
    if (!w)
        return false;
    // Reparented as a plain child widget, so the window sits inside the stage instead of being its
    // own top-level window.
    w->setParent(m_stage, Qt::Widget);
    // Deleted when it closes itself; eventFilter also schedules its deletion when it hides.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAutoFillBackground(true);
    // Hidden until placed: the layout would show it at once, on top, even over a window whose
    // box is up.
    w->hide();
    m_stageLayout->addWidget(w, 0, 0);
    m_current = w;
    m_currentClass = className;
    // The filter watches for the window hiding itself and for changes to its title.
    w->installEventFilter(this);
    if (ModalRunning() || StageChangesPending()) {
        // Shown beneath what the stage shows, out of sight until the modal has ended, but able
        // to take the focus it wants (a presented call's date field) for when it comes forward.
        w->show();
        w->lower();
    }
    bringForward();
    return true;
}

void TfrmMain::CloseCurrentWindow()
{
    if (!m_current)
        return;
    QPointer<QWidget> w = m_current;
    // m_current is cleared before retiring, so the hide that follows no longer matches in
    // eventFilter.
    w->removeEventFilter(this);
    m_current = nullptr;
    m_currentClass.clear();
    // m_lifetime decides when the widget goes; the QPointer turns null if the widget is deleted
    // meanwhile.
    retire(w);
    updateTitle();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The embedded window closed itself: back to the last panel.
    if (watched == m_current && event->type() == QEvent::HideToParent && !m_switching) {
        QWidget* w = m_current;
        w->removeEventFilter(this);
        m_current = nullptr;
        m_currentClass.clear();
        // Deletion is deferred, since the widget is still delivering this event.
        w->deleteLater();
        windowGone();
    } else if (watched == m_current && event->type() == QEvent::WindowTitleChange) {
        updateTitle();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::windowGone()
{
    if (m_lastPanel)
        ShowPanel(m_lastPanel->objectName());
    updateTitle();
}

void TfrmMain::updateTitle()
{
    // A current window titled "来电预定" gives "餐厅前台管理系统 - 来电预定 ".
    setWindowTitle(m_current ? ProductBanner + m_current->windowTitle() + QLatin1Char(' ') : ProductBanner);
}

void TfrmMain::openAndLoad(const QString& className, const QString& mode)
{
    // A window that is already open is brought forward but not loaded again.
    if (!OpenWindow(className))
        return;
    // A day screen gets today's date with the mode, other loadable windows get only the mode, and
    // windows with neither interface stay as opened.
    if (auto* day = dynamic_cast<DayScreen*>(m_current.data()))
        day->LoadDay(mode, QDate::currentDate());
    else if (auto* loadable = dynamic_cast<LoadableWindow*>(m_current.data()))
        loadable->LoadWindow(mode);
}

void TfrmMain::openFromMenu(const QString& className, const QString& loadMode)
{
    // An empty mode means open without loading.
    if (loadMode.isEmpty())
        OpenWindow(className);
    else
        openAndLoad(className, loadMode);
}

void TfrmMain::showRoomBoard()
{
    // Without the board the open window stays, and the "not yet available" box says why.
    if (isWindowClassRegistered(RoomBoardClass))
        CloseCurrentWindow();
    openAndLoad(RoomBoardClass, QStringLiteral("1"));
}

void TfrmMain::listAction(FunctionKey function, ReservationAction action)
{
    if (!CheckFunction(function))
        return;
    // With the list already current, the command acts at once on the list's chosen tile.
    if (m_current && m_currentClass == DestineListClass) {
        // The list acts on its focused tile: the clerk sees it, not the calendar in front.
        bringForward();
        if (auto* list = dynamic_cast<ReservationActions*>(m_current.data()))
            (list->*action)();
        return;
    }
    if (!isWindowClassRegistered(DestineListClass)) {
        MessageBox::information(this, Tip, NotAvailableText);
        return;
    }
    // Otherwise the list is opened and loaded with "1", and the command itself is not run.
    CloseCurrentWindow();
    openAndLoad(DestineListClass, QStringLiteral("1"));
}

// ---- calendar ----

void TfrmMain::ShowCalendar()
{
    if (waitForModals([this] { ShowCalendar(); }))
        return;
    // The calendar is created once and kept; later calls only show it again.
    if (!m_calendar) {
        if (!isWindowClassRegistered(CalendarClass)) {
            MessageBox::information(this, Tip, NotAvailableText);
            return;
        }
        QWidget* created = createWindowByClassName(CalendarClass, m_stage);
        auto* c = dynamic_cast<CalendarBase*>(created);
        // A created widget that is not a CalendarBase is deleted.
        if (!c) {
            delete created;
            return;
        }
        c->setParent(m_stage, Qt::Widget);
        c->setAutoFillBackground(true);
        m_stageLayout->addWidget(c, 0, 0);
        connect(c, &CalendarBase::daySelected, this, &TfrmMain::onCalendarDay);
        m_calendar = c;
    }
    m_calendar->show();
    m_calendar->raise();
    // The counts are refreshed every time the calendar is shown.
    m_calendar->RefreshCounts();
}

void TfrmMain::onCalendarDay(const QDate& date)
{
    if (m_calendar)
        m_calendar->hide();
    // Closing first makes OpenWindow create the list afresh even when it was current, so the
    // chosen day is always loaded, with mode "0" rather than the "1" used elsewhere.
    CloseCurrentWindow();
    if (!OpenWindow(DestineListClass))
        return;
    if (auto* day = dynamic_cast<DayScreen*>(m_current.data()))
        day->LoadDay(QStringLiteral("0"), date);
}

// ---- system panel ----

void TfrmMain::runCommand(const QString& functionName)
{
    // Commands are looked up by their function's name in the table filled by registerMainCommand;
    // a name with no command gets the not-available box.
    const auto it = mainCommands().constFind(functionName);
    if (it == mainCommands().constEnd()) {
        MessageBox::information(this, Tip, NotAvailableText);
        return;
    }
    (*it)(this);
}

void TfrmMain::fullRestore()
{
    if (!MessageBox::question(this, QStringLiteral("提醒"), QStringLiteral("数据全还原需要关闭应用程序,继续吗？")))
        return;
    // Uses the folder recorded by StartAfterLogin, or the program's folder when none has been
    // recorded.
    const QString folder = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    // Beside the program in a build folder; installed, under libexec of the same prefix.
    QString program = folder + QStringLiteral("/RestoreDatePro.dat");
    // With the program in /usr/bin, the installed copy resolves to
    // /usr/libexec/qavo/RestoreDatePro.dat after cleanPath.
    const QString installed = QDir(folder).absoluteFilePath(QStringLiteral("../libexec/qavo/RestoreDatePro.dat"));
    if (!QFileInfo::exists(program) && QFileInfo::exists(installed))
        program = QDir::cleanPath(installed);
    // The restore program gets our database and waits for our process to end; a password goes
    // through the environment, never onto a command line others can read.
    QProcess restore;
    restore.setProgram(program);
    QStringList args;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (const DbConnection* connection = TDataConnPool::instance().main()) {
        DbLocation location = connection->location();
        if (!location.password.isEmpty())
            env.insert(QStringLiteral("PGPASSWORD"), location.password);
        // The password is cleared from this copy before toUrl, so the URL on the command line
        // carries none.
        location.password.clear();
        args << QStringLiteral("--database") << location.toUrl();
    }
    // The process id lets the restore wait for this process to end, and the language arguments
    // pass the interface language on.
    args << QStringLiteral("--pid") << QString::number(QCoreApplication::applicationPid()) << Language::passOn();
    restore.setArguments(args);
    restore.setProcessEnvironment(env);
    // startDetached uses the program, arguments and environment set on this object, and the
    // restore keeps running after this process ends.
    if (!restore.startDetached())
        MessageBox::critical(this, QStringLiteral("错误"), QStringLiteral("指定程序启动失败!"));
    // Either way the program ends so that the restore can replace the database.
    m_quitConfirmed = true;
    // With m_quitConfirmed set, closeEvent skips its question.
    close();
}

void TfrmMain::clearDatabase()
{
    runCommand(functionName(Function::ClearDatabase));
}

// ---- menus and tool bar ----

void TfrmMain::buildToolBar(QWidget* bar)
{
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    for (const ToolButton& t : ToolButtons) {
        const QString caption = QString::fromUtf8(t.caption);
        const QString accel = QString::fromUtf8(t.accel);
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(t.objectName));
        // "点单" with "&." shows "点单(&.)", so Alt+. presses that button.
        b->setText(accel.isEmpty() ? caption : caption + QStringLiteral("(") + accel + QStringLiteral(")"));
        b->setToolTip(caption);
        b->setIcon(drawnIcon(caption, QColor(70, 110, 170)));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        layout->addWidget(b);
        // Two holders of one mnemonic make Qt cycle the focus and press neither: Alt+, belongs to
        // the checkout, the calendar keeps its underlined caption and its mouse path.
        if (t.kind == ToolButton::Calendar)
            b->setShortcut(QKeySequence());
        // t refers into the static ToolButtons table, so capturing it by reference stays valid for
        // the program's whole life.
        connect(b, &QToolButton::clicked, this, [this, &t] { runToolButton(t); });
    }
    layout->addStretch(1);
}

void TfrmMain::runToolButton(const ToolButton& t)
{
    switch (t.kind) {
    case ToolButton::Desk:
        // Of the tool bar buttons, only the desk tests permission here; list commands test in
        // listAction.
        if (!CheckFunction(t.function))
            return;
        // Closed first so that a desk already open is opened afresh rather than only brought
        // forward.
        if (isWindowClassRegistered(QStringLiteral("TfrmDestine")))
            CloseCurrentWindow();
        OpenWindow(QStringLiteral("TfrmDestine"));
        break;
    case ToolButton::ListCommand: listAction(t.function, t.action); break;
    case ToolButton::Calendar: ShowCalendar(); break;
    case ToolButton::RoomBoard: showRoomBoard(); break;
    }
}

void TfrmMain::buildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const MenuItem& i : MenuItems) {
        const QString title = QString::fromUtf8(i.menu);
        // The reference into the hash is null the first time a menu title appears, and the menu is
        // created then.
        QMenu*& m = menus[title];
        if (!m)
            m = menuBar()->addMenu(title);
        QAction* a = m->addAction(QString::fromUtf8(i.caption));
        a->setShortcut(QKeySequence(i.key));
        // Registering the action lets MenuKeysFirst give its shortcut priority over focused
        // fields.
        m_menuKeys->add(a);
        // i refers into the static MenuItems table, so capturing it by reference stays valid.
        connect(a, &QAction::triggered, this, [this, &i] {
            switch (i.kind) {
            case MenuItem::Open: openFromMenu(QString::fromLatin1(i.className)); break;
            case MenuItem::OpenLoad: openFromMenu(QString::fromLatin1(i.className), QStringLiteral("1")); break;
            case MenuItem::Calendar: ShowCalendar(); break;
            case MenuItem::RoomBoard: showRoomBoard(); break;
            }
        });
    }
    // Settings of this workstation: administrators only, as they can point it at another database.
    QMenu* system = menuBar()->addMenu(QStringLiteral("系统设置"));
    QAction* settings = system->addAction(QStringLiteral("程序设置"));
    settings->setObjectName(QStringLiteral("actSettings"));
    settings->setShortcut(QKeySequence(Qt::Key_F12));
    connect(settings, &QAction::triggered, this, [this] {
        // Only the operator type decides here; no store query is made.
        if (!OperatorType::isAdministrator(OperatorType)) {
            Log::write(Log::Kind::Permission, QStringLiteral("无权限: 程序设置"));
            MessageBox::warning(nullptr, TPFunctionInfoObj::NoPermissionTitle, TPFunctionInfoObj::NoPermissionText);
            return;
        }
        // The settings dialog runs modally on the stack and is gone when exec returns.
        TfrmSettings form(this);
        form.exec();
    });
    // Placed straight on the menu bar; F2 returns to the system panel.
    QAction* backup = menuBar()->addAction(QStringLiteral("系统备份"));
    backup->setShortcut(QKeySequence(Qt::Key_F2));
    connect(backup, &QAction::triggered, this, [this] {
        CloseCurrentWindow();
        ShowPanel(QStringLiteral("paSys"));
    });
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    QAction* guide = help->addAction(QStringLiteral("使用说明"));
    guide->setObjectName(QStringLiteral("actGuide"));
    guide->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(guide, &QAction::triggered, this, [this] { openUserGuide(this); });
    QAction* quit = menuBar()->addAction(QStringLiteral("退 出"));
    quit->setShortcut(QKeySequence(Qt::Key_F1));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    // Menu-bar actions need to be on the window for their shortcuts to work everywhere.
    addActions({backup, quit});
}

void TfrmMain::buildContextMenu()
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The menu is built afresh for each request and runs modally at the clicked point.
        QMenu menu(this);
        menu.addAction(QStringLiteral("预  订"), this, [this] { openFromMenu(QStringLiteral("TfrmDestine")); });
        menu.addAction(QStringLiteral("点  单"), this, [this] { openFromMenu(DestineListClass, QStringLiteral("1")); });
        menu.addAction(QStringLiteral("列  表"), this, [this] { showRoomBoard(); });
        menu.addAction(QStringLiteral("万年历"), this, [this] { ShowCalendar(); });
        menu.addAction(QStringLiteral("退  出"), this, &QWidget::close);
        menu.exec(mapToGlobal(pos));
    });
}

// ---- quitting ----

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The question is skipped once quitting has been confirmed, for example by fullRestore or by
    // an earlier accepted close.
    if (!m_quitConfirmed && !MessageBox::question(this, Tip, QStringLiteral("确定退出本系统吗？"))) {
        event->ignore();
        return;
    }
    m_quitConfirmed = true;
    // Stopped so that the start timer cannot open the room board while the window closes.
    m_startTimer.stop();
    CloseCurrentWindow();
    event->accept();
}

} // namespace qavo
