#pragma once
// The program's one top-level window: left column, function panels, tool bar, menus, and the
// work area that embeds one window at a time, created by class name from the window registry.
//
// What the main window asks of the windows it embeds is in windowcontracts.h (all optional):
//   TfrmDestineList  DayScreen (loaded with a mode and a date) and ReservationActions, the
//                    list's own "点单", "结帐", "转换", "合并", "撤消预约", "查看消费"
//   TfrmRoomListNew  DayScreen
//   any other window loaded with a mode: LoadableWindow
// The month calendar registered as CalendarClass is a CalendarBase; the main window calls its
// RefreshCounts() when it is shown and listens to its daySelected(QDate).
// A window's title (windowTitle) goes into the main window's title.
//
// The embedded window is never closed or deleted while a modal box or dialog (or a popup) runs
// (the window registry's WindowLifetime keeps that rule): the window that opened it may still be
// on the stack under its event loop. What asks for another
// window meanwhile (a caller-ID call, a timer) still gets it at once as CurrentWindow(), built,
// loaded and shown beneath the old one; the old window closes and the new one comes forward when
// the last modal has ended. Panels and the calendar wait the same way.
#include "core/codes.h"
#include "core/pfunctioninfoobj.h"
#include "core/ui/windowcontracts.h"
#include "core/ui/windowregistry.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QGridLayout;
class QToolButton;

namespace qavo {

struct PanelButton;
struct ToolButton;

// Enter moves to the next control in tab order, except in multi-line memos, on buttons (which
// it presses), in popups and in Qt's own dialogs. A widget or window that sets the dynamic
// property "qavoOwnEnterKeys" to true gets its Enter keys itself.
class EnterAsTabFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main window's menu keys win over the editing keys of text fields they share (Ctrl+A select
// all, Ctrl+Z undo, Ctrl+X/C/V cut, copy, paste...): the clerk's navigation keys work wherever the
// cursor is. The clipboard keeps Ctrl+Insert, Shift+Insert and Shift+Delete, which no menu takes,
// and every field's right-click menu.
class MenuKeysFirst : public QObject {
public:
    MenuKeysFirst(QWidget* window, QObject* parent) : QObject(parent), m_window(window) {}
    void add(QAction* action) { m_actions << action; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QList<QAction*> m_actions;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Window classes the main window names itself.
    static const QString DestineListClass; // "TfrmDestineList"
    static const QString RoomBoardClass;   // "TfrmRoomListNew"
    static const QString CalendarClass;    // "TDatePanel"
    // Shown when a function's window has not been built into this program.
    static const TrText NotAvailableText;
    static const TrText ProductBanner;

    // Commands of the system panel that other libraries provide (backup, Excel exchange,
    // clearing), keyed by the function name. False means the command failed.
    using MainCommand = std::function<bool(QWidget* parent)>;
    static void registerMainCommand(const QString& functionName, MainCommand command);

    // The current operator, held from the login to the end of the run.
    QString OperatorId;
    QString OperatorName;
    QString OperatorType;
    QString OperatorLevel;
    void SetOperator(const QString& id, const QString& name, const QString& type, const QString& level);
    // Records the program folder and starts the 500 ms timer that opens the room status board.
    void StartAfterLogin();
    QString ProgramFolder() const { return m_programFolder; }

    // True when a new window was opened; false when it is already open (it is brought forward,
    // in front of the calendar) or not available.
    bool OpenWindow(const QString& className);
    // Closes the embedded window; one that refuses to close is freed anyway.
    void CloseCurrentWindow();
    // A modal box or dialog, or a popup, is running: the stage changes wait for it.
    static bool ModalRunning();
    // Stage changes are waiting for a modal to end.
    bool StageChangesPending() const { return m_lifetime.pending(); }
    QWidget* CurrentWindow() const { return m_current; }
    QString CurrentWindowClass() const { return m_current ? m_currentClass : QString(); }

    // Shows one function panel ("paDestine" … "paSys") and hides the others and the calendar.
    void ShowPanel(const QString& panelName);
    QWidget* VisiblePanel() const;

    // The guard of panel and tool-bar buttons: administrators pass untested.
    bool CheckFunction(FunctionKey function, bool* tested = nullptr);
    bool CheckFunction(int group, int item, bool* tested = nullptr);

    void ShowCalendar();
    TPFunctionInfoObj* PermissionStore() const { return m_store.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCalendarDay(const QDate& date);
    void buildLeftColumn(QWidget* column);
    void buildPanels();
    void buildToolBar(QWidget* bar);
    void buildMenus();
    void buildContextMenu();
    QWidget* addPanel(const QString& name, const QString& caption);
    QToolButton* addFunctionButton(QWidget* panel, const QString& objectName, const QString& caption,
                                   std::function<void()> action);
    void runPanelButton(const PanelButton& b);
    void runToolButton(const ToolButton& t);
    void openAndLoad(const QString& className, const QString& mode);
    void openFromMenu(const QString& className, const QString& loadMode = QString());
    // The room status board afresh, in place of whatever window is open.
    void showRoomBoard();
    void listAction(FunctionKey function, ReservationAction action);
    void runCommand(const QString& functionName);
    void fullRestore();
    void clearDatabase();
    void onStartTimer();
    void windowGone();
    void updateTitle();
    // The current window in front: panels and calendar hidden.
    void bringForward();
    // Runs the job when no modal runs, now or once the last one has ended. False: ran now.
    bool waitForModals(std::function<void()> job);
    void retire(QWidget* w);

    std::unique_ptr<TPFunctionInfoObj> m_store;
    EnterAsTabFilter* m_enterFilter = nullptr;
    MenuKeysFirst* m_menuKeys = nullptr;
    QWidget* m_stage = nullptr;
    QGridLayout* m_stageLayout = nullptr;
    QList<QWidget*> m_panels;
    QPointer<QWidget> m_lastPanel;
    QPointer<QWidget> m_current;
    QString m_currentClass;
    QPointer<CalendarBase> m_calendar;
    bool m_switching = false;
    bool m_quitConfirmed = false;
    QTimer m_startTimer;
    // Windows to close and stage changes to make once no modal runs, in order.
    WindowLifetime m_lifetime;
    QString m_programFolder;
    QLabel* m_userLabel = nullptr;
};

} // namespace qavo
