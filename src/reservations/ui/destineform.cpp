/*
 * Builds the two-line telephone reservation desk. TfrmDestine places two DestineLinePanel boxes
 * side by side, hands an incoming call to the panel whose line digit it starts with, and has both
 * panels re-read their rooms after any booking attempt. A panel stamps the call time, looks the
 * number up in the customer archive when the telephone field is left or a call is presented, fills
 * the customer and summary fields, and lets the clerk pick or save a customer and record a
 * reservation. m_calls counts calls so that a chooser or message box opened for one caller does
 * not overwrite the next; m_keptId and m_keptNumber tie a chosen or saved customer to a number so
 * a repeated lookup reads that record by id.
 */
#include "destineform.h"

#include "reservations/destineinfoobj.h"
#include "reservations/notreceiveinfoobj.h"
#include "reservations/roomchoice.h"

#include "billing/customersummary.h"
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/writes.h"
#include "customers/serviceinfoobj.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>

namespace qavo {

// The lowest date the birthday picker allows; with the blank special value text it shows as empty,
// and birthday() reads it back as no birthday.
const QDate NoBirthdayDate(1900, 1, 1);

namespace {

// Captions that differ between the two panels: line 1, line 2.
struct Captions {
    const char* choose;
    const char* confirm;
    const char* clear;
    const char* missed;
    const char* save;
};
// Indexed by line - 1; the letter after & is each button's mnemonic, different on the two lines so
// both panels' buttons are reachable from the keyboard at once.
const Captions LineCaptions[2] = {
    {QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "选择客户&z"), QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "确认&a"),
     QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "清除&d"), QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "未接来电&g"),
     QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "保存&s")},
    {QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "选择客户&x"), QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "确认&l"),
     QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "清除&h"), QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "未接来电&p"),
     QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "保存&k")}};

// Consumption history, comments, photos, special days of the panel's customer.
struct RelatedButton {
    const char* object;
    const char* caption;
    CustomerDialog dialog;
};
// Each entry becomes one button that opens its dialog for the panel's current customer through
// openRelated.
const RelatedButton RelatedButtons[] = {{"btnHistory", QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "消费历史"), CustomerDialog::History},
                                        {"btnComment", QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "客户留言"), CustomerDialog::Comments},
                                        {"btnImage", QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "客户相片"), CustomerDialog::Photos},
                                        {"btnSpeDay", QT_TRANSLATE_NOOP("qavo::DestineLinePanel", "客户节日"), CustomerDialog::SpecialDays}};

QLineEdit* readOnlyField(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

// Every text written to a DESTINE column is cut to that column's width first.
QString cut(const QString& text, const char* column)
{
    return cutToColumn(text, QStringLiteral("DESTINE"), QString::fromLatin1(column));
}

} // namespace

// The rows are built before the connections so the connected widgets exist; room types are filled
// with signals blocked so the room list is read once, explicitly, after date and hour exist.
DestineLinePanel::DestineLinePanel(int line, QWidget* parent) : QGroupBox(parent), m_line(line)
{
    setObjectName(name("pnlLine"));
    setTitle(tr("接线%1").arg(line));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    int row = addCallRows(grid, 0);
    row = addCustomerRows(grid, row);
    row = addBookingRows(grid, row);
    row = addButtonRows(grid, row);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_birthday, &QDateEdit::dateChanged, this, &DestineLinePanel::updateAge);
    connect(m_roomType, &QComboBox::currentIndexChanged, this, &DestineLinePanel::RefreshRooms);
    connect(m_date, &QDateEdit::dateChanged, this, &DestineLinePanel::RefreshRooms);
    connect(m_hour, &QSpinBox::valueChanged, this, &DestineLinePanel::RefreshRooms);
    if (line == 2)
        connect(m_hour, &QSpinBox::editingFinished, this, &DestineLinePanel::RefreshRooms);
    // Every exit from the field counts, also one that leaves the text as it was.
    m_phone->installEventFilter(this);

    // A single-shot highlight of 1.5 s marks a call that arrived while the clerk stayed elsewhere;
    // the title mark stays until ClearAttention.
    m_highlight.setSingleShot(true);
    m_highlight.setInterval(1500);
    connect(&m_highlight, &QTimer::timeout, this, [this] { setHighlight(false); });

    fillSex(m_sex);
    fillCards(m_card);
    m_roomType->blockSignals(true);
    fillRoomTypes(m_roomType);
    m_roomType->blockSignals(false);
    RefreshRooms();
    updateAge();
}

