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
#include <QMouseEvent>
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
#include "desktop/help.h"
#include "desktop/messagebox.h"
#include "desktop/pixelfont.h"
#include "desktop/shell.h"
#include "dialogs/model/atlasloader.h"
#include "settings/settingsfile.h"
#include "skin/skin.h"
#include "timesync/clockupdate.h"

namespace zn {

namespace {

const char* const kNoStatus =
    QT_TRANSLATE_NOOP("zn::TznSettings", "No status information available");

// The most cities a search lists.
constexpr int kMaxFoundCities = 200;
// Where a listed city found in the atlas keeps its index there.
constexpr int kAtlasIndexRole = Qt::UserRole;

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
    if (!atlas_ || index < 0 || index >= int(atlas_->atlas.Cities().size())) return {};
    const AddedCity added = context_.addAtlasCity
                                ? context_.addAtlasCity(atlas_->atlas.Cities()[size_t(index)])
                                : AddedCity{};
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
    if (atlas_) ShowAtlasHint();
}

const CitySearch& TznSettings::Search() {
    if (!search_) {
        static const CityTable kNoCities;
        const CityTable& table = context_.cityData ? *context_.cityData : kNoCities;
        search_ = atlas_ ? std::make_unique<CitySearch>(table, atlas_->index)
                         : std::make_unique<CitySearch>(table);
    }
    return *search_;
}

// The atlas is read and indexed off the window's thread while the user looks
// at the pages; until it is in, the search finds the table's cities alone.
void TznSettings::StartAtlasLoad() {
    AtlasLoader* loader = context_.atlasLoader;
    if (!loader) {
        atlas_ = std::make_shared<const LoadedAtlas>(Atlas());
        return;
    }
    connect(loader, &AtlasLoader::Loaded, this, &TznSettings::AtlasLoaded);
    if (std::shared_ptr<const LoadedAtlas> held = loader->Current())
        AtlasLoaded(std::move(held));
    else
        loader->Start();  // unless a load is running already
}

// The atlas's cities join the finds of the text typed by now, the city
// chosen among them staying chosen.
void TznSettings::AtlasLoaded(std::shared_ptr<const LoadedAtlas> atlas) {
    if (atlas_) return;
    atlas_ = std::move(atlas);
    search_.reset();
    const QString text = edCitySearch->text();
    if (text.isEmpty()) return;
    const QListWidgetItem* chosen = lbAllCities->currentItem();
    const QString chosenText = chosen && chosen->isSelected() ? chosen->text() : QString();
    ShowFoundCities(text);
    if (chosenText.isEmpty()) return;
    const QList<QListWidgetItem*> found = lbAllCities->findItems(chosenText, Qt::MatchExactly);
    if (!found.isEmpty()) lbAllCities->setCurrentItem(found.front());
}

void TznSettings::ShowAtlasHint() {
    if (atlas_->atlas.IsAvailable() || !lbAtlasHint->isHidden()) return;
    const QString problem = atlas_->atlas.Problem();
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
    OpenHelp(context_.helpFile, context_.manualFile, this);
}

void TznSettings::lbURLClick() {
    ShellOpen(QStringLiteral("open"), Q(context_.makerWebSite));
}

}  // namespace zn
