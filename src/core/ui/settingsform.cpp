/*
 * Builds the settings window from a table of groups and fields, one widget per setting key chosen
 * by the key's type, and keeps each widget in m_fields by key. load() fills the widgets from
 * QavoSettings and records in m_loaded what each one showed. Save() compares fieldValue() against
 * that record, so only edited keys are normalised, checked and passed to storeSettings(). The
 * database field also gets a test button, and TestDatabase() both fills a result label and gates
 * Save() when the location changed. The file also registers a factory that opens the window by
 * name, and it finds and opens the user guide.
 */
#include "settingsform.h"

#include "core/connectionbudget.h"

#include "core/log.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qavo {

// Set as the window's object name in the constructor.
const QString TfrmSettings::ClassName = QStringLiteral("TfrmSettings");

namespace {

const QString Tip = QStringLiteral("提示");

// key is a reference to a SettingKey string, not a copy; Fields are built and read only inside the
// constructor's groups table.
struct Field {
    const QString& key;
    const char* label;
    const char* placeholder;
};

// A titled box of fields; its cell in the window's grid comes from the constructor's places table,
// matched by position.
struct Group {
    const char* title;
    std::initializer_list<Field> fields;
};

// Choice keys show words; the file keeps the values.
const QHash<QString, QStringList>& choiceTexts()
{
    // Each list must follow the order of def->choices for its key, because load() and fieldValue()
    // translate between the combo index and the stored value by position.
    static const QHash<QString, QStringList> texts{
        {SettingKey::PrintDestination, {QStringLiteral("默认打印机"), QStringLiteral("PDF 文件"), QStringLiteral("小票打印机 (ESC/POS)")}},
        {SettingKey::PrintEscPosDots, {QStringLiteral("80 mm (576 点)"), QStringLiteral("58 mm (384 点)")}},
    };
    return texts;
}

// Opened by name (screenshots, other windows); registered as soon as the program is linked with it.
const bool registered = [] {
    // Runs once during static initialisation; the callback builds a modal form on the stack and
    // returns exec()'s result, Accepted or Rejected.
    dialogs::settings().provide([](QWidget* parent) {
        TfrmSettings form(parent);
        return form.exec();
    });
    return true;
}();

} // namespace

