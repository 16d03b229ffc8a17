/*
 * Runs the customer archive window: a table-driven input column on the left, and a photo panel
 * above the customer grid on the right. Filling the fields from a grid row records that customer's
 * archive number in m_shownServId, and Modify, Delete and the photo buttons act on that number.
 * readRecord turns the fields into a TService for Add and Modify, while Search turns them into a
 * ServiceSearch filter. The photo view shows either m_chosenFile, a file waiting for "确定", or the
 * current photo of m_cursor. reloadPhotos reopens m_cursor each time m_shownServId changes.
 */
#include "serviceform.h"

#include "customers/captions.h"
#include "photoview.h"

#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/waitwindow.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace qavo {

namespace {

// The picker's lowest date stands for "no birthday" and shows blank.
const QDate NoBirthday(1900, 1, 1);
// Panel height in strip mode; the photo buttons are made two pixels lower, so the button bar alone
// still fits.
constexpr int StripHeight = 25;
// In Normal mode the panel is fixed at exactly this height, neither smaller nor larger.
constexpr int NormalPanelHeight = 240;

// Makes a named line edit whose input is capped to the given column of the SERVICE table.
QLineEdit* edit(const QString& objectName, const char* column, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    capToColumn(e, QStringLiteral("SERVICE"), QLatin1String(column));
    return e;
}

// Every message of this window goes through here with the title "提示", except the photo-stored
// message, which has no title.
void info(QWidget* parent, const QString& text)
{
    MessageBox::information(parent, TfrmSevice::tr("提示"), text);
}

// A refusal names what is wrong; a failed statement was reported already, so the action's
// failure text is enough.
void reportFailure(QWidget* parent, const WriteResult& r, const QString& failure)
{
    info(parent, r.refusal.isEmpty() ? failure : r.refusal);
}

// An unchosen list (index -1) yields an empty string rather than whatever text the box still
// shows, so Search does not filter by it.
QString chosenText(const TComboKeyBox* box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

// A function-local static, made on first use and shared by every archive window; replacing it
// affects windows already open as well.
TfrmSevice::PhotoFileChooser& fileChooser()
{
    // By default it opens the file dialog filtered to the photo file types; a cancelled dialog
    // returns an empty string.
    static TfrmSevice::PhotoFileChooser chooser = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), TServImageObj::FileFilter);
    };
    return chooser;
}

} // namespace

void TfrmSevice::setPhotoFileChooser(PhotoFileChooser chooser)
{
    // Moved into the shared static, so later calls to LoadPhoto use the new chooser.
    fileChooser() = std::move(chooser);
}

TfrmSevice::TfrmSevice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSevice"));
    setWindowTitle(tr("客户档案"));

    // The input column keeps its fixed width, and the right side, with stretch 1, takes all the
    // remaining width.
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(buildInputColumn());
    outer->addWidget(buildRightSide(), 1);
    // Must follow buildRightSide, since setPanelMode sizes m_panel and shows or hides m_photo and
    // m_grid.
    setPanelMode(PanelMode::Normal);
    // Fills the three lists and the grid; the birthday is not cleared here, so the picker starts
    // at its default date.
    openArchive();
}