QLabel* DestineLinePanel::label(const QString& text)
{
    return new QLabel(text, this);
}

void DestineLinePanel::addPair(QGridLayout* grid, int row, const QString& leftCaption, QWidget* left, const QString& rightCaption,
                               QWidget* right)
{
    grid->addWidget(label(leftCaption), row, 0);
    grid->addWidget(left, row, 1);
    grid->addWidget(label(rightCaption), row, 2);
    grid->addWidget(right, row, 3);
}

// The call's time and the telephone number with the customer chooser.
int DestineLinePanel::addCallRows(QGridLayout* grid, int row)
{
    m_month = named(readOnlyField(this), "edtMonth");
    m_day = named(readOnlyField(this), "edtDay");
    m_time = named(readOnlyField(this), "edtTime");
    m_month->setMaximumWidth(40);
    m_day->setMaximumWidth(40);
    auto* when = new QHBoxLayout;
    when->addWidget(m_month);
    when->addWidget(label(tr("月")));
    when->addWidget(m_day);
    when->addWidget(label(tr("日")));
    when->addWidget(m_time, 1);
    grid->addWidget(label(tr("来电时间")), row, 0);
    grid->addLayout(when, row++, 1, 1, 3);

    m_phone = named(new QLineEdit(this), "edtPhone");
    capToWidth(m_phone, 21); // the line digit and a number as wide as the archive's phone columns
    auto* choose = newButton(name("btnChoose"), tr(LineCaptions[m_line - 1].choose), this);
    connect(choose, &QPushButton::clicked, this, &DestineLinePanel::ChooseCustomer);
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(m_phone, 1);
    phoneRow->addWidget(choose);
    grid->addWidget(label(tr("电话号码")), row, 0);
    grid->addLayout(phoneRow, row++, 1, 1, 3);
    return row;
}

// What the archive knows of the caller.
int DestineLinePanel::addCustomerRows(QGridLayout* grid, int row)
{
    m_name = named(new QLineEdit(this), "edtName");
    capToColumn(m_name, QStringLiteral("SERVICE"), QStringLiteral("SERV_NAME"));
    m_sex = named(new TComboKeyBox(this), "cmbSex");
    addPair(grid, row++, tr("姓名"), m_name, tr("性别"), m_sex);

    m_card = named(new TComboKeyBox(this), "cmbCard");
    m_servId = named(readOnlyField(this), "edtServId");
    addPair(grid, row++, tr("所持卡"), m_card, tr("档案编号"), m_servId);

    m_workUnit = named(new QLineEdit(this), "edtWorkUnit");
    capToColumn(m_workUnit, QStringLiteral("SERVICE"), QStringLiteral("WORK_UNIT"));
    m_workFunction = named(new QLineEdit(this), "edtWorkFunction");
    capToColumn(m_workFunction, QStringLiteral("SERVICE"), QStringLiteral("WORK_FUNCTION"));
    addPair(grid, row++, tr("单位"), m_workUnit, tr("职务"), m_workFunction);

    m_birthday = named(newDatePicker(this, QDate(1980, 1, 1)), "dtBirthday");
    // At the minimum date the special value text is shown, so "no birthday" appears blank.
    m_birthday->setMinimumDate(NoBirthdayDate);
    m_birthday->setSpecialValueText(QStringLiteral(" "));
    // Enabled only when a lookup finds nobody; SaveCustomer and clearCaller disable it again.
    m_birthday->setEnabled(false);
    m_age = named(readOnlyField(this), "edtOld");
    m_age->setMaximumWidth(44);
    auto* birthRow = new QHBoxLayout;
    birthRow->addWidget(m_birthday, 1);
    birthRow->addWidget(m_age);
    birthRow->addWidget(label(tr("岁")));
    grid->addWidget(label(tr("出生年月")), row, 0);
    grid->addLayout(birthRow, row++, 1, 1, 3);

    m_post = named(readOnlyField(this), "edtPost");
    m_car = named(readOnlyField(this), "edtCarNbr");
    addPair(grid, row++, tr("邮政编号"), m_post, tr("车牌号码"), m_car);

    m_favourite = named(new QLineEdit(this), "edtFavourite");
    capToColumn(m_favourite, QStringLiteral("SERVICE"), QStringLiteral("FAVOURITE"));
    m_source = named(new TComboKeyBox(this), "cmbRecommend");
    addPair(grid, row++, tr("喜好"), m_favourite, tr("客源"), m_source);
    return row;
}

