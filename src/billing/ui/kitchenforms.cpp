/*
 * Builds the kitchen-ticket windows on top of TKitchenOutboxObj and TKitchenRouteObj. The first is
 * a red notice button that polls the failed-ticket count. The second is a queue dialog that
 * retries a ticket or redirects it to another group's route. The third is a chooser that reprints
 * one ticket of a bill, and the fourth is a table that edits each menu group's print route. After
 * retry, redirect and reprint change the outbox, they wake KitchenSender so delivery starts
 * without waiting. writeKitchenPdf draws a ticket's 48-column layout onto an 80 mm page whose
 * height grows with the lines. registerKitchenWindows installs that writer and provides the
 * dialogs and the notice by name.
 */
#include "kitchenforms.h"

#include "billing/kitchensender.h"
#include "printrenderer.h"

#include "core/currentoperator.h"
#include "core/log.h"
#include "core/pfunctioninfoobj.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTimer>

namespace qavo {

namespace {

QTableWidget* newTable(QWidget* parent, const QStringList& titles)
{
    // The table starts with no rows and one column per title; each caller sets the row count after
    // loading its list.
    auto* t = new QTableWidget(0, int(titles.size()), parent);
    t->setHorizontalHeaderLabels(titles);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole-row, single, read-only selection, because the queue and reprint dialogs identify the
    // chosen ticket by currentRow.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void setCell(QTableWidget* t, int row, int column, const QString& text)
{
    t->setItem(row, column, new QTableWidgetItem(text));
}

QPushButton* newButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// The function is granted to the logged-in operator; otherwise the usual refusal is shown.
bool allowed(QWidget* parent, const QString& function)
{
    TPFunctionInfoObj store;
    switch (store.CheckFunction(currentOperator().OperatorId, function)) {
    case TPFunctionInfoObj::Access::Granted: return true;
    case TPFunctionInfoObj::Access::Denied:
        // Only a refusal is logged, under the Permission kind and with the function's name.
        Log::write(Log::Kind::Permission, QStringLiteral("无权限: %1").arg(function));
        MessageBox::warning(parent, TPFunctionInfoObj::NoPermissionTitle, TPFunctionInfoObj::NoPermissionText);
        return false;
    case TPFunctionInfoObj::Access::Failed: return false; // the store has reported it
    }
    // Reached only if CheckFunction returns a value outside the three cases, which then counts as
    // not allowed.
    return false;
}

void fillTicketRow(QTableWidget* t, int row, const KitchenQueueRow& r)
{
    setCell(t, row, 0, r.station);
    setCell(t, row, 1, QString::number(r.number));
    setCell(t, row, 2, r.room);
    setCell(t, row, 3, QString::number(r.billId));
    // Columns 0 to 4 are the same in the queue and the reprint table; each form fills its own
    // columns from 5 on. The time shows month and day but no year.
    setCell(t, row, 4, r.created.toString(QStringLiteral("MM-dd HH:mm:ss")));
}

} // namespace

// ---- the notice -----------------------------------------------------------------------------

TKitchenNotice::TKitchenNotice(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("btnKitchenNotice"));
    setStyleSheet(QStringLiteral("QPushButton { color: white; background: #c00000; font-weight: bold; padding: 2px 8px; }"));
    setFocusPolicy(Qt::NoFocus); // the ordering window's keyboard path must not stop here
    // Hidden until a Refresh finds at least one failed ticket.
    hide();
    connect(this, &QPushButton::clicked, this, [this] {
        // The queue runs modally under the notice. The count is refreshed as soon as the queue
        // closes, so retries and redirects show without waiting for the timer.
        TfrmKitchenQueue queue(this);
        queue.exec();
        Refresh();
    });
    m_timer = new QTimer(this);
    // The count is polled every 2000 ms, and each tick reads it through a fresh TKitchenOutboxObj.
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &TKitchenNotice::Refresh);
    m_timer->start();
    // Refreshing once at construction makes the button right before the first tick.
    Refresh();
}

void TKitchenNotice::Refresh()
{
    m_count = TKitchenOutboxObj().FailedCount();
    setText(KitchenText::notPrinted(m_count));
    // A count of 0 hides the button; with 3 failed tickets it shows the text for 3.
    setVisible(m_count > 0);
}

