#include "mainwindow.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/currentoperator.h"
#include "core/log.h"
#include "core/ui/messagebox.h"
#include "core/ui/settingsform.h"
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
const QString TfrmMain::ProductBanner = QStringLiteral("餐厅前台管理系统 - ");

namespace {

const QString Tip = QStringLiteral("提示");

QHash<QString, TfrmMain::MainCommand>& mainCommands()
{
    static QHash<QString, TfrmMain::MainCommand> commands;
    return commands;
}

// A simple drawn picture: a rounded tile in the group's colour with the name's first character.
QIcon drawnIcon(const QString& name, const QColor& colour)
{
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
    p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, name.left(1));
    return QIcon(pm);
}

bool isQtOwnDialog(const QWidget* w)
{
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QFileDialog*>(w) || qobject_cast<const QInputDialog*>(w)
           || qobject_cast<const QColorDialog*>(w) || qobject_cast<const QFontDialog*>(w) || qobject_cast<const QProgressDialog*>(w);
}

bool keepsEnter(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property("qavoOwnEnterKeys").toBool())
            return true;
    return false;
}

} // namespace

bool EnterAsTabFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus)
        return false;
    const QWidget* window = focus->window();
    if (window->windowType() == Qt::Popup || isQtOwnDialog(window) || keepsEnter(focus))
        return false;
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
    return true;
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus || focus->window() != m_window)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* a : std::as_const(m_actions)) {
        if (a->isEnabled() && a->shortcut() == pressed) {
            // Not claimed by the field: the shortcut map triggers the menu command.
            event->ignore();
            return true;
        }
    }
    return false;
}

struct TfrmMain::PanelButton {
    const char* panel;
    const char* objectName;
    int group; // -1: no permission test
    int item;
    enum Kind { Open, OpenLoad, OpenLoadIfTested, Calendar, Command, Restore, ClearDb, ClearMenu } kind;
    const char* className; // or the command's function name
};

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), m_store(std::make_unique<TPFunctionInfoObj>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProductBanner);
    m_enterFilter = new EnterAsTabFilter(this);
    qApp->installEventFilter(m_enterFilter);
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
    m_stageLayout = new QGridLayout(m_stage);
    m_stageLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->addWidget(m_stage, 1);
    outer->addWidget(work, 1);
    setCentralWidget(central);

    buildPanels();
    buildMenus();
    buildContextMenu();

    statusBar()->addWidget(new QLabel(QStringLiteral("用户："), this));
    m_userLabel = new QLabel(this);
    m_userLabel->setObjectName(QStringLiteral("lblOperatorName"));
    statusBar()->addWidget(m_userLabel, 1);

    m_stageTimer.setInterval(15);
    connect(&m_stageTimer, &QTimer::timeout, this, &TfrmMain::applyStageChanges);
    m_startTimer.setInterval(500);
    connect(&m_startTimer, &QTimer::timeout, this, &TfrmMain::onStartTimer);
    resize(1024, 720);
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(m_enterFilter);
    qApp->removeEventFilter(m_menuKeys);
}

void TfrmMain::registerMainCommand(const QString& functionName, MainCommand command)
{
    mainCommands().insert(functionName, std::move(command));
}

void TfrmMain::SetOperator(const QString& id, const QString& name, const QString& type, const QString& level)
{
    OperatorId = id;
    OperatorName = name;
    OperatorType = type;
    OperatorLevel = level;
    CurrentOperator op;
    op.OperatorId = id.toLongLong();
    op.OperatorName = name;
    op.OperatorType = type;
    op.OperatorLevel = level.toInt();
    setCurrentOperator(op);
    m_userLabel->setText(name);
}

void TfrmMain::StartAfterLogin()
{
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
        openAndLoad(RoomBoardClass, QStringLiteral("1"));
        m_startTimer.stop();
    } catch (...) {
        // Tried again on the next tick.
    }
}

// ---- the left column and the panels ----