// The room, the customer's past figures, the remark and the start of the reservation.
int DestineLinePanel::addBookingRows(QGridLayout* grid, int row)
{
    m_roomType = named(new TComboKeyBox(this), "cmbRoomType");
    m_room = named(new TComboKeyBox(this), "cmbRoom");
    addPair(grid, row++, tr("房台类型"), m_roomType, tr("房台编号"), m_room);

    m_average = named(readOnlyField(this), "edtAverage");
    m_lastRoom = named(readOnlyField(this), "edtLastRoom");
    m_lastCharge = named(readOnlyField(this), "edtLastCharge");
    addPair(grid, row++, tr("平均消费"), m_average, tr("前次定房"), m_lastRoom);
    grid->addWidget(label(tr("前消费额")), row, 0);
    grid->addWidget(m_lastCharge, row++, 1);

    m_remark = named(new QLineEdit(this), "edtRemark");
    capToColumn(m_remark, QStringLiteral("DESTINE"), QStringLiteral("PEC_RECORD"));
    grid->addWidget(label(tr("备注")), row, 0);
    grid->addWidget(m_remark, row++, 1, 1, 3);

    m_date = named(newDatePicker(this, QDate::currentDate()), "dtPrepare");
    m_hour = named(new QSpinBox(this), "spnHour");
    m_hour->setRange(0, 23);
    m_minute = named(new QSpinBox(this), "spnMinute");
    m_minute->setRange(0, 59);
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(m_date, 1);
    startRow->addWidget(m_hour);
    startRow->addWidget(label(tr("时")));
    startRow->addWidget(m_minute);
    startRow->addWidget(label(tr("分")));
    grid->addWidget(label(tr("预定时间")), row, 0);
    grid->addLayout(startRow, row++, 1, 1, 3);
    return row;
}

// The customer's windows, auto-record, and the panel's actions.
int DestineLinePanel::addButtonRows(QGridLayout* grid, int row)
{
    const Captions& cap = LineCaptions[m_line - 1];
    auto* related = new QHBoxLayout;
    for (const auto& r : RelatedButtons) {
        auto* b = newButton(name(r.object), tr(r.caption), this);
        const CustomerDialog dialog = r.dialog;
        // The dialog is captured by value because r is the loop's variable.
        connect(b, &QPushButton::clicked, this, [this, dialog] { openRelated(dialog); });
        related->addWidget(b);
    }
    grid->addLayout(related, row++, 0, 1, 4);

    m_autoRecord = new QCheckBox(tr("启动接线%1自动记录功能").arg(m_line), this);
    m_autoRecord->setObjectName(name("chkAutoRecord"));
    grid->addWidget(m_autoRecord, row++, 0, 1, 4);

    m_confirm = newButton(name("btnConfirm"), tr(cap.confirm), this);
    auto* clear = newButton(name("btnClear"), tr(cap.clear), this);
    auto* missed = newButton(name("btnMissed"), tr(cap.missed), this);
    auto* answered = newButton(name("btnAnswered"), tr("已接来电"), this);
    auto* save = newButton(name("btnSave"), tr(cap.save), this);
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {m_confirm, clear, missed, answered, save})
        actions->addWidget(b);
    grid->addLayout(actions, row++, 0, 1, 4);

    connect(m_confirm, &QPushButton::clicked, this, &DestineLinePanel::RecordDestine);
    connect(clear, &QPushButton::clicked, this, &DestineLinePanel::ClearPanel);
    connect(save, &QPushButton::clicked, this, &DestineLinePanel::SaveCustomer);
    // The missed and answered buttons open the same call log, told apart only by the mode text.
    connect(missed, &QPushButton::clicked, this, [this] { openCallLog(QStringLiteral("0")); });
    connect(answered, &QPushButton::clicked, this, [this] { openCallLog(QStringLiteral("1")); });
    return row;
}

