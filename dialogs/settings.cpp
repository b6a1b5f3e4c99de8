#include "dialogs/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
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

// The pages' size as designed, at the dialog's own font: the layouts keep
// them at least this large and grow them where texts or fonts need more.
constexpr QSize kPagesSize(433, 233);
// The dialog's margins around the pages and the buttons below them.
constexpr QMargins kDialogMargins(8, 8, 7, 8);
constexpr int kButtonsGap = 7;  // between the pages and the buttons
constexpr int kButtonSpacing = 8;
constexpr QSize kButtonSize(72, 24);
constexpr QSize kArrowButtonSize(24, 24);
// A page's margins around its group boxes, and the gap between two boxes.
// The tab widget's size hint counts two pixels of frame more under a page
// than it then gives: the boxes end 13 pixels above its edge.
constexpr QMargins kPageMargins(8, 8, 12, 11);
constexpr int kGroupGap = 7;
// Radio buttons and check boxes one under the other.
constexpr int kRowSpacing = 1;

const char* const kNoStatus =
    QT_TRANSLATE_NOOP("zn::TznSettings", "No status information available");

// The most cities a search lists.
constexpr int kMaxFoundCities = 200;
// Where a listed city found in the atlas keeps its index there.
constexpr int kAtlasIndexRole = Qt::UserRole;

const char* const kAtlasCredit = QT_TRANSLATE_NOOP(
    "zn::TznSettings", "City data from GeoNames, geonames.org, licensed under CC BY 4.0");
const char* const kUpdateRunning =
    QT_TRANSLATE_NOOP("zn::TznSettings", "A clock update is running; its result will show here.");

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

// A push button as wide as its caption needs, and never smaller than its
// designed size. The style's own least width for captioned buttons is left
// out: it would widen every button past the design.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QSize designed, QWidget* parent)
        : QPushButton(caption, parent) {
        setMinimumSize(designed);
    }
    QSize sizeHint() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        option.text.clear();
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

template <typename Control>
Control* Hinted(Control* control, const QString& hint) {
    control->setToolTip(hint);
    control->setAccessibleDescription(hint);
    return control;
}

QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& hint = {},
                       QSize designed = kButtonSize) {
    auto* button = new CaptionButton(caption, designed, parent);
    if (!hint.isEmpty()) Hinted(button, hint);
    return button;
}

// A radio button or check box at least as wide as designed.
template <typename Control>
Control* AddChoice(QWidget* parent, const QString& caption, const QString& hint, int width) {
    auto* control = Hinted(new Control(caption, parent), hint);
    control->setMinimumWidth(width);
    return control;
}

QLabel* AddLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A word-wrapped label of a fixed width that grows down to hold its text.
QLabel* AddParagraph(QWidget* parent, const QString& text, QSize designed) {
    QLabel* label = AddLabel(parent, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFixedWidth(designed.width());
    label->setMinimumHeight(designed.height());
    return label;
}

// `inner` between a gap of `left` and one of `right` pixels, counted at left
// to right, with `top` and `bottom` pixels above and below. The side gaps are
// items of the row, not margins, so that right to left they change sides.
QHBoxLayout* Between(int left, QLayout* inner, int right, int top = 0, int bottom = 0) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, top, 0, bottom);
    row->setSpacing(0);
    row->addSpacing(left);
    row->addLayout(inner, 1);
    row->addSpacing(right);
    return row;
}

// A page whose group boxes stand one under the other.
QVBoxLayout* PageLayout(QWidget* page) {
    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(kGroupGap);
    // Room to spare goes below the boxes, which keep their size.
    boxes->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->addLayout(Between(kPageMargins.left(), boxes, kPageMargins.right(), kPageMargins.top(),
                              kPageMargins.bottom()));
    return boxes;
}

// A group box at least as large as designed, and the grid inside it, which
// puts the first control at `topLeft` of the box and leaves `rightMargin` and
// `bottomMargin` pixels to the box's edges, as designed. The box's caption
// may push its contents down.
QGridLayout* AddGroup(QVBoxLayout* page, QWidget* parent, const QString& caption, QSize designed,
                      QPoint topLeft, int rightMargin, int bottomMargin,
                      QGroupBox** made = nullptr) {
    auto* group = new QGroupBox(caption, parent);
    group->setMinimumSize(designed);
    page->insertWidget(page->count() - 1, group);
    // The box's own frame and caption are its contents' first margin.
    const QMargins frame = group->contentsMargins();
    const QRect inner = group->contentsRect();
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins({});
    layout->addLayout(Between(
        std::max(0, topLeft.x() - inner.x()), grid, std::max(0, rightMargin - frame.right()),
        std::max(0, topLeft.y() - inner.y()), std::max(0, bottomMargin - frame.bottom())));
    if (made) *made = group;
    return grid;
}