void TfrmMain::buildLeftColumn(QWidget* column)
{
    struct Entry {
        const char* caption;
        const char* label;
        const char* panel;
    };
    static const Entry entries[] = {
        {"&1", "来电管理", "paDestine"}, {"&2", "客户管理", "paServ"}, {"&3", "节日相片", "paPic"}, {"&4", "收入分析", "paSta"},
        {"&5", "营业设置", "paBack"},    {"&6", "房台设置", "paForv"}, {"&7", "酒菜设置", "paReso"}, {"&8", "权限设置", "paDep"},
        {"&9", "系统管理", "paSys"},     {"&0", "退出系统", nullptr},
    };
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(4, 4, 4, 4);
    column->setAutoFillBackground(true);
    QPalette pal = column->palette();
    pal.setColor(QPalette::Window, QColor(70, 110, 170));
    column->setPalette(pal);
    int n = 0;
    for (const Entry& e : entries) {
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
            connect(b, &QToolButton::clicked, this, [this, panel] {
                CloseCurrentWindow();
                ShowPanel(panel);
            });
        } else {
            connect(b, &QToolButton::clicked, this, &QWidget::close);
        }
    }
}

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
    const int index = panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly).size();
    auto* b = new QToolButton(panel);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(caption);
    b->setIcon(drawnIcon(caption, QColor::fromHsv((index * 47 + 200) % 360, 140, 190)));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumSize(120, 84);
    grid->addWidget(b, 1 + index / 5, index % 5);
    connect(b, &QToolButton::clicked, this, std::move(action));
    return b;
}

