// The font dialog of the map labels: a face, one of its styles and a size of
// 5 to 10 points, with a sample, and no effects. It opens on the font as it is
// drawn (a face this machine lacks shows as the face that stands in for it)
// and gives back the stored font with only what the user changed, so that
// confirming it untouched changes nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "settings/appsettings.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zn {

inline constexpr int kMinLabelFontSize = 5;
inline constexpr int kMaxLabelFontSize = 10;

// The label font as the settings keep it ("Font face", "Font size", "Font style").
struct LabelFont {
    std::string name = "Small Fonts";
    int size = 7;
    FontStyle style;
    friend bool operator==(const LabelFont&, const LabelFont&) = default;
};

class TFontDialog : public QDialog {
    Q_OBJECT
public:
    TFontDialog(QWidget* parent, LabelFont current);

    // The font OK gives: the one the dialog opened with, with the face, the
    // style and the size the user picked in place of the shown ones. Underline
    // has no control here and stays as it was.
    LabelFont Chosen() const;

    QListWidget* lbFamilies = nullptr;
    QListWidget* lbStyles = nullptr;
    QListWidget* lbSizes = nullptr;
    QLabel* lbSample = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void SelectShownFont();
    // Lists the styles of the selected family and selects the one that draws
    // `bold` and `italic` (the face the system would draw for them).
    void FillStyles(bool bold, bool italic);
    void FamilyPicked();
    void StylePicked();
    void ShowSample();
    QString SelectedFamily() const;
    QString SelectedStyle() const;
    int SelectedSize() const;  // 0 when none is selected

    LabelFont current_;
    bool wantBold_;  // the style asked for: as stored, or as last picked
    bool wantItalic_;
    QString shownFamily_;  // the face and size selected at opening
    int shownSize_ = 0;
    bool styleChosen_ = false;
    bool filling_ = false;
};

}  // namespace zn
