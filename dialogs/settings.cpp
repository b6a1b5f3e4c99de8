#include "dialogs/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "cities/addedcities.h"
#include "core/inifile.h"
#include "desktop/help.h"
#include "desktop/messagebox.h"
#include "desktop/pixelfont.h"
#include "desktop/shell.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/clockupdate.h"

#ifndef ZONARIA_VERSION
#error "ZONARIA_VERSION must be defined by the build"
#endif

namespace zn {

namespace {

constexpr int kClientWidth = 448;
constexpr int kClientHeight = 280;

const char* const kNoStatus =
    QT_TRANSLATE_NOOP("zn::TznSettings", "No status information available");
// The Cities page's left column: the search field, the atlas's hint under it
// when it shows, and the list, which gives the hint its room.
const QRect kSearchBounds(16, 40, 169, 21);
const QRect kAtlasHintBounds(16, 63, 169, 28);
const QRect kAllCitiesBounds(16, 64, 169, 113);
const QRect kAllCitiesUnderHint(16, 92, 169, 85);

// The most cities a search lists.
constexpr int kMaxFoundCities = 200;
// Where a listed city found in the atlas keeps its index there.
constexpr int kAtlasIndexRole = Qt::UserRole;

const char* const kAtlasCredit = QT_TRANSLATE_NOOP(
    "zn::TznSettings", "City data from GeoNames, geonames.org, licensed under CC BY 4.0");
const char* const kUpdateRunning =
    QT_TRANSLATE_NOOP("zn::TznSettings", "A clock update is running; its result will show here.");

// Where a placed control stands at left to right; at right to left it stands
// mirrored inside its parent (Qt mirrors laid-out windows, not placed ones).
const char* const kDesignedPlace = "znDesignedPlace";

std::function<bool(TFontDialog&)>& FontDialogHandler() {
    static std::function<bool(TFontDialog&)> handler;
    return handler;
}

std::function<QString(const QString&)>& SkinDialogHandler() {
    static std::function<QString(const QString&)> handler;
    return handler;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QString& s) {
    return s.toStdString();
}

// Puts a placed control at its left-to-right place, or at right to left at
// the mirror of it inside its parent.
void ShowAtPlace(QWidget* control) {
    const QRect designed = control->property(kDesignedPlace).toRect();
    const QWidget* parent = control->parentWidget();
    control->setGeometry(parent && control->isRightToLeft()
                             ? QStyle::visualRect(Qt::RightToLeft, parent->rect(), designed)
                             : designed);
}

// Keeps the placed children of the watched widgets at their places, mirrored
// again whenever a parent's width or direction changes.
class PlaceKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            for (QObject* child : watched->children())
                if (auto* w = qobject_cast<QWidget*>(child);
                    w && w->property(kDesignedPlace).isValid())
                    ShowAtPlace(w);
        return false;
    }
};

// A label placed at its position and sized to its text.
QLabel* AddLabel(QWidget* parent, int x, int y, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->move(x, y);
    label->adjustSize();
    label->setProperty(kDesignedPlace, label->geometry());
    return label;
}

template <typename Control>
Control* Place(Control* control, const QRect& bounds, const QString& hint = {}) {
    control->setGeometry(bounds);
    control->setProperty(kDesignedPlace, bounds);
    if (!hint.isEmpty()) {
        control->setToolTip(hint);
        control->setAccessibleDescription(hint);
    }
    return control;
}

QGroupBox* AddGroup(QWidget* parent, const QRect& bounds, const QString& caption) {
    return Place(new QGroupBox(caption, parent), bounds);
}

QPushButton* AddButton(QWidget* parent, const QRect& bounds, const QString& caption,
                       const QString& hint = {}) {
    return Place(new QPushButton(caption, parent), bounds, hint);
}

QRadioButton* AddRadio(QWidget* parent, const QRect& bounds, const QString& caption,
                       const QString& hint) {
    return Place(new QRadioButton(caption, parent), bounds, hint);
}

// A caption as it shows: without the marks of its mnemonic.
QString ShownCaption(QString caption) {
    static const QRegularExpression kMnemonic(QStringLiteral("&(.)"));
    return caption.replace(kMnemonic, QStringLiteral("\\1"));
}

// The part of a button its style leaves for the caption.
QRect CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = ShownCaption(button->text());
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button))
        room = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(button))
        room = QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(room, &option, button);
}