void TfrmMain::buildPanels()
{
    using K = PanelButton;
    static const PanelButton buttons[] = {
        {"paDestine", "SpeedButton1", -1, 0, K::Calendar, nullptr},
        {"paDestine", "b24", 0, 0, K::Open, "TfrmDestine"},
        {"paDestine", "bt63", 0, 2, K::OpenLoad, "TfrmRoomListNew"},
        {"paDestine", "BitBtn6", 2, 0, K::OpenLoad, "TfrmDestineList"},
        {"paDestine", "BitBtn7", 2, 1, K::OpenLoad, "TfrmDestineList"},
        {"paDestine", "BitBtn10", 2, 2, K::OpenLoad, "TfrmDestineList"},
        {"paDestine", "BitBtn5", 2, 3, K::OpenLoad, "TfrmDestineList"},
        {"paDestine", "BitBtn8", 2, 4, K::OpenLoad, "TfrmDestineList"},
        {"paDestine", "BitBtn9", 2, 5, K::OpenLoad, "TfrmDestineList"},
        {"paServ", "b26", 1, 0, K::Open, "TfrmSevice"},
        {"paServ", "b27", 1, 1, K::OpenLoadIfTested, "TfrmServComment"},
        {"paServ", "b29", 1, 3, K::Open, "TfrmRecommend"},
        {"paPic", "b51", 8, 0, K::Open, "TfrmServSpeDay"},
        {"paPic", "b52", 8, 1, K::Open, "TfrmServImage"},
        {"paSta", "b9", 6, 0, K::Open, "TfrmSta"},
        {"paSta", "b55", 6, 1, K::Open, "TfrmDaySta"},
        {"paSta", "b56", 6, 2, K::Open, "TfrmMonthSta"},
        {"paSta", "b60", 6, 3, K::Open, "TfrmEmpSta"},
        {"paSta", "b61", 6, 4, K::Open, "TfrmCbSta"},
        {"paSta", "b62", 6, 5, K::Open, "TfrmCardSta"},
        {"paSta", "b63", 6, 6, K::Open, "TfrmSySta"},
        {"paSta", "BitBtn4", 1, 2, K::OpenLoadIfTested, "TfrmConsumeHistory"},
        {"paBack", "b22", 4, 4, K::Open, "TfrmDoSet"},
        {"paBack", "b23", 4, 5, K::Open, "TfrmPaySet"},
        {"paBack", "b21", 4, 3, K::Open, "TfrmCardSet"},
        {"paForv", "BitBtn12", 4, 0, K::Open, "TfrmRoomType"},
        {"paForv", "BitBtn11", 4, 1, K::Open, "TfrmRoom"},
        {"paReso", "BitBtn1", 4, 0, K::Open, "TfrmRoomType"},
        {"paReso", "BitBtn2", 4, 1, K::Open, "TfrmRoom"},
        {"paReso", "BitBtn3", 4, 2, K::Open, "TfrmResource"},
        {"paReso", "b1", 3, 0, K::Open, "TfrmResourceGroup"},
        {"paReso", "b50", 3, 1, K::Open, "TfrmResourceTwoGroup"},
        {"paReso", "b2", 3, 2, K::Open, "TfrmResourceInput"},
        {"paDep", "b10", 5, 0, K::Open, "TDeptForm"},
        {"paDep", "b11", 5, 1, K::Open, "TManagerLeveForm"},
        {"paDep", "b12", 5, 2, K::Open, "TfrmFunction"},
        {"paSys", "b13", 7, 0, K::Command, nullptr},
        {"paSys", "b14", 7, 1, K::Restore, nullptr},
        {"paSys", "b30", 7, 5, K::ClearDb, nullptr},
        {"paSys", "b15", 7, 2, K::Command, nullptr},
        {"paSys", "b16", 7, 3, K::Command, nullptr},
        {"paSys", "b17", 7, 4, K::Command, nullptr},
        {"paSys", "b57", 7, 6, K::Command, nullptr},
        {"paSys", "b58", 7, 7, K::Command, nullptr},
        {"paSys", "b59", 7, 8, K::ClearMenu, nullptr},
    };
    static const std::pair<const char*, const char*> panels[] = {
        {"paDestine", "来电管理"}, {"paServ", "客户管理"}, {"paPic", "客户节日与相片"}, {"paSta", "收入分析"}, {"paBack", "营业设置"},
        {"paForv", "房台设置"},   {"paReso", "酒菜与库存"}, {"paDep", "人员与权限"},     {"paSys", "系统管理"},
    };
    QHash<QString, QWidget*> byName;
    for (const auto& [name, caption] : panels)
        byName.insert(QString::fromLatin1(name), addPanel(QString::fromLatin1(name), QString::fromUtf8(caption)));
    for (const PanelButton& b : buttons) {
        const QString caption = b.kind == K::Calendar ? QStringLiteral("万年历") : functionName(b.group, b.item);
        addFunctionButton(byName.value(QString::fromLatin1(b.panel)), QString::fromLatin1(b.objectName), caption,
                          [this, b] { runPanelButton(b); });
    }
    auto* sys = static_cast<QGridLayout*>(byName.value(QStringLiteral("paSys"))->layout());
    const QStringList hints = {QStringLiteral("请将备份的数备\\资料存放到安全的空间"), QStringLiteral("错误:1月1日或1.1  正确:一月一日"),
                               QStringLiteral("备份数据名件文不可以使用阿拉伯数字"), QStringLiteral("请每天备份一次数据"),
                               QStringLiteral("请单独备份客户档案和菜单方便恢复\\更新")};
    int row = 10;
    for (const QString& h : hints) {
        auto* l = new QLabel(h, sys->parentWidget());
        l->setStyleSheet(QStringLiteral("color: #b00000;"));
        sys->addWidget(l, row++, 0, 1, 5);
    }
}

void TfrmMain::runPanelButton(const PanelButton& b)
{
    using K = PanelButton;
    bool tested = false;
    if (b.group >= 0 && !CheckFunction(b.group, b.item, &tested))
        return;
    const QString cls = b.className ? QString::fromLatin1(b.className) : QString();
    switch (b.kind) {
    case K::Open: OpenWindow(cls); break;
    case K::OpenLoad: openAndLoad(cls, QStringLiteral("1")); break;
    case K::OpenLoadIfTested:
        if (OpenWindow(cls) && tested)
            QMetaObject::invokeMethod(m_current, "LoadWindow", Q_ARG(QString, QStringLiteral("1")));
        break;
    case K::Calendar: ShowCalendar(); break;
    case K::Command: runCommand(functionName(b.group, b.item)); break;
    case K::Restore: fullRestore(); break;
    case K::ClearDb: clearDatabase(); break;
    // The clearing commands ask their own questions before their own transaction.
    case K::ClearMenu: runCommand(functionName(b.group, b.item)); break;
    }
}