// ---- the queue ------------------------------------------------------------------------------

TfrmKitchenQueue::TfrmKitchenQueue(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmKitchenQueue"));
    setWindowTitle(tr("待打印的厨房单"));
    resize(900, 420);
    auto* layout = new QVBoxLayout(this);
    // Nine columns: fillTicketRow writes 0 to 4 and Reload writes 5 to 8.
    m_table = newTable(this, {tr("厨房"), tr("票号"), tr("房间"), tr("单号"),
                              tr("时间"), tr("失败次数"), tr("转打到"), tr("出错原因"),
                              tr("菜品")});
    m_table->setObjectName(QStringLiteral("grdQueue"));
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    auto* retry = newButton(QStringLiteral("btnRetry"), tr("重 试"), this);
    m_stations = new QComboBox(this);
    m_stations->setObjectName(QStringLiteral("cbStation"));
    auto* redirect = newButton(QStringLiteral("btnRedirect"), tr("转打到"), this);
    auto* reload = newButton(QStringLiteral("btnReload"), tr("刷 新"), this);
    auto* close = newButton(QStringLiteral("btnClose"), tr("关 闭"), this);
    buttons->addWidget(retry);
    buttons->addSpacing(20);
    buttons->addWidget(redirect);
    buttons->addWidget(m_stations);
    buttons->addStretch();
    buttons->addWidget(reload);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(retry, &QPushButton::clicked, this, &TfrmKitchenQueue::RetrySelected);
    connect(redirect, &QPushButton::clicked, this, &TfrmKitchenQueue::RedirectSelected);
    connect(reload, &QPushButton::clicked, this, &TfrmKitchenQueue::Reload);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    QList<KitchenRoute> routes;
    // Stations are offered only when Routes succeeds, and groups routed to Kind::None are left
    // out. Each item carries its groupId as data, which RedirectSelected passes on.
    if (TKitchenRouteObj().Routes(&routes))
        for (const KitchenRoute& r : routes)
            if (r.kind != KitchenRoute::Kind::None)
                m_stations->addItem(QStringLiteral("%1 (%2)").arg(r.groupName, r.target), r.groupId);
    Reload();
}

void TfrmKitchenQueue::Reload()
{
    // The selection is kept by ticket id rather than by row index, because the queue's order and
    // length can change between loads.
    const qint64 keep = selectedId();
    m_rows.clear();
    TKitchenOutboxObj().Queue(&m_rows);
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const KitchenQueueRow& r = m_rows[i];
        fillTicketRow(m_table, i, r);
        setCell(m_table, i, 5, QString::number(r.fails));
        setCell(m_table, i, 6, r.redirectedTo);
        setCell(m_table, i, 7, r.error);
        setCell(m_table, i, 8, r.summary);
        // The kept ticket is reselected; when nothing was selected (keep is 0), the first row is.
        // If the kept ticket has left the queue, this loop selects no row.
        if (r.id == keep || (keep == 0 && i == 0))
            m_table->selectRow(i);
    }
    m_table->resizeColumnsToContents();
}

qint64 TfrmKitchenQueue::selectedId() const
{
    // Returns 0 when there is no current row or the row lies past m_rows, and callers treat 0 as
    // nothing selected.
    const int row = m_table ? m_table->currentRow() : -1;
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : 0;
}

void TfrmKitchenQueue::RetrySelected()
{
    // Only a selected ticket is retried. The table reloads either way, so the button also
    // refreshes the list.
    if (const qint64 id = selectedId()) {
        TKitchenOutboxObj().Retry(id);
        KitchenSender::instance().wake();
    }
    Reload();
}

void TfrmKitchenQueue::RedirectSelected()
{
    const qint64 id = selectedId();
    // Permission is checked last, so the refusal appears only once a ticket and a station are
    // chosen.
    if (id == 0 || m_stations->currentIndex() < 0 || !allowed(this, KitchenFunction::Redirect))
        return;
    TKitchenOutboxObj outbox;
    // currentData is the group id stored with the station item in the constructor.
    if (!outbox.Redirect(id, m_stations->currentData().toLongLong()))
        MessageBox::warning(this, tr("提示"), outbox.lastError());
    // The sender is woken and the table reloaded whether or not the redirect succeeded.
    KitchenSender::instance().wake();
    Reload();
}

