/*
 * Manages customer sources on two pages, switched by checkable buttons. Each page has a PageGrids
 * pair: a sources grid, and a grid of the customers of the source marked in it, filled through
 * listCustomers. The query page adds a consumption history for a clicked customer and a popup of
 * that customer's figures. The manage page links customers picked from the all-customers list to
 * the marked source and removes marked links. m_lookups is handed to every list helper, and
 * m_links and m_payments do the reads and writes.
 */
#include "recommendform.h"

#include "customers/captions.h"
#include "core/ui/keyedcontrols.h"

#include "customerswindows.h"

#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qavo {

namespace {

TSumGrid* grid(const QString& objectName, bool multi, QWidget* parent)
{
    auto* g = new TSumGrid(parent);
    g->setObjectName(objectName);
    // Only the two manage-page customer grids are created with multi true; AddLinks and
    // RemoveLinks read their marked rows.
    g->setMuitSelect(multi);
    g->setStretchCol(true);
    return g;
}

QGroupBox* group(const QString& title, QWidget* content, QWidget* parent, QPushButton* action = nullptr)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    l->addWidget(content, 1);
    // The action button, when one is given, sits right-aligned below the content.
    if (action)
        l->addWidget(action, 0, Qt::AlignRight);
    return box;
}

} // namespace

const QString TfrmRecommend::Title = QStringLiteral("提示");

TfrmRecommend::TfrmRecommend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRecommend"));
    setWindowTitle(tr("客源管理"));
    m_figures = new QMenu(this);
    m_figures->setObjectName(QStringLiteral("pmFigures"));

    auto* outer = new QVBoxLayout(this);
    auto* tabs = new QHBoxLayout;
    auto* queryTab = newButton(QStringLiteral("btnQueryPage"), tr("客源查询"), this);
    auto* manageTab = newButton(QStringLiteral("btnManagePage"), tr("客源管理"), this);
    auto* tabGroup = new QButtonGroup(this);
    int id = 0;
    for (QPushButton* b : {queryTab, manageTab}) {
        b->setCheckable(true);
        tabs->addWidget(b);
        // Button ids 0 and 1 follow the order in which the pages are added to m_pages, so the id
        // from idClicked is used directly as the page index.
        tabGroup->addButton(b, id++);
    }
    tabs->addStretch();
    outer->addLayout(tabs);
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildQueryPage());
    m_pages->addWidget(buildManagePage());
    outer->addWidget(m_pages, 1);
    connect(tabGroup, &QButtonGroup::idClicked, this, &TfrmRecommend::ShowPage);

    // The query page's sources are listed once here; the manage page's sources come from
    // ShowPage(0) below, through fillManagePage.
    listSources(m_query.sources, &m_lookups);
    queryTab->setChecked(true);
    ShowPage(0);
}

QWidget* TfrmRecommend::buildQueryPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    m_query.sources = grid(QStringLiteral("sgSources1"), false, page);
    m_query.customers = grid(QStringLiteral("sgMyCustomers1"), false, page);
    m_history = grid(QStringLiteral("sgHistory"), false, page);
    layout->addWidget(group(tr("客源"), m_query.sources, page), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(group(tr("我的客户"), m_query.customers, page), 1);
    right->addWidget(group(tr("消费历史"), m_history, page), 1);
    // With stretches of 1 to 3, the sources column takes a quarter of the width.
    layout->addLayout(right, 3);
    connect(m_query.sources, &TSumGrid::OnClick, this, [this](int, int row) { sourceClicked(m_query, row); });
    connect(m_query.customers, &TSumGrid::OnClick, this, [this](int, int row) { customerClicked(row); });
    // History clicks keep their column, which historyClicked needs in order to find the figures
    // column.
    connect(m_history, &TSumGrid::OnClick, this, &TfrmRecommend::historyClicked);
    return page;
}

