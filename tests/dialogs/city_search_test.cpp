// The Cities page's search on the offscreen platform, with a fixture atlas:
// typing lists the table's matches, then the atlas's, best first; Enter, ">"
// and a double-click add; an atlas city is stored in added-cities.dat; a
// missing atlas or an unwritable file is said so, and nothing is lost. The
// atlas loads as the dialog opens, off the window's thread: until it is in,
// the table's matches show, and the dialog closes without waiting for it.
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "cities/addedcities.h"
#include "cities/citylist.h"
#include "desktop/messagebox.h"
#include "dialogs/cityrows.h"
#include "dialogs/model/atlascityadder.h"
#include "dialogs/model/atlasloader.h"
#include "dialogs/settings.h"
#include "settings/settingsfile.h"
#include "tests/support/atlas_names.h"

using namespace zn;

namespace {

QString Row(const QString& label, const char* rest = "  +1.0    5     52      1") {
    return label.leftJustified(32, u' ') + QString::fromLatin1(rest);
}

AtlasCity City(const char* name, const char* region, const char* country, const char* zone,
               double lat, double lon, quint32 population) {
    AtlasCity c;
    c.name = QString::fromUtf8(name);
    c.region = QString::fromUtf8(region);
    c.country = QString::fromUtf8(country);
    c.countryCode = QStringLiteral("XX");
    c.zoneId = QString::fromUtf8(zone);
    c.latitude = lat;
    c.longitude = lon;
    c.population = population;
    return c;
}

std::vector<AtlasCity> FixtureCities() {
    return {
        City("Auckland", "Auckland", "New Zealand", "Pacific/Auckland", -36.84853, 174.76349,
             417910),
        City("Austin", "Minnesota", "United States", "America/Chicago", 43.66663, -92.97464, 24718),
        City("Springfield", "Missouri", "United States", "America/Chicago", 37.21533, -93.29824,
             166810),
        City("Springfield", "Illinois", "United States", "America/Chicago", 39.80172, -89.64371,
             116565),
        City("Kathmandu", "", "Nepal", "Asia/Kathmandu", 27.70169, 85.3206, 1442271),
        City("Paris", "Île-de-France", "France", "Europe/Paris", 48.85341, 2.3488, 2138551),
    };
}

QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Holds the atlas's load until the test opens it, or the loader stops it.
class Gate {
public:
    void Close() {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    // True once open; false when `stop` came first.
    bool Pass(std::stop_token stop) {
        std::unique_lock<std::mutex> lock(mutex_);
        return opened_.wait(lock, stop, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any opened_;
    bool open_ = true;
};

}  // namespace

class CitySearchTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    CityTable table_;
    std::function<Atlas()> atlas_;  // what a load gives, on the loader's thread
    Gate gate_;
    std::atomic<int> atlasLoads_ = 0;
    std::atomic<bool> loadStopped_ = false;
    std::unique_ptr<AtlasLoader> loader_;
    QStringList boxes_;
    const CityNames* names_ = nullptr;  // the lists' names; none: the labels

    QString AddedFile() const { return dir_->filePath("added-cities.dat"); }

    // The dialog on the Cities page; by default once its atlas is in.
    std::unique_ptr<TznSettings> Open(bool atlasIn = true) {
        SettingsContext c;
        c.settingsFile = dir_->filePath("zonaria.ini").toStdString();
        c.makerWebSite = "https://halvex.example/zonaria/";
        c.cityData = &table_;
        c.cityNames = names_;
        c.addedCitiesFile = AddedFile().toStdString();
        // 15 January 2026, 12:00 UTC: an added city's offset is the one then.
        c.addAtlasCity = [adder = AtlasCityAdder(&table_, c.addedCitiesFile, [] {
                              return qint64(1768478400000);
                          })](const AtlasCity& city) { return adder.Add(city); };
        c.atlasLoader = loader_.get();
        auto d = std::make_unique<TznSettings>(nullptr, c);
        d->CopySettingsIn({});
        d->PageControl->setCurrentWidget(d->Display_settings);
        d->show();
        // The comparisons after fail when it never comes.
        if (atlasIn && !QTest::qWaitFor([&] { return d->AtlasReady(); }, 5000))
            qWarning("the atlas's load did not end within 5 s");
        return d;
    }
    // The display list the dialog would write on OK.
    static QStringList ListToWrite(TznSettings& d) {
        QStringList out;
        const SettingsChoice choice = d.Choice();
        for (const std::string& e : choice.displayLists.back().second)
            out << QString::fromStdString(e);
        return out;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        table_ = CityTable(
            {Row("Oslo, Norway"), Row("Paris, France", "  +1.0    2     49      1 Europe/Paris"),
             Row("Austin, Texas", "  -6.0  -98     30      2 America/Chicago"),
             Row("Springfield, United States", "  -5.0  -73     42      2 America/New_York")});
        atlas_ = [] { return Atlas(FixtureCities()); };
        gate_.Open();
        atlasLoads_ = 0;
        loadStopped_ = false;
        loader_ = std::make_unique<AtlasLoader>([this](std::stop_token stop) {
            ++atlasLoads_;
            if (!gate_.Pass(stop)) {
                loadStopped_ = true;
                return Atlas();
            }
            return atlas_();
        });
        boxes_.clear();
        names_ = nullptr;
        SetMessageBoxHandler(
            [this](const QString&, const QString& text, BoxIcon) { boxes_ << text; });
        // An empty display list to start from.
        QVERIFY(WriteSetting(dir_->filePath("zonaria.ini").toStdString(), "World Cities", "City 1",
                             ""));
    }
    void cleanup() {
        loader_.reset();
        SetMessageBoxHandler({});
        dir_.reset();
    }

    // The field has the keyboard on the page; the atlas is loaded as the
    // dialog opens, once; the table's matches come first, then the atlas's,
    // more populous first, each with its country; an empty field lists the
    // table again.
    void typingListsMatchesBestFirst() {
        auto d = Open();
        QCOMPARE(d->focusWidget(), d->edCitySearch);
        QCOMPARE(atlasLoads_.load(), 1);
        const QStringList table = Items(d->lbAllCities);
        QCOMPARE(table, QStringList({"Austin, Texas", "Oslo, Norway", "Paris, France",
                                     "Springfield, United States"}));

        QTest::keyClicks(d->edCitySearch, "au");
        QCOMPARE(atlasLoads_.load(), 1);
        QCOMPARE(Items(d->lbAllCities), QStringList({"Austin, Texas", "Auckland, New Zealand",
                                                     "Austin, Minnesota, United States"}));
        QTest::keyClicks(d->edCitySearch, "c");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Auckland, New Zealand"}));
        // Names that repeat among the finds tell their region and country.
        d->edCitySearch->setText("spring");
        QCOMPARE(Items(d->lbAllCities),
                 QStringList({"Springfield, United States", "Springfield, Missouri, United States",
                              "Springfield, Illinois, United States"}));
        // The table's own Paris hides the atlas's.
        d->edCitySearch->setText("PARIS");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Paris, France"}));
        d->edCitySearch->clear();
        QCOMPARE(Items(d->lbAllCities), table);
        QCOMPARE(atlasLoads_.load(), 1);
        QVERIFY(!d->lbAtlasHint->isVisible());

        // Leaving the page and coming back gives the field the keyboard again.
        d->PageControl->setCurrentWidget(d->General);
        d->PageControl->setCurrentWidget(d->Display_settings);
        QCOMPARE(d->focusWidget(), d->edCitySearch);
    }

    // Keys typed while the atlas loads find the table's cities at once; the
    // atlas's join the finds of the text then in the field without another
    // key, and the city chosen meanwhile stays chosen.
    void typingBeforeTheAtlasIsInFindsTheTableThenTheAtlas() {
        table_ = CityTable({Row("Austin, Texas", "  -6.0  -98     30      2 America/Chicago"),
                            Row("Auburn, Alabama", "  -6.0  -85     33      2 America/Chicago")});
        gate_.Close();
        auto d = Open(false);
        QTRY_COMPARE(atlasLoads_.load(), 1);
        QTest::keyClicks(d->edCitySearch, "au");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Austin, Texas", "Auburn, Alabama"}));
        QTest::keyClick(d->edCitySearch, Qt::Key_Down);
        QTest::keyClick(d->edCitySearch, Qt::Key_Down);
        QCOMPARE(d->lbAllCities->currentItem()->text(), "Auburn, Alabama");
        QVERIFY(!d->AtlasReady());

        gate_.Open();
        QTRY_VERIFY(d->AtlasReady());
        QCOMPARE(Items(d->lbAllCities),
                 QStringList({"Austin, Texas", "Auburn, Alabama", "Auckland, New Zealand",
                              "Austin, Minnesota, United States"}));
        const QListWidgetItem* chosen = d->lbAllCities->currentItem();
        QVERIFY(chosen && chosen->isSelected());
        QCOMPARE(chosen->text(), "Auburn, Alabama");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Auburn, Alabama"}));
        QVERIFY(!d->lbAtlasHint->isVisible());
        QCOMPARE(atlasLoads_.load(), 1);
    }

    // A dialog closed while the atlas loads goes at once; a dialog opened
    // meanwhile takes that load's atlas; an atlas nobody holds any more is
    // let go, and the next dialog loads it anew.
    void closingWhileTheAtlasLoadsDoesNotWaitForIt() {
        gate_.Close();
        auto first = Open(false);
        QTRY_COMPARE(atlasLoads_.load(), 1);
        QTest::keyClicks(first->edCitySearch, "auck");
        first->reject();
        first.reset();
        QVERIFY(loader_->Loading());  // closed without waiting for the load

        auto second = Open(false);
        second->edCitySearch->setText("auck");
        QCOMPARE(second->lbAllCities->count(), 0);
        gate_.Open();
        QTRY_COMPARE(Items(second->lbAllCities), QStringList({"Auckland, New Zealand"}));
        QCOMPARE(atlasLoads_.load(), 1);
        second.reset();
        QVERIFY(!loader_->Current());

        auto third = Open();
        QCOMPARE(atlasLoads_.load(), 2);
        third->edCitySearch->setText("auck");
        QCOMPARE(Items(third->lbAllCities), QStringList({"Auckland, New Zealand"}));
    }

    // The program's end stops a load still running and waits for its
    // thread, even one whose dialog has gone.
    void programEndStopsARunningLoad() {
        gate_.Close();
        auto d = Open(false);
        QTRY_COMPARE(atlasLoads_.load(), 1);
        d.reset();
        loader_.reset();
        QVERIFY(loadStopped_);
    }

    // Enter adds the first city found, stores its row after the lines
    // already in added-cities.dat, and leaves the dialog open.
    void enterAddsTheFirstMatchAndStoresItsRow() {
        const QByteArray mine =
            "# my own cities\r\n" + Row("Zanzibar, Tanzania").toUtf8() + "\r\n\xe9\xe9 broken";
        WriteBytes(AddedFile(), mine);
        auto d = Open();
        QTest::keyClicks(d->edCitySearch, "auck");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));  // not closed with OK
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Auckland, New Zealand"}));
        QCOMPARE(ListToWrite(*d), QStringList({"Auckland, New Zealand"}));

