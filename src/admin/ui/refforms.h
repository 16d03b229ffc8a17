/*
 * Declares three TRefWindow subclasses. Each owns its reference object by value and keeps raw
 * pointers to field widgets that the window parents. The five row operations override TRefWindow's
 * virtuals, which the standard buttons and grid clicks call.
 */
#pragma once
// Maintenance windows with a lookup list: rooms, ordering methods, menu sub-groups.
#include "refwindow.h"

#include "admin/referenceobjs.h"

class QLineEdit;

namespace qavo {

class TfrmRoom : public TRefWindow {
    Q_OBJECT
public:
    explicit TfrmRoom(QWidget* parent = nullptr);
    // Text colour of a room row by its use state: olive free, red held, blue occupied.
    static bool UseStateColor(const QString& useState, QColor* color);

public:
    void Refresh() override;
    void AddRow() override;
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

private:
    void clearFields();
    // Shows the error itself and returns false when the capacity is above 999.
    bool capacityFits();
    TRoomSetupObj m_obj;
    TComboKeyBox* m_type = nullptr;
    QLineEdit* m_name = nullptr;
    // An integer edit whose IntValue is range-checked before it is used.
    TDataTypeEdit* m_capacity = nullptr;
    TComboKeyBox* m_state = nullptr;
};

class TfrmDoSet : public TRefWindow {
    Q_OBJECT
public:
    explicit TfrmDoSet(QWidget* parent = nullptr);

public:
    void Refresh() override;
    void AddRow() override;
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

private:
    void clearFields();
    TDoMethodInfoObj m_obj;
    QLineEdit* m_name = nullptr;
    TComboKeyBox* m_payType = nullptr;
    TComboKeyBox* m_state = nullptr;
};

class TfrmResourceTwoGroup : public TRefWindow {
    Q_OBJECT
public:
    explicit TfrmResourceTwoGroup(QWidget* parent = nullptr);

public:
    void Refresh() override;
    void AddRow() override;
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

protected:
    // Clicking a data cell past column 0 also flips that row's mark.
    bool clickTogglesMark() const override { return true; }

private:
    // group selects whether the first-level combo is reset too.
    void clearFields(bool group);
    TResourceGroupNextInfoObj m_obj;
    TComboKeyBox* m_group = nullptr;
    QLineEdit* m_name = nullptr;
    TComboKeyBox* m_state = nullptr;
};

} // namespace qavo