// A button whose caption the font makes wider than designed grows to the
// right; its place stays.
void WidenToCaption(QAbstractButton* button) {
    const int missing = button->fontMetrics().horizontalAdvance(ShownCaption(button->text())) -
                        CaptionRoom(button).width();
    if (missing <= 0) return;
    button->resize(button->width() + missing, button->height());
    // A button near its box's right edge grows to the left instead, keeping
    // its designed margin, so that a longer caption never leaves the box.
    const QWidget* parent = button->parentWidget();
    if (!parent || !qobject_cast<const QPushButton*>(button)) return;
    const QRect designed = button->property(kDesignedPlace).toRect();
    const int margin = std::max(0, parent->width() - (designed.x() + designed.width()));
    const int overflow = button->geometry().right() + 1 + margin - parent->width();
    if (overflow > 0) button->move(std::max(0, button->x() - overflow), button->y());
}

// Grows a word-wrapped label down to hold its text; true when it had to.
bool GrowToText(QLabel* label) {
    const int needed = label->heightForWidth(label->width());
    if (needed <= label->height()) return false;
    label->resize(label->width(), needed);
    return true;
}

// Moves `control` right, when need be, to keep `gap` pixels after `before` on
// its row; with `keepRightEdge` it narrows instead of moving its right edge.
void KeepClearOf(QWidget* control, const QWidget* before, int gap, bool keepRightEdge = false) {
    const int shift = before->geometry().right() + 1 + gap - control->x();
    if (shift <= 0) return;
    const int width = keepRightEdge ? control->width() - shift : control->width();
    control->setGeometry(control->x() + shift, control->y(), width, control->height());
}

// Shows the font dialog; true when it is confirmed.
bool RunFontDialog(TFontDialog& dialog) {
    if (const auto& handler = FontDialogHandler()) return handler(dialog);
    dialog.setWindowModality(Qt::WindowModal);  // the tray menu still answers
    return dialog.exec() == QDialog::Accepted;
}

// The chooser's preview: the picture under the selection, scaled to fit.
void AddPreview(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("skinPreview"));
    preview->setFixedSize(205, 123);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) {
                         const QImage image = SkinPreview(path, preview->size());
                         if (image.isNull())
                             preview->clear();
                         else
                             preview->setPixmap(QPixmap::fromImage(image));
                     });
}

