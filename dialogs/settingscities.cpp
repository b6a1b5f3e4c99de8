// The settings dialog's "Cities" page: the display list of the chosen view,
// and the search over the city table and the world atlas, whose index is
// built off the window's thread. Both lists show the cities in the user's
// language and keep each by the label the display list stores.
#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include "cities/addedcities.h"
#include "desktop/messagebox.h"
#include "dialogs/cityrows.h"
#include "dialogs/model/atlasloader.h"
#include "dialogs/settings.h"
#include "settings/settingsfile.h"

namespace zn {

namespace {

// The most cities a search lists.
constexpr int kMaxFoundCities = 200;
// Where a listed city found in the atlas keeps its index there.
constexpr int kAtlasIndexRole = Qt::UserRole;
// Where a listed city of the table keeps its label (the display-list entry)
// when that is not the text shown (LabelOf).
constexpr int kLabelRole = Qt::UserRole + 1;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Fills `list` with `cities`, sorted as the user reads them: in one go, as a
// city file's thousands of rows are many.
void ShowCities(QListWidget& list, std::vector<ListedCity> cities) {
    std::stable_sort(cities.begin(), cities.end(), [](const ListedCity& a, const ListedCity& b) {
        return CityNameLess(a.shown, b.shown);
    });
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(cities.size()));
    for (const ListedCity& city : cities) shown << city.shown;
    list.clear();
    list.addItems(shown);
    // Most rows of a long city file show their labels: only the others keep
    // theirs apart.
    const QSignalBlocker quiet(list.model());  // the labels change no row's looks
    for (std::size_t i = 0; i < cities.size(); ++i)
        if (cities[i].label != cities[i].shown)
            list.item(static_cast<int>(i))->setData(kLabelRole, std::move(cities[i].label));
}

// The label a listed table city is kept by.
QString LabelOf(const QListWidgetItem& item) {
    const QVariant label = item.data(kLabelRole);
    return label.isValid() ? label.toString() : item.text();
}

QListWidgetItem* ItemOfLabel(const QListWidget& list, const QString& label) {
    for (int i = 0; i < list.count(); ++i)
        if (LabelOf(*list.item(i)) == label) return list.item(i);
    return nullptr;
}

}  // namespace

bool TznSettings::WatchesCityList(QObject* watched) const {
    // Events come before the lists are made, while the pages are.
    if (!lbAllCities || !lbDisplayCities) return false;
    return watched == lbAllCities || watched == lbDisplayCities ||
           watched == lbAllCities->viewport() || watched == lbDisplayCities->viewport();
}

void TznSettings::SetUpCityLists() {
    for (QListWidget* list : {lbAllCities, lbDisplayCities}) {
        ShowRowsWithinWidth(*list);
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

// A cut row shows whole in its tool tip; over any other row, the list's own
// hint. Enter in the cities to choose from adds the chosen one, rather than
// confirming the dialog; Delete in the displayed ones removes the chosen one.
bool TznSettings::CityListEvent(QObject* watched, QEvent* event) {
    for (QListWidget* list : {lbAllCities, lbDisplayCities}) {
        if (watched == list->viewport() && event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const QListWidgetItem* item = list->itemAt(help->pos());
            if (!item || !IsCutRow(*list, *item)) return false;
            QToolTip::showText(help->globalPos(), item->text(), list->viewport(),
                               list->visualItemRect(item));
            return true;
        }
        if (watched != list || event->type() != QEvent::KeyPress) continue;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (list == lbAllCities && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnAddClick();
            return true;
        }
        if (list == lbDisplayCities && key == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
    }
    return false;
}

void TznSettings::ShowDisplayList() {
    QStringList entries;
    for (const DisplayListEdits::Entry& e : edits_.Entries(cityListSection_)) entries << e.text;
    const QStringList texts = ShownListEntries(context_.cityData, context_.cityNames, entries);
    std::vector<ListedCity> shown;
    for (qsizetype i = 0; i < entries.size(); ++i) shown.push_back({entries[i], texts[i]});
    ShowCities(*lbDisplayCities, std::move(shown));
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
            if (QListWidgetItem* shown = ItemOfLabel(*lbDisplayCities, added))
                lbDisplayCities->setCurrentItem(shown);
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
    if (!atlasIndex.isValid()) return LabelOf(item);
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
    ShowCities(*lbAllCities, context_.cityData
                                 ? OfferedCities(*context_.cityData, context_.cityNames)
                                 : std::vector<ListedCity>());
}

void TznSettings::ShowFoundCities(const QString& text) {
    const std::vector<CitySearchHit> hits = Search().Find(text, kMaxFoundCities);
    lbAllCities->clear();
    for (const CitySearchHit& hit : hits) {
        if (hit.text.isEmpty()) continue;
        auto* item = new QListWidgetItem(hit.text);
        if (hit.source == CitySearchHit::Source::Atlas)
            item->setData(kAtlasIndexRole, hit.index);
        else if (const QString label = RowLabel(context_.cityData->Row(hit.index)).toString();
                 label != hit.text)
            item->setData(kLabelRole, label);
        lbAllCities->addItem(item);
    }
    if (atlas_) ShowAtlasHint();
}

const CitySearch& TznSettings::Search() {
    if (!search_) {
        static const CityTable kNoCities;
        const CityTable& table = context_.cityData ? *context_.cityData : kNoCities;
        search_ = atlas_ ? std::make_unique<CitySearch>(table, atlas_->index, context_.cityNames)
                         : std::make_unique<CitySearch>(table, context_.cityNames);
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
    if (item && item->isSelected() && edits_.Remove(cityListSection_, LabelOf(*item)))
        ShowDisplayList();
    EnableListButtons();
}

}  // namespace zn