TfrmSettings::TfrmSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(ClassName);
    setWindowTitle(QStringLiteral("系统设置"));
    auto* layout = new QVBoxLayout(this);
    // The database across the top, caller ID on the left, printing and backups on the right.
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // The order here fixes the order of the boxes and, through places, the grid cell of each box.
    const Group groups[] = {
        {"数据库", {{SettingKey::Database, "数据库位置", ""}}},
        {"来电显示",
         {{SettingKey::CallerIdLocal, "本机来电接口", ""},
          {SettingKey::CallerIdLocalName, "接口名称", ""},
          {SettingKey::CallerIdModem1, "线路1 来电显示猫", "如 /dev/ttyACM0，空: 不用"},
          {SettingKey::CallerIdModem2, "线路2 来电显示猫", "如 /dev/ttyACM1，空: 不用"},
          {SettingKey::CallerIdModemBaud, "波特率", ""},
          {SettingKey::CallerIdModemInit, "初始化命令", ""},
          {SettingKey::CallerIdNcidHost, "NCID 服务器", "主机名或地址，空: 不用"},
          {SettingKey::CallerIdNcidPort, "NCID 端口", ""},
          {SettingKey::CallerIdNcidLine2, "线路2 的 LINE 标记", ""}}},
        {"打印",
         {{SettingKey::PrintDestination, "帐单打印到", ""},
          {SettingKey::PrintPdfFolder, "PDF 文件夹", "空: 文档文件夹"},
          {SettingKey::PrintEscPosTarget, "小票打印机", "主机[:端口] 或 /dev/usb/lp0"},
          {SettingKey::PrintEscPosDots, "小票纸宽", ""}}},
        {"每日备份",
         {{SettingKey::BackupFolder, "备份文件夹", "空: 默认文件夹"}, {SettingKey::BackupKeep, "保留份数", ""}}},
        {QT_TRANSLATE_NOOP("qavo::TfrmSettings", "界面"), {{SettingKey::Language, QT_TRANSLATE_NOOP("qavo::TfrmSettings", "语言"), ""}}},
    };
    // Indexed like groups. The database box spans both columns of row 0, and caller ID sits at row
    // 1, column 0, given three rows at the addWidget call below. Printing, backups and interface
    // stack in column 1 at rows 1 to 3.
    const int places[][3] = {{0, 0, 2}, {1, 0, 1}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}}; // row, column, columns
    int place = 0;
    for (const Group& g : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(g.title), this);
        auto* form = new QFormLayout(box);
        for (const Field& f : g.fields) {
            const SettingDef* def = findSettingDef(f.key);
            QWidget* w = nullptr;
            // Every Bool setting gets this same checkbox caption.
            if (def->type == SettingDef::Bool) {
                w = new QCheckBox(QStringLiteral("接收 qavoctl call 等程序送来的来电"), box);
            } else if (f.key == SettingKey::Language) {
                // Each language under its own name; the catalogues are read at the start only.
                auto* combo = new QComboBox(box);
                // The item order must match def->choices for Language, because the combo is read
                // and set by index.
                combo->addItems({tr("系统默认"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("English")});
                combo->setObjectName(f.key);
                auto* hint = new QLabel(tr("下次启动时生效"), box);
                hint->setObjectName(QStringLiteral("lblLanguageHint"));
                hint->setStyleSheet(QStringLiteral("color: #505050;"));
                auto* row = new QHBoxLayout;
                row->addWidget(combo);
                row->addWidget(hint, 1);
                m_fields.insert(f.key, combo);
                form->addRow(QString::fromUtf8(f.label), row);
                // Skips the naming and row adding below, because this row is a layout rather than
                // one widget; the combo was named and stored already.
                continue;
            } else if (def->type == SettingDef::Choice) {
                auto* combo = new QComboBox(box);
                combo->addItems(choiceTexts().value(f.key));
                w = combo;
            } else {
                auto* edit = new QLineEdit(box);
                // A Location field shows the default database path as its hint. Other fields show
                // their own placeholder, or else the setting's default, so an Int that load()
                // blanked still shows its default value.
                edit->setPlaceholderText(def->type == SettingDef::Location
                                             ? QStringLiteral("空: %1").arg(QDir::toNativeSeparators(DbLocation::defaultSqlitePath()))
                                             : QString::fromUtf8(f.placeholder).isEmpty() ? settingDefault(f.key)
                                                                                          : QString::fromUtf8(f.placeholder));
                edit->setMinimumWidth(def->type == SettingDef::Location ? 460 : 260);
                w = edit;
            }
            w->setObjectName(f.key);
            m_fields.insert(f.key, w);
            form->addRow(QString::fromUtf8(f.label), w);
        }
        // Runs once, after the group that holds the Database field. m_database is non-null from
        // then on, so the later groups skip this block.
        if (m_fields.contains(SettingKey::Database) && !m_database) {
            m_database = static_cast<QLineEdit*>(m_fields.value(SettingKey::Database));
            auto* hint = new QLabel(QStringLiteral("文件路径，或 postgresql://用户@主机:端口/qavodatabase?sslmode=verify-full&sslrootcert=文件\n"
                                                   "密码请写入 ~/.pgpass（或环境变量 PGPASSWORD），不要写在位置中。"),
                                    box);
            hint->setStyleSheet(QStringLiteral("color: #505050;"));
            form->addRow(QString(), hint);
            auto* test = new QPushButton(QStringLiteral("测试连接"), box);
            test->setObjectName(QStringLiteral("btnTest"));
            connect(test, &QPushButton::clicked, this, [this] { TestDatabase(); });
            m_testResult = new QLabel(box);
            m_testResult->setObjectName(QStringLiteral("lblTestResult"));
            m_testResult->setWordWrap(true);
            auto* row = new QHBoxLayout;
            row->addWidget(test);
            row->addWidget(m_testResult, 1);
            form->addRow(QString(), row);
            // Shown only when the environment, not the settings file, supplied the location in
            // use.
            const SettingValue now = resolveSetting(SettingKey::Database);
            if (now.source == SettingSource::Environment) {
                auto* note = new QLabel(QStringLiteral("注意: 环境变量 QAVO_DATABASE 已设定，它优先于这里的位置。"), box);
                note->setStyleSheet(QStringLiteral("color: #b00000;"));
                form->addRow(QString(), note);
            }
        }
        // place advances once per group, so groups and places must stay the same length. The
        // caller-ID box (row 1, column 0) spans three rows so that the three right-hand boxes
        // stack beside it.
        const int* at = places[place++];
        grid->addWidget(box, at[0], at[1], at[0] == 1 && at[1] == 0 ? 3 : 1, at[2], Qt::AlignTop);
    }
    // Row 3 absorbs spare height, so the boxes stay at the top.
    grid->setRowStretch(3, 1);
    // Names the log file in use once logging has started, or else the path it would use.
    auto* files = new QLabel(QStringLiteral("设置文件: %1\n日志文件: %2")
                                 .arg(QDir::toNativeSeparators(userSettingsPath()),
                                      QDir::toNativeSeparators(Log::isStarted() ? Log::path() : Log::defaultPath())),
                             this);
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(files);
    auto* buttons = new QHBoxLayout;
    // Kitchen printers are kept in the database, shared by every workstation: their own window.
    if (dialogs::kitchenRoutes().isProvided()) {
        auto* kitchen = new QPushButton(QStringLiteral("厨房打印机…"), this);
        kitchen->setObjectName(QStringLiteral("btnKitchenRoutes"));
        connect(kitchen, &QPushButton::clicked, this, [this] { dialogs::kitchenRoutes().run(this); });
        buttons->addWidget(kitchen);
    }
    buttons->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("保 存"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    auto* cancel = new QPushButton(QStringLiteral("取 消"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The dialog closes only when Save() succeeds; after a refusal it stays open with the typed
    // values.
    connect(save, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Last, because load() walks m_fields and every field must exist by then.
    load();
}

// Fills each widget from the file. Empty stored values of non-text types fall back to the setting
// default, while Text and Location fields stay empty so their placeholder shows.
void TfrmSettings::load()
{
    QavoSettings s;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        const SettingDef* def = findSettingDef(it.key());
        const QString stored = s.value(it.key()).toString().trimmed();
        const QString value = stored.isEmpty() && def->type != SettingDef::Text && def->type != SettingDef::Location
                                  ? settingDefault(it.key())
                                  : stored;
        if (auto* check = qobject_cast<QCheckBox*>(it.value()))
            check->setChecked(value == QLatin1String("true"));
        else if (auto* combo = qobject_cast<QComboBox*>(it.value()))
            combo->setCurrentIndex(std::max(0, int(def->choices.indexOf(value))));
        else
            static_cast<QLineEdit*>(it.value())->setText(value == settingDefault(it.key()) && def->type == SettingDef::Int ? QString() : value);
        // Recorded from the widget, not the file, so Save() compares like with like. For example,
        // an Int at its default is recorded as empty, and a Bool as "true" or "false".
        m_loaded.insert(it.key(), fieldValue(*def));
    }
}

// Reads a widget back in its stored form: a checkbox as "true"/"false", a combo as the choice at
// its index (empty when the index is past the choices, by QStringList::value), and an edit as
// trimmed text.
QString TfrmSettings::fieldValue(const SettingDef& def) const
{
    QWidget* w = m_fields.value(def.key);
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return check->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return def.choices.value(combo->currentIndex());
    return static_cast<QLineEdit*>(w)->text().trimmed();
}

bool TfrmSettings::TestDatabase()
{
    // The typed text is normalised only on a copy, to catch errors. The parse uses the text as
    // typed, or the default SQLite path when the field is empty.
    const QString text = m_database->text().trimmed();
    DbLocation location;
    QString error;
    QString value = text;
    LocationCheck check;
    if (!normalizeSetting(SettingKey::Database, &value, &error))
        check.text = error;
    else if (text.isEmpty() ? DbLocation::parse(DbLocation::defaultSqlitePath(), &location, &error)
                            : DbLocation::parse(text, &location, &error))
        check = checkDatabaseLocation(location);
    else
        check.text = error;
    // A server whose connection limit is spent refuses the next workstation at its start.
    const QString crowded = check.ok ? connectionBudgetWarning(readConnectionBudget(location)) : QString();
    if (!crowded.isEmpty())
        check.text += QLatin1Char('\n') + crowded;
    // Red when unusable, green when usable, and orange when usable with a budget warning; the
    // method still returns true in the orange case.
    m_testResult->setStyleSheet(!check.ok ? QStringLiteral("color: #b00000;")
                                          : crowded.isEmpty() ? QStringLiteral("color: #006000;") : QStringLiteral("color: #a05000;"));
    m_testResult->setText(check.text);
    return check.ok;
}

// Gathers the keys whose widget value differs from m_loaded, in settingDefs() order. All of them
// are normalised before anything is written, so one bad value stops the whole save.
bool TfrmSettings::Save()
{
    QList<QPair<QString, QString>> changed;
    QStringList told;
    for (const SettingDef& def : settingDefs()) {
        if (!m_fields.contains(def.key))
            continue;
        const QString value = fieldValue(def);
        if (value == m_loaded.value(def.key))
            continue;
        changed.append({def.key, value});
        // Location values are redacted before they reach the log line.
        told << def.key + QLatin1Char('=') + (def.type == SettingDef::Location ? DbLocation::redacted(value) : value);
    }
    // value is a per-pair copy, so this loop only validates; changed keeps the raw values that
    // storeSettings() receives.
    for (auto [key, value] : changed) {
        QString error;
        if (!normalizeSetting(key, &value, &error)) {
            MessageBox::warning(this, Tip, QStringLiteral("设置没有保存:\n%1").arg(error));
            return false;
        }
    }
    const bool locationChanged = std::any_of(changed.cbegin(), changed.cend(), [](const auto& p) { return p.first == SettingKey::Database; });
    // TestDatabase() also rewrites the result label, whose text goes into the box.
    if (locationChanged && !TestDatabase()) {
        MessageBox::warning(this, Tip, QStringLiteral("数据库位置无法使用，设置没有保存:\n%1").arg(m_testResult->text()));
        return false;
    }
    QString error;
    if (!storeSettings(changed, &error)) {
        MessageBox::warning(this, Tip, QStringLiteral("设置没有保存:\n%1").arg(error));
        return false;
    }
    // Nothing is logged when nothing changed, but the success box still shows.
    if (!changed.isEmpty())
        Log::write(Log::Kind::Settings, QStringLiteral("设置已保存: %1").arg(told.join(QStringLiteral(", "))));
    const bool languageChanged = std::any_of(changed.cbegin(), changed.cend(), [](const auto& p) { return p.first == SettingKey::Language; });
    // Only one note shows: the location outranks the language, which outranks the caller-ID
    // message.
    MessageBox::information(this, Tip,
                            locationChanged ? QStringLiteral("设置已保存。新的数据库位置在重新启动本系统后生效。")
                            : languageChanged ? tr("设置已保存。新的语言在重新启动本系统后生效。")
                                              : QStringLiteral("设置已保存。来电显示的改动在重新启动本系统后生效。"));
    return true;
}

QString userGuidePath()
{
    // Tried in order: beside the executable, then the compiled-in install folder, then the source
    // folder. The first regular file wins and is returned with links resolved.
    QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/doc/qavo/guide.md")),
                           QStringLiteral(QAVO_INSTALLED_DOCS "/guide.md"), QStringLiteral(QAVO_SOURCE_DOCS "/guide.md")};
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return QFileInfo(c).canonicalFilePath();
    return QString();
}

void openUserGuide(QWidget* parent)
{
    const QString path = userGuidePath();
    // One box covers both a missing guide and a failed open; the text tells which.
    if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        MessageBox::information(parent, Tip,
                                path.isEmpty() ? QStringLiteral("找不到使用说明 guide.md。")
                                               : QStringLiteral("没有可以打开使用说明的程序，请直接打开 %1").arg(path));
}

} // namespace qavo
