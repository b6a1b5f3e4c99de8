// The settings dialog on the offscreen platform: its pages and controls, the
// copy-in, the handlers, the pending display lists, the skin chooser, "Update
// Now", and the apply step in its order, alone and through the main window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "app/utils.h"
#include "app/zn_main.h"
#include "cities/citylist.h"
#include "cities/displaylist.h"
#include "cities/starterlists.h"
#include "dialogs/settings.h"
#include "platform/messagebox.h"
#include "tools/bmpfile.h"

using namespace zn;

namespace {

struct Box {
    QString title, text;
    BoxIcon icon;
};

// A city row with the label in columns 1-32 and the fields after it.
QString Row(const QString& label) {
    return label.leftJustified(32, u' ') + QStringLiteral("  +1.0    5     52      1");
}

QImage Plain(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QImage Indexed(int w, int h) {
    QImage img(w, h, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 0, 255), qRgb(10, 120, 40)});
    img.fill(1);
    return img;
}

void PutBytes(const QString& path, const QByteArray& bytes) {
    QVERIFY(tools::WriteFileBytes(path, bytes));
}

// Closes the modal window it was given, when that is still open as the guard
// goes: a check that fails inside a modal window's loop returns early
// (QVERIFY returns), and the window must not stay open waiting for an answer
// that never comes. A window already answered (hidden) keeps its answer.
class CloseWhenDone {
public:
    explicit CloseWhenDone(QWidget* window) : window_(window) {}
    ~CloseWhenDone() {
        if (!window_ || !window_->isVisible()) return;
        if (auto* dialog = qobject_cast<QDialog*>(window_.data()))
            dialog->reject();
        else
            window_->close();
    }
    CloseWhenDone(const CloseWhenDone&) = delete;
    CloseWhenDone& operator=(const CloseWhenDone&) = delete;

private:
    QPointer<QWidget> window_;
};