QWidget* TfrmSevice::buildInputColumn()
{
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("paInput"));
    column->setFixedWidth(350);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    // In the order Tab and Enter walk through them: texts capped to their archive column, the
    // lists, and the birthday with the age beside it.
    enum Kind { Text, Choice, Birthday };
    // Kind decides which member pointer is used: text for Text, choice for Choice, and neither for
    // Birthday, which builds its own row. column is only set for Text.
    struct Field {
        const char* caption;
        const char* objectName;
        Kind kind;
        const char* column;
        QLineEdit* TfrmSevice::*text;
        TComboKeyBox* TfrmSevice::*choice;
    };
    // The pointers-to-member let one loop create each widget and store it straight into its
    // member.
    static const Field fields[] = {
        {QT_TR_NOOP("姓名："), "edtName", Text, "SERV_NAME", &TfrmSevice::m_name, nullptr},
        {QT_TR_NOOP("性别："), "cmbSex", Choice, nullptr, nullptr, &TfrmSevice::m_sex},
        {QT_TR_NOOP("手机号码："), "edtPhone", Text, "SERV_NBR", &TfrmSevice::m_phone, nullptr},
        {QT_TR_NOOP("座机号码："), "edtPhone2", Text, "SERV_NBR2", &TfrmSevice::m_phone2, nullptr},
        {QT_TR_NOOP("其它号码："), "edtPhone3", Text, "SERV_NBR3", &TfrmSevice::m_phone3, nullptr},
        {QT_TR_NOOP("出生年月："), "tBirthday", Birthday, nullptr, nullptr, nullptr},
        {QT_TR_NOOP("所持卡："), "cmbCard", Choice, nullptr, nullptr, &TfrmSevice::m_card},
        {QT_TR_NOOP("所持卡号："), "edtCardNbr", Text, "CARD_NBR", &TfrmSevice::m_cardNbr, nullptr},
        {QT_TR_NOOP("单位:"), "edtWorkUnit", Text, "WORK_UNIT", &TfrmSevice::m_workUnit, nullptr},
        {QT_TR_NOOP("职务："), "edtWorkFunction", Text, "WORK_FUNCTION", &TfrmSevice::m_workFunction, nullptr},
        {QT_TR_NOOP("喜好："), "edtFavourite", Text, "FAVOURITE", &TfrmSevice::m_favourite, nullptr},
        {QT_TR_NOOP("邮编："), "edtPost", Text, "POST_NBR", &TfrmSevice::m_post, nullptr},
        {QT_TR_NOOP("车牌号："), "edtCarNbr", Text, "CAR_NBR", &TfrmSevice::m_carNbr, nullptr},
        {QT_TR_NOOP("客源："), "cmbRecommend", Choice, nullptr, nullptr, &TfrmSevice::m_source},
        {QT_TR_NOOP("备注[重要信息]："), "edtPecRecord", Text, "DEPICTION", &TfrmSevice::m_remarks, nullptr},
        {QT_TR_NOOP("记念日1："), "edtPecOneDay", Text, "PEC_ONE_DAY", &TfrmSevice::m_pecOne, nullptr},
        {QT_TR_NOOP("记念日2："), "edtPecTwoDay", Text, "PEC_TWO_DAY", &TfrmSevice::m_pecTwo, nullptr},
        {QT_TR_NOOP("记念日3："), "edtPecThreeDay", Text, "PEC_THREE_DAY", &TfrmSevice::m_pecThree, nullptr},
    };
    // Grid row of the next field; each case advances it, so a label and its widget share one row.
    int row = 0;
    for (const Field& f : fields) {
        const QString name = QString::fromLatin1(f.objectName);
        grid->addWidget(new QLabel(tr(f.caption), column), row, 0, Qt::AlignRight);
        switch (f.kind) {
        case Text:
            // Creates the capped edit and assigns it to the member named in the table, such as
            // m_name for "edtName".
            this->*f.text = edit(name, f.column, column);
            grid->addWidget(this->*f.text, row++, 1);
            break;
        case Choice:
            this->*f.choice = new TComboKeyBox(column);
            (this->*f.choice)->setObjectName(name);
            grid->addWidget(this->*f.choice, row++, 1);
            break;
        case Birthday:
            // The birthday row sets m_birthday and m_age itself; the table has no member pointer
            // for them.
            grid->addLayout(buildBirthdayRow(column, name), row++, 1);
            break;
        }
    }

    auto* buttons = new QGridLayout;
    auto* add = newButton(QStringLiteral("btnAdd"), tr("新 增"), column);
    auto* del = newButton(QStringLiteral("btnDelete"), tr("删 除"), column);
    auto* modify = newButton(QStringLiteral("btnModify"), tr("修 改"), column);
    auto* search = newButton(QStringLiteral("btnSearch"), tr("搜 索"), column);
    auto* clear = newButton(QStringLiteral("btnClear"), tr("清空"), column);
    auto* exit = newButton(QStringLiteral("btnClose"), tr("退 出&z"), column);
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(del, 0, 1);
    buttons->addWidget(modify, 1, 0);
    buttons->addWidget(exit, 1, 1);
    buttons->addWidget(search, 2, 0);
    buttons->addWidget(clear, 2, 1);
    // The buttons span both columns under the last field, and the stretch on the row after them
    // keeps the form at the top.
    grid->addLayout(buttons, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);

    // The lists can be emptied again (Delete or Backspace), so that a search need not filter
    // by them; Delete empties the birthday.
    for (QWidget* w : {static_cast<QWidget*>(m_sex), static_cast<QWidget*>(m_card), static_cast<QWidget*>(m_source),
                       static_cast<QWidget*>(m_birthday)})
        w->installEventFilter(this);
    // The age is recomputed both on every date change and when editing ends.
    connect(m_birthday, &QDateEdit::dateChanged, this, &TfrmSevice::updateAge);
    connect(m_birthday, &QDateEdit::editingFinished, this, &TfrmSevice::updateAge);
    connect(add, &QPushButton::clicked, this, &TfrmSevice::Add);
    connect(del, &QPushButton::clicked, this, &TfrmSevice::Delete);
    connect(modify, &QPushButton::clicked, this, &TfrmSevice::Modify);
    connect(search, &QPushButton::clicked, this, &TfrmSevice::Search);
    connect(clear, &QPushButton::clicked, this, &TfrmSevice::ClearSearch);
    // Exit only closes the widget; closeEvent then empties the photo cursor.
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    return column;
}