QString RunSkinDialog(QWidget* parent, const QString& startFolder) {
    if (const auto& handler = SkinDialogHandler()) return handler(startFolder);
    QFileDialog dialog(parent, TznSettings::tr("Choose skin file"), startFolder,
                       TznSettings::tr("Skins (*.bmp)"));
    // The same dialog on every desktop, with room for the preview.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::WindowModal);  // the tray menu still answers
    AddPreview(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

std::optional<QImage> LoadValidSkin(const QString& path) {
    // "Skin" must name this file again at the next start: a name the settings
    // file would alter (a line break, a blank at the end, more than a read
    // returns) would name another one, or none.
    if (!ini::HoldsValue(S(path))) return std::nullopt;
    // The exact file chosen: its name may hold characters a pattern would
    // take for wildcards. Only a regular file gets as far as being opened.
    if (!IsSkinFileSize(ExactFileSize(S(path)))) return std::nullopt;
    QImage picture = ReadWholeSkin(path);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

void SetFontDialogHandler(std::function<bool(TFontDialog&)> handler) {
    FontDialogHandler() = std::move(handler);
}

void SetSkinDialogHandler(std::function<QString(const QString&)> handler) {
    SkinDialogHandler() = std::move(handler);
}

// ---------------------------------------------------------------------------
// The dialog

TznSettings::TznSettings(QWidget* owner, SettingsContext context)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)),
      edits_(context_.settingsFile, context_.cityData) {
    setWindowTitle(tr("Zonaria Settings"));
    setFixedSize(kClientWidth, kClientHeight);
    PageControl = Place(new QTabWidget(this), {8, 8, 433, 233});
    PageControl->setAccessibleName(tr("Settings pages"));
    // Created in the pages' order, so that Tab follows their layout.
    CreateGeneralPage();
    CreateClockPage();
    CreateMapPage();
    CreateCitiesPage();
    CreateAboutPage();
    CreateAboutMakerPage();
    CreateButtons();
    PageControl->setCurrentWidget(General);
    // The page tabs hold the focus first: the arrow keys switch pages.
    PageControl->setFocus();
    ConnectHandlers();
    FormCreate();
    PlaceOverOwner();
}

TznSettings::~TznSettings() = default;

void TznSettings::CreateGeneralPage() {
    General = new QWidget;
    PageControl->addTab(General, tr("&General"));
    QGroupBox* settings = AddGroup(General, {8, 8, 409, 81}, tr(" Settings "));
    cbSysTray = Place(new QCheckBox(tr("&Run in system tray?"), settings), {24, 24, 137, 17},
                      tr("Show only an icon in the system tray when minimized"));
    QGroupBox* skin = AddGroup(General, {8, 96, 409, 97}, tr(" Skin "));
    edSkinFile = Place(new QLineEdit(skin), {24, 24, 369, 21},
                       tr("File containing the skin for the program window"));
    edSkinFile->setAccessibleName(tr("Skin file"));
    btnSkin = AddButton(skin, {320, 56, 72, 24}, tr("&Choose..."), tr("Choose a new skin"));
}

void TznSettings::CreateClockPage() {
    Clock_settings = new QWidget;
    PageControl->addTab(Clock_settings, tr("C&lock"));
    QGroupBox* g = AddGroup(Clock_settings, {8, 8, 409, 185}, tr(" Update system clock "));
    rbNever = AddRadio(g, {32, 24, 113, 17}, tr("&Never"),
                       tr("Select this if your computer doesn't have an Internet connection"));
    rbManually = AddRadio(g, {32, 44, 113, 17}, tr("M&anually"),
                          tr("Set the clock only when you click the \"Set Clock\" button"));
    rbAuto = AddRadio(g, {32, 64, 121, 17}, tr("Automatically, &every"),
                      tr("Set the clock automatically, at regular intervals (use if you have a "
                         "permanent Internet connection)"));
    seInterval = Place(new QSpinBox(g), {160, 62, 48, 22},
                       tr("How many hours pass between two automatic clock updates"));
    // Named for what it holds: it has no caption of its own before it.
    seInterval->setAccessibleName(tr("Update interval in hours"));
    seInterval->setRange(kMinUpdateIntervalHours, kMaxUpdateIntervalHours);
    seInterval->setValue(6);
    // A number out of range, or none, left in the field becomes the nearest
    // hour allowed, not the value before.
    seInterval->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    hoursLabel_ = AddLabel(g, 224, 66, tr("hour&s"));
    hoursLabel_->setBuddy(seInterval);
    rbAutoDUN = AddRadio(g, {32, 84, 273, 17}, tr("Automatically, when &dial-up connection active"),
                         tr("Set the clock at intervals, when a dial-up connection is active"));
    serverLabel_ = AddLabel(g, 32, 112, tr("&Use this time server:"));
    cbTimeServers =
        Place(new QComboBox(g), {160, 110, 232, 21}, tr("Name of the Internet time server"));
    serverLabel_->setBuddy(cbTimeServers);
    cbTimeServers->setAccessibleName(tr("Time server"));
    cbTimeServers->setEditable(true);
    cbTimeServers->setInsertPolicy(QComboBox::NoInsert);
    cbTimeServers->addItems(TimeServerList(true));
    btnUpdate = AddButton(g, {320, 24, 72, 24}, tr("Update N&ow"), tr("Update the clock now"));
    imStatus = Place(new QLabel(g), {32, 142, 17, 17});
    imStatus->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(17, 17));
    imStatus->setAccessibleName(tr("Status"));
    lbStatus = Place(new QLabel(g), {56, 144, 337, 33});
    lbStatus->setTextFormat(Qt::PlainText);
    lbStatus->setWordWrap(true);
    lbStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbStatus->setAccessibleDescription(tr("The result of the last clock update"));

    updateGroup_ = new QButtonGroup(this);
    int type = 0;
    for (QRadioButton* b : {rbNever, rbManually, rbAuto, rbAutoDUN})
        updateGroup_->addButton(b, type++);
}

