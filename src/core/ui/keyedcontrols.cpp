/*
 * Both keyed controls store each entry's key on the entry itself under Qt::UserRole, so keys move
 * and disappear with their entries; every lookup goes through KeyAt, which gives an empty string
 * for any index out of range. TDataTypeEdit limits typing with a pattern validator and, when its
 * content is read, replaces text that does not parse as a number with "0".
 */
#include "keyedcontrols.h"

#include <QPushButton>

#include <QLocale>
#include <QRegularExpressionValidator>

namespace qavo {

QPushButton* newButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // Without this, Enter in a dialog would press the first auto-default button.
    b->setAutoDefault(false);
    return b;
}

qint64 cellId(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const qint64 id = t.toLongLong(&ok);
    return ok ? id : qint64(t.toDouble());
}

namespace {
// The same role that addItem's user data uses, so combo keys added through addItem are read back
// here.
constexpr int KeyRole = Qt::UserRole;
}

// --- TComboKeyBox ----------------------------------------------------------------------------

TComboKeyBox::TComboKeyBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

void TComboKeyBox::AddItem(const QString& text, const QString& key)
{
    addItem(text, key);
}

QStringList TComboKeyBox::ItemKeys() const
{
    QStringList keys;
    for (int i = 0; i < count(); ++i)
        keys << KeyAt(i);
    return keys;
}

void TComboKeyBox::setItemKeys(const QStringList& keys)
{
    for (int i = 0; i < count(); ++i)
        setItemData(i, keys.value(i), KeyRole);
}

QString TComboKeyBox::KeyAt(int index) const
{
    // currentIndex() is -1 with nothing chosen, which this turns into an empty key.
    return index >= 0 && index < count() ? itemData(index, KeyRole).toString() : QString();
}

QString TComboKeyBox::CurrentKey() const
{
    return KeyAt(currentIndex());
}

int TComboKeyBox::IndexOfKey(const QString& key) const
{
    // The first entry with the key wins when keys repeat.
    for (int i = 0; i < count(); ++i)
        if (KeyAt(i) == key)
            return i;
    return -1;
}

bool TComboKeyBox::SelectKey(const QString& key)
{
    const int i = IndexOfKey(key);
    // An absent key gives -1, which clears the choice.
    setCurrentIndex(i);
    return i >= 0;
}

// --- TCheckListKeyBox ------------------------------------------------------------------------

TCheckListKeyBox::TCheckListKeyBox(QWidget* parent) : QListWidget(parent) {}

void TCheckListKeyBox::applyFlags(QListWidgetItem* item) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    // Read-only entries stay selectable but are disabled and cannot be toggled by the user.
    if (m_readOnly)
        f &= ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setFlags(f);
}

void TCheckListKeyBox::AddItem(const QString& text, const QString& key)
{
    auto* item = new QListWidgetItem(text, this);
    item->setData(KeyRole, key);
    item->setCheckState(Qt::Unchecked);
    // Flags are applied at add time, so a list already set read-only also locks entries added
    // later.
    applyFlags(item);
}

QStringList TCheckListKeyBox::ItemKeys() const
{
    QStringList keys;
    for (int i = 0; i < count(); ++i)
        keys << KeyAt(i);
    return keys;
}

void TCheckListKeyBox::setItemKeys(const QStringList& keys)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setData(KeyRole, keys.value(i));
}

QString TCheckListKeyBox::KeyAt(int index) const
{
    return index >= 0 && index < count() ? item(index)->data(KeyRole).toString() : QString();
}

int TCheckListKeyBox::IndexOfKey(const QString& key) const
{
    for (int i = 0; i < count(); ++i)
        if (KeyAt(i) == key)
            return i;
    return -1;
}

bool TCheckListKeyBox::Checked(int index) const
{
    // Any index out of range counts as unchecked.
    return index >= 0 && index < count() && item(index)->checkState() == Qt::Checked;
}

void TCheckListKeyBox::setChecked(int index, bool checked)
{
    if (index >= 0 && index < count())
        item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QStringList TCheckListKeyBox::CheckedKeys() const
{
    QStringList keys;
    for (int i = 0; i < count(); ++i)
        if (Checked(i))
            keys << KeyAt(i);
    return keys;
}

void TCheckListKeyBox::setCheckedKeys(const QStringList& keys)
{
    // Entries whose key is not listed are unchecked; listed keys matching no entry are ignored.
    for (int i = 0; i < count(); ++i)
        setChecked(i, keys.contains(KeyAt(i)));
}

void TCheckListKeyBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // The new flags are put on entries that already exist too.
    for (int i = 0; i < count(); ++i)
        applyFlags(item(i));
}

// --- TDataTypeEdit ---------------------------------------------------------------------------

TDataTypeEdit::TDataTypeEdit(QWidget* parent) : QLineEdit(parent) {}

TDataTypeEdit::TDataTypeEdit(TEditDataType type, QWidget* parent) : QLineEdit(parent)
{
    setDataType(type);
}

void TDataTypeEdit::setDataType(TEditDataType type)
{
    m_type = type;
    // The validator refuses other characters whether typed or pasted.
    switch (type) {
    case TEditDataType::dtString:
        setValidator(nullptr);
        break;
    case TEditDataType::dtInteger:
        // The pattern accepts an empty field, which Text() then turns into "0".
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
        break;
    case TEditDataType::dtFloat:
        // Several dots, such as "1.2.3", pass the validator but fail the parse in Text().
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), this));
        break;
    }
}

QString TDataTypeEdit::Text()
{
    const QString content = text();
    if (m_type == TEditDataType::dtString)
        return content;
    bool ok = false;
    // An empty field fails the parse; so does an integer too large for qint64, which also gives
    // "0".
    if (m_type == TEditDataType::dtInteger)
        content.toLongLong(&ok);
    else
        QLocale::c().toDouble(content, &ok);
    if (!ok) {
        // The field is rewritten as well, so what is shown matches the value returned.
        setText(QStringLiteral("0"));
        return QStringLiteral("0");
    }
    return content;
}

} // namespace qavo
