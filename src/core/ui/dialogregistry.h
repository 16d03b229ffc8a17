#pragma once
// Dialogs that windows of other subsystems open, so that, say, the customer archive can open the
// consumption history and the history the customer chooser without a link cycle. Each dialog is
// an entry with the types it takes and gives back, so the compiler checks both ends; each
// subsystem's window library provides its dialogs at start, next to its windows.
#include "core/trtext.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace qavo {

// The customer the chooser hands back (texts trimmed).
struct ChosenCustomer {
    qint64 servId = 0;
    QString name;
    QString sex;      // "男" or "女"
    QString phone;    // the first of the three phones that is not empty
    QString birthday; // as displayed; empty when unknown
    QString workUnit;
    QString workFunction;
    QString favourite;
    qint64 cardId = 0;
    qint64 recommendId = 0;
    QString postNbr;
    QString carNbr;
};

// What the checkout and the bill viewer are opened with: a reservation and what its list or
// history row shows of it.
struct BillWindowEntry {
    qint64 destineId = 0;
    QString servName;
    bool merged = false; // the reservation's bill is merged into another's account
    QString cardName;
    QString startTime;
    QString roomName;
    QString roomTypeName;
};

// The one way to build an entry: from the reservation and a reader of the row's cells by their
// captions ("姓名", "所持卡", "开始时间", "客房名称", "客房类型名称").
BillWindowEntry billWindowEntry(qint64 destineId, bool merged, const std::function<QString(const QString& caption)>& cell);

// The room a transfer goes to.
struct ChosenRoom {
    qint64 roomId = 0;
    QString roomName;
    qint64 roomTypeId = 0;
};

// Shown when nobody provides a dialog.
inline constexpr TrText DialogNotAvailableText{"Dialogs", QT_TRANSLATE_NOOP("Dialogs", "此功能尚未开放，敬请期待！")};
void showDialogNotAvailable(QWidget* parent);

template <class Result, class... Args>
class DialogEntry {
public:
    using Runner = std::function<Result(QWidget* parent, Args... args)>;

    explicit DialogEntry(QString className) : m_className(std::move(className)) {}
    DialogEntry(const DialogEntry&) = delete;
    DialogEntry& operator=(const DialogEntry&) = delete;

    // The dialog's class name, as the screenshot command knows it.
    const QString& className() const { return m_className; }
    void provide(Runner runner) { m_runner = std::move(runner); }
    bool isProvided() const { return bool(m_runner); }

    // Runs the dialog; one nobody provides shows DialogNotAvailableText and gives Result{}
    // (QDialog::Rejected, or no choice).
    Result run(QWidget* parent, Args... args) const
    {
        if (!m_runner) {
            showDialogNotAvailable(parent);
            return Result{};
        }
        // A copy: the runner may provide another runner while it runs.
        const Runner runner = m_runner;
        return runner(parent, args...);
    }

private:
    QString m_className;
    Runner m_runner;
};

namespace dialogs {

// "TfrmChooseServ": the customer the user confirmed, none when the chooser was left without one.
DialogEntry<std::optional<ChosenCustomer>>& customerChooser();
// One customer's "TfrmServComment" (comments), "TfrmServImage" (photos), "TfrmServSpeDay"
// (special days).
DialogEntry<int, qint64>& customerComments();
DialogEntry<int, qint64>& customerPhotos();
DialogEntry<int, qint64>& customerSpecialDays();
// "TfrmConsumeHistory": mode "0" one customer's history in a modal frame, any other mode every
// customer's beside the main window (returns at once).
DialogEntry<int, qint64, QString>& consumeHistory();
// "TfrmPhoneReceive": mode "0" logged calls, "1" reservations.
DialogEntry<int, QString>& callLog();
// "TfrmConsume": the ordering window for a reservation, with the customer's name for its title.
DialogEntry<int, qint64, QString>& ordering();
// "TfrmPayBill" and "TfrmShowBill".
DialogEntry<int, BillWindowEntry>& checkout();
DialogEntry<int, BillWindowEntry>& billViewer();
// "TfrmGroupBill": the bill to merge into, among the open bills of the room's day; none when left.
DialogEntry<std::optional<qint64>, qint64>& mergeTargetChooser();
// "TfrmConvBill": the free room a reservation moves to; none when left.
DialogEntry<std::optional<ChosenRoom>, qint64>& transferRoomChooser();
// "TfrmSettings": this workstation's settings.
DialogEntry<int>& settings();
// "TfrmKitchenQueue" (kitchen tickets waiting for a printer) and "TfrmKitchenRoutes" (where each
// menu group's tickets print).
DialogEntry<int>& kitchenQueue();
DialogEntry<int>& kitchenRoutes();

// Whether a library provides the dialog of that class name.
bool isProvided(const QString& className);

} // namespace dialogs

// The windows about one customer that the desk and the reservation list open beside a call or a
// reservation: the history (mode "0"), comments, photos and special days.
enum class CustomerDialog { History, Comments, Photos, SpecialDays };
int openCustomerDialog(CustomerDialog which, QWidget* parent, qint64 servId);

// The one way a window asks for a customer: the chooser's confirmed customer, none otherwise.
std::optional<ChosenCustomer> chooseCustomer(QWidget* parent);

} // namespace qavo