void TznSettings::CreateMapPage() {
    Map_tab = new QWidget;
    PageControl->addTab(Map_tab, tr("&Map"));
    gbMapView = AddGroup(Map_tab, {8, 8, 409, 185}, tr(" Map view "));
    QGroupBox* g = gbMapView;
    AddLabel(g, 24, 24, tr("Choose a map view to suit your location"));
    const QString hint = tr("Choose the map you want to display");
    rbEurope = AddRadio(g, {32, 44, 200, 17}, tr("World, centered on &Europe"), hint);
    rbAmerica = AddRadio(g, {32, 64, 200, 17}, tr("World, centered on &America"), hint);
    rbAustralasia = AddRadio(g, {32, 84, 200, 17}, tr("World, centered on Au&stralasia"), hint);
    rbEuropeOnly = AddRadio(g, {32, 104, 200, 17}, tr("Europe and &central Asia"), hint);
    rbUSAonly = AddRadio(g, {32, 124, 200, 17}, tr("North America &only"), hint);
    cbShadow = Place(new QCheckBox(tr("Sho&w Sun's shadow"), g), {24, 152, 137, 17},
                     tr("Show night and day on the map"));
    cbLabelLayout = Place(new QCheckBox(tr("&Keep labels apart"), g), {200, 152, 190, 17},
                          tr("Move city labels off each other and inside the map"));
    btnMapFont = AddButton(g, {320, 28, 72, 24}, tr("&Font..."),
                           tr("Select the font to use for cities on the map"));
    // The group keeps its hints to itself: none of them is ever shown.
    for (QWidget* w : g->findChildren<QWidget*>()) w->installEventFilter(this);

    mapGroup_ = new QButtonGroup(this);
    int view = 0;
    for (QRadioButton* b : {rbEurope, rbAmerica, rbAustralasia, rbEuropeOnly, rbUSAonly})
        mapGroup_->addButton(b, view++);
}

void TznSettings::CreateCitiesPage() {
    Display_settings = new QWidget;
    PageControl->addTab(Display_settings, tr("Ci&ties"));
    QGroupBox* g = AddGroup(Display_settings, {8, 8, 409, 185}, tr(" Cities to display "));
    QLabel* citiesLabel = AddLabel(g, 16, 24, tr("C&ities"));
    QLabel* displayLabel = AddLabel(g, 224, 24, tr("&Display"));
    edCitySearch = Place(new QLineEdit(g), kSearchBounds,
                         tr("Type a part of a city's name to find any city of the world"));
    edCitySearch->setPlaceholderText(tr("Search any city"));
    edCitySearch->setAccessibleName(tr("Search any city"));
    edCitySearch->setClearButtonEnabled(true);
    edCitySearch->installEventFilter(this);
    // The search lists its finds in the list under it, which the arrow keys
    // move through from the field.
    citiesLabel->setBuddy(edCitySearch);
    lbAtlasHint = Place(new QLabel(g), kAtlasHintBounds);
    lbAtlasHint->setTextFormat(Qt::PlainText);  // the atlas's reason is outside text
    lbAtlasHint->setWordWrap(true);
    lbAtlasHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbAtlasHint->hide();
    // Both lists are kept sorted by the dialog (CityNameLess), which fills a
    // long list in one go; the cities found are listed best first.
    lbAllCities = Place(new QListWidget(g), kAllCitiesBounds,
                        tr("The full list of cities you can choose from"));
    lbAllCities->setAccessibleName(tr("Available cities"));
    lbAllCities->setUniformItemSizes(true);
    btnAdd = AddButton(g, {193, 72, 24, 24}, QStringLiteral(">"),
                       tr("Add a city to the list of those displayed"));
    btnAdd->setAccessibleName(tr("Add city"));
    btnDel = AddButton(g, {193, 96, 24, 24}, QStringLiteral("<"),
                       tr("Remove a city from the list of those displayed"));
    btnDel->setAccessibleName(tr("Remove city"));
    lbDisplayCities = Place(new QListWidget(g), {224, 40, 169, 137},
                            tr("The list of cities you want to display on the selected map"));
    lbDisplayCities->setAccessibleName(tr("Displayed cities"));
    lbDisplayCities->setUniformItemSizes(true);
    displayLabel->setBuddy(lbDisplayCities);
}

