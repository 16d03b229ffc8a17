/*
 * The item statistics window: date, room type, room and customer controls beside a resource tree,
 * with a summing grid and a best-seller chart below. Run turns the controls into a BillFilter
 * through itemWindowFilter, adds the item id taken from the tree, runs the item rule through
 * performRun and puts the outcome in the grid and the chart. An item counts only while the tree
 * has the focus: clicking an item node stores its id, and losing focus clears it. The buttons take
 * no focus, so pressing 统计 keeps the chosen item. Room type and room clear each other, and either
 * one clears the customer name.
 */
#include "itemstatform.h"

#include "exportbutton.h"
#include "statchart.h"
#include "statview.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qavo {

namespace {
// Category, sub-category, item: only the third level (level 2) is an item.
bool isItemNode(const QTreeWidgetItem* node)
{
    // A null node, or one whose stored level is anything but 2, is not an item, so clicking a
    // category or sub-category chooses no item.
    return node && node->data(0, Qt::UserRole + 1).toInt() == 2;
}
} // namespace

TfrmSta::TfrmSta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmSta"));
    setWindowTitle(tr("房台酒菜查询"));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvResource"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumWidth(200);
    // The filter's FocusOut handling clears the chosen item when the focus moves elsewhere.
    m_tree->installEventFilter(this);

    const QDate today = QDate::currentDate();
    m_from = newDatePicker(this, today);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(this, today);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    m_roomTypes = new TComboKeyBox(this);
    m_roomTypes->setObjectName(QStringLiteral("cbRoomType"));
    m_rooms = new TComboKeyBox(this);
    m_rooms->setObjectName(QStringLiteral("cbRoom"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtServName"));
    m_name->setReadOnly(true);
    QPushButton* choose = newButton(QStringLiteral("btnChoose"), tr("选择客户"), this);
    QPushButton* run = newButton(QStringLiteral("btnStat"), tr("统 计"), this);
    QPushButton* exit = newButton(QStringLiteral("btnClose"), tr("退 出"), this);
    // An item counts only while the tree keeps the focus: these buttons must not take it.
    for (QPushButton* b : {choose, run, exit})
        b->setFocusPolicy(Qt::NoFocus);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("sgStat"));
    m_grid->setStretchCol(true);
    m_chart = new TStatChart(this);
    m_chart->setShareSwitch(true);
    // The fields are read when the button is pressed, so the file carries the dates and choices
    // shown at that moment, not those at construction.
    QPushButton* exportButton = newExportButton(this, m_grid, tr("房台酒菜查询"), [this] {
        return QVector<ExportField>{
            {tr("选择查询日期："), tr("%1 到 %2").arg(m_from->date().toString(QStringLiteral("yyyy-MM-dd")),
                                                        m_to->date().toString(QStringLiteral("yyyy-MM-dd")))},
            {tr("选择房台大类："), m_roomTypes->currentText()},
            {tr("房台编号："), m_rooms->currentText()},
            {tr("客户姓名："), m_name->text()}};
    });
    // Takes no focus for the same reason as the other buttons, so exporting keeps the chosen item.
    exportButton->setFocusPolicy(Qt::NoFocus);

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(tr("选择查询日期："), this), 0, 0);
    filters->addWidget(m_from, 0, 1);
    filters->addWidget(new QLabel(tr("到"), this), 0, 2);
    filters->addWidget(m_to, 0, 3);
    filters->addWidget(new QLabel(tr("选择房台大类："), this), 1, 0);
    filters->addWidget(m_roomTypes, 1, 1);
    filters->addWidget(new QLabel(tr("房台编号："), this), 1, 2);
    filters->addWidget(m_rooms, 1, 3);
    filters->addWidget(new QLabel(tr("客户姓名："), this), 2, 0);
    filters->addWidget(m_name, 2, 1);
    filters->addWidget(choose, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(exportButton);
    buttons->addWidget(exit);
    filters->addLayout(buttons, 2, 3);
    filters->setColumnStretch(4, 1);

    auto* results = new QSplitter(Qt::Horizontal, this);
    results->addWidget(m_grid);
    results->addWidget(m_chart);
    results->setStretchFactor(0, 3);
    results->setStretchFactor(1, 2);

    auto* right = new QVBoxLayout;
    right->addLayout(filters);
    right->addWidget(results, 1);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(m_tree);
    outer->addLayout(right, 1);

    // A click only records or clears the item; nothing is fetched until Run.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    // The item window's filter uses only the first of room type, room and customer, so choosing a
    // type drops the room and the customer name.
    connect(m_roomTypes, &QComboBox::activated, this, [this] {
        m_rooms->setCurrentIndex(-1);
        m_name->clear();
    });
    connect(m_rooms, &QComboBox::activated, this, [this] {
        m_roomTypes->setCurrentIndex(-1);
        m_name->clear();
    });
    connect(choose, &QPushButton::clicked, this, &TfrmSta::ChooseCustomer);
    connect(run, &QPushButton::clicked, this, &TfrmSta::Run);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // Clicking the grid clears room type, room and customer but keeps the dates and the chosen
    // item.
    connect(m_grid, &TSumGrid::OnClick, this, [this] { clearFilters(); });

    fillResourceTree(m_tree);
    fillRoomTypes(m_roomTypes);
    fillAllRooms(m_rooms);
    m_roomTypes->setCurrentIndex(-1);
    m_rooms->setCurrentIndex(-1);
    // The first run uses today for both dates, no room type, no room, no customer and no item.
    Run();
}

BillFilter TfrmSta::CurrentFilter() const
{
    // m_customerId is passed even after the name has been cleared; the filter applies the customer
    // only while a name is shown.
    return itemWindowFilter(m_from->date(), m_to->date(), m_roomTypes->CurrentKey(), m_rooms->CurrentKey(), m_name->text(),
                            m_customerId);
}

void TfrmSta::Run()
{
    StatRequest request;
    request.filter = CurrentFilter();
    request.itemId = m_itemId;
    // The item rule is chosen by whether an item id is set: an empty id runs the listing without
    // an item.
    const StatOutcome o = performRun(itemRun(!m_itemId.isEmpty()), request);
    showStatGrid(m_grid, o);
    // The chart is redrawn on every run from the outcome's goods per item, even when the grid is
    // empty.
    showStatChart(m_chart, topItemsChart(o.itemGoods));
}

void TfrmSta::ChooseCustomer()
{
    // The filters are cleared before the dialog opens, so cancelling leaves room type, room and
    // name empty.
    clearFilters();
    const std::optional<qavo::ChosenCustomer> chosen = chooseCustomer(this);
    if (!chosen)
        return;
    m_customerId = chosen->servId;
    m_name->setText(chosen->name);
}

void TfrmSta::nodeClicked(QTreeWidgetItem* node)
{
    // Any click clears the previous item first, so clicking a non-item node leaves no item chosen.
    m_itemId.clear();
    if (isItemNode(node))
        m_itemId = node->data(0, Qt::UserRole).toString();
}

void TfrmSta::clearFilters()
{
    m_roomTypes->setCurrentIndex(-1);
    m_rooms->setCurrentIndex(-1);
    m_name->clear();
}

bool TfrmSta::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the tree forgets the item (a pop-up menu over it does not leave it).
    if (watched == m_tree && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        m_itemId.clear();
    // The event is passed on and not consumed, so the tree still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

} // namespace qavo
