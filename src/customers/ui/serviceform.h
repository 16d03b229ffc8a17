#pragma once
// The customer archive: the input column on the left, the photo panel and the customer grid on
// the right. Modify, delete and the photo buttons act on the customer whose fields are shown,
// remembered when they were filled from the grid, whatever row the grid shows as current later.
#include "customers/serviceinfoobj.h"
#include "customers/servimageobj.h"

#include <QWidget>

#include <functional>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace qavo {

class PhotoView;
class TComboKeyBox;
class TSumGrid;

class TfrmSevice : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSevice(QWidget* parent = nullptr);

    // How "加载相片" asks for a picture file; empty when the user cancels. Tests replace it.
    using PhotoFileChooser = std::function<QString(QWidget* parent)>;
    static void setPhotoFileChooser(PhotoFileChooser chooser);

    void Add();    // "新 增"
    void Modify(); // "修 改"
    void Delete(); // "删 除"
    void Search(); // "搜 索"
    // "清空": empties the fields and lists, so a new search starts from nothing; the fields then
    // show no customer.
    void ClearSearch();

    void LoadPhoto();       // "加载相片"
    void CancelLoad();      // "取消加载"
    void StorePhoto();      // "确定"
    void DeleteCurrentPhoto(); // "删除相片"
    void ShowPriorPhoto();  // "上一页"
    void ShowNextPhoto();   // "下一页"
    void ShowAsStrip();     // "切换窗口"
    void EnlargePanel();    // the unlabelled button

    // Archive number of the customer whose fields are shown; 0 when none.
    qint64 ShownServId() const { return m_shownServId; }
    TSumGrid* Grid() const { return m_grid; }
    PhotoView* Photo() const { return m_photo; }
    const PhotoCursor& Cursor() const { return m_cursor; }
    QString ChosenPhotoFile() const { return m_chosenFile; }

    enum class PanelMode { Normal, Strip, Enlarged };
    PanelMode panelMode() const { return m_panelMode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildInputColumn();
    QHBoxLayout* buildBirthdayRow(QWidget* column, const QString& objectName);
    QWidget* buildRightSide();
    void openArchive();
    void loadAll();
    void clearFields();
    void fillFromRow(int row);
    void updateAge();
    void readRecord(TService* s) const;
    void reloadPhotos();
    void showCurrentPhoto();
    void setPanelMode(PanelMode mode);
    void gridClicked(int col, int row);
    void gridDoubleClicked(int col, int row);
    void rowMarked(int row, bool selected);

    TServiceInfoObj m_customers;
    TServImageObj m_photos;
    PhotoCursor m_cursor;
    qint64 m_shownServId = 0;
    QString m_chosenFile;
    int m_filledByMark = 0; // row just filled by its mark, so the click that made it is not a second fill
    PanelMode m_panelMode = PanelMode::Normal;

    QLineEdit* m_name = nullptr;
    TComboKeyBox* m_sex = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_phone2 = nullptr;
    QLineEdit* m_phone3 = nullptr;
    QDateEdit* m_birthday = nullptr;
    QLineEdit* m_age = nullptr;
    TComboKeyBox* m_card = nullptr;
    QLineEdit* m_cardNbr = nullptr;
    QLineEdit* m_workUnit = nullptr;
    QLineEdit* m_workFunction = nullptr;
    QLineEdit* m_favourite = nullptr;
    QLineEdit* m_post = nullptr;
    QLineEdit* m_carNbr = nullptr;
    TComboKeyBox* m_source = nullptr;
    QLineEdit* m_remarks = nullptr;
    QLineEdit* m_pecOne = nullptr;
    QLineEdit* m_pecTwo = nullptr;
    QLineEdit* m_pecThree = nullptr;

    QWidget* m_panel = nullptr;
    PhotoView* m_photo = nullptr;
    TSumGrid* m_grid = nullptr;
};

} // namespace qavo