void TznSettings::CreateAboutPage() {
    About_tab = new QWidget;
    PageControl->addTab(About_tab, tr("A&bout"));
    auto* icon = Place(new QLabel(About_tab), {24, 24, 32, 32});
    icon->setPixmap(QPixmap(QStringLiteral(":/zonaria/zonaria.png"))
                        .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAccessibleName(QStringLiteral("Zonaria"));
    QLabel* name = AddLabel(About_tab, 72, 24, QString());
    name->setFont(PixelFont(font().family(), 19, true));
    QPalette navy = name->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(navy);
    name->setText(QStringLiteral("Zonaria"));
    name->adjustSize();
    AddLabel(About_tab, 72, 56, tr("Version %1").arg(QStringLiteral(ZONARIA_VERSION)));
    lbURL = AddLabel(About_tab, 72, 104, Q(context_.makerWebSite));
    QFont link = lbURL->font();
    link.setUnderline(true);
    lbURL->setFont(link);
    QPalette blue = lbURL->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lbURL->setPalette(blue);
    lbURL->setCursor(Qt::PointingHandCursor);
    lbURL->adjustSize();
    lbURL->setAccessibleDescription(tr("The maker's web site; click to open it"));
    lbURL->installEventFilter(this);
    // The world atlas's licence asks for this credit wherever its data shows.
    lbAtlasCredit = Place(new QLabel(tr(kAtlasCredit), About_tab), {72, 136, 330, 33});
    lbAtlasCredit->setTextFormat(Qt::PlainText);
    lbAtlasCredit->setWordWrap(true);
    lbAtlasCredit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TznSettings::CreateAboutMakerPage() {
    About2_tab = new QWidget;
    PageControl->addTab(About2_tab, tr("About Hal&vex"));
    QLabel* heading = AddLabel(About2_tab, 24, 24, QString());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setText(tr("About Halvex"));
    heading->adjustSize();
    const auto paragraph = [this](const QRect& bounds, const QString& text) {
        auto* label = Place(new QLabel(text, About2_tab), bounds);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    makerText_[0] = paragraph({24, 48, 280, 49},
                              tr("Halvex is a small workshop that makes quiet, dependable desktop "
                                 "tools: programs that do one job well and stay out of the way."));
    makerText_[1] = paragraph({24, 96, 280, 65},
                              tr("Zonaria is free to use. Ideas, skins and city lists from its "
                                 "users are always welcome; the web site on the About page tells "
                                 "how to reach us."));
    auto* picture = Place(new QLabel(About2_tab), {328, 24, 64, 64});
    picture->setPixmap(QPixmap(QStringLiteral(":/zonaria/halvex.png")));
    picture->setAccessibleName(QStringLiteral("Halvex"));
}

void TznSettings::CreateButtons() {
    btnOK = AddButton(this, {208, 248, 72, 24}, tr("OK"));
    btnOK->setDefault(true);  // Enter
    btnCancel = AddButton(this, {288, 248, 72, 24}, tr("Cancel"));
    btnHelp = AddButton(this, {368, 248, 72, 24}, tr("&Help"));
    // Enter presses OK wherever the focus is, a page's own buttons included.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
}

void TznSettings::ConnectHandlers() {
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);  // Esc as well
    connect(btnHelp, &QPushButton::clicked, this, &TznSettings::btnHelpClick);
    connect(rbNever, &QRadioButton::clicked, this, &TznSettings::rbNeverClick);
    for (QRadioButton* b : {rbManually, rbAuto, rbAutoDUN})
        connect(b, &QRadioButton::clicked, this, [this, b] { AutomaticallyClick(b); });
    for (QAbstractButton* b : mapGroup_->buttons())
        connect(b, &QRadioButton::clicked, this, &TznSettings::rbMapTypeClick);
    connect(btnAdd, &QPushButton::clicked, this, &TznSettings::btnAddClick);
    connect(btnDel, &QPushButton::clicked, this, &TznSettings::btnDelClick);
    // A double-click moves a city across, as the arrow buttons do.
    connect(lbAllCities, &QListWidget::itemDoubleClicked, this, &TznSettings::btnAddClick);
    connect(lbDisplayCities, &QListWidget::itemDoubleClicked, this, &TznSettings::btnDelClick);
    connect(edCitySearch, &QLineEdit::textChanged, this, &TznSettings::edCitySearchChange);
    // The search field has the keyboard whenever the Cities page opens.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == Display_settings) edCitySearch->setFocus();
    });
    connect(btnMapFont, &QPushButton::clicked, this, &TznSettings::btnMapFontClick);
    connect(btnSkin, &QPushButton::clicked, this, &TznSettings::btnSkinClick);
    connect(btnUpdate, &QPushButton::clicked, this, &TznSettings::btnUpdateClick);
}