QHBoxLayout* TfrmSevice::buildBirthdayRow(QWidget* column, const QString& objectName)
{
    auto* birthRow = new QHBoxLayout;
    // 1980-01-01 is only the picker's starting value; it becomes NoBirthday once the fields are
    // cleared or a customer without a birthday is filled in.
    m_birthday = newDatePicker(column, QDate(1980, 1, 1));
    m_birthday->setObjectName(objectName);
    m_birthday->setMinimumDate(NoBirthday);
    // QDateEdit shows the special value text while the date equals its minimum, so NoBirthday
    // appears as a blank.
    m_birthday->setSpecialValueText(QStringLiteral(" "));
    m_age = new QLineEdit(column);
    m_age->setObjectName(QStringLiteral("edtOld"));
    m_age->setReadOnly(true);
    // Read-only and out of the focus chain, so Tab and Enter pass over the age.
    m_age->setFocusPolicy(Qt::NoFocus);
    m_age->setMaximumWidth(44);
    birthRow->addWidget(m_birthday, 1);
    birthRow->addWidget(m_age);
    birthRow->addWidget(new QLabel(tr("岁"), column));
    return birthRow;
}

QWidget* TfrmSevice::buildRightSide()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    m_panel = new QWidget(side);
    m_panel->setObjectName(QStringLiteral("paPhoto"));
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    auto* load = newButton(QStringLiteral("btnLoadPhoto"), tr("加载相片"), m_panel);
    auto* cancel = newButton(QStringLiteral("btnCancelLoad"), tr("取消加载"), m_panel);
    auto* remove = newButton(QStringLiteral("btnDeletePhoto"), tr("删除相片"), m_panel);
    auto* store = newButton(QStringLiteral("btnSavePhoto"), tr("确定"), m_panel);
    auto* prior = newButton(QStringLiteral("btnPrior"), tr("上一页"), m_panel);
    auto* next = newButton(QStringLiteral("btnNext"), tr("下一页"), m_panel);
    auto* strip = newButton(QStringLiteral("btnSwitch"), tr("切换窗口"), m_panel);
    auto* enlarge = newButton(QStringLiteral("btnEnlarge"), QString(), m_panel);
    enlarge->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    // Each button is StripHeight - 2 = 23 high, so the bar still shows when the panel is squeezed
    // to 25 in strip mode.
    for (QPushButton* b : {load, cancel, remove, store, prior, next, strip, enlarge}) {
        b->setFixedHeight(StripHeight - 2);
        bar->addWidget(b);
    }
    bar->addStretch();
    panelLayout->addLayout(bar);
    m_photo = new PhotoView(m_panel);
    m_photo->setObjectName(QStringLiteral("imgPhoto"));
    panelLayout->addWidget(m_photo, 1);
    layout->addWidget(m_panel);

    m_grid = new TSumGrid(side);
    m_grid->setObjectName(QStringLiteral("SGServ"));
    m_grid->setMuitSelect(false);
    // The filter lets Space toggle the mark of the current row.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    connect(load, &QPushButton::clicked, this, &TfrmSevice::LoadPhoto);
    connect(cancel, &QPushButton::clicked, this, &TfrmSevice::CancelLoad);
    connect(remove, &QPushButton::clicked, this, &TfrmSevice::DeleteCurrentPhoto);
    connect(store, &QPushButton::clicked, this, &TfrmSevice::StorePhoto);
    connect(prior, &QPushButton::clicked, this, &TfrmSevice::ShowPriorPhoto);
    connect(next, &QPushButton::clicked, this, &TfrmSevice::ShowNextPhoto);
    connect(strip, &QPushButton::clicked, this, &TfrmSevice::ShowAsStrip);
    connect(enlarge, &QPushButton::clicked, this, &TfrmSevice::EnlargePanel);
    // A single click fills the fields and may open the history; a double click toggles the mark; a
    // mark fills the fields.
    connect(m_grid, &TSumGrid::OnClick, this, &TfrmSevice::gridClicked);
    connect(m_grid, &TSumGrid::OnDblClick, this, &TfrmSevice::gridDoubleClicked);
    connect(m_grid, &TSumGrid::OnSelectRow, this, &TfrmSevice::rowMarked);
    return side;
}