DestineLinePanel::~DestineLinePanel()
{
    // The filter goes before the children are destroyed, so a focus-out sent while they go does
    // not run a lookup on a panel being torn down.
    m_phone->removeEventFilter(this);
}

QString DestineLinePanel::name(const char* base) const
{
    return QString::fromLatin1(base) + (m_line == 2 ? QStringLiteral("2") : QString());
}

QString DestineLinePanel::number() const
{
    // The field holds the line digit first.
    return m_phone->text().trimmed().mid(1).trimmed();
}

QString DestineLinePanel::servIdText() const
{
    return m_servId->text().trimmed();
}

bool DestineLinePanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event is always passed on, so the field still loses its focus normally.
    if (watched == m_phone && event->type() == QEvent::FocusOut) {
        // The lookup also runs when the text is unchanged; it is skipped for a hidden panel and
        // while moveFocus is moving the focus out itself.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window coming to the front or a popup is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible() && !m_quietExit)
            PhoneLookup();
    }
    return QGroupBox::eventFilter(watched, event);
}

void DestineLinePanel::moveFocus(QWidget* to)
{
    // Deferred: the focus may be changing hands right now. Moving it out of the telephone field
    // here is not the clerk leaving it, so it looks nothing up.
    if (m_keepFocus)
        return;
    // Nothing moves while a call is presented without taking focus. With `to` as context the
    // queued call is dropped if that widget is deleted first, and a widget hidden meanwhile is not
    // focused.
    QTimer::singleShot(0, to, [this, to] {
        if (!to->isVisible())
            return;
        // Set only when the focus is leaving the telephone field right now; setFocus delivers the
        // focus-out synchronously, so the flag is cleared straight after.
        m_quietExit = m_phone->hasFocus();
        to->setFocus(Qt::OtherFocusReason);
        m_quietExit = false;
    });
}

void DestineLinePanel::FocusMonth()
{
    moveFocus(m_month);
}

void DestineLinePanel::FocusDate()
{
    ClearAttention();
    // Reached by Ctrl+1 or Ctrl+2 through TfrmDestine's shortcuts.
    m_date->setFocus(Qt::ShortcutFocusReason);
}

void DestineLinePanel::PresentCall(const QString& text, bool takeFocus)
{
    const QDateTime now = QDateTime::currentDateTime();
    m_month->setText(QString::number(now.date().month()));
    m_day->setText(QString::number(now.date().day()));
    m_time->setText(now.toString(QStringLiteral("HH:mm:ss")));
    // Every call raises the count, which ChooseCustomer and RecordDestine compare across their
    // modal boxes to notice a newer call.
    ++m_calls;
    // A withheld number looks nobody up: the previous caller's figures must go all the same.
    clearCaller();
    m_phone->setText(text);
    // Forgetting the kept customer makes the new number look up by telephone, not by a previous
    // choice.
    m_keptId = 0;
    m_keptNumber.clear();
    // While true, the moveFocus calls made inside PhoneLookup do nothing, so a clerk busy on the
    // other line keeps their place.
    m_keepFocus = !takeFocus;
    PhoneLookup();
    m_keepFocus = false;
    if (takeFocus) {
        ClearAttention();
        moveFocus(m_date);
    } else {
        drawAttention();
    }
}

void DestineLinePanel::clearCaller()
{
    for (QLineEdit* e : {m_name, m_workUnit, m_workFunction, m_post, m_car, m_favourite, m_servId, m_average, m_lastRoom,
                         m_lastCharge, m_remark})
        e->clear();
    m_sex->setCurrentIndex(-1);
    m_card->setCurrentIndex(-1);
    m_source->Clear();
    setBirthday(QDate());
    m_birthday->setEnabled(false);
}