void TznSettings::FitCaptions() {
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->wordWrap() && !label->text().isEmpty()) label->adjustSize();
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
            qobject_cast<QRadioButton*>(button))
            WidenToCaption(button);
    // The rows where a caption has a control after it.
    KeepClearOf(seInterval, rbAuto, 7);
    KeepClearOf(hoursLabel_, seInterval, 16);
    KeepClearOf(cbTimeServers, serverLabel_, 8, true);
    // The second paragraph starts below a first one that had to grow.
    if (GrowToText(makerText_[0]))
        makerText_[1]->move(makerText_[1]->x(),
                            std::max(makerText_[1]->y(), makerText_[0]->geometry().bottom() + 1));
    GrowToText(makerText_[1]);
    GrowToText(lbAtlasCredit);
    WidenToTabs();
}

void TznSettings::WidenToTabs() {
    // The page tabs show whole, never behind scroll arrows: where a language's
    // tab captions need more than the pages' width (Japanese, in a CJK font,
    // does), the pages and the dialog widen, and the buttons below keep their
    // place at the right edge.
    const int missing = PageControl->tabBar()->sizeHint().width() - PageControl->width();
    if (missing <= 0) return;
    setFixedSize(width() + missing, height());
    PageControl->resize(PageControl->width() + missing, PageControl->height());
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) b->move(b->x() + missing, b->y());
}

void TznSettings::KeepPlacesMirrored() {
    auto* keeper = new PlaceKeeper(this);
    QSet<QWidget*> parents;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->property(kDesignedPlace).isValid()) continue;
        // Where the captions left it, at left to right.
        w->setProperty(kDesignedPlace, w->geometry());
        if (QWidget* parent = w->parentWidget(); parent && !parents.contains(parent)) {
            parents.insert(parent);
            parent->installEventFilter(keeper);
        }
        ShowAtPlace(w);
    }
}

void TznSettings::PlaceOverOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect shown = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
    move(CentredOverOwner(shown, size(), screen->availableGeometry()));
}

