/*
 * Builds the shared staff, cashier and payment-method statistics window: a date range and one
 * selector on top, five read-only amount fields, and a sum grid, optionally beside a chart. Run
 * passes the window kind, selected key and dates to performPeopleRun, then either leaves the
 * screen alone, clears it, or shows the outcome. reportInput and exportFields read back what is on
 * screen, so printing and export reflect the last figures shown. The three subclasses differ in
 * window kind, captions, print button, chart and how the selector is filled, and each calls
 * showCaptions only after filling it.
 */
#include "peoplestatforms.h"

#include "exportbutton.h"
#include "statchart.h"

#include "billing/captions.h"
#include "billing/ui/receiptprinter.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Kept in step with FieldNames and with the CardField to TotalField indexes; QT_TRANSLATE_NOOP
// only marks them, and tr() translates them later under the TPeopleStatForm context. Both arrays
// are indexed up to FieldCount, so they need at least that many entries.
const char* const FieldCaptions[] = {QT_TRANSLATE_NOOP("qavo::TPeopleStatForm", "持卡折扣费："), QT_TRANSLATE_NOOP("qavo::TPeopleStatForm", "房间费："),
                                     QT_TRANSLATE_NOOP("qavo::TPeopleStatForm", "服务费："), QT_TRANSLATE_NOOP("qavo::TPeopleStatForm", "全单折扣费："),
                                     QT_TRANSLATE_NOOP("qavo::TPeopleStatForm", "总计：")};
const QStringList FieldNames{QStringLiteral("edtCardFee"), QStringLiteral("edtRoomFee"), QStringLiteral("edtServiceFee"),
                             QStringLiteral("edtSpecialFee"), QStringLiteral("edtTotal")};

// ISO day text for the exported date range.
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

TPeopleStatForm::TPeopleStatForm(PeopleWindow window, const QString& title, const QString& selectorCaption,
                                 bool printable, bool chart, QWidget* parent)
    : QWidget(parent), m_window(window), m_selectorCaption(selectorCaption)
{
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    // Both pickers start at today, so a run before any change covers one day.
    m_from = newDatePicker(this, today);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(this, today);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    m_selector = new TComboKeyBox(this);
    m_selector->setObjectName(QStringLiteral("cbChoice"));
    m_selector->setMinimumWidth(140);
    QPushButton* run = newButton(QStringLiteral("btnRun"), tr("统 计"), this);
    top->addWidget(new QLabel(tr("统计日期："), this));
    top->addWidget(m_from);
    top->addWidget(new QLabel(tr("到"), this));
    top->addWidget(m_to);
    top->addSpacing(16);
    top->addWidget(new QLabel(selectorCaption, this));
    top->addWidget(m_selector);
    top->addSpacing(16);
    top->addWidget(run);
    // Without printing, m_print stays null, so PrintButton returns null for such windows.
    if (printable) {
        m_print = newButton(QStringLiteral("btnPrint"), tr("打 印"), this);
        top->addWidget(m_print);
        connect(m_print, &QPushButton::clicked, this, &TPeopleStatForm::Print);
    }
    top->addStretch(1);
    outer->addLayout(top);

    auto* amounts = new QHBoxLayout;
    for (int i = 0; i < FieldCount; ++i) {
        auto* edit = new TDataTypeEdit(TEditDataType::dtFloat, this);
        edit->setObjectName(FieldNames[i]);
        edit->setReadOnly(true);
        edit->setMaximumWidth(110);
        // Fields read "0" until a run; a failed run empties them through clearFigures instead.
        edit->setText(QStringLiteral("0"));
        amounts->addWidget(new QLabel(tr(FieldCaptions[i]), this));
        amounts->addWidget(edit);
        m_fields << edit;
    }
    amounts->addStretch(1);
    outer->addLayout(amounts);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("sgStat"));
    m_grid->setStretchCol(true);
    // Without a chart, m_chart stays null; showOutcome, clearFigures and the TfrmCardSta
    // constructor all check it.
    if (chart) {
        auto* split = new QSplitter(Qt::Horizontal, this);
        split->addWidget(m_grid);
        m_chart = new TStatChart(split);
        m_chart->clearChart();
        split->addWidget(m_chart);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 2);
        outer->addWidget(split, 1);
    } else {
        outer->addWidget(m_grid, 1);
    }

    // Index count()-1 is the stretch added above, so the export button lands after the run and
    // print buttons; it is added here because it needs m_grid, which exists only from this point.
    top->insertWidget(top->count() - 1,
                      newExportButton(this, m_grid, title, [this] { return exportFields(); }));
    connect(run, &QPushButton::clicked, this, &TPeopleStatForm::Run);
}

void TPeopleStatForm::Run()
{
    const PeopleOutcome o = performPeopleRun(m_window, m_selector->CurrentKey(), m_from->date(), m_to->date());
    // A run that did not happen leaves grid, fields and chart as they were; a failed one blanks
    // them.
    if (!o.ran)
        return;
    if (!o.ok) {
        clearFigures();
        return;
    }
    showOutcome(o);
}

void TPeopleStatForm::showCaptions()
{
    SqlResult empty;
    empty.fields = peopleCaptions(m_window, m_selector->CurrentKey());
    m_grid->LoadData(empty);
}

void TPeopleStatForm::clearFigures()
{
    m_grid->ClearGrid();
    for (TDataTypeEdit* f : m_fields)
        f->clear();
    if (m_chart)
        m_chart->clearChart();
}