// ---- reprint --------------------------------------------------------------------------------

TfrmKitchenReprint::TfrmKitchenReprint(qint64 billId, QWidget* parent) : QDialog(parent), m_bill(billId)
{
    setObjectName(QStringLiteral("TfrmKitchenReprint"));
    setWindowTitle(tr("重印厨房单"));
    resize(700, 360);
    auto* layout = new QVBoxLayout(this);
    m_table = newTable(this, {tr("厨房"), tr("票号"), tr("房间"), tr("单号"),
                              tr("时间"), tr("菜品")});
    m_table->setObjectName(QStringLiteral("grdTickets"));
    layout->addWidget(m_table);
    // The bill's tickets are read once when the dialog opens; nothing here reloads them.
    TKitchenOutboxObj().TicketsOfBill(m_bill, &m_rows);
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        fillTicketRow(m_table, i, m_rows[i]);
        setCell(m_table, i, 5, m_rows[i].summary);
    }
    if (!m_rows.isEmpty())
        m_table->selectRow(0);
    m_table->resizeColumnsToContents();
    auto* buttons = new QHBoxLayout;
    auto* reprint = newButton(QStringLiteral("btnReprint"), tr("重 印"), this);
    auto* close = newButton(QStringLiteral("btnClose"), tr("关 闭"), this);
    buttons->addStretch();
    buttons->addWidget(reprint);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(reprint, &QPushButton::clicked, this, [this] {
        // The dialog closes only after a successful reprint; after a failure it stays open behind
        // the warning.
        if (ReprintSelected())
            accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmKitchenReprint::ReprintSelected()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size()) {
        MessageBox::warning(this, tr("提示"), tr("请选择要重印的厨房单！"));
        return false;
    }
    TKitchenOutboxObj outbox;
    if (!outbox.Reprint(m_rows[row].id)) {
        MessageBox::warning(this, tr("提示"), outbox.lastError());
        return false;
    }
    KitchenSender::instance().wake();
    return true;
}

// ---- routes ---------------------------------------------------------------------------------

namespace {
// Column indexes of the routes table, in the same order as its header titles.
enum RouteColumn { GroupColumn, KindColumn, TargetColumn, PaperColumn, TestColumn };
}

TfrmKitchenRoutes::TfrmKitchenRoutes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmKitchenRoutes"));
    setWindowTitle(tr("厨房打印机"));
    resize(820, 400);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("每个一级菜类的厨房单打印到哪里（所有工作站共用）。不打印：如酒吧自取的酒水。"), this);
    layout->addWidget(hint);
    m_table = newTable(this, {tr("菜类"), tr("去向"), tr("打印机或文件夹"), tr("纸宽"),
                              QString()});
    m_table->setObjectName(QStringLiteral("grdRoutes"));
    // Rows hold only editors, so there is nothing to select.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_table);
    TKitchenRouteObj().Routes(&m_routes);
    m_table->setRowCount(int(m_routes.size()));
    for (int i = 0; i < m_routes.size(); ++i) {
        const KitchenRoute& r = m_routes[i];
        setCell(m_table, i, GroupColumn, r.groupName);
        auto* kind = new QComboBox(m_table);
        kind->addItem(tr("不打印"), kitchenKindCode(KitchenRoute::Kind::None));
        kind->addItem(tr("厨房打印机"), kitchenKindCode(KitchenRoute::Kind::EscPos));
        kind->addItem(tr("PDF 文件夹"), kitchenKindCode(KitchenRoute::Kind::Pdf));
        // The Kind's integer value serves as the combo index. This relies on None, EscPos and Pdf
        // being 0, 1 and 2, in the order the items are added.
        kind->setCurrentIndex(int(r.kind));
        m_table->setCellWidget(i, KindColumn, kind);
        auto* target = new QLineEdit(r.target, m_table);
        target->setPlaceholderText(tr("主机[:端口] 或 /dev/usb/lp0，或文件夹"));
        m_table->setCellWidget(i, TargetColumn, target);
        auto* paper = new QComboBox(m_table);
        // Each item's data is the paper width in dots, 576 or 384, which RowRoute copies into
        // dots.
        paper->addItem(tr("80 毫米"), 576);
        paper->addItem(tr("58 毫米"), 384);
        // Any stored width other than 384 shows as 80 mm.
        paper->setCurrentIndex(r.dots == 384 ? 1 : 0);
        m_table->setCellWidget(i, PaperColumn, paper);
        auto* test = newButton(QStringLiteral("btnTest%1").arg(i), tr("打印测试"), m_table);
        // The button captures its row index, and TestRow reads that row's editors at click time.
        connect(test, &QPushButton::clicked, this, [this, i] { TestRow(i); });
        m_table->setCellWidget(i, TestColumn, test);
    }
    m_table->setColumnWidth(GroupColumn, 120);
    m_table->setColumnWidth(KindColumn, 120);
    m_table->setColumnWidth(TargetColumn, 320);
    auto* buttons = new QHBoxLayout;
    auto* save = newButton(QStringLiteral("btnSave"), tr("保 存"), this);
    auto* cancel = newButton(QStringLiteral("btnCancel"), tr("取 消"), this);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