bool TznSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edCitySearch)
        return PassSearchKey(event) || QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip && watched != lbURL) return true;  // the map group's
    if (watched == lbURL && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lbURL->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        lbURLClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TznSettings::FormCreate() {
    // The owner's face at the height the pages were laid out for; captions
    // that need more room in it get it.
    setFont(PixelFont((parentWidget() ? parentWidget()->font() : font()).family(), 11));
    FitCaptions();
    KeepPlacesMirrored();
    const std::string log = ReadSetting(context_.settingsFile, kClockSection, "Log", "");
    lbStatus->setText(log.empty() ? tr(kNoStatus) : Q(log));
    if (context_.w32tmPath.empty() && !context_.timeSyncRuns)
        cbTimeServers->removeItem(cbTimeServers->count() - 1);
}

void TznSettings::CopySettingsIn(const SettingsValues& values) {
    cityListSection_ = values.CityListSection;
    cbSysTray->setChecked(values.TrayMode);
    edSkinFile->setText(Q(values.SkinFile));
    if (QRadioButton* b = UpdateTypeButton(values.UpdateType)) Check(b);
    seInterval->setValue(ClampUpdateInterval(values.UpdateInterval));
    cbTimeServers->setEditText(ShownTimeServer(values.TimeServer));
    cbShadow->setChecked(values.ShowShadow);
    cbLabelLayout->setChecked(values.LabelsApart);
    if (QRadioButton* b = MapViewButton(values.MapView)) Check(b);

    mapFont_ = {values.LabelFontName, values.LabelFontSize, values.LabelFontStyle};

    ShowAllCities();

    rbMapTypeClick();
}

SettingsChoice TznSettings::Choice() {
    SettingsChoice c;
    c.trayMode = cbSysTray->isChecked();
    c.updateType = CheckedUpdateType();
    // The text as it stands: a typed value not yet taken in still counts.
    c.updateInterval = IntervalFromText(seInterval->cleanText());
    c.mapView = CheckedMapView();
    // As stored unless the font dialog changed it, even a face this machine lacks.
    c.fontName = mapFont_.name;
    c.fontSize = mapFont_.size;
    c.fontStyle = mapFont_.style;
    c.showShadow = cbShadow->isChecked();
    c.labelsApart = cbLabelLayout->isChecked();
    c.timeServer = StoredTimeServer(cbTimeServers->currentText());
    c.displayLists = edits_.ListsToWrite(cityListSection_);
    return c;
}

void TznSettings::Check(QRadioButton* button) {
    button->setChecked(true);
    if (button == rbNever)
        rbNeverClick();
    else if (button == rbManually || button == rbAuto || button == rbAutoDUN)
        AutomaticallyClick(button);
    else
        rbMapTypeClick();
}

QRadioButton* TznSettings::UpdateTypeButton(int type) const {
    return qobject_cast<QRadioButton*>(updateGroup_->button(type));
}

QRadioButton* TznSettings::MapViewButton(int view) const {
    return qobject_cast<QRadioButton*>(mapGroup_->button(view));
}

std::optional<int> TznSettings::CheckedUpdateType() const {
    const int id = updateGroup_->checkedId();
    return id >= 0 ? std::optional<int>(id) : std::nullopt;
}

std::optional<int> TznSettings::CheckedMapView() const {
    const int id = mapGroup_->checkedId();
    return id >= 0 ? std::optional<int>(id) : std::nullopt;
}

void TznSettings::rbNeverClick() {
    cbTimeServers->setEnabled(!rbNever->isChecked());
}

void TznSettings::AutomaticallyClick(QRadioButton* sender) {
    cbTimeServers->setEnabled(sender->isChecked());
}

void TznSettings::rbMapTypeClick() {
    if (const auto view = CheckedMapView()) cityListSection_ = zn::CityListSection(*view);
    ShowDisplayList();
    // The buttons follow the list shown, whichever view it belongs to.
    EnableListButtons();
}

void TznSettings::ShowDisplayList() {
    QStringList shown;
    for (const DisplayListEdits::Entry& e : edits_.Entries(cityListSection_)) shown << e.text;
    std::stable_sort(shown.begin(), shown.end(), CityNameLess);
    lbDisplayCities->clear();
    lbDisplayCities->addItems(shown);
}

void TznSettings::EnableListButtons() {
    btnAdd->setEnabled(lbDisplayCities->count() < kMaxDisplayedCities);
    btnDel->setEnabled(lbDisplayCities->count() >= 1);
}

void TznSettings::btnAddClick() {
    const QListWidgetItem* item = CityToAdd();
    // A full list takes nothing, so no atlas city is stored for it.
    if (item && lbDisplayCities->count() < kMaxDisplayedCities) {
        const QString added = LabelToAdd(*item);
        if (edits_.Add(cityListSection_, added)) {
            ShowDisplayList();
            const auto found = lbDisplayCities->findItems(added, Qt::MatchExactly);
            if (!found.isEmpty()) lbDisplayCities->setCurrentItem(found.front());
        }
    }
    EnableListButtons();
}

// The selected city, or while a search shows its finds, the first of them.
QListWidgetItem* TznSettings::CityToAdd() const {
    QListWidgetItem* item = lbAllCities->currentItem();
    if (item && item->isSelected()) return item;
    return edCitySearch->text().isEmpty() ? nullptr : lbAllCities->item(0);
}

// The display-list entry for a listed city: a table city's label as listed;
// an atlas city's row label, its row written first where the table has none.
// "" when the row could not be written, after saying so.
QString TznSettings::LabelToAdd(const QListWidgetItem& item) {
    const QVariant atlasIndex = item.data(kAtlasIndexRole);
    if (!atlasIndex.isValid()) return item.text();
    const int index = atlasIndex.toInt();
    if (!atlas_ || !context_.cityData || index < 0 || index >= int(atlas_->Cities().size()))
        return {};
    const AddedCity added =
        AddAtlasCity(*context_.cityData, atlas_->Cities()[size_t(index)], context_.addedCitiesFile,
                     QDateTime::currentMSecsSinceEpoch());
    if (added.label.isEmpty()) {
        const QString text =
            context_.addedCitiesFile.empty()
                ? tr("%1 could not be added: the file for added cities cannot be written.")
                      .arg(item.text())
                : tr("%1 could not be added: the file %2 cannot be written.")
                      .arg(item.text(), Q(context_.addedCitiesFile));
        ShowMessageBox(this, QStringLiteral("Zonaria"), text, BoxIcon::Exclamation);
        return {};
    }
    // The table grew: the search is made anew, and finds the city among the
    // table's from now on.
    if (added.written) {
        search_.reset();
        QTimer::singleShot(0, this, &TznSettings::edCitySearchChange);
    }
    return added.label;
}

void TznSettings::edCitySearchChange() {
    const QString text = edCitySearch->text();
    if (text.isEmpty())
        ShowAllCities();
    else
        ShowFoundCities(text);
}

void TznSettings::ShowAllCities() {
    QStringList labels = context_.cityData ? OfferedCityLabels(*context_.cityData) : QStringList();
    std::sort(labels.begin(), labels.end(), CityNameLess);
    lbAllCities->clear();
    lbAllCities->addItems(labels);
}

void TznSettings::ShowFoundCities(const QString& text) {
    const std::vector<CitySearchHit> hits = Search().Find(text, kMaxFoundCities);
    lbAllCities->clear();
    for (const CitySearchHit& hit : hits) {
        if (hit.text.isEmpty()) continue;
        auto* item = new QListWidgetItem(hit.text);
        if (hit.source == CitySearchHit::Source::Atlas) item->setData(kAtlasIndexRole, hit.index);
        lbAllCities->addItem(item);
    }
}

const CitySearch& TznSettings::Search() {
    if (!atlas_) {
        atlas_ = context_.loadAtlas ? context_.loadAtlas() : Atlas();
        ShowAtlasHint();
    }
    if (!search_) {
        static const CityTable kNoCities;
        search_ = std::make_unique<CitySearch>(context_.cityData ? *context_.cityData : kNoCities,
                                               *atlas_);
    }
    return *search_;
}

void TznSettings::ShowAtlasHint() {
    if (atlas_->IsAvailable()) return;
    const QString problem = atlas_->Problem();
    lbAtlasHint->setText(problem.isEmpty() ? tr("World atlas not available")
                                           : tr("World atlas not available: %1").arg(problem));
    lbAtlasHint->show();
    lbAllCities->setProperty(kDesignedPlace, kAllCitiesUnderHint);
    ShowAtPlace(lbAllCities);
}

// Keys the search field passes on: Enter adds the city (the dialog stays
// open), the arrows and page keys move through the cities found.
bool TznSettings::PassSearchKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            btnAddClick();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(lbAllCities, event);
            return true;
        default:
            return false;
    }
}