QWidget* TfrmRecommend::buildManagePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    m_manage.sources = grid(QStringLiteral("sgSources2"), false, page);
    m_manage.customers = grid(QStringLiteral("sgMyCustomers2"), true, page);
    m_all = grid(QStringLiteral("sgAllCustomers"), true, page);
    // Names and numbers are read whole: the columns take their contents' width and the list
    // scrolls sideways rather than cut them.
    m_all->setStretchCol(false);
    m_manage.customers->setStretchCol(false);
    auto* remove = newButton(QStringLiteral("btnRemove"), tr("取 消&x"), page);
    auto* add = newButton(QStringLiteral("btnAdd"), tr("增 加&c"), page);
    layout->addWidget(group(tr("客源"), m_manage.sources, page), 2);
    layout->addWidget(group(tr("我的客户"), m_manage.customers, page, remove), 3);
    // The chooser's search over a long archive: name anywhere in it, or one of the numbers.
    auto* choose = new QWidget(page);
    auto* chooseLayout = new QVBoxLayout(choose);
    chooseLayout->setContentsMargins(0, 0, 0, 0);
    auto* filters = new QHBoxLayout;
    m_findName = new QLineEdit(choose);
    m_findName->setObjectName(QStringLiteral("edtName"));
    m_findPhone = new QLineEdit(choose);
    m_findPhone->setObjectName(QStringLiteral("edtPhone"));
    auto* find = newButton(QStringLiteral("btnSearch"), tr("查 询"), choose);
    filters->addWidget(new QLabel(tr("客户姓名"), choose));
    filters->addWidget(m_findName, 1);
    filters->addWidget(new QLabel(tr("电话号码"), choose));
    filters->addWidget(m_findPhone, 1);
    filters->addWidget(find);
    chooseLayout->addLayout(filters);
    chooseLayout->addWidget(m_all, 1);
    layout->addWidget(group(tr("选择客户"), choose, page, add), 4);
    connect(find, &QPushButton::clicked, this, &TfrmRecommend::SearchCustomers);
    for (QLineEdit* e : {m_findName, m_findPhone})
        connect(e, &QLineEdit::returnPressed, this, &TfrmRecommend::SearchCustomers);
    connect(m_manage.sources, &TSumGrid::OnClick, this, [this](int, int row) { sourceClicked(m_manage, row); });
    connect(add, &QPushButton::clicked, this, &TfrmRecommend::AddLinks);
    connect(remove, &QPushButton::clicked, this, &TfrmRecommend::RemoveLinks);
    return page;
}

void TfrmRecommend::say(const QString& text)
{
    MessageBox::information(this, tr("提示"), text);
}

void TfrmRecommend::fillManagePage()
{
    listSources(m_manage.sources, &m_lookups);
    // The customers grid is emptied until a source is clicked again.
    m_manage.customers->ClearGrid();
    listAll();
}

void TfrmRecommend::SearchCustomers()
{
    listAll();
}

void TfrmRecommend::listAll()
{
    const QString name = m_findName->text().trimmed();
    const QString phone = m_findPhone->text().trimmed();
    // Both filters are trimmed, so "  abc " searches for "abc". With both empty, every customer is
    // listed with their sources; otherwise the store searches by name and phone.
    if (name.isEmpty() && phone.isEmpty())
        listAllCustomersWithSource(m_all, &m_lookups);
    else
        m_all->LoadData(m_links.FindCustomersWithSource(name, phone));
}

void TfrmRecommend::ShowPage(int page)
{
    // Every page switch, including a switch to the query page, reloads the manage page's sources
    // and all-customers list and empties its customers grid before the page is shown.
    fillManagePage();
    m_pages->setCurrentIndex(page);
}

int TfrmRecommend::Page() const
{
    return m_pages->currentIndex();
}

qint64 TfrmRecommend::markedSource(const PageGrids& page) const
{
    const QList<int> rows = page.sources->MarkedRows();
    // An empty grid or no marked row gives 0, which callers treat as no source. When several rows
    // are marked, the first one in MarkedRows is used.
    if (page.sources->isEmpty() || rows.isEmpty())
        return 0;
    return cellId(page.sources->GetCellText(rows.first(), QStringLiteral("客源编号")));
}

void TfrmRecommend::listCustomers(PageGrids& page)
{
    const qint64 source = markedSource(page);
    if (source == 0)
        page.customers->ClearGrid();
    else
        listSourceCustomers(page.customers, source, &m_lookups);
}