void TfrmMain::ShowPanel(const QString& panelName)
{
    if (waitForModals([this, panelName] { ShowPanel(panelName); }))
        return;
    QWidget* shown = nullptr;
    for (QWidget* p : std::as_const(m_panels)) {
        p->setVisible(p->objectName() == panelName);
        if (p->objectName() == panelName)
            shown = p;
    }
    if (m_calendar)
        m_calendar->hide();
    if (shown) {
        shown->raise();
        m_lastPanel = shown;
    }
}

QWidget* TfrmMain::VisiblePanel() const
{
    for (QWidget* p : m_panels)
        if (!p->isHidden())
            return p;
    return nullptr;
}

bool TfrmMain::CheckFunction(int group, int item, bool* tested)
{
    if (tested)
        *tested = false;
    if (OperatorType::isAdministrator(OperatorType))
        return true;
    if (tested)
        *tested = true;
    const auto access = m_store->CheckFunction(OperatorId.toLongLong(), functionName(group, item));
    // A failed query has been reported already; only a refusal gets the store's message.
    if (access == TPFunctionInfoObj::Access::Denied) {
        Log::write(Log::Kind::Permission, QStringLiteral("无权限: %1").arg(functionName(group, item)));
        MessageBox::warning(nullptr, TPFunctionInfoObj::NoPermissionTitle, TPFunctionInfoObj::NoPermissionText);
    }
    return access == TPFunctionInfoObj::Access::Granted;
}

// ---- embedding ----

bool TfrmMain::ModalRunning()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

bool TfrmMain::waitForModals(std::function<void()> job)
{
    // Behind earlier waiting changes too, so they happen in the order they were asked for.
    if (!ModalRunning() && (m_applying || !StageChangesPending()))
        return false;
    m_waiting << std::move(job);
    if (!m_stageTimer.isActive())
        m_stageTimer.start();
    return true;
}

void TfrmMain::applyStageChanges()
{
    if (m_applying || ModalRunning())
        return;
    m_stageTimer.stop();
    m_applying = true;
    // A closing window may ask its own question; what comes after it waits for that box too.
    while (!ModalRunning() && StageChangesPending()) {
        if (!m_retiring.isEmpty()) {
            QPointer<QWidget> w = m_retiring.takeFirst();
            if (w)
                retire(w);
            continue;
        }
        std::function<void()> job = m_waiting.takeFirst();
        job();
    }
    m_applying = false;
    if (StageChangesPending())
        m_stageTimer.start();
    updateTitle();
}

void TfrmMain::retire(QWidget* w)
{
    if (ModalRunning() || (!m_applying && StageChangesPending())) {
        m_retiring << w;
        if (!m_stageTimer.isActive())
            m_stageTimer.start();
        return;
    }
    m_switching = true;
    // Its own close handler runs; a refusal does not keep it while switching.
    QPointer<QWidget> guard = w;
    if (!guard->close() && guard) {
        guard->hide();
        guard->deleteLater();
    }
    m_switching = false;
}

void TfrmMain::bringForward()
{
    if (waitForModals([this] { bringForward(); }))
        return;
    for (QWidget* p : std::as_const(m_panels))
        p->hide();
    if (m_calendar)
        m_calendar->hide();
    QWidget* w = m_current;
    if (!w)
        return;
    w->show();
    w->raise();
    // Closing the box may leave no window of the program active (no window manager): the
    // window that comes forward after it takes the keyboard. Never taken from another program
    // otherwise.
    if (m_applying && !QApplication::activeWindow() && isVisible())
        activateWindow();
    // A window filled behind a box (a call presented meanwhile) gets the focus it chose.
    QWidget* focus = QApplication::focusWidget();
    if (QWidget* wanted = w->focusWidget(); wanted && wanted != focus && !(focus && w->isAncestorOf(focus)))
        wanted->setFocus(Qt::OtherFocusReason);
    updateTitle();
}