void TznSettings::btnDelClick() {
    const QListWidgetItem* item = lbDisplayCities->currentItem();
    if (item && item->isSelected() && edits_.Remove(cityListSection_, item->text()))
        ShowDisplayList();
    EnableListButtons();
}

void TznSettings::btnMapFontClick() {
    TFontDialog MapFontDialog(this, mapFont_);
    if (RunFontDialog(MapFontDialog)) mapFont_ = MapFontDialog.Chosen();
}

void TznSettings::btnSkinClick() {
    const QString file = RunSkinDialog(this, Q(context_.skinsFolder));
    if (file.isEmpty()) return;
    const std::optional<QImage> skin = LoadValidSkin(file);
    if (!skin) {
        ShowMessageBox(this, QStringLiteral("Zonaria"), tr("%1 is not a valid skin file").arg(file),
                       BoxIcon::Information);
        return;
    }
    edSkinFile->setText(file);
    if (context_.applySkin) context_.applySkin(S(file), *skin);
}

void TznSettings::btnUpdateClick() {
    QCoreApplication::processEvents();
    if (context_.updateRunning && context_.updateRunning()) {
        lbStatus->setText(tr(kUpdateRunning));
        return;
    }
    if (context_.updateClock) context_.updateClock(StoredTimeServer(cbTimeServers->currentText()));
    QCoreApplication::processEvents();
    lbStatus->setText(Q(ReadSetting(context_.settingsFile, kClockSection, "Log", "")));
}

void TznSettings::btnHelpClick() {
    OpenHelp(context_.helpFile, context_.manualFile);
}

void TznSettings::lbURLClick() {
    ShellOpen(QStringLiteral("open"), Q(context_.makerWebSite));
}

}  // namespace zn