void TfrmRecommend::sourceClicked(PageGrids& page, int row)
{
    // Rows below 1 or past the data rows are ignored.
    if (row < 1 || page.sources->isEmpty() || row > page.sources->DataRowCount())
        return;
    // A click on a name picks the source, as ticking the row's box does.
    if (!page.sources->IsRowMarked(row))
        page.sources->SetRowMark(row, true);
    listCustomers(page);
    // On the query page the history is emptied, because it belonged to a customer of the previous
    // list.
    if (&page == &m_query)
        m_history->ClearGrid();
}

void TfrmRecommend::customerClicked(int row)
{
    TSumGrid* g = m_query.customers;
    if (row < 1 || g->isEmpty() || row > g->DataRowCount())
        return;
    if (!g->IsRowMarked(row))
        g->SetRowMark(row, true);
    // The clicked customer's number drives the history query, in mode "0" with null dates.
    const qint64 servId = cellId(g->GetCellText(row, CustomerColumn::Number));
    const GridListing listing = m_payments.ListConsumeHistory(QStringLiteral("0"), servId, QDate(), QDate());
    m_history->LoadListing(listing, TSumGrid::AllRows, {FiguresColumn});
}

void TfrmRecommend::historyClicked(int col, int row)
{
    // Only clicks in the figures column of a data row open the popup.
    if (col != FiguresColumn || row < 1 || m_history->isEmpty() || row > m_history->DataRowCount())
        return;
    const qint64 servId = cellId(m_history->GetCellText(row, CustomerColumn::Number));
    const CustomerFigures f = m_payments.ShowCustomerFigures(servId);
    // The menu is rebuilt on every click, so entries for an earlier customer do not remain.
    m_figures->clear();
    for (const QString& entry : f.entries())
        m_figures->addAction(entry);
    // The menu pops up at the mouse position, not at the cell.
    m_figures->popup(QCursor::pos());
}

void TfrmRecommend::AddLinks()
{
    const qint64 source = markedSource(m_manage);
    // The source is checked before the customers, so with neither chosen only the source message
    // appears.
    if (source == 0) {
        say(tr("请选择客源！"));
        return;
    }
    QList<qint64> servIds;
    for (int row : m_all->MarkedRows()) {
        // A customer with several sources is listed once per source.
        const qint64 id = cellId(m_all->GetCellText(row, CustomerColumn::Number));
        // Example: customer 12 listed under sources 3 and 5, with both rows marked, gives a single
        // id, 12. Rows whose number reads as 0 are skipped.
        if (id != 0 && !servIds.contains(id))
            servIds << id;
    }
    if (m_all->isEmpty() || servIds.isEmpty()) {
        say(tr("请选择客户！"));
        return;
    }
    const WriteResult r = m_links.AddRecommends(servIds, source);
    if (!r.ok) {
        say(r.refusal.isEmpty() ? tr("添加失败！") : r.refusal);
        return;
    }
    // The source's customers and the all-customers list are both reloaded before the message is
    // shown.
    listCustomers(m_manage);
    listAll();
    say(tr("添加成功！"));
}

void TfrmRecommend::RemoveLinks()
{
    TSumGrid* g = m_manage.customers;
    QList<qint64> rowIds;
    // Links are removed by their record numbers, so each marked row removes only its own
    // customer-source link.
    if (!g->isEmpty())
        for (int row : g->MarkedRows())
            rowIds << cellId(g->GetKeyValue(QStringLiteral("记录号"), row));
    // An empty grid also ends here, because no ids were collected.
    if (rowIds.isEmpty()) {
        say(tr("请选择要删除的我的客户！"));
        return;
    }
    const WriteResult r = m_links.DeleteRecommendRows(rowIds);
    if (!r.ok) {
        say(r.refusal.isEmpty() ? tr("删除失败！") : r.refusal);
        return;
    }
    listCustomers(m_manage);
    // The all-customers list shows the sources too.
    listAll();
    say(tr("删除成功！"));
}

} // namespace qavo