void TfrmSevice::openArchive()
{
    WaitScope wait;
    fillSex(m_sex);
    fillCards(m_card);
    fillManagers(m_source);
    // Nothing chosen to begin with: a search filters only by what the user fills in.
    for (TComboKeyBox* box : {m_sex, m_card, m_source})
        box->setCurrentIndex(-1);
    // Shows the age for the picker's starting date.
    updateAge();
    loadAll();
}

void TfrmSevice::loadAll()
{
    // Lists every customer, with no filter; HistoryLinkColumn is the column that gridClicked
    // treats as the history link.
    m_grid->LoadListing(m_customers.QueryServices(), TSumGrid::AllRows, {TServiceInfoObj::HistoryLinkColumn});
}

// --- the input fields ----------------------------------------------------------------------

void TfrmSevice::updateAge()
{
    // Only the years are subtracted, so someone born late in a year already counts that year from
    // January on. NoBirthday shows no age at all.
    const QDate birthday = m_birthday->date();
    m_age->setText(birthday == NoBirthday ? QString() : QString::number(QDate::currentDate().year() - birthday.year()));
}

void TfrmSevice::clearFields()
{
    // Every text field is emptied, remarks and memorial days included.
    for (QLineEdit* e : {m_name, m_phone, m_phone2, m_phone3, m_cardNbr, m_workUnit, m_workFunction, m_favourite, m_post, m_carNbr,
                         m_remarks, m_pecOne, m_pecTwo, m_pecThree})
        e->clear();
    for (TComboKeyBox* box : {m_sex, m_card, m_source})
        box->setCurrentIndex(-1);
    // The blank date; dateChanged then empties the age whenever the date actually changes.
    m_birthday->setDate(NoBirthday);
}