bool TfrmMain::OpenWindow(const QString& className)
{
    if (m_current && m_currentClass == className) {
        bringForward();
        return false;
    }
    if (!isWindowClassRegistered(className)) {
        MessageBox::information(this, Tip, NotAvailableText);
        return false;
    }
    CloseCurrentWindow();
    QWidget* w = createWindowByClassName(className, nullptr);
    if (!w)
        return false;
    w->setParent(m_stage, Qt::Widget);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAutoFillBackground(true);
    // Hidden until placed: the layout would show it at once, on top, even over a window whose
    // box is up.
    w->hide();
    m_stageLayout->addWidget(w, 0, 0);
    m_current = w;
    m_currentClass = className;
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
    w->removeEventFilter(this);
    m_current = nullptr;
    m_currentClass.clear();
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
    setWindowTitle(m_current ? ProductBanner + m_current->windowTitle() + QLatin1Char(' ') : ProductBanner);
}

void TfrmMain::openAndLoad(const QString& className, const QString& mode)
{
    if (!OpenWindow(className))
        return;
    if (className == DestineListClass)
        QMetaObject::invokeMethod(m_current, "LoadDestineList", Q_ARG(QString, mode), Q_ARG(QDate, QDate::currentDate()));
    else if (className == RoomBoardClass)
        QMetaObject::invokeMethod(m_current, "LoadRoomBoard", Q_ARG(QString, mode), Q_ARG(QDate, QDate::currentDate()));
    else
        QMetaObject::invokeMethod(m_current, "LoadWindow", Q_ARG(QString, mode));
}

void TfrmMain::openFromMenu(const QString& className, const QString& loadMode)
{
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

void TfrmMain::listAction(int item, const char* method)
{
    if (!CheckFunction(2, item))
        return;
    if (m_current && m_currentClass == DestineListClass) {
        // The list acts on its focused tile: the clerk sees it, not the calendar in front.
        bringForward();
        QMetaObject::invokeMethod(m_current, method);
        return;
    }
    if (!isWindowClassRegistered(DestineListClass)) {
        MessageBox::information(this, Tip, NotAvailableText);
        return;
    }
    CloseCurrentWindow();
    openAndLoad(DestineListClass, QStringLiteral("1"));
}

// ---- calendar ----

void TfrmMain::ShowCalendar()
{
    if (waitForModals([this] { ShowCalendar(); }))
        return;
    if (!m_calendar) {
        if (!isWindowClassRegistered(CalendarClass)) {
            MessageBox::information(this, Tip, NotAvailableText);
            return;
        }
        QWidget* c = createWindowByClassName(CalendarClass, m_stage);
        if (!c)
            return;
        c->setParent(m_stage, Qt::Widget);
        c->setAutoFillBackground(true);
        m_stageLayout->addWidget(c, 0, 0);
        connect(c, SIGNAL(OnClickDayButton(QDate)), this, SLOT(onCalendarDay(QDate)));
        m_calendar = c;
    }
    m_calendar->show();
    m_calendar->raise();
    QMetaObject::invokeMethod(m_calendar, "RefreshCounts");
}

void TfrmMain::onCalendarDay(const QDate& date)
{
    if (m_calendar)
        m_calendar->hide();
    CloseCurrentWindow();
    if (OpenWindow(DestineListClass))
        QMetaObject::invokeMethod(m_current, "LoadDestineList", Q_ARG(QString, QStringLiteral("0")), Q_ARG(QDate, date));
}

// ---- system panel ----

void TfrmMain::runCommand(const QString& functionName)
{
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
    const QString folder = m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
    // Beside the program in a build folder; installed, under libexec of the same prefix.
    QString program = folder + QStringLiteral("/RestoreDatePro.dat");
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
        location.password.clear();
        args << QStringLiteral("--database") << location.toUrl();
    }
    args << QStringLiteral("--pid") << QString::number(QCoreApplication::applicationPid());
    restore.setArguments(args);
    restore.setProcessEnvironment(env);
    if (!restore.startDetached())
        MessageBox::critical(this, QStringLiteral("错误"), QStringLiteral("指定程序启动失败!"));
    // Either way the program ends so that the restore can replace the database.
    m_quitConfirmed = true;
    close();
}

void TfrmMain::clearDatabase()
{
    runCommand(functionName(7, 5));
}