// Runs `act` on the modal dialog once it is shown; the dialog is closed
// afterwards, whatever `act` did.
void WhenModal(std::function<void(TznSettings*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        const CloseWhenDone close(modal);
        auto* d = qobject_cast<TznSettings*>(modal);
        QVERIFY(d);
        act(d);
    });
}

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::string file_;
    CityTable table_;
    std::vector<Box> boxes_;
    std::vector<std::string> updates_;
    bool updateRunning_ = false;
    std::vector<std::string> skinsApplied_;

    SettingsContext Context(std::string w32tm = "/usr/bin/chronyc") {
        SettingsContext c;
        c.settingsFile = file_;
        const std::string folder = dir_->path().toStdString() + "/";
        c.skinsFolder = folder + "Skins/";
        c.helpFile = folder + "zonaria.chm";
        c.manualFile = folder + "manual/zonaria.html";
        c.w32tmPath = std::move(w32tm);
        c.makerWebSite = "https://halvex.example/zonaria/";
        c.cityData = &table_;
        c.updateClock = [this](const std::string& server) {
            updates_.push_back(server);
            WriteSetting(file_, "Clock", "Log", "16/12/2026 09:30:15  " + server + " failed");
        };
        c.updateRunning = [this] { return updateRunning_; };
        c.applySkin = [this](const std::string& f, const QImage& skin) {
            QCOMPARE(skin.size(), QSize(409, 245));
            skinsApplied_.push_back(f);
        };
        return c;
    }
    std::unique_ptr<TznSettings> Open(const SettingsValues& v = {},
                                      std::string w32tm = "/usr/bin/chronyc") {
        auto d = std::make_unique<TznSettings>(nullptr, Context(std::move(w32tm)));
        d->CopySettingsIn(v);
        return d;
    }
    static QStringList Items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    static void Select(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        list->setCurrentItem(found.front());
    }
    void PutList(const char* section, int n) {
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i)
            names.push_back(QStringLiteral("Town %1").arg(i, 2, 10, QChar('0')).toStdString());
        WriteDisplayList(file_, section, names);
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        file_ = dir_->filePath("zonaria.ini").toStdString();
        QStringList rows{Row("Oslo, Norway"), Row("rome, Italy"),    Row("Paris, France"),
                         QString(),           QStringLiteral("   "), Row("Lima, Peru")};
        for (int i = 1; i <= 40; ++i)
            rows << Row(QStringLiteral("Town %1").arg(i, 2, 10, QChar('0')));
        // A label of exactly 32 characters: the whole of it is the key.
        rows << QStringLiteral("Llanfair Pwllgwyngyll, Anglesey2  +0.0   -4     53      1");
        table_ = CityTable(rows);
        boxes_.clear();
        updates_.clear();
        updateRunning_ = false;
        skinsApplied_.clear();
        SetMessageBoxHandler([this](const QString& t, const QString& x, BoxIcon i) {
            boxes_.push_back({t, x, i});
        });
    }
    void cleanup() {
        SetMessageBoxHandler({});
        SetFontDialogHandler({});
        SetSkinDialogHandler({});
        dir_.reset();
    }

    void pagesAndControlsAsDesigned() {
        auto d = Open();
        QCOMPARE(d->windowTitle(), QString("Zonaria Settings"));
        QCOMPARE(d->size(), QSize(448, 280));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(d->PageControl->geometry(), QRect(8, 8, 433, 233));
        QStringList tabs;
        for (int i = 0; i < d->PageControl->count(); ++i) tabs << d->PageControl->tabText(i);
        QCOMPARE(tabs, QStringList({"General", "Clock", "Map", "Cities", "About", "About Halvex"}));
        QCOMPARE(d->PageControl->currentWidget(), d->General);

        struct Control {
            QWidget* w;
            QRect at;
            QString caption;
        };
        const auto text = [](QWidget* w) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
            return QString();
        };
        const Control controls[] = {
            {d->cbSysTray, {24, 24, 137, 17}, "Run in system tray?"},
            {d->edSkinFile, {24, 24, 369, 21}, ""},
            {d->btnSkin, {320, 56, 72, 24}, "Choose..."},
            {d->rbNever, {32, 24, 113, 17}, "Never"},
            {d->rbManually, {32, 44, 113, 17}, "Manually"},
            {d->rbAuto, {32, 64, 121, 17}, "Automatically, every"},
            {d->seInterval, {160, 62, 48, 22}, ""},
            {d->rbAutoDUN, {32, 84, 273, 17}, "Automatically, when dial-up connection active"},
            {d->cbTimeServers, {160, 110, 232, 21}, ""},
            {d->btnUpdate, {320, 24, 72, 24}, "Update Now"},
            {d->lbStatus, {56, 144, 337, 33}, ""},
            {d->rbEurope, {32, 44, 200, 17}, "World, centered on Europe"},
            {d->rbUSAonly, {32, 124, 200, 17}, "North America only"},
            {d->cbShadow, {24, 152, 137, 17}, "Show Sun's shadow"},
            {d->btnMapFont, {320, 28, 72, 24}, "Font..."},
            {d->lbAllCities, {16, 40, 169, 137}, ""},
            {d->lbDisplayCities, {224, 40, 169, 137}, ""},
            {d->btnAdd, {193, 72, 24, 24}, ">"},
            {d->btnDel, {193, 96, 24, 24}, "<"},
            {d->btnOK, {208, 248, 72, 24}, "OK"},
            {d->btnCancel, {288, 248, 72, 24}, "Cancel"},
            {d->btnHelp, {368, 248, 72, 24}, "Help"},
        };
        for (const Control& c : controls) {
            QCOMPARE(c.w->geometry(), c.at);
            QCOMPARE(text(c.w), c.caption);
        }
        QCOMPARE(d->rbManually->toolTip(),
                 QString("Set the clock only when you click the \"Set Clock\" button"));
        QCOMPARE(d->lbURL->pos(), QPoint(72, 104));
        QCOMPARE(d->lbURL->text(), QString("https://halvex.example/zonaria/"));
        QCOMPARE(d->seInterval->minimum(), 3);
        QCOMPARE(d->seInterval->maximum(), 100);
        QVERIFY(d->btnOK->isDefault());
    }

    void theMapGroupShowsNoHints() {
        auto d = Open();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const auto tipOf = [](QWidget* w) {
            QToolTip::hideText();
            QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &tip);
            return QToolTip::text();
        };
        d->PageControl->setCurrentWidget(d->Map_tab);
        QCOMPARE(d->rbEurope->toolTip(), QString("Choose the map you want to display"));
        QVERIFY(tipOf(d->rbEurope).isEmpty());
        QVERIFY(tipOf(d->btnMapFont).isEmpty());
        // The same probe shows the hints of other pages.
        d->PageControl->setCurrentWidget(d->General);
        QCOMPARE(tipOf(d->cbSysTray),
                 QString("Show only an icon in the system tray when minimized"));
        QToolTip::hideText();
    }

    void enterConfirmsAndEscapeCancels() {
        for (const auto& [key, result] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                          std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
            auto d = Open();
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d.get()));
            // Even on a button of a page, Enter is OK.
            bool chooserOpened = false;
            SetSkinDialogHandler([&](const QString&) {
                chooserOpened = true;
                return QString();
            });
            d->btnSkin->setFocus();
            QTest::keyClick(d->btnSkin, key);
            QCOMPARE(d->result(), int(result));
            QVERIFY(!chooserOpened);
        }
    }

    void tabFollowsThePageLayout() {
        auto d = Open();
        QList<QWidget*> chain;
        for (QWidget* w = d->nextInFocusChain(); w != d.get(); w = w->nextInFocusChain())
            chain << w;
        const QList<QWidget*> designed{
            d->cbSysTray, d->edSkinFile, d->btnSkin,         d->rbNever,       d->rbManually,
            d->rbAuto,    d->seInterval, d->rbAutoDUN,       d->cbTimeServers, d->btnUpdate,
            d->rbEurope,  d->rbUSAonly,  d->cbShadow,        d->btnMapFont,    d->lbAllCities,
            d->btnAdd,    d->btnDel,     d->lbDisplayCities, d->btnOK,         d->btnCancel,
            d->btnHelp};
        for (int i = 1; i < designed.size(); ++i)
            QVERIFY2(chain.indexOf(designed[i - 1]) < chain.indexOf(designed[i]),
                     qPrintable(designed[i]->metaObject()->className() + QString::number(i)));
    }

    void serverListAndTheUpdateRadios_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("w32tm");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("serverBox");
        QTest::addColumn<int>("servers");
        QTest::newRow("never") << 0 << "/usr/bin/chronyc"
                               << "rbNever" << false << 9;
        QTest::newRow("manually") << 1 << "/usr/bin/chronyc"
                                  << "rbManually" << true << 9;
        QTest::newRow("dial-up, no time service") << 3 << ""
                                                  << "rbAutoDUN" << true << 8;
        QTest::newRow("type 9 checks none") << 9 << ""
                                            << "" << true << 8;
    }
    void serverListAndTheUpdateRadios() {
        QFETCH(int, type);
        QFETCH(QString, w32tm);
        QFETCH(QString, checked);
        QFETCH(bool, serverBox);
        QFETCH(int, servers);
        SettingsValues v;
        v.UpdateType = type;
        v.TimeServer = "my.own.server";
        auto d = Open(v, w32tm.toStdString());
        QRadioButton* radios[] = {d->rbNever, d->rbManually, d->rbAuto, d->rbAutoDUN};
        const char* names[] = {"rbNever", "rbManually", "rbAuto", "rbAutoDUN"};
        for (int i = 0; i < 4; ++i) QCOMPARE(radios[i]->isChecked(), checked == names[i]);
        QCOMPARE(d->cbTimeServers->isEnabled(), serverBox);
        QCOMPARE(d->cbTimeServers->count(), servers);
        QCOMPARE(d->cbTimeServers->itemText(1), QString("time-a-g.nist.gov"));
        QCOMPARE(d->cbTimeServers->itemText(servers - 1) == "Windows Time Service", servers == 9);
        QCOMPARE(d->cbTimeServers->currentText(), QString("my.own.server"));
        QVERIFY(d->Choice().updateType == (type <= 3 ? std::optional<int>(type) : std::nullopt));
        // "Manually" enables the box again.
        d->rbManually->click();
        QVERIFY(d->cbTimeServers->isEnabled());
        d->rbNever->click();
        QVERIFY(!d->cbTimeServers->isEnabled());
        QVERIFY(d->seInterval->isEnabled());
    }

    void oddStoredValuesShowAsTheyCan() {
        const std::pair<int, int> intervals[] = {{0, 3}, {6, 6}, {10000, 100}, {-5, 3}};
        for (const auto& [stored, shown] : intervals) {
            SettingsValues v;
            v.UpdateInterval = stored;
            v.MapView = 7;
            v.TimeServer = std::string(259, 's');  // the longest value a read returns
            auto d = Open(v);
            QCOMPARE(d->seInterval->value(), shown);
            const SettingsChoice c = d->Choice();
            QVERIFY(!c.mapView.has_value());
            QCOMPARE(c.timeServer, v.TimeServer);
        }
    }

    void statusLineFromTheSettingsFile() {
        QCOMPARE(Open()->lbStatus->text(), QString("No status information available"));
        WriteSetting(file_, "Clock", "Log", "<b>01/02/2026 10:00:00  time.nist.gov failed</b>");
        auto d = Open();
        QCOMPARE(d->lbStatus->text(), QString("<b>01/02/2026 10:00:00  time.nist.gov failed</b>"));
        QCOMPARE(d->lbStatus->textFormat(), Qt::PlainText);
    }

    void aViewWithoutASavedListShowsItsStarterCities() {
        WriteSetting(file_, "EU Cities", "City 1", "");  // saved, and empty
        auto d = Open();
        d->rbUSAonly->click();
        QStringList shown = Items(d->lbDisplayCities), starter;
        for (const std::string& city : StarterList("USA Cities"))
            starter << QString::fromStdString(city);
        shown.sort();
        starter.sort();
        QCOMPARE(shown, starter);
        d->rbEuropeOnly->click();
        QCOMPARE(d->lbDisplayCities->count(), 0);
    }

    void offeredCitiesAreTheResolverKeysWithoutBlanks() {
        WriteSetting(file_, "World Cities", "City 1", "");
        auto d = Open();
        const QStringList all = Items(d->lbAllCities);
        QCOMPARE(all.size(), 45);
        QVERIFY(!all.contains(QString()));
        QVERIFY(all.contains("Llanfair Pwllgwyngyll, Anglesey2"));
        // Sorted without regard to letter case.
        QCOMPARE(all.mid(0, 4), QStringList({"Lima, Peru", "Llanfair Pwllgwyngyll, Anglesey2",
                                             "Oslo, Norway", "Paris, France"}));
        QCOMPARE(all.at(4), QString("rome, Italy"));
        // An empty label cannot be added even when one is somehow selected.
        d->lbAllCities->addItem(QString());
        Select(d->lbAllCities, QString());
        d->btnAddClick();
        QCOMPARE(d->lbDisplayCities->count(), 0);
        // The 32-character label is resolved by the main window's matcher.
        Select(d->lbAllCities, "Llanfair Pwllgwyngyll, Anglesey2");
        d->btnAddClick();
        const SettingsChoice c = d->Choice();
        QCOMPARE(c.displayLists.back().second.front(),
                 std::string("Llanfair Pwllgwyngyll, Anglesey2"));
        QVERIFY(FindCityRow(table_, u"Llanfair Pwllgwyngyll, Anglesey2") >= 0);
    }

    void addAndDeleteKeepThirtyOneAtMost() {
        PutList("World Cities", 30);
        auto d = Open();
        QVERIFY(d->btnAdd->isEnabled());
        QVERIFY(d->btnDel->isEnabled());
        // Already there, in other letter case: nothing is added.
        d->lbAllCities->addItem("TOWN 05");
        Select(d->lbAllCities, "TOWN 05");
        d->btnAddClick();
        QCOMPARE(d->lbDisplayCities->count(), 30);
        Select(d->lbAllCities, "Oslo, Norway");
        d->btnAddClick();
        QCOMPARE(d->lbDisplayCities->count(), 31);
        QVERIFY(!d->btnAdd->isEnabled());
        Select(d->lbAllCities, "Paris, France");
        d->btnAddClick();
        QCOMPARE(d->lbDisplayCities->count(), 31);
        Select(d->lbDisplayCities, "Town 03");
        d->btnDelClick();
        QCOMPARE(d->lbDisplayCities->count(), 30);
        QVERIFY(d->btnAdd->isEnabled());
        QVERIFY(!Items(d->lbDisplayCities).contains("Town 03"));
    }

    void aHandEditedLongListShowsAndWritesThirtyOne() {
        PutList("World Cities", 40);
        auto d = Open();
        QCOMPARE(d->lbDisplayCities->count(), 31);
        QVERIFY(!d->btnAdd->isEnabled());
        const SettingsChoice c = d->Choice();
        QCOMPARE(c.displayLists.size(), std::size_t(1));
        QCOMPARE(c.displayLists[0].second.size(), std::size_t(31));
    }

    void eachViewKeepsItsEditsUntilOk() {
        WriteDisplayList(file_, "World Cities", {"Rome, Italy", "Oslo, Norway"});
        WriteDisplayList(file_, "USA Cities", {"Town 01"});
        auto d = Open();
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Oslo, Norway", "Rome, Italy"}));
        Select(d->lbAllCities, "Lima, Peru");
        d->btnAddClick();
        d->rbUSAonly->click();
        QCOMPARE(d->CityListSection(), std::string("USA Cities"));
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Town 01"}));
        Select(d->lbAllCities, "Paris, France");
        d->btnAddClick();
        d->rbEuropeOnly->click();
        d->rbEurope->click();
        QCOMPARE(Items(d->lbDisplayCities),
                 QStringList({"Lima, Peru", "Oslo, Norway", "Rome, Italy"}));
        d->rbUSAonly->click();
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Paris, France", "Town 01"}));
        // Both edited lists are written, the chosen view's last; the EU list
        // was only looked at and is not.
        using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;
        QCOMPARE(d->Choice().displayLists,
                 (Lists{{"World Cities", {"Lima, Peru", "Oslo, Norway", "Rome, Italy"}},
                        {"USA Cities", {"Paris, France", "Town 01"}}}));
    }

    void aListLeftAloneIsWrittenBackAsRead() {
        // Unsorted, and with a name the table lacks.
        WriteDisplayList(file_, "World Cities", {"Rome, Italy", "Atlantis", "Oslo, Norway"});
        auto d = Open();
        QCOMPARE(Items(d->lbDisplayCities),
                 QStringList({"Atlantis", "Oslo, Norway", "Rome, Italy"}));
        QCOMPARE(d->Choice().displayLists.back().second,
                 (std::vector<std::string>{"Rome, Italy", "Atlantis", "Oslo, Norway"}));
    }

    void fontFromTheDialogOrAsStored() {
        SettingsValues v;
        v.LabelFontName = "No Such Face On This Machine";
        v.LabelFontSize = 23;
        v.LabelFontStyle = {false, true, false};
        auto d = Open(v);
        SettingsChoice c = d->Choice();
        QCOMPARE(c.fontName, v.LabelFontName);
        QCOMPARE(c.fontSize, 23);
        QCOMPARE(c.fontStyle, v.LabelFontStyle);

        QFont seen;
        SetFontDialogHandler([&](const QFont& current) -> std::optional<QFont> {
            seen = current;
            return std::nullopt;  // Cancel
        });
        d->btnMapFontClick();
        QCOMPARE(seen.family(), QString("No Such Face On This Machine"));
        QVERIFY(seen.italic());
        QCOMPARE(d->Choice().fontName, v.LabelFontName);

        SetFontDialogHandler([](const QFont&) -> std::optional<QFont> {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSize(14);
            f.setBold(true);
            f.setUnderline(true);
            return f;
        });
        d->btnMapFontClick();
        c = d->Choice();
        QCOMPARE(c.fontName, std::string("DejaVu Sans"));
        QCOMPARE(c.fontSize, 10);  // sizes 5 to 10 only
        QCOMPARE(c.fontStyle, (FontStyle{true, false, true}));
    }

    void skinChooserAcceptsOnlyRealSkins_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray skin24 = tools::EncodeBmp24(Plain(409, 245, qRgb(0, 90, 0)));
        QTest::newRow("24-bit skin") << "green.bmp" << skin24 << true;
        QTest::newRow("8-bit skin")
            << "indexed.bmp" << tools::EncodeBmp8(Indexed(409, 245)) << true;
        QTest::newRow("right size, not a bitmap") << "junk.bmp" << QByteArray(102018, 'x') << false;
        QTest::newRow("right size, 412 x 245")
            << "wide.bmp" << tools::EncodeBmp8(Indexed(412, 245)) << false;
        QTest::newRow("size of a 16-bit skin")
            << "deep.bmp" << tools::EncodeBmp24(Plain(409, 245, 0)).left(200954) << false;
        // Right size and headers, but a third of the rows of a 24-bit skin.
        QTest::newRow("24-bit skin cut to the 8-bit size")
            << "cut.bmp" << skin24.left(102018) << false;
        // A name with wildcard characters is the file itself: its own size counts,
        // not that of "0.bmp", which a pattern would match first.
        QTest::newRow("wildcard name") << "?.bmp" << skin24 + QByteArray(10, '\0') << false;
    }
    void skinChooserAcceptsOnlyRealSkins() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QDir(dir_->path()).mkdir("Skins");
        const QString path = dir_->filePath("Skins/" + name);
        PutBytes(path, bytes);
        PutBytes(dir_->filePath("Skins/0.bmp"), tools::EncodeBmp24(Plain(409, 245, 0)));
        QString startFolder;
        SetSkinDialogHandler([&](const QString& folder) {
            startFolder = folder;
            return path;
        });
        SettingsValues v;
        v.SkinFile = "/old/skin.bmp";
        auto d = Open(v);
        d->btnSkinClick();
        QCOMPARE(startFolder, dir_->filePath("Skins/"));
        if (accepted) {
            QCOMPARE(skinsApplied_, std::vector<std::string>{path.toStdString()});
            QCOMPARE(d->edSkinFile->text(), path);
            QVERIFY(boxes_.empty());
        } else {
            QVERIFY(skinsApplied_.empty());
            QCOMPARE(d->edSkinFile->text(), QString("/old/skin.bmp"));
            QCOMPARE(boxes_.size(), std::size_t(1));
            QCOMPARE(boxes_[0].title, QString("Zonaria"));
            QCOMPARE(boxes_[0].text, path + " is not a valid skin file");
            QCOMPARE(boxes_[0].icon, BoxIcon::Information);
        }
    }

    // "Skin" must name the chosen file again at the next start: a name the
    // settings file would alter is refused before anything changes. A name
    // given a length is padded to make the whole path that many bytes.
    void skinChooserRefusesNamesTheSettingsFileCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pathBytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("line break") << "forest\nnight.bmp" << 0 << false;
        QTest::newRow("carriage return") << "forest\r.bmp" << 0 << false;
        QTest::newRow("blank at the end") << "forest.bmp " << 0 << false;
        QTest::newRow("tab at the end") << "forest.bmp\t" << 0 << false;
        QTest::newRow("path of 260 bytes") << "long" << 260 << false;
        QTest::newRow("path of 259 bytes") << "long" << 259 << true;
        QTest::newRow("blanks inside, letters beyond ASCII")
            << QString::fromUtf8(" Zürich by night.bmp") << 0 << true;
    }
    void skinChooserRefusesNamesTheSettingsFileCannotHold() {
        QFETCH(QString, name);
        QFETCH(int, pathBytes);
        QFETCH(bool, accepted);
        QDir(dir_->path()).mkdir("Skins");
        QString path = dir_->filePath("Skins/" + name);
        if (pathBytes > 0) {
            const int pad = pathBytes - int(path.toUtf8().size()) - 4;
            QVERIFY(pad > 0);
            path += QString(pad, u'x') + ".bmp";
            QCOMPARE(int(path.toUtf8().size()), pathBytes);
        }
        PutBytes(path, tools::EncodeBmp24(Plain(409, 245, qRgb(0, 90, 0))));
        SetSkinDialogHandler([&](const QString&) { return path; });
        SettingsValues v;
        v.SkinFile = "/old/skin.bmp";
        auto d = Open(v);
        d->btnSkinClick();
        if (accepted) {
            QCOMPARE(skinsApplied_, std::vector<std::string>{path.toStdString()});
            QVERIFY(boxes_.empty());
        } else {
            QVERIFY(skinsApplied_.empty());
            QCOMPARE(d->edSkinFile->text(), QString("/old/skin.bmp"));
            QCOMPARE(boxes_.size(), std::size_t(1));
            QCOMPARE(boxes_[0].text, path + " is not a valid skin file");
        }
    }

    void skinChooserCancelledOrWithoutItsFolder() {
        SetSkinDialogHandler([](const QString&) { return QString(); });
        auto d = Open();
        d->btnSkinClick();  // no "Skins" folder, and Cancel: nothing happens
        QVERIFY(skinsApplied_.empty());
        QVERIFY(boxes_.empty());
    }

    void updateNowUsesTheTypedServerAndShowsTheNewStatus() {
        auto d = Open();
        d->cbTimeServers->setEditText("127.0.0.1");
        d->btnUpdateClick();
        QCOMPARE(updates_, std::vector<std::string>{"127.0.0.1"});
        QCOMPARE(d->lbStatus->text(), QString("16/12/2026 09:30:15  127.0.0.1 failed"));

        updateRunning_ = true;
        d->btnUpdateClick();
        QCOMPARE(updates_.size(), std::size_t(1));
        QVERIFY(d->lbStatus->text().contains("running"));
    }

    void helpAndWebSiteOpenThroughTheShell() {
        std::vector<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        auto d = Open();
        d->btnHelp->click();  // no help file: the manual
        PutBytes(dir_->filePath("zonaria.chm"), "ITSF");
        d->btnHelp->click();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->PageControl->setCurrentWidget(d->About_tab);
        QTest::mouseClick(d->lbURL, Qt::LeftButton, {}, QPoint(3, 3));
        SetShellOpenHandler({});
        QCOMPARE(opened.size(), std::size_t(3));
        QCOMPARE(opened[0], QUrl::fromLocalFile(dir_->filePath("manual/zonaria.html")));
        QCOMPARE(opened[1], QUrl::fromLocalFile(dir_->filePath("zonaria.chm")));
        QCOMPARE(opened[2], QUrl("https://halvex.example/zonaria/"));
    }

    // ------------------------------------------------------------------
    // The apply step

    void applyWritesEachValueInOrderThenRedraws() {
        std::vector<std::string> steps;
        ApplyActions a;
        a.writeSetting = [&](std::string_view s, std::string_view k, const std::string& v) {
            steps.push_back(std::string(s) + "/" + std::string(k) + "=" + v);
        };
        a.writeDisplayList = [&](const std::string& s, const std::vector<std::string>& e) {
            steps.push_back("list " + s + ":" + std::to_string(e.size()));
        };
        a.setTrayMode = [&](bool on) { steps.push_back(on ? "tray on" : "tray off"); };
        a.prepareBaseMap = [&] { steps.push_back("prepare"); };
        a.resolveCityList = [&] { steps.push_back("resolve"); };
        a.redrawMap = [&] { steps.push_back("redraw"); };

        SettingsChoice c;
        c.trayMode = true;
        c.updateType = 2;
        c.updateInterval = 12;
        c.mapView = 4;
        c.fontName = "Arial";
        c.fontSize = 8;
        c.fontStyle = {true, true, false};
        c.showShadow = false;
        c.timeServer = "time-a-b.nist.gov";
        c.displayLists = {{"World Cities", {"A"}}, {"USA Cities", {"B", "C"}}};
        SettingsValues v;
        ApplySettings(c, v, 0, false, a);
        QCOMPARE(steps,
                 (std::vector<std::string>{
                     "Display/TrayIcon=1", "tray on", "Clock/Update type=2",
                     "Clock/Update interval=12", "Display/Map view=4", "Display/Font face=Arial",
                     "Display/Font size=8", "Display/Font style=BI", "Display/Show shadow=0",
                     "Clock/Time server=time-a-b.nist.gov", "list World Cities:1",
                     "list USA Cities:2", "prepare", "resolve", "redraw"}));
        QCOMPARE(v.CityListSection, std::string("USA Cities"));
        QCOMPARE(v.UpdateInterval, 12);

        // Nothing picked, the view and tray unchanged, a blank server: the
        // stored values stay and are written back as they were.
        steps.clear();
        SettingsValues odd;
        odd.UpdateType = 9;
        odd.MapView = 7;
        odd.TrayMode = true;
        odd.TimeServer = "kept.example";
        SettingsChoice none;
        none.trayMode = true;
        none.updateInterval = 3;
        none.timeServer = "   ";
        ApplySettings(none, odd, 7, true, a);
        QVERIFY(std::find(steps.begin(), steps.end(), "Clock/Update type=9") != steps.end());
        QVERIFY(std::find(steps.begin(), steps.end(), "Display/Map view=7") != steps.end());
        QVERIFY(std::find(steps.begin(), steps.end(), "Clock/Time server=kept.example") !=
                steps.end());
        QVERIFY(std::find(steps.begin(), steps.end(), "tray on") == steps.end());
        QVERIFY(std::find(steps.begin(), steps.end(), "prepare") == steps.end());
        QCOMPARE(steps.back(), std::string("redraw"));
        QCOMPARE(odd.CityListSection, std::string("World Cities"));
        QCOMPARE(odd.TimeServer, std::string("kept.example"));
    }

    // ------------------------------------------------------------------
    // Through the main window

    void okAppliesTheNewViewAndItsCities() {
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        WriteSetting(values.SettingsFile, "Clock", "Update type", "0");
        WriteSetting(values.SettingsFile, "USA Cities", "City 1", "");
        TznMain w(values);
        w.SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();
        QVERIFY(w.ibSetClock->isHidden());
        WhenModal([](TznSettings* d) {
            d->rbManually->click();
            d->rbUSAonly->click();
            const auto found =
                d->lbAllCities->findItems("Minneapolis, Minnesota", Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            d->lbAllCities->setCurrentItem(found.front());
            d->btnAdd->click();
            d->seInterval->setValue(12);
            d->btnOK->click();
        });
        w.ibSettings->click();
        QCOMPARE(w.Settings.MapView, 4);
        QCOMPARE(w.Settings.CityListSection, std::string("USA Cities"));
        QCOMPARE(w.Settings.UpdateInterval, 12);
        QCOMPARE(w.CitySlots[0].Name, QString("Minneapolis"));
        QVERIFY(!w.ibSetClock->isHidden());
        const auto get = [&](const char* s, const char* k) {
            return ReadSetting(values.SettingsFile, s, k, "<missing>");
        };
        QCOMPARE(get("Display", "Map view"), std::string("4"));
        QCOMPARE(get("Clock", "Update interval"), std::string("12"));
        QCOMPARE(get("Clock", "Update type"), std::string("1"));
        QCOMPARE(get("USA Cities", "City 1"), std::string("Minneapolis, Minnesota"));
        QCOMPARE(get("USA Cities", "City 2"), std::string(""));
        QCOMPARE(get("World Cities", "City 1"), std::string("<missing>"));
    }

    void cancelChangesNothingButTheChosenSkin() {
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        TznMain w(values);
        w.SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();
        const QRegion oldShape = w.mask();
        // A skin whose outline is a plain rectangle inset by 10 pixels.
        QImage picture = Plain(409, 245, qRgb(200, 40, 40));
        for (int y = 0; y < 225; ++y)
            for (int x = 0; x < 409; ++x)
                if (x < 10 || y < 10 || x >= 399 || y >= 215)
                    picture.setPixel(x, y, qRgb(0, 255, 0));
        const QString skinPath = dir_->filePath("red.bmp");
        PutBytes(skinPath, tools::EncodeBmp24(picture));
        SetSkinDialogHandler([&](const QString&) { return skinPath; });
        WhenModal([](TznSettings* d) {
            d->rbUSAonly->click();
            d->btnSkin->click();
            d->btnCancel->click();
        });
        w.ibSettingsClick();
        QCOMPARE(w.Settings.MapView, 0);
        QCOMPARE(w.Settings.CityListSection, std::string("World Cities"));
        QCOMPARE(ReadSetting(values.SettingsFile, "Display", "Map view", "<missing>"),
                 std::string("<missing>"));
        // The skin is in use, saved, and has brought its outline.
        QCOMPARE(w.Settings.SkinFile, skinPath.toStdString());
        QCOMPARE(ReadSetting(values.SettingsFile, "MainWin", "Skin", ""), skinPath.toStdString());
        QCOMPARE(w.Window->Picture().pixel(100, 100), qRgb(200, 40, 40));
        QVERIFY(w.mask() != oldShape);
        QVERIFY(w.mask().contains(QPoint(10, 10)));
        QVERIFY(!w.mask().contains(QPoint(5, 100)));
        // The next opening shows it.
        WhenModal([&](TznSettings* d) {
            QCOMPARE(d->edSkinFile->text(), skinPath);
            d->reject();
        });
        w.ibSettingsClick();
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
