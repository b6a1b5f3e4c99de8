#include "dialogs/settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "cities/addedcities.h"
#include "core/inifile.h"
#include "desktop/accessibility.h"
#include "desktop/help.h"
#include "desktop/linklabel.h"
#include "desktop/messagebox.h"
#include "desktop/pixelfont.h"
#include "desktop/shell.h"
#include "dialogs/model/atlasloader.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/clockupdate.h"
#include "timesync/statusline.h"

namespace zn {

namespace {

const char* const kNoStatus =
    QT_TRANSLATE_NOOP("zn::TznSettings", "No status information available");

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
    // Before the pages are made: the tabs' interfaces, the names by captions.
    InstallAccessibility();
    setWindowTitle(tr("Zonaria Settings"));
    // The owner's face at the height the pages were designed for, before the
    // pages are made: their layouts take their margins from it.
    setFont(PixelFont((owner ? owner->font() : font()).family(), 11));
    CreatePageControl();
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
    StartAtlasLoad();
    PlaceOverOwner();
}

TznSettings::~TznSettings() = default;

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
    SetUpCityLists();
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
    if (WatchesCityList(watched))
        return CityListEvent(watched, event) || QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) return true;  // the map group's
    return QDialog::eventFilter(watched, event);
}

void TznSettings::FormCreate() {
    // The owner's face was taken as the dialog was made: the pages' layouts
    // are measured in it.
    const std::string log = ReadSetting(context_.settingsFile, kClockSection, "Log", "");
    lbStatus->setText(log.empty() ? tr(kNoStatus) : ShownStatusLine(log));
    if (context_.w32tmPath.empty() && !context_.timeSyncRuns)
        cbTimeServers->removeItem(cbTimeServers->count() - 1);
    if (context_.startsAtLogin)
        cbStartAtLogin->setChecked(context_.startsAtLogin());
    else
        cbStartAtLogin->hide();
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
    if (context_.startsAtLogin) c.startAtLogin = cbStartAtLogin->isChecked();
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
    // In the user's language; the file keeps it in English.
    lbStatus->setText(
        ShownStatusLine(ReadSetting(context_.settingsFile, kClockSection, "Log", "")));
}

void TznSettings::btnHelpClick() {
    OpenHelp(context_.helpFile, context_.manualFile, this);
}

void TznSettings::lbURLClick() {
    OpenLinkAddress(Q(context_.makerWebSite));
}

}  // namespace zn