// ---- menus and tool bar ----

void TfrmMain::buildToolBar(QWidget* bar)
{
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    auto add = [&](const QString& name, const QString& caption, const QString& accel, std::function<void()> action) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        b->setText(accel.isEmpty() ? caption : caption + QStringLiteral("(") + accel + QStringLiteral(")"));
        b->setToolTip(caption);
        b->setIcon(drawnIcon(caption, QColor(70, 110, 170)));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        layout->addWidget(b);
        connect(b, &QToolButton::clicked, this, std::move(action));
    };
    add(QStringLiteral("spbDest"), QStringLiteral("来电预定"), QStringLiteral("&/"), [this] {
        if (!CheckFunction(0, 0))
            return;
        if (isWindowClassRegistered(QStringLiteral("TfrmDestine")))
            CloseCurrentWindow();
        OpenWindow(QStringLiteral("TfrmDestine"));
    });
    add(QStringLiteral("spbGetBill"), QStringLiteral("点单"), QStringLiteral("&."), [this] { listAction(0, "GetBill"); });
    add(QStringLiteral("spbPayBill"), QStringLiteral("结帐"), QStringLiteral("&,"), [this] { listAction(1, "PayBill"); });
    add(QStringLiteral("spbConvBill"), QStringLiteral("转换"), QString(), [this] { listAction(2, "ConvBill"); });
    add(QStringLiteral("spbGroupBill"), QStringLiteral("合并"), QString(), [this] { listAction(3, "GroupBill"); });
    add(QStringLiteral("spbCancelBill"), QStringLiteral("撤消"), QString(), [this] { listAction(4, "CancelBill"); });
    add(QStringLiteral("spbViewBill"), QStringLiteral("查询"), QString(), [this] { listAction(5, "ViewBill"); });
    add(QStringLiteral("spbWnl"), QStringLiteral("万年历"), QStringLiteral("&,"), [this] { ShowCalendar(); });
    // Two holders of one mnemonic make Qt cycle the focus and press neither: Alt+, belongs to
    // the checkout, the calendar keeps its underlined caption and its mouse path.
    bar->findChild<QToolButton*>(QStringLiteral("spbWnl"))->setShortcut(QKeySequence());
    add(QStringLiteral("SpeedButton24"), QStringLiteral("客房列表"), QStringLiteral("&m"), [this] { showRoomBoard(); });
    layout->addStretch(1);
}