void DestineLinePanel::drawAttention()
{
    m_callWaiting = true;
    // The title names the Ctrl+digit shortcut that reaches this line.
    setTitle(tr("接线%1  ◆ 新来电 (Ctrl+%1)").arg(m_line));
    setHighlight(true);
    m_highlight.start();
}

void DestineLinePanel::ClearAttention()
{
    m_highlight.stop();
    setHighlight(false);
    if (!m_callWaiting)
        return;
    m_callWaiting = false;
    setTitle(tr("接线%1").arg(m_line));
}

void DestineLinePanel::setHighlight(bool on)
{
    // autoFillBackground doubles as the highlighted flag: on fills the yellow, off restores the
    // parent's window colour.
    if (on == autoFillBackground())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, on ? QColor(255, 236, 140) : parentWidget()->palette().color(QPalette::Window));
    setPalette(p);
    setAutoFillBackground(on);
}

void DestineLinePanel::PhoneLookup()
{
    const QString nbr = number();
    // A withheld or not yet given number: the clerk may leave the field and come back to it.
    if (nbr.isEmpty())
        return;
    TServiceInfoObj customers;
    // A kept customer is read by id only while the number is unchanged: customer 42 chosen for
    // 5550100 is read again as 42, while any other number falls back to a telephone search.
    const bool keep = m_keptId != 0 && nbr == m_keptNumber;
    const bool found = keep ? customers.FindServiceById(m_keptId) : customers.FindServiceByPhone(nbr);
    // The record is shown even when nothing was found; showCustomer then writes 0 as the id.
    showCustomer(customers.record(), found);
    showSummary();

    // With auto-record on, each lookup logs the call as not handled and sends the clerk to the
    // month field instead of the customer fields.
    if (m_autoRecord->isChecked()) {
        TPNotReceive call;
        const QDateTime now = QDateTime::currentDateTime();
        call.DestineNbr = cutToColumn(nbr, QStringLiteral("NOT_RECEIVE"), QStringLiteral("DESTINE_NBR"));
        call.PhoneTime = now;
        call.CreateDate = now;
        call.State = CallState::NotHandled;
        TNotReceiveInfoObj().AddNotReceive(call);
        FocusMonth();
    } else if (!found) {
        // Ready for a new customer.
        m_birthday->setEnabled(true);
        moveFocus(m_name);
    }
}

void DestineLinePanel::showCustomer(const TService& s, bool found)
{
    m_name->setText(s.SERV_NAME);
    // findText gives -1 for a sex text not in the list, leaving nothing selected.
    m_sex->setCurrentIndex(m_sex->findText(s.SEX));
    if (!m_card->SelectKey(QString::number(s.CARD_ID)))
        m_card->setCurrentIndex(-1);
    m_workUnit->setText(s.WORK_UNIT);
    m_workFunction->setText(s.WORK_FUNCTION);
    setBirthday(s.BIRTHDAY.date());
    m_post->setText(s.POST_NBR);
    m_car->setText(s.CAR_NBR);
    m_favourite->setText(s.FAVOURITE);
    m_servId->setText(QString::number(found ? s.SERV_ID : 0));
    // The list holds this customer's sources before one is chosen, never the previous caller's.
    fillSources(found ? s.SERV_ID : 0);
    if (!m_source->SelectKey(QString::number(s.RECOMMEND_ID)))
        m_source->setCurrentIndex(-1);
    m_remark->setText(s.DEPICTION);
}

void DestineLinePanel::fillSources(qint64 servId)
{
    // Id 0 empties the list, so a caller not in the archive starts without sources.
    if (servId == 0)
        m_source->Clear();
    else
        fillCustomerSources(m_source, servId);
}

void DestineLinePanel::showSummary()
{
    // An empty or non-numeric id text converts to 0.
    const CustomerSummary s = summarizeCustomer(servIdText().toLongLong());
    m_average->setText(s.average);
    m_lastRoom->setText(s.lastRoom);
    // Always set: a figure kept from the previous caller would be someone else's.
    m_lastCharge->setText(s.lastCharge);
}

