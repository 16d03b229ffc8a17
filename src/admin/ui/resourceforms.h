/*
 * Declares the menu-item window and the stock-input window. Each owns its own data object, m_obj,
 * keeps pointers to its field widgets and overrides the five TRefWindow steps.
 */
#pragma once
// The menu item window and the stock-input window.
#include "refwindow.h"

#include "admin/referenceobjs.h"
#include "admin/resourceobjs.h"

class QLineEdit;

namespace qavo {

class TfrmResource : public TRefWindow {
    Q_OBJECT
public:
    explicit TfrmResource(QWidget* parent = nullptr);

public:
    void Refresh() override;
    void AddRow() override;
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

protected:
    // A plain click on a grid row here also toggles that row's mark, the mark that deleting works
    // from.
    bool clickTogglesMark() const override { return true; }

private:
    // feeFlag chooses whether the discount box is emptied as well: adding keeps it, while deleting
    // and modifying clear it.
    void clearFields(bool feeFlag);
    void filterBySubGroup();
    TResource fields() const;
    TResourceInfoObj m_obj;
    TComboKeyBox* m_subGroup = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_unit = nullptr;
    TDataTypeEdit* m_price = nullptr;
    TDataTypeEdit* m_cost = nullptr;
    TComboKeyBox* m_state = nullptr;
    TComboKeyBox* m_feeFlag = nullptr;
    QLineEdit* m_quickKey = nullptr;
};

class TfrmResourceInput : public TRefWindow {
    Q_OBJECT
public:
    explicit TfrmResourceInput(QWidget* parent = nullptr);

public:
    void Refresh() override;
    void AddRow() override { DeleteRows(); }
    void DeleteRows() override;
    void ModifyRow() override;
    void PickRow() override;

protected:
    bool clickTogglesMark() const override { return true; }

private:
    void fillItems();
    void clearFields();
    TResourceInputInfoObj m_obj;
    TComboKeyBox* m_subGroup = nullptr;
    TComboKeyBox* m_item = nullptr;
    TDataTypeEdit* m_quantity = nullptr;
    TComboKeyBox* m_state = nullptr;
};

} // namespace qavo
