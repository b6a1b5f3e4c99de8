#include "dialogs/fontdialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "desktop/accessibility.h"

namespace zn {

namespace {

constexpr int kSamplePoints = 10;  // the size a style is measured at

QFont FaceOf(const QString& family, const QString& style, int points) {
    return QFontDatabase::font(family, style, points);
}

bool IsBold(const QFont& face) {
    return face.weight() >= QFont::Bold;
}

// Oblique faces count as italic, as they are drawn.
bool IsItalic(const QFont& face) {
    return face.style() != QFont::StyleNormal;
}

// The style of `styles` nearest to bold and italic as asked: the slant first,
// then the weight; the first of equals.
int NearestStyle(const QString& family, const QStringList& styles, bool bold, bool italic) {
    const int weight = bold ? QFont::Bold : QFont::Normal;
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < styles.size(); ++i) {
        const QFont face = FaceOf(family, styles[i], kSamplePoints);
        const int distance =
            (IsItalic(face) != italic ? 1000 : 0) + std::abs(face.weight() - weight);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

TFontDialog::TFontDialog(QWidget* parent, LabelFont current)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      current_(std::move(current)),
      wantBold_(current_.style.bold),
      wantItalic_(current_.style.italic) {
    InstallAccessibility();  // its labels' and buttons' names without marks
    setWindowTitle(tr("Font"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    lbFamilies = new QListWidget(this);
    lbStyles = new QListWidget(this);
    lbSizes = new QListWidget(this);
    const auto column = [&](int at, const QString& heading, const QString& name, QListWidget* list,
                            int width) {
        auto* label = new QLabel(heading, this);
        label->setBuddy(list);
        list->setAccessibleName(name);
        list->setFixedSize(width, 150);
        grid->addWidget(label, 0, at);
        grid->addWidget(list, 1, at);
    };
    column(0, tr("&Font:"), tr("Font"), lbFamilies, 190);
    column(1, tr("Font st&yle:"), tr("Font style"), lbStyles, 190);
    column(2, tr("&Size:"), tr("Size"), lbSizes, 60);

    auto* sample = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    // A few letters of the user's own script.
    lbSample = new QLabel(tr("AaBbYyZz"), sample);
    lbSample->setAccessibleDescription(tr("How the map labels will look"));
    lbSample->setAlignment(Qt::AlignCenter);
    lbSample->setFixedHeight(48);
    sampleLayout->addWidget(lbSample);
    grid->addWidget(sample, 2, 0, 1, 3);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QDialogButtonBox::Ok);
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    grid->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family)) lbFamilies->addItem(family);
    // The labels are small: no other sizes are offered.
    for (int points = kMinLabelFontSize; points <= kMaxLabelFontSize; ++points)
        lbSizes->addItem(QString::number(points));

    SelectShownFont();
    connect(lbFamilies, &QListWidget::currentRowChanged, this, &TFontDialog::FamilyPicked);
    connect(lbStyles, &QListWidget::currentRowChanged, this, &TFontDialog::StylePicked);
    connect(lbSizes, &QListWidget::currentRowChanged, this, &TFontDialog::ShowSample);
}

void TFontDialog::SelectShownFont() {
    // The stored face when this machine has it, else the face drawn for it.
    QList<QListWidgetItem*> found =
        lbFamilies->findItems(QString::fromStdString(current_.name), Qt::MatchFixedString);
    if (found.isEmpty())
        found = lbFamilies->findItems(
            QFontInfo(QFont(QString::fromStdString(current_.name))).family(), Qt::MatchFixedString);
    if (!found.isEmpty()) lbFamilies->setCurrentItem(found.front());
    shownFamily_ = SelectedFamily();
    FillStyles(current_.style.bold, current_.style.italic);
    if (current_.size >= kMinLabelFontSize && current_.size <= kMaxLabelFontSize)
        lbSizes->setCurrentRow(current_.size - kMinLabelFontSize);
    shownSize_ = SelectedSize();
    ShowSample();
}

void TFontDialog::FillStyles(bool bold, bool italic) {
    filling_ = true;
    const QString family = SelectedFamily();
    QStringList styles = family.isEmpty() ? QStringList() : QFontDatabase::styles(family);
    // Lightest first, each weight upright before slanted.
    std::stable_sort(styles.begin(), styles.end(), [&](const QString& a, const QString& b) {
        const QFont fa = FaceOf(family, a, kSamplePoints);
        const QFont fb = FaceOf(family, b, kSamplePoints);
        return std::pair(fa.weight(), IsItalic(fa)) < std::pair(fb.weight(), IsItalic(fb));
    });
    lbStyles->clear();
    lbStyles->addItems(styles);
    // The face the system draws for the family with this weight and slant,
    // so that "Book" or "Regular" shows for a plain font, never the first
    // style of the list.
    QFont wanted(family);
    wanted.setBold(bold);
    wanted.setItalic(italic);
    int row = styles.indexOf(QFontInfo(wanted).styleName());
    if (row < 0) row = NearestStyle(family, styles, bold, italic);
    lbStyles->setCurrentRow(row);
    filling_ = false;
}

void TFontDialog::FamilyPicked() {
    FillStyles(wantBold_, wantItalic_);
    ShowSample();
}

void TFontDialog::StylePicked() {
    if (filling_) return;
    const QString style = SelectedStyle();
    if (style.isEmpty()) return;
    const QFont face = FaceOf(SelectedFamily(), style, kSamplePoints);
    wantBold_ = IsBold(face);
    wantItalic_ = IsItalic(face);
    styleChosen_ = true;
    ShowSample();
}

void TFontDialog::ShowSample() {
    const int size = SelectedSize() ? SelectedSize() : std::max(current_.size, 1);
    QFont face = FaceOf(SelectedFamily(), SelectedStyle(), size);
    face.setUnderline(current_.style.underline);
    lbSample->setFont(face);
}

QString TFontDialog::SelectedFamily() const {
    const QListWidgetItem* item = lbFamilies->currentItem();
    return item ? item->text() : QString();
}

QString TFontDialog::SelectedStyle() const {
    const QListWidgetItem* item = lbStyles->currentItem();
    return item ? item->text() : QString();
}

int TFontDialog::SelectedSize() const {
    const QListWidgetItem* item = lbSizes->currentItem();
    return item ? item->text().toInt() : 0;
}

LabelFont TFontDialog::Chosen() const {
    LabelFont chosen = current_;
    const QString family = SelectedFamily();
    if (!family.isEmpty() && family != shownFamily_) chosen.name = family.toStdString();
    if (styleChosen_) {
        chosen.style.bold = wantBold_;
        chosen.style.italic = wantItalic_;
    }
    const int size = SelectedSize();
    if (size != 0 && size != shownSize_) chosen.size = size;
    return chosen;
}

}  // namespace zn