void TPeopleStatForm::showOutcome(const PeopleOutcome& o)
{
    m_grid->LoadListing(o.listing);
    QSet<int> sumCols;
    // A ColumnOf result of 0 or less counts as absent; column 0 is never summed, matching
    // reportInput, which also reads from column 1.
    for (const QString& c : o.totalColumns)
        if (m_grid->ColumnOf(c) > 0)
            sumCols.insert(m_grid->ColumnOf(c));
    if (m_grid->AddTotals(sumCols)) {
        // AddTotals appends the totals row last, so its index is RowCount()-1.
        const int totals = m_grid->RowCount() - 1;
        // The sums as the money they are, without the noise of adding doubles.
        for (const QString& c : o.totalColumns)
            if (m_grid->ColumnOf(c) > 0)
                m_grid->SetCells(m_grid->ColumnOf(c), totals, plainAmount(o.columnTotals.value(c)));
        // The goods amount goes into the price column of the totals row only when the outcome has
        // one and the grid shows that column.
        if (!o.goods.isNull() && m_grid->ColumnOf(BillColumn::Price) > 0)
            m_grid->SetCells(m_grid->ColumnOf(BillColumn::Price), totals, o.goods);
    }
    // Bounded by both sizes: a shorter fields list leaves the remaining edits with their previous
    // text.
    for (int i = 0; i < FieldCount && i < o.fields.size(); ++i)
        m_fields[i]->setText(o.fields[i]);
    if (m_chart) {
        // The chart's title and labels depend on whether the "全部" entry is chosen.
        const bool all = m_selector->CurrentKey() == AllMethodsKey;
        const StatChartData c = methodShareChart(o, all, m_selector->currentText());
        // Only the first value list is drawn; value(0) yields an empty list when there is none.
        m_chart->setShares(c.title, c.labels, c.values.value(0));
    }
}

ReportInput TPeopleStatForm::reportInput() const
{
    ReportInput r;
    // Any window other than Cashier yields the PayMethod kind.
    r.kind = m_window == PeopleWindow::Cashier ? ReportInput::Kind::Cashier : ReportInput::Kind::PayMethod;
    r.from = m_from->date();
    r.to = m_to->date();
    // True only in the payment-method window with the "全部" entry chosen.
    r.allMethods = m_window == PeopleWindow::PayMethod && m_selector->CurrentKey() == AllMethodsKey;
    // With no selection (index -1) the choice name is empty.
    r.choiceName = m_selector->currentIndex() >= 0 ? m_selector->currentText() : QString();
    // Row 0 holds the captions; column 0 is skipped here and in every row below.
    for (int c = 1; c < m_grid->ColCount(); ++c)
        r.titles << m_grid->Cells(c, 0);
    const auto rowCells = [this](int row) {
        QStringList cells;
        for (int c = 1; c < m_grid->ColCount(); ++c)
            cells << m_grid->Cells(c, row);
        return cells;
    };
    // Data rows are 1 to DataRowCount; the totals row is read separately, and only when present.
    for (int row = 1; row <= m_grid->DataRowCount(); ++row)
        r.rows << rowCells(row);
    if (m_grid->HasTotals())
        r.totals = rowCells(m_grid->RowCount() - 1);
    r.cardFee = m_fields[CardField]->text();
    r.roomFee = m_fields[RoomField]->text();
    r.serviceFee = m_fields[ServiceField]->text();
    r.specialFee = m_fields[SpecialField]->text();
    r.total = m_fields[TotalField]->text();
    return r;
}

void TPeopleStatForm::Print()
{
    printReport(this, reportInput());
}

// The date range and the selector choice come first, then each amount caption with its current
// text.
QVector<ExportField> TPeopleStatForm::exportFields() const
{
    QVector<ExportField> fields{
        {tr("统计日期："), tr("%1 到 %2").arg(dayText(m_from->date()), dayText(m_to->date()))},
        {m_selectorCaption, m_selector->currentIndex() >= 0 ? m_selector->currentText() : QString()}};
    for (int i = 0; i < FieldCount; ++i)
        fields.append({tr(FieldCaptions[i]), m_fields[i]->text()});
    return fields;
}

// The staff window has no print button and no chart; captions are shown after filling the selector
// because they depend on its current key.
TfrmEmpSta::TfrmEmpSta(QWidget* parent)
    : TPeopleStatForm(PeopleWindow::Staff, tr("员工报表"), tr("选择营业员工："), false, false, parent)
{
    setObjectName(QStringLiteral("TfrmEmpSta"));
    fillManagers(m_selector);
    showCaptions();
}

TfrmSySta::TfrmSySta(QWidget* parent)
    : TPeopleStatForm(PeopleWindow::Cashier, tr("收银明细查询"), tr("选择收银员："), true, false, parent)
{
    setObjectName(QStringLiteral("TfrmSySta"));
    fillManagers(m_selector);
    showCaptions();
}

// "全部" is appended last and selected, so this window opens showing all methods, and the empty
// chart gets its title here.
TfrmCardSta::TfrmCardSta(QWidget* parent)
    : TPeopleStatForm(PeopleWindow::PayMethod, tr("付款明细记录"), tr("付款方式："), true, true, parent)
{
    setObjectName(QStringLiteral("TfrmCardSta"));
    fillPayMethodsAll(m_selector);
    m_selector->AddItem(tr("全部"), AllMethodsKey);
    m_selector->setItemIndex(m_selector->count() - 1);
    showCaptions();
    if (Chart())
        Chart()->clearChart(tr("各付款方式金额占比"));
}

} // namespace qavo