// A box of layouts one under the other with `top` pixels above the first.
template <typename Box>
Box* Nested(int top = 0, int spacing = 0) {
    auto* box = new Box;
    box->setContentsMargins(0, top, 0, 0);
    box->setSpacing(spacing);
    return box;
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
                         QImageReader reader(path);
                         const QSize size = reader.size();
                         // Only pictures of a sane size are decoded, and only at preview size.
                         if (!size.isValid() || size.width() > 8192 || size.height() > 8192) {
                             preview->clear();
                             return;
                         }
                         reader.setScaledSize(size.scaled(preview->size(), Qt::KeepAspectRatio));
                         const QImage image = reader.read();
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
      edits_(context_.settingsFile, context_.cityData),
      cityAdder_(context_.cityData, context_.addedCitiesFile, context_.utcMSecsNow) {
    setWindowTitle(tr("Zonaria Settings"));
    // The owner's face at the height the pages were designed for, before the
    // pages are made: their layouts take their margins from it.
    setFont(PixelFont((owner ? owner->font() : font()).family(), 11));
    PageControl = new QTabWidget(this);
    PageControl->setAccessibleName(tr("Settings pages"));
    PageControl->setMinimumSize(kPagesSize);
    // The tabs show whole, never behind scroll arrows: a tab row longer than
    // the pages widens them, and the dialog with them.
    PageControl->setUsesScrollButtons(false);
    PageControl->tabBar()->setElideMode(Qt::ElideNone);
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
    QVBoxLayout* page = PageLayout(General);
    QGridLayout* settings = AddGroup(page, General, tr(" Settings "), {409, 81}, {24, 24}, 16, 8);
    cbSysTray =
        AddChoice<QCheckBox>(settings->parentWidget(), tr("&Run in system tray?"),
                             tr("Show only an icon in the system tray when minimized"), 137);
    settings->addWidget(cbSysTray, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    settings->setRowStretch(1, 1);

    QGridLayout* skin = AddGroup(page, General, tr(" Skin "), {409, 97}, {24, 24}, 16, 8);
    QWidget* g = skin->parentWidget();
    edSkinFile = Hinted(new QLineEdit(g), tr("File containing the skin for the program window"));
    edSkinFile->setAccessibleName(tr("Skin file"));
    edSkinFile->setMinimumWidth(369);
    btnSkin = AddButton(g, tr("&Choose..."), tr("Choose a new skin"));
    skin->setVerticalSpacing(10);
    skin->addWidget(edSkinFile, 0, 0);
    skin->addWidget(btnSkin, 1, 0, Qt::AlignRight | Qt::AlignTop);
    skin->setRowStretch(2, 1);
}

void TznSettings::CreateClockPage() {
    Clock_settings = new QWidget;
    PageControl->addTab(Clock_settings, tr("C&lock"));
    QVBoxLayout* page = PageLayout(Clock_settings);
    QGridLayout* grid =
        AddGroup(page, Clock_settings, tr(" Update system clock "), {409, 185}, {32, 24}, 3, 8);
    QWidget* g = grid->parentWidget();
    rbNever = AddChoice<QRadioButton>(
        g, tr("&Never"), tr("Select this if your computer doesn't have an Internet connection"),
        113);
    rbManually = AddChoice<QRadioButton>(
        g, tr("M&anually"), tr("Set the clock only when you click the \"Set Clock\" button"), 113);
    rbAuto = AddChoice<QRadioButton>(
        g, tr("Automatically, &every"),
        tr("Set the clock automatically, at regular intervals (use if you have a "
           "permanent Internet connection)"),
        121);
    seInterval =
        Hinted(new QSpinBox(g), tr("How many hours pass between two automatic clock updates"));
    // Named for what it holds: it has no caption of its own before it.
    seInterval->setAccessibleName(tr("Update interval in hours"));
    seInterval->setRange(kMinUpdateIntervalHours, kMaxUpdateIntervalHours);
    seInterval->setValue(6);
    seInterval->setMinimumWidth(48);
    // A number out of range, or none, left in the field becomes the nearest
    // hour allowed, not the value before.
    seInterval->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    QLabel* hours = AddLabel(g, tr("hour&s"));
    hours->setBuddy(seInterval);
    rbAutoDUN = AddChoice<QRadioButton>(
        g, tr("Automatically, when &dial-up connection active"),
        tr("Set the clock at intervals, when a dial-up connection is active"), 273);
    QLabel* server = AddLabel(g, tr("&Use this time server:"));
    cbTimeServers = Hinted(new QComboBox(g), tr("Name of the Internet time server"));
    server->setBuddy(cbTimeServers);
    cbTimeServers->setAccessibleName(tr("Time server"));
    cbTimeServers->setEditable(true);
    cbTimeServers->setInsertPolicy(QComboBox::NoInsert);
    cbTimeServers->addItems(TimeServerList(true));
    // A long server name scrolls in the box instead of widening the page.
    cbTimeServers->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbTimeServers->setMinimumContentsLength(8);
    btnUpdate = AddButton(g, tr("Update N&ow"), tr("Update the clock now"));
    imStatus = new QLabel(g);
    imStatus->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(17, 17));
    imStatus->setFixedSize(17, 17);
    imStatus->setAccessibleName(tr("Status"));
    lbStatus = AddParagraph(g, QString(), {336, 33});
    lbStatus->setAccessibleDescription(tr("The result of the last clock update"));

    // Columns: the radio buttons and the server's caption; a gap; the hour
    // field, where the server box starts; a gap and "hours"; room; the button;
    // the margin, which the longest radio button's caption may take.
    enum { kChoices, kGap, kField, kFieldGap, kHours, kRoom, kButton, kEdge, kColumns };
    grid->setColumnMinimumWidth(kGap, 7);
    grid->setColumnMinimumWidth(kFieldGap, 16);
    grid->setColumnMinimumWidth(kEdge, 14);
    grid->setColumnStretch(kRoom, 1);
    grid->addWidget(rbNever, 0, kChoices, Qt::AlignLeft);
    grid->addWidget(rbManually, 1, kChoices, Qt::AlignLeft);
    grid->addWidget(rbAuto, 2, kChoices, Qt::AlignLeft);
    grid->addWidget(seInterval, 2, kField);
    grid->addWidget(hours, 2, kHours, Qt::AlignLeft);
    grid->addWidget(rbAutoDUN, 3, kChoices, 1, kColumns, Qt::AlignLeft);
    // Beside the first two radio buttons only: a long caption may take the
    // room over the hour field.
    grid->addWidget(btnUpdate, 0, kField, 2, kEdge - kField, Qt::AlignRight | Qt::AlignTop);
    // The server's row and the status's, each a little apart from the rows above.
    auto* serverRow = Nested<QHBoxLayout>(6);
    serverRow->addWidget(server, 0, Qt::AlignLeft);
    grid->addLayout(serverRow, 4, kChoices);
    auto* serverBox = Nested<QHBoxLayout>(6);
    serverBox->addWidget(cbTimeServers);
    grid->addLayout(serverBox, 4, kField, 1, kEdge - kField);
    auto* status = Nested<QHBoxLayout>(10, 7);
    status->addWidget(imStatus, 0, Qt::AlignTop);
    status->addWidget(lbStatus, 1);
    grid->addLayout(status, 5, kChoices, 1, kEdge);
    grid->setRowStretch(6, 1);

    updateGroup_ = new QButtonGroup(this);
    int type = 0;
    for (QRadioButton* b : {rbNever, rbManually, rbAuto, rbAutoDUN})
        updateGroup_->addButton(b, type++);
}

void TznSettings::CreateMapPage() {
    Map_tab = new QWidget;
    PageControl->addTab(Map_tab, tr("&Map"));
    QVBoxLayout* page = PageLayout(Map_tab);
    QGridLayout* grid =
        AddGroup(page, Map_tab, tr(" Map view "), {409, 185}, {24, 24}, 3, 8, &gbMapView);
    QWidget* g = gbMapView;
    QLabel* choose = AddLabel(g, tr("Choose a map view to suit your location"));
    const QString hint = tr("Choose the map you want to display");
    const auto radio = [&](const QString& caption) {
        return AddChoice<QRadioButton>(g, caption, hint, 200);
    };
    rbEurope = radio(tr("World, centered on &Europe"));
    rbAmerica = radio(tr("World, centered on &America"));
    rbAustralasia = radio(tr("World, centered on Au&stralasia"));
    rbEuropeOnly = radio(tr("Europe and &central Asia"));
    rbUSAonly = radio(tr("North America &only"));
    // As wide as the room before the second check box, which starts at 200.
    cbShadow =
        AddChoice<QCheckBox>(g, tr("Sho&w Sun's shadow"), tr("Show night and day on the map"), 168);
    cbLabelLayout = AddChoice<QCheckBox>(
        g, tr("&Keep labels apart"), tr("Move city labels off each other and inside the map"), 190);
    btnMapFont = AddButton(g, tr("&Font..."), tr("Select the font to use for cities on the map"));
    // The group keeps its hints to itself: none of them is ever shown.
    for (QWidget* w : g->findChildren<QWidget*>()) w->installEventFilter(this);

    // Columns: the radio buttons' indent; the radio buttons; room; the
    // button; the margin, which the check boxes' captions may take.
    enum { kIndent, kChoices, kRoom, kButton, kEdge };
    grid->setColumnMinimumWidth(kIndent, 8);
    grid->setColumnMinimumWidth(kEdge, 14);
    grid->setColumnStretch(kRoom, 1);
    grid->addWidget(choose, 0, kIndent, 1, kButton, Qt::AlignLeft | Qt::AlignTop);
    auto* views = Nested<QVBoxLayout>(6, kRowSpacing);
    for (QRadioButton* b : {rbEurope, rbAmerica, rbAustralasia, rbEuropeOnly, rbUSAonly})
        views->addWidget(b, 0, Qt::AlignLeft);
    grid->addLayout(views, 1, kChoices);
    auto* font = Nested<QVBoxLayout>(4);
    font->addWidget(btnMapFont);
    font->addStretch();
    grid->addLayout(font, 0, kButton, 2, 1);
    auto* checks = Nested<QHBoxLayout>(8, 8);
    checks->addWidget(cbShadow);
    checks->addWidget(cbLabelLayout);
    checks->addStretch();
    grid->addLayout(checks, 2, kIndent, 1, kEdge + 1);
    grid->setRowStretch(3, 1);

    mapGroup_ = new QButtonGroup(this);
    int view = 0;
    for (QRadioButton* b : {rbEurope, rbAmerica, rbAustralasia, rbEuropeOnly, rbUSAonly})
        mapGroup_->addButton(b, view++);
}

void TznSettings::CreateCitiesPage() {
    Display_settings = new QWidget;
    PageControl->addTab(Display_settings, tr("Ci&ties"));
    QVBoxLayout* page = PageLayout(Display_settings);
    QGridLayout* grid =
        AddGroup(page, Display_settings, tr(" Cities to display "), {409, 185}, {16, 24}, 16, 8);
    QWidget* g = grid->parentWidget();
    QLabel* citiesLabel = AddLabel(g, tr("C&ities"));
    QLabel* displayLabel = AddLabel(g, tr("&Display"));
    edCitySearch =
        Hinted(new QLineEdit(g), tr("Type a part of a city's name to find any city of the world"));
    edCitySearch->setPlaceholderText(tr("Search any city"));
    edCitySearch->setAccessibleName(tr("Search any city"));
    edCitySearch->setClearButtonEnabled(true);
    edCitySearch->installEventFilter(this);
    // The search lists its finds in the list under it, which the arrow keys
    // move through from the field.
    citiesLabel->setBuddy(edCitySearch);
    // Shown between the field and the list when the atlas is missing; the
    // list gives it its room.
    lbAtlasHint = AddParagraph(g, QString(), {169, 0});
    lbAtlasHint->hide();
    lbAtlasHint->resize(0, 0);  // hidden, it holds no part of the box either
    // Both lists are kept sorted by the dialog (CityNameLess), which fills a
    // long list in one go; the cities found are listed best first.
    lbAllCities = Hinted(new QListWidget(g), tr("The full list of cities you can choose from"));
    lbAllCities->setAccessibleName(tr("Available cities"));
    lbAllCities->setUniformItemSizes(true);
    btnAdd = AddButton(g, QStringLiteral(">"), tr("Add a city to the list of those displayed"),
                       kArrowButtonSize);
    btnAdd->setAccessibleName(tr("Add city"));
    btnDel = AddButton(g, QStringLiteral("<"), tr("Remove a city from the list of those displayed"),
                       kArrowButtonSize);
    btnDel->setAccessibleName(tr("Remove city"));
    lbDisplayCities = Hinted(new QListWidget(g),
                             tr("The list of cities you want to display on the selected map"));
    lbDisplayCities->setAccessibleName(tr("Displayed cities"));
    lbDisplayCities->setUniformItemSizes(true);
    displayLabel->setBuddy(lbDisplayCities);
    // The lists take the room they are given: the cities listed never
    // enlarge the page. The displayed list sets the height of both.
    for (QListWidget* list : {lbAllCities, lbDisplayCities})
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lbAllCities->setMinimumSize(169, 3 * kArrowButtonSize.height());
    lbDisplayCities->setMinimumSize(169, 137);

    // Columns: the cities to choose from; a gap; the arrow buttons; a gap;
    // the cities displayed. The lists share the room.
    enum { kAll, kGapBefore, kArrows, kGapAfter, kDisplayed };
    grid->setColumnMinimumWidth(kAll, 169);
    grid->setColumnMinimumWidth(kGapBefore, 8);
    grid->setColumnMinimumWidth(kGapAfter, 7);
    grid->setColumnMinimumWidth(kDisplayed, 169);
    grid->setColumnStretch(kAll, 1);
    grid->setColumnStretch(kDisplayed, 1);
    grid->setVerticalSpacing(3);
    grid->addWidget(citiesLabel, 0, kAll, Qt::AlignLeft);
    grid->addWidget(displayLabel, 0, kDisplayed, Qt::AlignLeft);
    auto* choose = Nested<QVBoxLayout>(0, 3);
    choose->addWidget(edCitySearch);
    choose->addWidget(lbAtlasHint);
    choose->addWidget(lbAllCities, 1);
    grid->addLayout(choose, 1, kAll);
    auto* arrows = Nested<QVBoxLayout>(32);
    arrows->addWidget(btnAdd);
    arrows->addWidget(btnDel);
    arrows->addStretch();
    grid->addLayout(arrows, 1, kArrows);
    grid->addWidget(lbDisplayCities, 1, kDisplayed);
    grid->setRowStretch(1, 1);
}

void TznSettings::CreateAboutPage() {
    About_tab = new QWidget;
    PageControl->addTab(About_tab, tr("A&bout"));
    auto* icon = new QLabel(About_tab);
    icon->setPixmap(QPixmap(QStringLiteral(":/zonaria/zonaria.png"))
                        .scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setFixedSize(32, 32);
    icon->setAccessibleName(QStringLiteral("Zonaria"));
    QLabel* name = AddLabel(About_tab, QStringLiteral("Zonaria"));
    name->setFont(PixelFont(font().family(), 19, true));
    QPalette navy = name->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(navy);
    QLabel* version = AddLabel(About_tab, tr("Version %1").arg(QStringLiteral(ZONARIA_VERSION)));
    lbURL = AddLabel(About_tab, Q(context_.makerWebSite));
    QFont link = lbURL->font();
    link.setUnderline(true);
    lbURL->setFont(link);
    QPalette blue = lbURL->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lbURL->setPalette(blue);
    lbURL->setCursor(Qt::PointingHandCursor);
    lbURL->setAccessibleDescription(tr("The maker's web site; click to open it"));
    lbURL->installEventFilter(this);
    // The world atlas's licence asks for this credit wherever its data shows.
    lbAtlasCredit = AddParagraph(About_tab, tr(kAtlasCredit), {330, 33});

    // The icon, and beside it the lines at their designed heights.
    auto* grid = new QGridLayout(About_tab);
    grid->setContentsMargins(24, 24, 24, 8);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(1, 16);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    const int heights[] = {32, 48, 32};
    int row = 0;
    for (QLabel* line : {name, version, lbURL}) {
        grid->setRowMinimumHeight(row, heights[row]);
        grid->addWidget(line, row++, 2, Qt::AlignLeft | Qt::AlignTop);
    }
    grid->addWidget(lbAtlasCredit, row++, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
}

void TznSettings::CreateAboutMakerPage() {
    About2_tab = new QWidget;
    PageControl->addTab(About2_tab, tr("About Hal&vex"));
    QLabel* heading = AddLabel(About2_tab, tr("About Halvex"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QLabel* makerText[] = {
        AddParagraph(About2_tab,
                     tr("Halvex is a small workshop that makes quiet, dependable desktop "
                        "tools: programs that do one job well and stay out of the way."),
                     {280, 48}),
        AddParagraph(About2_tab,
                     tr("Zonaria is free to use. Ideas, skins and city lists from its "
                        "users are always welcome; the web site on the About page tells "
                        "how to reach us."),
                     {280, 65})};
    auto* picture = new QLabel(About2_tab);
    picture->setPixmap(QPixmap(QStringLiteral(":/zonaria/halvex.png")));
    picture->setFixedSize(64, 64);
    picture->setAccessibleName(QStringLiteral("Halvex"));

    // The heading and the paragraphs one under the other; the picture beside.
    auto* grid = new QGridLayout(About2_tab);
    grid->setContentsMargins(24, 24, 24, 8);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(1, 24);
    grid->setRowMinimumHeight(0, 24);
    grid->addWidget(heading, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(makerText[0], 1, 0, Qt::AlignTop);
    grid->addWidget(makerText[1], 2, 0, Qt::AlignTop);
    grid->addWidget(picture, 0, 2, 3, 1, Qt::AlignTop);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
}

void TznSettings::CreateButtons() {
    btnOK = AddButton(this, tr("OK"));
    btnOK->setDefault(true);  // Enter
    btnCancel = AddButton(this, tr("Cancel"));
    btnHelp = AddButton(this, tr("&Help"));
    // Enter presses OK wherever the focus is, a page's own buttons included.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    // The dialog is as large as its pages and buttons need, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, kDialogMargins.top(), 0, kDialogMargins.bottom());
    layout->setSpacing(kButtonsGap);
    auto* pages = new QHBoxLayout;
    pages->addWidget(PageControl);
    layout->addLayout(Between(kDialogMargins.left(), pages, kDialogMargins.right()));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    // The buttons end a pixel short of the pages' right edge.
    layout->addLayout(Between(kDialogMargins.left(), buttons, kDialogMargins.right() + 1));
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

void TznSettings::PlaceOverOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    layout()->activate();  // the size the pages take in this face and language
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
    // The owner's face was taken as the dialog was made: the pages' layouts
    // are measured in it.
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
// an atlas city's row label, added to the known cities first where the table
// has none. "" when it could not be added, after saying so.
QString TznSettings::LabelToAdd(const QListWidgetItem& item) {
    const QVariant atlasIndex = item.data(kAtlasIndexRole);
    if (!atlasIndex.isValid()) return item.text();
    const int index = atlasIndex.toInt();
    if (!atlas_ || index < 0 || index >= int(atlas_->Cities().size())) return {};
    const AddedCity added = cityAdder_.Add(atlas_->Cities()[size_t(index)]);
    if (added.label.isEmpty()) {
        const QString text =
            cityAdder_.File().empty()
                ? tr("%1 could not be added: the file for added cities cannot be written.")
                      .arg(item.text())
                : tr("%1 could not be added: the file %2 cannot be written.")
                      .arg(item.text(), Q(cityAdder_.File()));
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
    if (context_.updateRunning && context_.updateRunning()) {
        lbStatus->setText(tr(kUpdateRunning));
        return;
    }
    if (!context_.updateClock) return;
    lbStatus->setText(tr(kUpdateRunning));
    // The status line is read once the update has ended, whenever that is;
    // a dialog closed meanwhile reads nothing.
    context_.updateClock(StoredTimeServer(cbTimeServers->currentText()),
                         [dialog = QPointer<TznSettings>(this)] {
                             if (dialog) dialog->ShowStatus();
                         });
}

void TznSettings::ShowStatus() {
    lbStatus->setText(Q(ReadSetting(context_.settingsFile, kClockSection, "Log", "")));
}

void TznSettings::btnHelpClick() {
    OpenHelp(context_.helpFile, context_.manualFile);
}

void TznSettings::lbURLClick() {
    ShellOpen(QStringLiteral("open"), Q(context_.makerWebSite));
}

}  // namespace zn