void DestineLinePanel::setBirthday(const QDate& date)
{
    // Invalid dates and dates up to the floor become the floor: an empty QDate() shows as the
    // blank 1900-01-01.
    m_birthday->setDate(date.isValid() && date > NoBirthdayDate ? date : NoBirthdayDate);
    updateAge();
}

QDate DestineLinePanel::birthday() const
{
    // The reverse of setBirthday's mapping: the floor date reads as no date.
    return m_birthday->date() == NoBirthdayDate ? QDate() : m_birthday->date();
}

void DestineLinePanel::updateAge()
{
    const QDate b = birthday();
    // Only the years are subtracted, ignoring month and day, so before this year's birthday the
    // age is one more than the completed years.
    m_age->setText(b.isValid() ? QString::number(QDate::currentDate().year() - b.year()) : QString());
}

void DestineLinePanel::ChooseCustomer()
{
    // The count before the modal chooser opens; a call arriving meanwhile changes it.
    const quint64 callsBefore = m_calls;
    const std::optional<ChosenCustomer> chosen = chooseCustomer(this);
    if (!chosen)
        return;
    // The chooser was opened for the caller before the one now on this line: the new call stays.
    if (m_calls != callsBefore)
        return;
    // Age is cleared too; setBirthday below computes it again.
    for (QLineEdit* e : {m_name, m_servId, m_workUnit, m_workFunction, m_favourite, m_remark, m_lastRoom, m_lastCharge, m_post, m_car, m_age})
        e->clear();
    m_sex->setCurrentIndex(-1);
    m_card->setCurrentIndex(-1);
    m_source->setCurrentIndex(-1);

    const qint64 servId = chosen->servId;
    const QString phone = chosen->phone.trimmed();
    m_phone->setText(QString::number(m_line) + phone);
    m_name->setText(chosen->name);
    m_servId->setText(QString::number(servId));
    m_sex->setCurrentIndex(m_sex->findText(chosen->sex));
    if (!m_card->SelectKey(QString::number(chosen->cardId)))
        m_card->setCurrentIndex(-1);
    m_workUnit->setText(chosen->workUnit);
    m_workFunction->setText(chosen->workFunction);
    // A customer without a birthday keeps none.
    setBirthday(QDate::fromString(chosen->birthday.left(10), QStringLiteral("yyyy-MM-dd")));
    m_favourite->setText(chosen->favourite);
    fillSources(servId);
    m_post->setText(chosen->postNbr);
    m_car->setText(chosen->carNbr);

    // With the pair kept, PhoneLookup below finds the number unchanged and re-reads this customer
    // by id; with auto-record on it also logs the call.
    m_keptId = servId;
    m_keptNumber = phone;
    showSummary();
    PhoneLookup();
    moveFocus(m_name);
}

void DestineLinePanel::RefreshRooms()
{
    // The first choice is selected; with no choices the room key stays empty, which RecordDestine
    // refuses.
    m_room->Clear();
    for (const RoomChoice& r : FillRoomChoice(m_roomType->CurrentKey(), m_hour->value(), m_date->date()))
        m_room->AddItem(r.text, QString::number(r.roomId));
    if (m_room->count() > 0)
        m_room->setCurrentIndex(0);
}