void TfrmSevice::fillFromRow(int row)
{
    // Only data rows 1 to DataRowCount are read; any other row, or an empty grid, leaves the
    // fields and the shown customer untouched.
    if (m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
        return;
    // Cells are looked up by column caption, not by position.
    const auto cell = [&](const char* caption) { return m_grid->GetCellText(row, QString::fromUtf8(caption)); };
    // Cleared first, so no value of the previously shown customer survives a missing cell.
    clearFields();
    m_name->setText(cell("客户名称"));
    // Any text other than "男", an empty cell included, selects Female.
    m_sex->SelectKey(cell("性别") == QStringLiteral("男") ? Sex::Male : Sex::Female);
    m_phone->setText(cell("联系电话1"));
    m_phone2->setText(cell("联系电话2"));
    m_phone3->setText(cell("联系电话3"));
    // A customer without a birthday keeps none; no date is made up for them.
    const QDate birthday = QDate::fromString(cell("生日").left(10), QStringLiteral("yyyy-MM-dd"));
    m_birthday->setDate(birthday.isValid() ? birthday : NoBirthday);
    updateAge();
    // findText returns -1 for a card name not in the list, which leaves nothing chosen.
    m_card->setCurrentIndex(m_card->findText(cell("所持卡")));
    m_cardNbr->setText(cell("卡号"));
    m_workUnit->setText(cell("单位"));
    m_workFunction->setText(cell("职务"));
    m_favourite->setText(cell("喜好"));
    m_post->setText(cell("邮编"));
    m_carNbr->setText(cell("车牌号"));
    m_pecOne->setText(cell("特殊纪念日1"));
    m_pecTwo->setText(cell("特殊纪念日2"));
    m_pecThree->setText(cell("特殊纪念日3"));
    const QString source = cell("客源");
    m_source->setCurrentIndex(source.isEmpty() ? -1 : m_source->findText(source));
    m_remarks->setText(cell("备注"));
    // Set last, after all fields are filled, so Modify, Delete and the photos now target this
    // customer until the fields are cleared or filled again.
    m_shownServId = cellId(cell("档案编号"));
    reloadPhotos();
}

// Everything but the archive number, as the fields say.
void TfrmSevice::readRecord(TService* s) const
{
    // One timestamp, so CREATE_DATE and STATE_TIME are equal.
    const QDateTime now = QDateTime::currentDateTime();
    s->SERV_NAME = m_name->text();
    s->SERV_NBR = m_phone->text();
    s->SERV_NBR2 = m_phone2->text();
    s->SERV_NBR3 = m_phone3->text();
    s->SEX = m_sex->CurrentKey();
    const QDate birthday = m_birthday->date();
    // NoBirthday is written as a null date-time; any other date is written at midnight.
    s->BIRTHDAY = birthday == NoBirthday ? QDateTime() : QDateTime(birthday, QTime(0, 0));
    s->PEC_ONE_DAY = m_pecOne->text();
    s->PEC_TWO_DAY = m_pecTwo->text();
    s->PEC_THREE_DAY = m_pecThree->text();
    // The form has no address field, so ADDRESS is always written empty.
    s->ADDRESS.clear();
    s->WORK_UNIT = m_workUnit->text();
    s->WORK_FUNCTION = m_workFunction->text();
    s->FAVOURITE = m_favourite->text();
    // Nothing chosen writes 0; the same holds for the source below.
    s->CARD_ID = m_card->currentIndex() >= 0 ? m_card->CurrentKey().toLongLong() : 0;
    s->CARD_NBR = m_cardNbr->text();
    s->RECOMMEND_ID = m_source->currentIndex() >= 0 ? m_source->CurrentKey().toLongLong() : 0;
    // The source name is written only along with a non-zero source id.
    s->RECOMMEND_NAME = s->RECOMMEND_ID != 0 ? m_source->currentText() : QString();
    // The record is credited to the operator currently logged in, not to the one who first created
    // it.
    s->MANAGER_ID = currentOperator().OperatorId;
    s->CREATE_DATE = now;
    s->STATE_TIME = now;
    s->STATE = State::Valid;
    s->DEPICTION = m_remarks->text();
    s->POST_NBR = m_post->text();
    s->CAR_NBR = m_carNbr->text();
}

// --- the actions ---------------------------------------------------------------------------

void TfrmSevice::Add()
{
    // Checked in order: a name, a chosen sex, then at least one of the three phone numbers; the
    // first missing one is reported and stops the add.
    if (m_name->text().isEmpty()) {
        info(this, tr("请输入姓名！"));
        return;
    }
    if (m_sex->currentIndex() < 0) {
        info(this, tr("请选择姓别！"));
        return;
    }
    if (m_phone->text().isEmpty() && m_phone2->text().isEmpty() && m_phone3->text().isEmpty()) {
        info(this, tr("请输入联系电话！"));
        return;
    }
    TService s;
    readRecord(&s);
    qint64 servId = 0;
    // On success, AddCustomer reports the new archive number through servId.
    const WriteResult r = m_customers.AddCustomer(s, &servId);
    if (!r.ok) {
        reportFailure(this, r, tr("添加失败！"));
        return;
    }
    // The fields now show the new customer (they keep their contents).
    m_shownServId = servId;
    reloadPhotos();
    // Reloads the full list, so any earlier search filter is dropped.
    loadAll();
    info(this, tr("添加成功！"));
}

void TfrmSevice::Modify()
{
    // Zero means the fields were never filled from a row or were cleared since, so there is
    // nothing to overwrite.
    if (m_shownServId == 0) {
        info(this, tr("请选择要修改的客户！"));
        return;
    }
    TService s;
    readRecord(&s);
    // readRecord leaves SERV_ID alone; it is set here to the remembered customer, not to the
    // grid's current row.
    s.SERV_ID = m_shownServId;
    const WriteResult r = m_customers.ModifyCustomer(s);
    if (!r.ok) {
        reportFailure(this, r, tr("修改失败！"));
        return;
    }
    loadAll();
    info(this, tr("修改成功！"));
}

void TfrmSevice::Delete()
{
    if (m_shownServId == 0) {
        info(this, tr("请选择要删除的客户！"));
        return;
    }
    // The name comes from the field, so it may differ from the stored name if it was edited.
    const QString question = tr("确定删除客户[%1]及其相片吗？").arg(m_name->text());
    if (!MessageBox::confirmDestructive(this, tr("警告"), question))
        return;
    const WriteResult r = m_customers.DeleteCustomer(m_shownServId);
    if (!r.ok) {
        reportFailure(this, r, tr("删除失败！"));
        return;
    }
    // Reset before reloadPhotos, so the cursor is emptied; the fields keep the deleted customer's
    // text.
    m_shownServId = 0;
    reloadPhotos();
    loadAll();
    info(this, tr("删除成功！"));
}

void TfrmSevice::Search()
{
    ServiceSearch f;
    // The name and the phone numbers are trimmed; the other texts are passed as typed.
    f.name = m_name->text().trimmed();
    f.sexKey = m_sex->currentIndex() >= 0 ? m_sex->CurrentKey() : QString();
    f.phone1 = m_phone->text().trimmed();
    f.phone2 = m_phone2->text().trimmed();
    f.phone3 = m_phone3->text().trimmed();
    f.cardName = chosenText(m_card);
    f.cardNbr = m_cardNbr->text();
    f.workUnit = m_workUnit->text();
    f.workFunction = m_workFunction->text();
    f.favourite = m_favourite->text();
    f.postNbr = m_post->text();
    f.carNbr = m_carNbr->text();
    f.pecOneDay = m_pecOne->text();
    f.pecTwoDay = m_pecTwo->text();
    f.pecThreeDay = m_pecThree->text();
    f.sourceName = chosenText(m_source);
    f.remarks = m_remarks->text();
    // The grid shows only the matches; the fields and the shown customer stay as they were.
    m_grid->LoadListing(m_customers.SearchServices(f), TSumGrid::AllRows, {TServiceInfoObj::HistoryLinkColumn});
}

void TfrmSevice::ClearSearch()
{
    clearFields();
    // The emptied fields no longer show that customer: 修改 must not write them over it.
    m_shownServId = 0;
    // A pending photo file is dropped too, so the view falls back to the now empty cursor.
    m_chosenFile.clear();
    reloadPhotos();
    m_name->setFocus();
}

// --- the grid ------------------------------------------------------------------------------

void TfrmSevice::gridClicked(int col, int row)
{
    // rowMarked stores the row it has just filled; when this click is on that same row, the fill
    // is skipped. The flag is reset at once, so only one click is skipped.
    const bool filledByMark = m_filledByMark == row;
    m_filledByMark = 0;
    if (m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
        return;
    // The fields are filled from the grid's current row, and only while it has a selection.
    if (m_grid->HasSelectEd() && !filledByMark)
        fillFromRow(m_grid->Row());
    if (col == TServiceInfoObj::HistoryLinkColumn) {
        // The history opens for the clicked row's customer number, which need not be the customer
        // shown in the fields.
        const qint64 servId = cellId(m_grid->GetCellText(row, CustomerColumn::Number));
        openCustomerDialog(CustomerDialog::History, this, servId);
    }
}

void TfrmSevice::gridDoubleClicked(int col, int row)
{
    // The check box in the number column toggles itself.
    if (col == 0 || m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
        return;
    // Toggling the mark emits OnSelectRow, and marking a row fills the fields through rowMarked.
    m_grid->SetRowMark(row, !m_grid->IsRowMarked(row));
}

void TfrmSevice::rowMarked(int row, bool selected)
{
    // Unmarking a row leaves the fields as they are.
    if (!selected)
        return;
    fillFromRow(row);
    // The click that marked the row arrives next; it need not fill the fields again.
    m_filledByMark = row;
    // If no click follows, for example when Space made the mark, the flag is cleared on the next
    // event-loop turn, so a later click on the same row fills the fields again.
    QTimer::singleShot(0, this, [this] { m_filledByMark = 0; });
}

// --- the photo panel -----------------------------------------------------------------------

void TfrmSevice::reloadPhotos()
{
    // With no customer shown, the cursor is a default, empty one.
    m_cursor = m_shownServId != 0 ? m_photos.OpenPhotos(m_shownServId).value() : PhotoCursor();
    showCurrentPhoto();
}

void TfrmSevice::showCurrentPhoto()
{
    // A chosen file waiting for "确定" stays in view until it is stored or dropped.
    if (!m_chosenFile.isEmpty())
        m_photo->showFile(m_chosenFile);
    else
        m_photo->showPhoto(m_cursor.current());
}

void TfrmSevice::LoadPhoto()
{
    // The panel is enlarged before the chooser opens, and it stays enlarged even if the user
    // cancels.
    setPanelMode(PanelMode::Enlarged);
    const QString path = fileChooser()(this);
    // A cancelled choice keeps any file chosen earlier.
    if (path.isEmpty())
        return;
    m_chosenFile = path;
    m_photo->showFile(path);
}

void TfrmSevice::CancelLoad()
{
    m_chosenFile.clear();
    // The view stays blank rather than going back to the cursor's photo, until another photo
    // action redraws it.
    m_photo->clearPhoto();
}

void TfrmSevice::StorePhoto()
{
    // Nothing happens without both a shown customer and a chosen file.
    if (m_shownServId == 0 || m_chosenFile.isEmpty())
        return;
    const WriteResult r = m_photos.AddPhoto(m_shownServId, m_chosenFile);
    if (!r.ok) {
        reportFailure(this, r, TServImageObj::loadFailedText(m_chosenFile));
        return;
    }
    // Cleared before reloadPhotos, so showCurrentPhoto shows the cursor instead of the file.
    m_chosenFile.clear();
    reloadPhotos();
    MessageBox::information(this, QString(), tr("加载相片成功!"));
}

void TfrmSevice::DeleteCurrentPhoto()
{
    if (m_shownServId == 0 || m_cursor.isEmpty())
        return;
    if (!MessageBox::confirmDestructive(this, tr("警告"), tr("确定删除相片吗?")))
        return;
    // The result of DeletePhoto is not checked; the cursor is reopened either way.
    m_photos.DeletePhoto(m_cursor);
    reloadPhotos();
}

void TfrmSevice::ShowPriorPhoto()
{
    // Shows the cursor's photo even while a chosen file is pending; m_chosenFile is kept, so "确定"
    // still stores it.
    m_cursor.prior();
    m_photo->showPhoto(m_cursor.current());
}

void TfrmSevice::ShowNextPhoto()
{
    m_cursor.next();
    m_photo->showPhoto(m_cursor.current());
}

void TfrmSevice::ShowAsStrip()
{
    setPanelMode(PanelMode::Strip);
}

void TfrmSevice::EnlargePanel()
{
    setPanelMode(PanelMode::Enlarged);
}

void TfrmSevice::setPanelMode(PanelMode mode)
{
    m_panelMode = mode;
    // Strip hides the photo, Enlarged hides the grid, and Normal shows both.
    m_photo->setVisible(mode != PanelMode::Strip);
    m_grid->setVisible(mode != PanelMode::Enlarged);
    switch (mode) {
    case PanelMode::Normal:
        m_panel->setMinimumHeight(NormalPanelHeight);
        m_panel->setMaximumHeight(NormalPanelHeight);
        break;
    case PanelMode::Strip:
        m_panel->setMinimumHeight(0);
        m_panel->setMaximumHeight(StripHeight);
        break;
    case PanelMode::Enlarged:
        m_panel->setMinimumHeight(0);
        // No upper limit, so with the grid hidden the panel takes the whole right side.
        m_panel->setMaximumHeight(QWIDGETSIZE_MAX);
        break;
    }
}

// --- keys and closing ----------------------------------------------------------------------

bool TfrmSevice::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled; every other event goes on to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Delete on the birthday sets NoBirthday, which shows as a blank; returning true keeps the key
    // from reaching the picker.
    if (watched == m_birthday && key == Qt::Key_Delete) {
        m_birthday->setDate(NoBirthday);
        return true;
    }
    auto* box = qobject_cast<TComboKeyBox*>(watched);
    // Of the watched widgets, only the sex, card and source lists are TComboKeyBox; on them Delete
    // and Backspace leave nothing chosen.
    if (box && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        box->setCurrentIndex(-1);
        return true;
    }
    // Space marks or unmarks the current row, wherever in the row the current cell is.
    if (watched == m_grid && key == Qt::Key_Space && m_grid->Col() != 0 && m_grid->Row() >= 1
        && m_grid->Row() <= m_grid->DataRowCount() && !m_grid->isEmpty()) {
        m_grid->SetRowMark(m_grid->Row(), !m_grid->IsRowMarked(m_grid->Row()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmSevice::closeEvent(QCloseEvent* event)
{
    // The cursor is emptied on close; reloadPhotos opens it again the next time a customer is
    // shown.
    m_cursor = PhotoCursor();
    QWidget::closeEvent(event);
}

} // namespace qavo