KitchenRoute TfrmKitchenRoutes::RowRoute(int row) const
{
    // The route starts as a copy of the loaded route, so fields that the row has no editor for
    // come through unchanged.
    KitchenRoute r = m_routes.value(row);
    const auto* kind = static_cast<QComboBox*>(m_table->cellWidget(row, KindColumn));
    const auto* target = static_cast<QLineEdit*>(m_table->cellWidget(row, TargetColumn));
    const auto* paper = static_cast<QComboBox*>(m_table->cellWidget(row, PaperColumn));
    // A kind code that kitchenKindFromCode does not recognise falls back to None.
    r.kind = kitchenKindFromCode(kind->currentData().toString()).value_or(KitchenRoute::Kind::None);
    // A route that does not print keeps no target, so switching a row to "不打印" clears its target
    // on save.
    r.target = r.kind == KitchenRoute::Kind::None ? QString() : target->text().trimmed();
    r.dots = paper->currentData().toInt();
    return r;
}

bool TfrmKitchenRoutes::Save()
{
    // Only rows that differ from what was loaded are written.
    QList<KitchenRoute> changed;
    for (int i = 0; i < m_routes.size(); ++i) {
        const KitchenRoute r = RowRoute(i);
        // Every row is checked before any write, so one missing target saves nothing.
        if (r.kind != KitchenRoute::Kind::None && r.target.isEmpty()) {
            MessageBox::warning(this, tr("提示"), tr("请填写“%1”的打印机或文件夹！").arg(r.groupName));
            return false;
        }
        const KitchenRoute& was = m_routes[i];
        if (r.kind != was.kind || r.target != was.target || r.dots != was.dots)
            changed << r;
    }
    TKitchenRouteObj routes;
    for (const KitchenRoute& r : changed) {
        // Writing stops at the first failure. Routes written before it stay saved, and the dialog
        // stays open.
        if (!routes.SetRoute(r)) {
            MessageBox::critical(this, tr("提示"), tr("保存失败！"));
            return false;
        }
        // Each saved change is logged with its group name and the route text.
        Log::write(Log::Kind::Settings, QStringLiteral("厨房打印: %1 → %2").arg(r.groupName, kitchenRouteText(r)));
    }
    return true;
}

bool TfrmKitchenRoutes::TestRow(int row)
{
    const KitchenRoute r = RowRoute(row);
    QString error;
    // The route is built from the row's editors, so a typed target can be tried before saving.
    if (!deliverKitchenTicket(kitchenTestTicket(r), r, &error)) {
        MessageBox::critical(this, tr("提示"), QStringLiteral("%1\n%2").arg(printFailedText(), error));
        return false;
    }
    MessageBox::information(this, tr("提示"), tr("测试单已送到 %1。").arg(r.target));
    return true;
}

// ---- the ordering window's part -------------------------------------------------------------