void TfrmMain::buildMenus()
{
    struct Item {
        const char* menu;
        const char* caption;
        QKeySequence key;
        std::function<void()> action;
    };
    auto open = [this](const char* cls) { return [this, cls] { openFromMenu(QString::fromLatin1(cls)); }; };
    auto openLoad = [this](const char* cls) { return [this, cls] { openFromMenu(QString::fromLatin1(cls), QStringLiteral("1")); }; };
    const Item items[] = {
        {"来电管理", "来电预定", QKeySequence(Qt::CTRL | Qt::Key_Z), open("TfrmDestine")},
        {"来电管理", "点菜结帐", QKeySequence(Qt::CTRL | Qt::Key_X), openLoad("TfrmDestineList")},
        {"来电管理", "万年历", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { ShowCalendar(); }},
        {"来电管理", "显示桌面", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { showRoomBoard(); }},
        {"档案编辑", "客户档案编辑", QKeySequence(Qt::CTRL | Qt::Key_A), open("TfrmSevice")},
        {"档案编辑", "客户留言", QKeySequence(Qt::CTRL | Qt::Key_S), open("TfrmServComment")},
        {"档案编辑", "客源管理", QKeySequence(Qt::CTRL | Qt::Key_D), open("TfrmRecommend")},
        {"档案编辑", "会员管理", QKeySequence(Qt::CTRL | Qt::Key_F), open("TfrmResourceInput")},
        {"相片签名", "相片签名", QKeySequence(Qt::CTRL | Qt::Key_Q), open("TfrmServImage")},
        {"相片签名", "客户节日", QKeySequence(Qt::CTRL | Qt::Key_W), open("TfrmServSpeDay")},
        {"收入分析", "房台酒菜查询", QKeySequence(Qt::CTRL | Qt::Key_E), open("TfrmSta")},
        {"收入分析", "每日营业明细", QKeySequence(Qt::CTRL | Qt::Key_R), open("TfrmDaySta")},
        {"收入分析", "每月营业明细", QKeySequence(Qt::CTRL | Qt::Key_T), open("TfrmMonthSta")},
        {"收入分析", "部门成本分析", QKeySequence(Qt::CTRL | Qt::Key_Y), open("TfrmCbSta")},
        {"收入分析", "客户消费查询", QKeySequence(Qt::CTRL | Qt::Key_U), open("TfrmConsumeHistory")},
        {"收入分析", "付款明细记录", QKeySequence(Qt::CTRL | Qt::Key_I), open("TfrmCardSta")},
        {"收入分析", "员工销售查询", QKeySequence(Qt::CTRL | Qt::Key_O), open("TfrmEmpSta")},
        {"收入分析", "收银明细查询", QKeySequence(Qt::CTRL | Qt::Key_P), open("TfrmSySta")},
        {"营业设置", "卡类设置", QKeySequence(Qt::CTRL | Qt::Key_M), open("TfrmCardSet")},
        {"营业设置", "点单方式", QKeySequence(Qt::CTRL | Qt::Key_N), open("TfrmDoSet")},
        {"营业设置", "付款方式", QKeySequence(Qt::CTRL | Qt::Key_B), open("TfrmPaySet")},
        {"房台编辑", "房台大类编辑", QKeySequence(Qt::CTRL | Qt::Key_L), open("TfrmRoomType")},
        {"房台编辑", "房台项目明细", QKeySequence(Qt::CTRL | Qt::Key_K), open("TfrmRoom")},
        {"酒菜编辑", "酒菜大类编辑", QKeySequence(Qt::CTRL | Qt::Key_J), open("TfrmResourceGroup")},
        {"酒菜编辑", "酒菜类别编辑", QKeySequence(Qt::CTRL | Qt::Key_H), open("TfrmResourceTwoGroup")},
        {"酒菜编辑", "酒菜项目明细", QKeySequence(Qt::CTRL | Qt::Key_G), open("TfrmResource")},
        {"权限设置", "级别明细设置", QKeySequence(Qt::Key_F9), open("TManagerLeveForm")},
        {"权限设置", "部门人员编辑", QKeySequence(Qt::Key_F10), open("TDeptForm")},
        {"权限设置", "员工操作权限", QKeySequence(Qt::Key_F11), open("TfrmFunction")},
    };
    QHash<QString, QMenu*> menus;
    for (const Item& i : items) {
        const QString title = QString::fromUtf8(i.menu);
        QMenu*& m = menus[title];
        if (!m)
            m = menuBar()->addMenu(title);
        QAction* a = m->addAction(QString::fromUtf8(i.caption));
        a->setShortcut(i.key);
        m_menuKeys->add(a);
        connect(a, &QAction::triggered, this, i.action);
    }
    // Settings of this workstation: administrators only, as they can point it at another database.
    QMenu* system = menuBar()->addMenu(QStringLiteral("系统设置"));
    QAction* settings = system->addAction(QStringLiteral("程序设置"));
    settings->setObjectName(QStringLiteral("actSettings"));
    settings->setShortcut(QKeySequence(Qt::Key_F12));
    connect(settings, &QAction::triggered, this, [this] {
        if (!OperatorType::isAdministrator(OperatorType)) {
            Log::write(Log::Kind::Permission, QStringLiteral("无权限: 程序设置"));
            MessageBox::warning(nullptr, TPFunctionInfoObj::NoPermissionTitle, TPFunctionInfoObj::NoPermissionText);
            return;
        }
        TfrmSettings form(this);
        form.exec();
    });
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
    if (!m_quitConfirmed && !MessageBox::question(this, Tip, QStringLiteral("确定退出本系统吗？"))) {
        event->ignore();
        return;
    }
    m_quitConfirmed = true;
    m_startTimer.stop();
    CloseCurrentWindow();
    event->accept();
}

} // namespace qavo
