// The settings dialog's pages and buttons, laid out by Qt's layouts: at the
// dialog's own face every control stands at its designed place (positions in
// the comments are left, top in pixels within the page or group box), and the
// pages grow where longer captions, a larger face or the tab row need more.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/linklabel.h"
#include "desktop/pixelfont.h"
#include "dialogs/pagelayout.h"
#include "dialogs/settings.h"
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

const char* const kAtlasCredit = QT_TRANSLATE_NOOP(
    "zn::TznSettings", "City data from GeoNames, geonames.org, licensed under CC BY 4.0");
constexpr const char* kGeoNamesSite = "https://www.geonames.org/";

QPushButton* AddButton(QWidget* parent, const QString& caption, const QString& hint = {},
                       QSize designed = kButtonSize) {
    return AddCaptionButton(parent, caption, hint, designed);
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

}  // namespace

void TznSettings::CreatePageControl() {
    PageControl = new QTabWidget(this);
    PageControl->setAccessibleName(tr("Settings pages"));
    PageControl->setMinimumSize(kPagesSize);
    // The tabs show whole, never behind scroll arrows: a tab row longer than
    // the pages widens them, and the dialog with them.
    PageControl->setUsesScrollButtons(false);
    PageControl->tabBar()->setElideMode(Qt::ElideNone);
}

void TznSettings::CreateGeneralPage() {
    General = new QWidget;
    PageControl->addTab(General, tr("&General"));
    QVBoxLayout* page = PageLayout(General);
    QGridLayout* settings = AddGroup(page, General, tr(" Settings "), {409, 81}, {24, 24}, 16, 8);
    cbSysTray =
        AddChoice<QCheckBox>(settings->parentWidget(), tr("&Run in system tray?"),
                             tr("Show only an icon in the system tray when minimized"), 137);
    settings->addWidget(cbSysTray, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    cbStartAtLogin = AddChoice<QCheckBox>(
        settings->parentWidget(), tr("&Start Zonaria when I log in"),
        tr("Start the program with the desktop session, through its autostart entry"), 137);
    settings->addWidget(cbStartAtLogin, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    settings->setRowStretch(2, 1);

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
    // "hours" agrees with the number before it: languages have more plural
    // forms than English (in Arabic, 3, 11 and 100 each take another).
    //: After the field with the number of hours: the word alone, without %n.
    const char* const hoursText = QT_TR_N_NOOP("hour&s");
    QLabel* hours = AddLabel(g, tr(hoursText, nullptr, seInterval->value()));
    hours->setBuddy(seInterval);
    connect(seInterval, &QSpinBox::valueChanged, hours,
            [hours, hoursText](int n) { hours->setText(tr(hoursText, nullptr, n)); });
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
    TabStopOnChecked(updateGroup_);
    // Tab: the four choices as one stop, then the hours, the server and the
    // button.
    setTabOrder(rbAuto, rbAutoDUN);
    setTabOrder(rbAutoDUN, seInterval);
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
    TabStopOnChecked(mapGroup_);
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
    auto* url = new TLinkLabel(QString::fromStdString(context_.makerWebSite), About_tab);
    url->setAccessibleDescription(tr("The maker's web site; click to open it"));
    connect(url, &TLinkLabel::activated, this, &TznSettings::lbURLClick);
    lbURL = url;
    // The world atlas's licence asks for this credit wherever its data shows;
    // it leads to the atlas's web site, which it names.
    auto* credit = new TLinkLabel(tr(kAtlasCredit), About_tab);
    FitParagraph(credit, {330, 33});
    connect(credit, &TLinkLabel::activated, this,
            [] { OpenLinkAddress(QString::fromLatin1(kGeoNamesSite)); });
    lbAtlasCredit = credit;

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
}  // namespace zn