void addKitchenControls(QWidget* window, QBoxLayout* buttons, std::function<qint64()> billId)
{
    buttons->addWidget(new TKitchenNotice(window));
    auto* reprint = newButton(QStringLiteral("btnKitchenReprint"), QCoreApplication::translate("KitchenControls", "重印厨房单"), window);
    reprint->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(reprint);
    // billId is called at click time, so the chooser opens on whatever bill the window holds then.
    QObject::connect(reprint, &QPushButton::clicked, window, [window, billId] {
        if (!allowed(window, KitchenFunction::Reprint))
            return;
        TfrmKitchenReprint chooser(billId(), window);
        chooser.exec();
    });
}

// ---- PDF ------------------------------------------------------------------------------------

bool writeKitchenPdf(const KitchenTicket& t, const QString& folder, QString* path, QString* error)
{
    constexpr int Columns = 48; // the 80 mm roll's
    // The lines come from the same 48-column layout the paper ticket uses.
    const QVector<KitchenPrintLine> lines = kitchenTicketLayout(t, Columns);
    const double lineMm = 6, bigMm = 10;
    // The page height in mm is 10 plus 6 per normal line and 10 per large line. For example, 5
    // normal and 2 large lines give 10 + 30 + 20 = 60 mm.
    double height = 10;
    for (const KitchenPrintLine& l : lines)
        height += l.large ? bigMm : lineMm;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("KitchenPdf", "无法创建文件夹: %1").arg(folder);
        return false;
    }
    *path = QDir(folder).filePath(QStringLiteral("%1_%2_%3%4.pdf")
                                      .arg(t.station, t.created.toString(QStringLiteral("yyyyMMdd")))
                                      .arg(t.number, 4, 10, QLatin1Char('0'))
                                      .arg(t.reprint ? QStringLiteral("_") + KitchenText::Reprint : QString()));
    // The file name joins the station, the date as yyyyMMdd and the ticket number zero-padded to
    // four digits (7 becomes 0007). A reprint adds an underscore and the reprint text.
    QPdfWriter writer(*path);
    // The page is drawn at 300 dpi, and dpmm below derives from this resolution.
    writer.setResolution(300);
    // The page is 80 mm wide with zero margins, so painter coordinates start at the paper's edge.
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(80, height), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Qavo"));
    QPainter p;
    if (!p.begin(&writer)) {
        *error = QCoreApplication::translate("KitchenPdf", "无法写入 %1").arg(*path);
        return false;
    }
    // At 300 dpi this is about 11.81 device pixels per millimetre.
    const double dpmm = writer.resolution() / 25.4;
    // Text starts 5 mm down, which is half of the 10 mm added to the height; the other 5 mm remain
    // below the last line.
    double y = 5;
    for (const KitchenPrintLine& l : lines) {
        QFont f(printFontFamily());
        // A full-width character is one em: 12 large or 24 normal ones across 74 mm.
        f.setPixelSize(int((l.large ? 6 : 3) * dpmm));
        p.setFont(f);
        const double h = l.large ? bigMm : lineMm;
        // Each line sits in a box 3 mm from the left and 74 mm wide, centred vertically in its 6
        // or 10 mm band.
        p.drawText(QRectF(3 * dpmm, y * dpmm, 74 * dpmm, h * dpmm), Qt::AlignLeft | Qt::AlignVCenter, l.text);
        y += h;
    }
    // Failing to finish the file is reported with the same message as failing to start it.
    if (!p.end()) {
        *error = QCoreApplication::translate("KitchenPdf", "无法写入 %1").arg(*path);
        return false;
    }
    return true;
}

void registerKitchenWindows()
{
    // The kitchen side gets writeKitchenPdf through setKitchenPdfWriter.
    setKitchenPdfWriter(&writeKitchenPdf);
    dialogs::kitchenQueue().provide([](QWidget* parent) {
        TfrmKitchenQueue form(parent);
        // Each provider builds its dialog on the stack and returns the result of exec.
        return form.exec();
    });
    dialogs::kitchenRoutes().provide([](QWidget* parent) {
        TfrmKitchenRoutes form(parent);
        return form.exec();
    });
    // The notice can be created by its class name through the window registry.
    registerWindowClass(QStringLiteral("TKitchenNotice"), [](QWidget* parent) { return new TKitchenNotice(parent); });
}

} // namespace qavo