void DestineLinePanel::RecordDestine()
{
    // Room type, room and customer are checked in this order, and the first missing one stops the
    // booking with its own message.
    if (m_roomType->CurrentKey().isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请到营业设置进行房台类型录入！"));
        return;
    }
    if (m_room->CurrentKey().isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请到营业设置进行客房录入！"));
        return;
    }
    const QString servId = servIdText();
    // "0" is what showCustomer writes when the lookup found nobody.
    if (servId.isEmpty() || servId == QLatin1String("0")) {
        MessageBox::information(this, tr("提示"), tr("请选择客户或先保存客户资料！"));
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    TDestine d;
    d.DestineNbr = cut(number(), "DESTINE_NBR");
    d.PhoneTime = now;
    d.PrepareTime = QDateTime(m_date->date(), QTime(m_hour->value(), m_minute->value()));
    d.ServId = servId.toLongLong();
    d.ServName = cut(m_name->text(), "SERV_NAME");
    d.Sex = m_sex->CurrentKey();
    d.Birthday = birthday();
    d.CardId = m_card->CurrentKey().toLongLong();
    d.WorkUnit = cut(m_workUnit->text(), "WORK_UNIT");
    d.WorkFunction = cut(m_workFunction->text(), "WORK_FUNCTION");
    d.Favourite = cut(m_favourite->text(), "FAVOURITE");
    // A source is written only when one is selected; otherwise those fields keep the record's
    // defaults.
    if (m_source->currentIndex() >= 0) {
        d.RecommendId = m_source->CurrentKey().toLongLong();
        d.RecommendName = cut(m_source->currentText(), "RECOMMEND_NAME");
    }
    d.ManagerId = currentOperator().OperatorId;
    d.RoomId = m_room->CurrentKey().toLongLong();
    d.RoomName = cut(roomNameOfChoice(m_room->currentText()), "ROOM_NAME");
    d.RoomTypeId = m_roomType->CurrentKey().toLongLong();
    d.PecRecord = cut(m_remark->text(), "PEC_RECORD");
    d.CreateDate = now;
    d.State = State::Valid;
    d.DestineFlag = DestineFlag::Telephone;
    d.PayState = PayState::Reserved;

    // The outcome carries its own box title, text and warning flag, and the box follows the write.
    const DestineRecordOutcome out = TDestineInfoObj().RecordDestine(d, now);
    // A call on this line while the box is up belongs to the next guest: clearing the panel
    // after the box must not wipe it, nor move the clerk away from it.
    const quint64 callsBefore = m_calls;
    if (out.warning)
        MessageBox::warning(this, out.title, out.text);
    else
        MessageBox::information(this, out.title, out.text);
    // On these two outcomes the panel keeps what was typed, neither panel re-reads its rooms, and
    // the focus stays put.
    if (out.kind == DestineRecordOutcome::StartInPast || out.kind == DestineRecordOutcome::Refused)
        return;
    const bool newCall = m_calls != callsBefore;
    // Only a successful booking clears the panel, and then only when no new call came in during
    // the box.
    if (out.ok() && !newCall)
        ClearPanel();
    // Also sent for outcomes that are neither success nor one of the two above, so both lines
    // re-read their rooms then too.
    emit bookingTried(this);
    if (!newCall)
        FocusMonth();
}

void DestineLinePanel::SaveCustomer()
{
    // Disabled before the checks, so a refused save still locks the birthday.
    m_birthday->setEnabled(false);
    const QString nbr = number();
    if (m_name->text().isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请输入姓名！"));
        return;
    }
    if (m_sex->currentIndex() < 0) {
        MessageBox::information(this, tr("提示"), tr("请选择姓别！"));
        return;
    }
    if (nbr.isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请输入联系电话！"));
        return;
    }
    TService s;
    s.SERV_NAME = m_name->text();
    s.SERV_NBR = nbr;
    s.SEX = m_sex->CurrentKey();
    // A blank birthday leaves BIRTHDAY unset.
    if (const QDate b = birthday(); b.isValid())
        s.BIRTHDAY = QDateTime(b, QTime(0, 0));
    s.WORK_UNIT = m_workUnit->text();
    s.WORK_FUNCTION = m_workFunction->text();
    s.FAVOURITE = m_favourite->text();
    s.CARD_ID = m_card->CurrentKey().toLongLong();
    if (m_source->currentIndex() >= 0) {
        s.RECOMMEND_ID = m_source->CurrentKey().toLongLong();
        s.RECOMMEND_NAME = m_source->currentText();
    }
    s.MANAGER_ID = currentOperator().OperatorId;
    s.CREATE_DATE = s.STATE_TIME = QDateTime::currentDateTime();
    s.STATE = State::Valid;
    s.DEPICTION = m_remark->text();
    s.POST_NBR = m_post->text();
    s.CAR_NBR = m_car->text();

    qint64 servId = 0;
    // servId receives the new record's id; it is used only when the write succeeds.
    const WriteResult r = TServiceInfoObj().AddCustomer(s, &servId);
    if (!r.ok) {
        // The archive's refusal text is shown when it gives one, a generic failure text otherwise.
        MessageBox::information(this, tr("提示"), r.refusal.isEmpty() ? tr("保存失败！") : r.refusal);
        return;
    }
    // Written only now: the panel never shows a number the archive does not have.
    m_servId->setText(QString::number(servId));
    // Keeping the pair makes the next lookup of this number read the saved record by id.
    m_keptId = servId;
    m_keptNumber = nbr;
    MessageBox::information(this, tr("提示"), tr("保存成功！"));
}

void DestineLinePanel::ClearPanel()
{
    m_confirm->setEnabled(true);
    // Only the text fields are emptied here; the combo boxes and the birthday keep their values.
    for (QLineEdit* e : {m_month, m_day, m_time, m_phone, m_name, m_workUnit, m_workFunction, m_post, m_car, m_favourite, m_servId,
                         m_average, m_lastRoom, m_lastCharge, m_remark})
        e->clear();
    m_keptId = 0;
    m_keptNumber.clear();
    RefreshRooms();
    FocusMonth();
}

void DestineLinePanel::openRelated(CustomerDialog dialog)
{
    const QString servId = servIdText();
    if (servId.isEmpty() || servId == QLatin1String("0"))
        return;
    openCustomerDialog(dialog, this, servId.toLongLong());
}

void DestineLinePanel::openCallLog(const QString& mode)
{
    dialogs::callLog().run(this, mode);
}

TfrmDestine::TfrmDestine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmDestine"));
    setWindowTitle(tr("来电预定"));
    auto* layout = new QHBoxLayout(this);
    for (int line = 1; line <= 2; ++line) {
        auto* p = new DestineLinePanel(line, this);
        // Panels are stored at line - 1; panel() takes the line number.
        m_panels[line - 1] = p;
        layout->addWidget(p, 1);
        // A room booked on one line is no longer free for the other, so both panels re-read their
        // rooms.
        connect(p, &DestineLinePanel::bookingTried, this, [this](DestineLinePanel* tried) {
            tried->RefreshRooms();
            panel(tried->line() == 1 ? 2 : 1)->RefreshRooms();
        });
        // The clerk's way over to a waiting call without the mouse.
        auto* go = new QShortcut(QKeySequence(Qt::CTRL | (line == 1 ? Qt::Key_1 : Qt::Key_2)), this);
        // The shortcuts act only while the focus is inside this window.
        go->setContext(Qt::WidgetWithChildrenShortcut);
        connect(go, &QShortcut::activated, p, &DestineLinePanel::FocusDate);
    }
    // Application-wide, so the handler sees focus moving between any widgets, also those of other
    // windows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

TfrmDestine::~TfrmDestine()
{
    // Deleting the panels moves the focus; the handler must not run on a half-destroyed desk.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrmDestine::focusChanged(QWidget* now)
{
    // The clerk came over to the waiting call.
    for (DestineLinePanel* p : m_panels)
        if (p->CallWaiting() && now && p->isAncestorOf(now))
            p->ClearAttention();
}

void TfrmDestine::PresentCall(const QString& text)
{
    DestineLinePanel* called = panel(text.startsWith(QLatin1Char('1')) ? 1 : 2);
    DestineLinePanel* other = panel(called->line() == 1 ? 2 : 1);
    // Where the clerk is, also while a box of this window is up (it gives the focus back there).
    // The read-only call time fields are where the desk parks the focus between calls: idle.
    QWidget* at = window()->focusWidget();
    const auto* edit = qobject_cast<const QLineEdit*>(at);
    const bool parked = edit && edit->isReadOnly();
    // Only a clerk working in the other panel, outside its read-only fields, keeps the focus; the
    // called panel then lights up instead of taking it.
    const bool busyInOther = at && other->isAncestorOf(at) && !parked;
    called->PresentCall(text, !busyInOther);
}

} // namespace qavo