        const QByteArray file = ReadBytes(AddedFile());
        QVERIFY2(file.startsWith(mine + "\r\n"), file.constData());
        const QString row = QString::fromUtf8(file.mid(mine.size() + 2)).chopped(2);
        QCOMPARE(RowLabel(row), u"Auckland, New Zealand");
        QCOMPARE(RowZoneId(row), u"Pacific/Auckland");
        QVERIFY(RowExactPosition(row));
        // The table has it too: the resolver finds it once OK is pressed.
        QCOMPARE(FindCityRow(table_, u"Auckland, New Zealand"), table_.Count() - 1);

        // Enter again: already listed, nothing written twice.
        QTest::keyClick(d->edCitySearch, Qt::Key_Enter);
        QCOMPARE(d->lbDisplayCities->count(), 1);
        QCOMPARE(ReadBytes(AddedFile()), file);
        // The search now finds the row among the table's.
        QTRY_COMPARE(Items(d->lbAllCities), QStringList({"Auckland, New Zealand"}));
    }

    // ">" adds the selected city; a second city of the same name gets a
    // label of its own; a table city is added by its label, nothing written.
    void addButtonAddsTheSelectedCity() {
        auto d = Open();
        d->edCitySearch->setText("spring");
        QCOMPARE(d->lbAllCities->count(), 3);
        d->lbAllCities->setCurrentRow(2);  // Illinois
        d->btnAdd->click();
        d->lbAllCities->setCurrentRow(1);  // Missouri
        d->btnAdd->click();
        d->lbAllCities->setCurrentRow(0);  // the table's
        d->btnAdd->click();
        const QStringList listed = Items(d->lbDisplayCities);
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed.contains("Springfield, United States"));
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), 3);
        const QStringList lines =
            QString::fromUtf8(ReadBytes(AddedFile())).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (const QString& line : lines) {
            QVERIFY(listed.contains(RowLabel(line).toString()));
            QCOMPARE(RowName(line), "Springfield");
        }
        // Down in the field moves through the finds; Enter takes the one
        // selected.
        d->edCitySearch->setText("au");
        QTest::keyClick(d->edCitySearch, Qt::Key_Down);
        QTest::keyClick(d->edCitySearch, Qt::Key_Down);
        QCOMPARE(d->lbAllCities->currentItem()->text(), "Auckland, New Zealand");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QVERIFY(Items(d->lbDisplayCities).contains("Auckland, New Zealand"));
        QCOMPARE(d->edCitySearch->text(), "au");
    }

    void doubleClickAddsAndRemoves() {
        auto d = Open();
        d->edCitySearch->setText("kath");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Kathmandu, Nepal"}));
        emit d->lbAllCities->itemDoubleClicked(d->lbAllCities->item(0));
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Kathmandu, Nepal"}));
        const QString row = table_.Row(table_.Count() - 1);
        QCOMPARE(RowOffsetHours(row), 5.75);
        d->lbDisplayCities->setCurrentRow(0);
        emit d->lbDisplayCities->itemDoubleClicked(d->lbDisplayCities->item(0));
        QCOMPARE(d->lbDisplayCities->count(), 0);
        QVERIFY(ListToWrite(*d).isEmpty());
    }

    // Without the atlas the table is still searched, and once the load has
    // failed a line under the field says why, as plain text, without
    // another key.
    void missingAtlasShowsAHint() {
        atlas_ = [] { return Atlas::LoadLibrary("/nonexistent/libgeonames-<b>missing</b>.so"); };
        gate_.Close();
        auto d = Open(false);
        QTest::keyClicks(d->edCitySearch, "pa");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Paris, France"}));
        QVERIFY(!d->lbAtlasHint->isVisible());
        gate_.Open();
        QTRY_VERIFY(d->lbAtlasHint->isVisible());
        QCOMPARE(Items(d->lbAllCities), QStringList({"Paris, France"}));
        QVERIFY2(d->lbAtlasHint->text().startsWith("World atlas not available"),
                 qPrintable(d->lbAtlasHint->text()));
        QCOMPARE(d->lbAtlasHint->textFormat(), Qt::PlainText);
        QVERIFY(!d->lbAtlasHint->geometry().intersects(d->lbAllCities->geometry()));
        QVERIFY(!d->lbAtlasHint->geometry().intersects(d->edCitySearch->geometry()));
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Paris, France"}));
        QCOMPARE(atlasLoads_.load(), 1);
    }

    // A file that cannot be written: a message naming it, the city not
    // added, the file and the table as they were.
    void unwritableFileLosesNothing() {
        WriteBytes(AddedFile(), "kept\n");
        QVERIFY(::chmod(AddedFile().toLocal8Bit().constData(), 0444) == 0);
        const int rows = table_.Count();
        auto d = Open();
        d->edCitySearch->setText("auck");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_.front().contains(AddedFile()), qPrintable(boxes_.front()));
        QVERIFY(boxes_.front().contains("Auckland"));
        QCOMPARE(d->lbDisplayCities->count(), 0);
        QCOMPARE(ReadBytes(AddedFile()), QByteArray("kept\n"));
        QCOMPARE(table_.Count(), rows);
        // A table city still goes in.
        d->edCitySearch->setText("oslo");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Oslo, Norway"}));
        QCOMPARE(boxes_.size(), 1);
    }

    // A full list takes no city, and stores none.
    void fullListStoresNothing() {
        std::vector<std::string> names;
        for (int i = 1; i <= kMaxDisplayedCities; ++i) names.push_back("Town " + std::to_string(i));
        for (int i = 0; i < int(names.size()); ++i)
            QVERIFY(WriteSetting(dir_->filePath("zonaria.ini").toStdString(), "World Cities",
                                 "City " + std::to_string(i + 1), names[size_t(i)]));
        auto d = Open();
        QCOMPARE(d->lbDisplayCities->count(), kMaxDisplayedCities);
        d->edCitySearch->setText("auck");
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(d->lbDisplayCities->count(), kMaxDisplayedCities);
        QVERIFY(!QFile::exists(AddedFile()));
    }

    // Hostile text finds nothing and breaks nothing.
    void oddTextFindsNothing() {
        auto d = Open();
        for (const QString& text : {QString(10000, u'a'), QStringLiteral("\x01\x02\t\x1b"),
                                    QString(10000, u'\x7f'), QStringLiteral("   ")}) {
            d->edCitySearch->setText(text);
            QCOMPARE(d->lbAllCities->count(), 0);
            QTest::keyClick(d->edCitySearch, Qt::Key_Return);
            QCOMPARE(d->lbDisplayCities->count(), 0);
        }
        QVERIFY(!QFile::exists(AddedFile()));
    }

    // The lists show the cities in the user's language, found by those names
    // too, and keep the labels the display list stores; Delete in the
    // displayed list removes the chosen one.
    void listsShowTheUsersLanguageAndStoreTheLabels() {
        QTemporaryDir catalogs;
        QVERIFY(test::WriteStarterNames(catalogs.path()));
        const CityNames german(AtlasNames(catalogs.path(), {QStringLiteral("de")}));
        names_ = &german;
        table_ = CityTable({Row("Moscow, Russia", "  +3.0   38     56      1 Europe/Moscow"),
                            Row("Cairo, Egypt", "  +2.0   31     30      5 Africa/Cairo"),
                            Row("Oslo, Norway")});
        QVERIFY(WriteSetting(dir_->filePath("zonaria.ini").toStdString(), "World Cities", "City 1",
                             "Cairo, Egypt"));
        auto d = Open();
        QCOMPARE(Items(d->lbAllCities),
                 QStringList({"Kairo, Ägypten", "Moskau, Russland", "Oslo, Norway"}));
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Kairo, Ägypten"}));
        d->edCitySearch->setText("moskau");
        QCOMPARE(Items(d->lbAllCities), QStringList({"Moskau, Russland"}));
        QTest::keyClick(d->edCitySearch, Qt::Key_Return);
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Kairo, Ägypten", "Moskau, Russland"}));
        QCOMPARE(d->lbDisplayCities->currentItem()->text(), "Moskau, Russland");
        QCOMPARE(ListToWrite(*d), QStringList({"Cairo, Egypt", "Moscow, Russia"}));
        QVERIFY(!QFile::exists(AddedFile()));  // a table city, nothing stored

        d->lbDisplayCities->setCurrentRow(0);
        QTest::keyClick(d->lbDisplayCities, Qt::Key_Delete);
        QCOMPARE(ListToWrite(*d), QStringList({"Moscow, Russia"}));
        QVERIFY(d->isVisible());
    }

    // Enter in the available list adds the chosen city and leaves the dialog
    // open, as ">" does; Delete in the displayed list removes the chosen
    // city, in the available list nothing.
    void enterAddsAndDeleteRemovesInTheLists() {
        auto d = Open();
        d->lbAllCities->setFocus();
        d->lbAllCities->setCurrentRow(Items(d->lbAllCities).indexOf("Oslo, Norway"));
        QTest::keyClick(d->lbAllCities, Qt::Key_Return);
        d->lbAllCities->setCurrentRow(Items(d->lbAllCities).indexOf("Paris, France"));
        QTest::keyClick(d->lbAllCities, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(ListToWrite(*d), QStringList({"Oslo, Norway", "Paris, France"}));
        QTest::keyClick(d->lbAllCities, Qt::Key_Delete);
        QCOMPARE(ListToWrite(*d), QStringList({"Oslo, Norway", "Paris, France"}));

        d->lbDisplayCities->setFocus();
        d->lbDisplayCities->setCurrentRow(0);
        QTest::keyClick(d->lbDisplayCities, Qt::Key_Delete);
        QCOMPARE(ListToWrite(*d), QStringList({"Paris, France"}));
        QVERIFY(d->btnDel->isEnabled());
        // Enter there is the dialog's: OK.
        QTest::keyClick(d->lbDisplayCities, Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }

    // A row cut by the list's width shows whole in its tool tip; over a row
    // that fits, the list tells what it is for.
    void cutRowsShowWholeInTheirToolTip() {
        auto d = Open();
        d->edCitySearch->setText("spring");
        const QString cut = "Springfield, Missouri, United States";
        const QListWidgetItem* item = d->lbAllCities->findItems(cut, Qt::MatchExactly).value(0);
        QVERIFY(item);
        QVERIFY(IsCutRow(*d->lbAllCities, *item));
        const auto hover = [&d](const QListWidgetItem* row) {
            QWidget* viewport = d->lbAllCities->viewport();
            const QPoint at = d->lbAllCities->visualItemRect(row).center();
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &help);
        };
        hover(item);
        QTRY_COMPARE(QToolTip::text(), cut);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        d->edCitySearch->setText("oslo");
        const QListWidgetItem* fits = d->lbAllCities->item(0);
        QVERIFY(!IsCutRow(*d->lbAllCities, *fits));
        hover(fits);
        QTRY_COMPARE(QToolTip::text(), d->lbAllCities->toolTip());
    }

    // In a mirrored list a Latin row is laid out left to right at the right
    // edge, so that a cut one ends in its ellipsis; an Arabic one stays
    // right to left.
    void mirroredListsLayOutLatinRowsLeftToRight() {
        struct Probe : CityRowDelegate {
            using CityRowDelegate::initStyleOption;
        };
        QListWidget list;
        list.setLayoutDirection(Qt::RightToLeft);
        list.addItems({"Johannesburg, South Africa", QString::fromUtf8("القاهرة, مصر")});
        const Probe probe;
        for (int row = 0; row < 2; ++row) {
            QStyleOptionViewItem option;
            option.initFrom(&list);
            probe.initStyleOption(&option, list.model()->index(row, 0));
            QCOMPARE(option.direction, row == 0 ? Qt::LeftToRight : Qt::RightToLeft);
            if (row == 0) QCOMPARE(option.displayAlignment, Qt::AlignRight | Qt::AlignVCenter);
        }
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.direction = Qt::LeftToRight;
        probe.initStyleOption(&option, list.model()->index(0, 0));
        QCOMPARE(option.direction, Qt::LeftToRight);  // an unmirrored list as it was
        QVERIFY(!(option.displayAlignment & Qt::AlignRight));
    }

    // The About page credits the atlas's data as its licence asks.
    void aboutPageCreditsTheAtlas() {
        auto d = Open();
        QCOMPARE(d->lbAtlasCredit->text(),
                 "City data from GeoNames, geonames.org, licensed under CC BY 4.0");
        QCOMPARE(d->lbAtlasCredit->parentWidget(), d->About_tab);
    }
};

QTEST_MAIN(CitySearchTest)
#include "city_search_test.moc"
