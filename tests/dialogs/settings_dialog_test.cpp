// The settings dialog on the offscreen platform: its pages and controls, the
// copy-in, the handlers, the pending display lists, the skin chooser, "Update
// Now", and the apply step in its order, alone and through the main window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>

#include "app/zn_main.h"
#include "cities/citylist.h"
#include "core/localefmt.h"
#include "desktop/messagebox.h"
#include "desktop/shell.h"
#include "desktop/translations.h"
#include "dialogs/model/starterlists.h"
#include "dialogs/settings.h"
#include "settings/displaylist.h"
#include "settings/settingsfile.h"
#include "tests/support/visible_texts.h"
#include "timesync/statusline.h"
#include "tools/bmpfile.h"

using namespace zn;

namespace {

// A caption as it shows: without the marks of its mnemonic.
QString Shown(QString caption) {
    return caption.replace(QRegularExpression("&(.)"), "\\1");
}

// The script of a shipped language that the default fonts lack or may lack.
QFontDatabase::WritingSystem ScriptOf(const QString& language) {
    if (language.startsWith("ja")) return QFontDatabase::Japanese;
    if (language.startsWith("ar")) return QFontDatabase::Arabic;
    if (language.startsWith("zh_CN")) return QFontDatabase::SimplifiedChinese;
    if (language.startsWith("he")) return QFontDatabase::Hebrew;
    if (language.startsWith("ru")) return QFontDatabase::Cyrillic;
    return QFontDatabase::Any;
}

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

// Shows the dialog and each of its pages once: a page takes its place in its
// layout when it first shows.
void ShowEveryPage(TznSettings& d) {
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int i = d.PageControl->count() - 1; i >= 0; --i) d.PageControl->setCurrentIndex(i);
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
    // An update that ends after the click's handler has returned, as one on
    // the network does: its end waits here until the test lets it come.
    bool endUpdatesLater_ = false;
    std::vector<std::function<void()>> pendingEnds_;
    std::vector<std::string> skinsApplied_;

    bool startsAtLogin_ = false;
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
        c.startsAtLogin = [this] { return startsAtLogin_; };
        c.updateClock = [this](const std::string& server, std::function<void()> ended) {
            updates_.push_back(server);
            const std::string log = "16/12/2026 09:30:15  " + server + " failed";
            if (endUpdatesLater_) {
                pendingEnds_.push_back([this, log, ended] {
                    WriteSetting(file_, "Clock", "Log", log);
                    ended();
                });
                return;
            }
            WriteSetting(file_, "Clock", "Log", log);
            ended();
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
        startsAtLogin_ = false;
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
        endUpdatesLater_ = false;
        pendingEnds_.clear();
        skinsApplied_.clear();
        SetMessageBoxHandler([this](const QString& t, const QString& x, BoxIcon i) {
            boxes_.push_back({t, x, i});
        });
    }
    void cleanup() {
        ini::SetStoreCalls({});
        SetMessageBoxHandler({});
        SetFontDialogHandler({});
        SetSkinDialogHandler({});
        dir_.reset();
    }

    // "Start Zonaria when I log in" shows what the autostart entry says and
    // hands back what the box says; without the entry's seam it is not offered.
    void startAtLoginShowsTheEntry() {
        startsAtLogin_ = true;
        auto d = Open();
        QVERIFY(d->cbStartAtLogin->isChecked());
        QCOMPARE(d->Choice().startAtLogin, std::optional<bool>(true));
        d->cbStartAtLogin->setChecked(false);
        QCOMPARE(d->Choice().startAtLogin, std::optional<bool>(false));
        SettingsContext c = Context();
        c.startsAtLogin = {};
        TznSettings none(nullptr, std::move(c));
        QVERIFY(none.cbStartAtLogin->isHidden());
        QVERIFY(!none.Choice().startAtLogin);
    }

    void pagesAndControlsAsDesigned() {
        auto d = Open();
        ShowEveryPage(*d);
        QCOMPARE(d->windowTitle(), QString("Zonaria Settings"));
        QCOMPARE(d->size(), QSize(448, 280));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QCOMPARE(d->PageControl->geometry(), QRect(8, 8, 433, 233));
        QStringList tabs;
        for (int i = 0; i < d->PageControl->count(); ++i) tabs << Shown(d->PageControl->tabText(i));
        QCOMPARE(tabs, QStringList({"General", "Clock", "Map", "Cities", "About", "About Halvex"}));
        QCOMPARE(d->PageControl->currentWidget(), d->General);

        // The pages' layouts put each control at its designed place, within
        // what the style's own sizes allow (a radio button is taller than
        // designed). Where a caption needs more room in the dialog's face
        // than designed, its control widens to the right (to the left, for a
        // button at the right edge), and what follows on its row moves right.
        constexpr int kNear = 3;
        enum Fit { Near, MayWiden, MayWidenToTheLeft, MayMoveRight, MayNarrowFromLeft };
        struct Control {
            QWidget* w;
            QRect at;
            QString caption;
            Fit fit = Near;
        };
        const auto text = [](QWidget* w) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) return Shown(b->text());
            return QString();
        };
        const Control controls[] = {
            {d->cbSysTray, {24, 24, 137, 17}, "Run in system tray?"},
            {d->edSkinFile, {24, 24, 369, 21}, ""},
            {d->btnSkin, {320, 56, 72, 24}, "Choose..."},
            {d->rbNever, {32, 24, 113, 17}, "Never"},
            {d->rbManually, {32, 44, 113, 17}, "Manually"},
            {d->rbAuto, {32, 64, 121, 17}, "Automatically, every", MayWiden},
            {d->seInterval, {160, 62, 48, 22}, "", MayMoveRight},
            {d->rbAutoDUN,
             {32, 84, 273, 17},
             "Automatically, when dial-up connection active",
             MayWiden},
            {d->cbTimeServers, {160, 110, 232, 21}, "", MayNarrowFromLeft},
            {d->btnUpdate, {320, 24, 72, 24}, "Update Now", MayWidenToTheLeft},
            {d->lbStatus, {56, 144, 337, 33}, ""},
            {d->rbEurope, {32, 44, 200, 17}, "World, centered on Europe"},
            {d->rbUSAonly, {32, 124, 200, 17}, "North America only"},
            // Wide enough to keep the second check box at its place.
            {d->cbShadow, {24, 152, 137, 17}, "Show Sun's shadow", MayWiden},
            {d->cbLabelLayout, {200, 152, 190, 17}, "Keep labels apart"},
            {d->btnMapFont, {320, 28, 72, 24}, "Font..."},
            {d->edCitySearch, {16, 40, 169, 21}, ""},
            {d->lbAllCities, {16, 64, 169, 113}, ""},
            {d->lbDisplayCities, {224, 40, 169, 137}, ""},
            {d->btnAdd, {193, 72, 24, 24}, ">"},
            {d->btnDel, {193, 96, 24, 24}, "<"},
            {d->lbURL, {72, 104, 0, 0}, "", MayWiden},
            {d->btnOK, {208, 248, 72, 24}, "OK"},
            {d->btnCancel, {288, 248, 72, 24}, "Cancel"},
            {d->btnHelp, {368, 248, 72, 24}, "Help"},
        };
        const auto near = [](int a, int b) { return std::abs(a - b) <= kNear; };
        for (const Control& c : controls) {
            const QRect g = c.w->geometry();
            const QString where = QString("%1 at %2,%3 %4x%5")
                                      .arg(c.w->metaObject()->className())
                                      .arg(g.x())
                                      .arg(g.y())
                                      .arg(g.width())
                                      .arg(g.height());
            QCOMPARE(text(c.w), c.caption);
            bool placed = near(g.y(), c.at.y());
            switch (c.fit) {
                case Near:
                    placed = placed && near(g.x(), c.at.x()) && near(g.right(), c.at.right()) &&
                             near(g.bottom(), c.at.bottom());
                    break;
                case MayWiden:
                    placed = placed && near(g.x(), c.at.x()) && g.width() >= c.at.width() - kNear;
                    break;
                case MayWidenToTheLeft:
                    placed = placed && near(g.right(), c.at.right()) &&
                             g.width() >= c.at.width() - kNear && near(g.height(), c.at.height());
                    break;
                case MayMoveRight:
                    placed = placed && g.x() >= c.at.x() - kNear && near(g.width(), c.at.width()) &&
                             near(g.height(), c.at.height());
                    break;
                case MayNarrowFromLeft:
                    placed = placed && g.x() >= c.at.x() - kNear && near(g.right(), c.at.right()) &&
                             near(g.height(), c.at.height());
                    break;
            }
            QVERIFY2(placed, qPrintable(where));
        }
        QCOMPARE(d->rbManually->toolTip(),
                 QString("Set the clock only when you click the \"Set Clock\" button"));
        QCOMPARE(d->lbURL->text(), QString("https://halvex.example/zonaria/"));
        QCOMPARE(d->seInterval->minimum(), 3);
        QCOMPARE(d->seInterval->maximum(), 100);
        QVERIFY(d->btnOK->isDefault());
    }

    // Every caption shows whole in the face the dialog takes from its owner,
    // at every scale (the test runs again with QT_SCALE_FACTOR 1.5 and 2), and
    // no caption runs under another control or out of its box.
    void captionsShowWhole_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("language");  // empty: the English texts
        const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QTest::newRow("the desktop's font") << desktop << QString();
        for (const char* family : {"DejaVu Sans", "Liberation Sans", "DejaVu Serif",
                                   "Liberation Serif", "DejaVu Sans Mono"})
            QTest::newRow(family) << QString(family) << QString();
        // Every shipped language, whose captions are mostly longer.
        for (const char* language : {"de_DE", "fr_FR", "es_ES", "ja_JP", "ar_EG", "it_IT", "pt_BR",
                                     "zh_CN", "he_IL", "ru_RU", "pl_PL", "nl_NL"})
            QTest::newRow(language) << desktop << QString(language);
    }
    void captionsShowWhole() {
        QFETCH(QString, family);
        QFETCH(QString, language);
        struct Translated {
            explicit Translated(const QString& language) {
                if (!language.isEmpty())
                    QVERIFY(InstallTranslations(*qApp, QLocale(language)).program);
            }
            ~Translated() {
                qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
                QCoreApplication::processEvents();
            }
        } translated(language);
        // Measured with the glyphs that language's desktop has: without a font
        // of its script the text falls back to boxes, narrower than the real
        // thing, and would pass where a user sees it cut.
        const QFontDatabase::WritingSystem script = ScriptOf(language);
        QVERIFY2(script == QFontDatabase::Any || !QFontDatabase::families(script).isEmpty(),
                 "no font for the language's script: ./dev.sh test installs fonts-noto-cjk and "
                 "fonts-dejavu-core");
        QWidget owner;
        owner.setFont(QFont(family));
        SettingsValues v;
        v.UpdateType = 2;
        TznSettings d(&owner, Context());
        d.CopySettingsIn(v);
        ShowEveryPage(d);
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(d.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        // A caption's text and the part of its parent that text takes.
        struct Caption {
            QWidget* w;
            QString text;
            QSize needed;
            QRect room;  // in the control
            QRect used;  // in its parent
        };
        std::vector<Caption> captions;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            Caption c{w, {}, {}, {}, w->geometry()};
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                QStyleOptionButton o;
                o.initFrom(b);
                o.text = c.text = Shown(b->text());
                const auto element = qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                     : qobject_cast<QCheckBox*>(b)  ? QStyle::SE_CheckBoxContents
                                                                    : QStyle::SE_PushButtonContents;
                c.room = b->style()->subElementRect(element, &o, b);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                c.text = l->buddy() ? Shown(l->text()) : l->text();
                c.room = l->contentsRect();
            }
            if (c.text.isEmpty()) continue;
            const QFontMetrics metrics = w->fontMetrics();
            auto* label = qobject_cast<QLabel*>(w);
            c.needed = label && label->wordWrap()
                           ? metrics.boundingRect(c.room, Qt::TextWordWrap, c.text).size()
                           : QSize(metrics.horizontalAdvance(c.text), metrics.height());
            // A label's box may reach past its text; only the text must stay clear.
            if (label) c.used = QRect(w->geometry().topLeft() + c.room.topLeft(), c.needed);
            captions.push_back(c);
        }
        const auto usedBy = [&](QWidget* w) {
            for (const Caption& c : captions)
                if (c.w == w) return c.used;
            return w->geometry();
        };
        QStringList faults;
        for (const Caption& c : captions) {
            const QString name = '"' + c.text.left(30) + '"';
            if (c.needed.width() > c.room.width() || c.needed.height() > c.room.height())
                faults << QString("%1 needs %2x%3, has %4x%5")
                              .arg(name)
                              .arg(c.needed.width())
                              .arg(c.needed.height())
                              .arg(c.room.width())
                              .arg(c.room.height());
            QWidget* parent = c.w->parentWidget();
            const QRect inside =
                qobject_cast<QGroupBox*>(parent) ? parent->contentsRect() : parent->rect();
            if (!inside.contains(c.w->geometry())) faults << name + " leaves its box";
            for (QObject* o : parent->children()) {
                auto* other = qobject_cast<QWidget*>(o);
                if (other && other != c.w && !other->isWindow() && usedBy(other).intersects(c.used))
                    faults << name + " runs under a " + other->metaObject()->className();
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // The tabs show whole too: no scroll arrows.
        QVERIFY(d.PageControl->tabBar()->sizeHint().width() <= d.PageControl->width());
    }

    void opensCentredOverItsOwner() {
        const QSize dialog(448, 280);
        const QRect screen(0, 0, 1024, 768);
        struct Case {
            const char* what;
            QRect owner;
            QRect area;
            QPoint at;
        };
        const Case cases[] = {
            {"over the owner", {400, 300, 409, 225}, screen, {381, 273}},
            {"owner not shown: the screen's centre", {}, screen, {288, 244}},
            {"owner at the top left corner", {0, 0, 409, 225}, screen, {0, 0}},
            {"owner off the bottom right", {900, 700, 409, 225}, screen, {576, 488}},
            {"a second screen", {1500, 100, 409, 225}, {1024, 0, 1280, 1024}, {1481, 73}},
            {"a screen smaller than the dialog", {0, 0, 409, 225}, {0, 0, 400, 200}, {0, 0}},
        };
        for (const Case& c : cases)
            QVERIFY2(CentredOverOwner(c.owner, dialog, c.area) == c.at, c.what);

        // The main window's dialog opens over it.
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        TznMain w(values);
        w.Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();
        w.show();
        w.move(120, 160);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QRect opened;
        WhenModal([&](TznSettings* d) {
            opened = d->geometry();
            d->reject();
        });
        w.ibSettingsClick();
        // Centred by its client area: its frame, unknown before it shows, may
        // shift it by a few pixels.
        const QPoint off = opened.center() - w.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 8,
                 qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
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

    // The page's order, a group of radio buttons being one stop before the
    // hour field beside it.
    void tabFollowsThePageLayout() {
        auto d = Open();
        QList<QWidget*> chain;
        for (QWidget* w = d->nextInFocusChain(); w != d.get(); w = w->nextInFocusChain())
            chain << w;
        const QList<QWidget*> designed{
            d->cbSysTray,    d->edSkinFile,  d->btnSkin,    d->rbNever,       d->rbManually,
            d->rbAuto,       d->rbAutoDUN,   d->seInterval, d->cbTimeServers, d->btnUpdate,
            d->rbEurope,     d->rbUSAonly,   d->cbShadow,   d->cbLabelLayout, d->btnMapFont,
            d->edCitySearch, d->lbAllCities, d->btnAdd,     d->btnDel,        d->lbDisplayCities,
            d->btnOK,        d->btnCancel,   d->btnHelp};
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
                               << "rbNever" << false << 11;
        QTest::newRow("manually") << 1 << "/usr/bin/chronyc"
                                  << "rbManually" << true << 11;
        QTest::newRow("dial-up, no time service") << 3 << ""
                                                  << "rbAutoDUN" << true << 10;
        QTest::newRow("type 9 checks none") << 9 << ""
                                            << "" << true << 10;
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
        // The NTP servers follow the Time Protocol's.
        QCOMPARE(d->cbTimeServers->itemText(8), QString("ntp:pool.ntp.org"));
        QCOMPARE(d->cbTimeServers->itemText(9), QString("ntp:time.nist.gov"));
        QCOMPARE(d->cbTimeServers->itemText(servers - 1) == "System time service", servers == 11);
        QCOMPARE(d->cbTimeServers->currentText(), QString("my.own.server"));
        QVERIFY(d->Choice().updateType == (type <= 3 ? std::optional<int>(type) : std::nullopt));
        // "Manually" enables the box again.
        d->rbManually->click();
        QVERIFY(d->cbTimeServers->isEnabled());
        d->rbNever->click();
        QVERIFY(!d->cbTimeServers->isEnabled());
        QVERIFY(d->seInterval->isEnabled());
    }

    // The time-service entry reads "System time service" and is stored as
    // existing settings files hold it; it is offered for chrony's tool or a
    // running systemd-timesyncd, and not at all without either.
    void timeServiceEntryShownAndStored() {
        struct Case {
            const char* w32tm;
            bool timeSyncRuns;
            int servers;
        };
        for (const Case& c :
             {Case{"/usr/bin/chronyc", false, 11}, Case{"", true, 11}, Case{"", false, 10}}) {
            SettingsValues v;
            v.UpdateType = 1;
            v.TimeServer = "Windows Time Service";
            SettingsContext context = Context(c.w32tm);
            context.timeSyncRuns = c.timeSyncRuns;
            TznSettings d(nullptr, context);
            d.CopySettingsIn(v);
            QCOMPARE(d.cbTimeServers->count(), c.servers);
            QCOMPARE(d.cbTimeServers->findText("Windows Time Service"), -1);
            QCOMPARE(d.cbTimeServers->currentText(), QString("System time service"));
            QCOMPARE(d.Choice().timeServer, std::string("Windows Time Service"));
            updates_.clear();
            d.btnUpdate->click();
            QCOMPARE(updates_, std::vector<std::string>{"Windows Time Service"});
            // Any other text, even the old name typed in, is kept as typed.
            d.cbTimeServers->setEditText("ntp:time.example");
            QCOMPARE(d.Choice().timeServer, std::string("ntp:time.example"));
            if (c.servers == 11) {
                d.cbTimeServers->setCurrentIndex(c.servers - 1);
                QCOMPARE(d.Choice().timeServer, std::string("Windows Time Service"));
            }
        }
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

    // The label layout's check box shows the stored setting and gives back
    // what the user made of it.
    void labelLayoutCheckBoxCarriesTheSetting() {
        for (const bool apart : {true, false}) {
            SettingsValues v;
            v.LabelsApart = apart;
            auto d = Open(v);
            QCOMPARE(d->cbLabelLayout->isChecked(), apart);
            QCOMPARE(d->Choice().labelsApart, apart);
            d->cbLabelLayout->click();
            QCOMPARE(d->Choice().labelsApart, !apart);
        }
    }

    void statusLineFromTheSettingsFile() {
        QCOMPARE(Open()->lbStatus->text(), QString("No status information available"));
        WriteSetting(file_, "Clock", "Log", "<b>01/02/2026 10:00:00  time.nist.gov failed</b>");
        auto d = Open();
        QCOMPARE(d->lbStatus->text(), QString("<b>01/02/2026 10:00:00  time.nist.gov failed</b>"));
        QCOMPARE(d->lbStatus->textFormat(), Qt::PlainText);
    }

    // The status line in the user's language while the file keeps it in
    // English: under a German system (the test's run with LANG=de_DE) in the
    // program's own German with the decimal comma, otherwise under a
    // pseudo-translation; on opening and after "Update Now".
    void statusLineInTheUsersLanguage() {
        const bool german = QLocale::system().language() == QLocale::German;
        test::PseudoTranslator pseudo;
        if (german)
            QVERIFY(InstallTranslations(*qApp, QLocale::system()).program);
        else
            QCoreApplication::installTranslator(&pseudo);
        const auto done = qScopeGuard([] {
            qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
            QCoreApplication::processEvents();
        });
        const TDateTime at = EncodeDate(2026, 12, 31) + EncodeTime(20, 1, 19, 0);
        const std::string log =
            FormatStatusLine(at, EnglishText({kServerUpdated, "127.0.0.1", "3.25"}));
        QVERIFY(QString::fromStdString(log).endsWith("Correction: 3.25 seconds)"));
        WriteSetting(file_, "Clock", "Log", log);
        auto d = Open();
        const QString message = QCoreApplication::translate("ClockUpdater", kServerUpdated)
                                    .arg("127.0.0.1", german ? "3,25" : "3.25");
        QCOMPARE(d->lbStatus->text(), FormatDateTimeShort(at) + "  " + message);
        QVERIFY(german ? !message.contains("Correction") : message.startsWith(test::kMarkOpen));

        d->cbTimeServers->setEditText("127.0.0.1");
        d->btnUpdateClick();
        QCOMPARE(d->lbStatus->text(),
                 "16/12/2026 09:30:15  " +
                     QCoreApplication::translate("ClockUpdater", kServiceFailed).arg("127.0.0.1"));
        QCOMPARE(ReadSetting(file_, "Clock", "Log", ""),
                 std::string("16/12/2026 09:30:15  127.0.0.1 failed"));
    }

    // "hours" after the interval agrees with its number in every plural form
    // a language has: Arabic's for 3 to 10, 11 to 99 and 100 differ.
    void intervalWordAgreesWithItsNumber() {
        class Counted : public QTranslator {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char* source, const char*, int n) const override {
                if (qstrcmp(source, "hour&s") != 0) return {};
                return n <= 10 ? QStringLiteral("&few") : n < 100 ? "&many" : "&hundred";
            }
        } counted;
        QCoreApplication::installTranslator(&counted);
        const auto done = qScopeGuard([&] { QCoreApplication::removeTranslator(&counted); });
        SettingsValues v;
        v.UpdateInterval = 12;
        auto d = Open(v);
        QLabel* hours = nullptr;
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->buddy() == d->seInterval) hours = label;
        QVERIFY(hours);
        QCOMPARE(hours->text(), QString("&many"));
        const std::pair<int, const char*> cases[] = {
            {3, "&few"}, {10, "&few"}, {11, "&many"}, {99, "&many"}, {100, "&hundred"}};
        for (const auto& [n, word] : cases) {
            d->seInterval->setValue(n);
            QCOMPARE(hours->text(), QString(word));
        }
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

    void entriesReadAsTheResolverReadsThem() {
        // A city file in Latin-1, and its label in the list in Latin-1 bytes.
        const QString zurich = QString::fromUtf8("Z\xC3\xBCrich, Switzerland");
        table_ = CityTable({Row(zurich), Row("Oslo, Norway")}, CityTextEncoding::Latin1);
        const std::string latin1 = "Z\xFCrich, Switzerland";
        WriteDisplayList(file_, "World Cities", {latin1, "Oslo, Norway"});
        {
            auto d = Open();
            QCOMPARE(Items(d->lbDisplayCities), QStringList({"Oslo, Norway", zurich}));
            // Left alone, the entry is written back byte for byte.
            QCOMPARE(d->Choice().displayLists.back().second,
                     (std::vector<std::string>{latin1, "Oslo, Norway"}));
            // ">" finds it already there, even in other letter case.
            for (const QString& label : {zurich, zurich.toUpper()}) {
                d->lbAllCities->addItem(label);
                Select(d->lbAllCities, label);
                d->btnAddClick();
                QCOMPARE(d->lbDisplayCities->count(), 2);
            }
            // "<" removes it.
            Select(d->lbDisplayCities, zurich);
            d->btnDelClick();
            QCOMPARE(Items(d->lbDisplayCities), QStringList({"Oslo, Norway"}));
            QCOMPARE(d->Choice().displayLists.back().second,
                     std::vector<std::string>{"Oslo, Norway"});
        }
        // Added anew, it is written as this program writes labels, and the
        // resolver finds the city once.
        WriteDisplayList(file_, "World Cities", {"Oslo, Norway"});
        auto d = Open();
        Select(d->lbAllCities, zurich);
        d->btnAddClick();
        const std::vector<std::string> written = d->Choice().displayLists.back().second;
        QCOMPARE(written, (std::vector<std::string>{"Oslo, Norway", zurich.toStdString()}));
        WriteDisplayList(file_, "World Cities", written);
        TCitySlots citySlots;
        zn::ResolveCityList(table_, DisplayListReader(file_, "World Cities"), citySlots);
        QCOMPARE(citySlots[1].Name, QString::fromUtf8("Z\xC3\xBCrich"));
        QVERIFY(citySlots[2].Name.isEmpty());
    }

    void doubleClickAddsOrRemoves() {
        WriteDisplayList(file_, "World Cities", {"Oslo, Norway"});
        auto d = Open();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->PageControl->setCurrentWidget(d->Display_settings);
        const auto doubleClick = [](QListWidget* list, const QString& text) {
            const auto found = list->findItems(text, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(text));
            list->scrollToItem(found.front());
            const QPoint at = list->visualItemRect(found.front()).center();
            // What a mouse sends: a click, then the second press as a double-click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        };
        doubleClick(d->lbAllCities, "Paris, France");
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Oslo, Norway", "Paris, France"}));
        doubleClick(d->lbDisplayCities, "Oslo, Norway");
        QCOMPARE(Items(d->lbDisplayCities), QStringList({"Paris, France"}));
        QVERIFY(d->btnAdd->isEnabled());
        QVERIFY(d->btnDel->isEnabled());
        doubleClick(d->lbDisplayCities, "Paris, France");
        QCOMPARE(d->lbDisplayCities->count(), 0);
        QVERIFY(!d->btnDel->isEnabled());
    }

    // ------------------------------------------------------------------
    // The font dialog

    void fontDialogOffersFiveToTenPointsAndNoEffects() {
        TFontDialog f(nullptr, LabelFont{});
        QStringList sizes;
        for (int i = 0; i < f.lbSizes->count(); ++i) sizes << f.lbSizes->item(i)->text();
        QCOMPARE(sizes, QStringList({"5", "6", "7", "8", "9", "10"}));
        QVERIFY(f.findChildren<QCheckBox*>().isEmpty());  // no strike-out, no underline
        QVERIFY(f.findChildren<QComboBox*>().isEmpty());  // no colour, no script
        QVERIFY(f.lbFamilies->count() > 0);
        QCOMPARE(f.windowTitle(), QString("Font"));
    }

    // Confirmed untouched, the font dialog gives back the stored font: the
    // face it opened on is the one drawn for it, never the first of the list
    // (DejaVu Sans, the usual stand-in for "Small Fonts", lists "Oblique"
    // before "Book").
    void fontDialogConfirmedUntouchedChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("style");
        QTest::newRow("the default") << "Small Fonts" << 7 << "";
        QTest::newRow("DejaVu Sans, plain") << "DejaVu Sans" << 8 << "";
        QTest::newRow("DejaVu Sans, bold") << "dejavu sans" << 10 << "B";
        QTest::newRow("Liberation Sans, italic and underlined") << "Liberation Sans" << 5 << "IU";
        QTest::newRow("a missing face, too large") << "No Such Face" << 23 << "BI";
    }
    void fontDialogConfirmedUntouchedChangesNothing() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, style);
        const LabelFont stored{name.toStdString(), size, ParseFontStyle(style.toStdString())};
        TFontDialog f(nullptr, stored);
        QCOMPARE(f.Chosen(), stored);
        // What it shows is what is drawn: the face's slant and weight as stored.
        QVERIFY(f.lbFamilies->currentItem());
        QVERIFY(f.lbStyles->currentItem());
        const QFont shown = QFontDatabase::font(f.lbFamilies->currentItem()->text(),
                                                f.lbStyles->currentItem()->text(), 10);
        QCOMPARE(shown.style() != QFont::StyleNormal, stored.style.italic);
        QCOMPARE(shown.weight() >= QFont::Bold, stored.style.bold);
        QCOMPARE(f.lbSizes->currentItem() ? f.lbSizes->currentItem()->text().toInt() : 0,
                 size <= 10 ? size : 0);
    }

    void fontDialogTakesWhatTheUserPicks() {
        const LabelFont stored{"Small Fonts", 7, {false, false, true}};
        const auto pickStyle = [](TFontDialog& f, bool bold, bool italic) {
            for (int i = 0; i < f.lbStyles->count(); ++i) {
                const QFont face = QFontDatabase::font(f.lbFamilies->currentItem()->text(),
                                                       f.lbStyles->item(i)->text(), 10);
                if ((face.weight() >= QFont::Bold) == bold &&
                    (face.style() != QFont::StyleNormal) == italic) {
                    f.lbStyles->setCurrentRow(i);
                    return;
                }
            }
            QFAIL("no such style");
        };
        {
            // A bold face: the stored family name and size stay.
            TFontDialog f(nullptr, stored);
            pickStyle(f, true, false);
            QCOMPARE(f.Chosen(), (LabelFont{"Small Fonts", 7, {true, false, true}}));
            // Back to the plain face: plain, as shown.
            pickStyle(f, false, false);
            QCOMPARE(f.Chosen(), stored);
        }
        {
            // A size.
            TFontDialog f(nullptr, stored);
            f.lbSizes->setCurrentRow(4);
            QCOMPARE(f.Chosen(), (LabelFont{"Small Fonts", 9, stored.style}));
        }
        {
            // Another family: its name; the style stays as stored.
            TFontDialog f(nullptr, stored);
            const QString shown = f.lbFamilies->currentItem()->text();
            const int other = f.lbFamilies->currentRow() == 0 ? 1 : 0;
            f.lbFamilies->setCurrentRow(other);
            const QString picked = f.lbFamilies->currentItem()->text();
            QVERIFY(picked != shown);
            QCOMPARE(f.Chosen(), (LabelFont{picked.toStdString(), 7, stored.style}));
            // And back: the stored name, not the name of the face standing in for it.
            f.lbFamilies->setCurrentItem(f.lbFamilies->findItems(shown, Qt::MatchExactly).front());
            QCOMPARE(f.Chosen(), stored);
        }
    }

    void fontAsStoredUnlessTheFontDialogIsConfirmed() {
        SettingsValues v;
        v.LabelFontName = "No Such Face On This Machine";
        v.LabelFontSize = 23;
        v.LabelFontStyle = {false, true, false};
        auto d = Open(v);
        const auto font = [&] {
            const SettingsChoice c = d->Choice();
            return LabelFont{c.fontName, c.fontSize, c.fontStyle};
        };
        const LabelFont stored{v.LabelFontName, 23, v.LabelFontStyle};
        QCOMPARE(font(), stored);

        LabelFont opened;
        SetFontDialogHandler([&](TFontDialog& f) {
            opened = f.Chosen();
            f.lbSizes->setCurrentRow(0);
            return false;  // Cancel
        });
        d->btnMapFontClick();
        QCOMPARE(opened, stored);
        QCOMPARE(font(), stored);

        SetFontDialogHandler([](TFontDialog& f) {
            f.lbSizes->setCurrentRow(3);
            return true;
        });
        d->btnMapFontClick();
        QCOMPARE(font(), (LabelFont{v.LabelFontName, 8, v.LabelFontStyle}));
    }

    void theFontDialogUntouchedThroughTheMainWindow() {
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        TznMain w(values);
        w.Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();
        SetFontDialogHandler([](TFontDialog&) { return true; });
        WhenModal([](TznSettings* d) {
            d->btnMapFont->click();
            d->btnOK->click();
        });
        w.ibSettingsClick();
        const auto get = [&](const char* k) {
            return ReadSetting(values.SettingsFile, "Display", k, "<missing>");
        };
        QCOMPARE(get("Font face"), std::string("Small Fonts"));
        QCOMPARE(get("Font size"), std::string("7"));
        QCOMPARE(get("Font style"), std::string(""));
        QCOMPARE(w.Model().Settings.LabelFontStyle, FontStyle{});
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

        // An update that ends later: the status says it runs, then shows the
        // new line once the update has ended.
        updateRunning_ = false;
        endUpdatesLater_ = true;
        d->cbTimeServers->setEditText("ntp:127.0.0.2");
        d->btnUpdateClick();
        QCOMPARE(updates_.back(), std::string("ntp:127.0.0.2"));
        QVERIFY(d->lbStatus->text().contains("running"));
        QCOMPARE(pendingEnds_.size(), std::size_t(1));
        pendingEnds_.front()();
        QCOMPARE(d->lbStatus->text(), QString("16/12/2026 09:30:15  ntp:127.0.0.2 failed"));
        // Closed before the update ends, the dialog is not reached.
        d->btnUpdateClick();
        QCOMPARE(pendingEnds_.size(), std::size_t(2));
        d.reset();
        pendingEnds_.back()();
        QCOMPARE(ReadSetting(file_, "Clock", "Log", ""),
                 std::string("16/12/2026 09:30:15  ntp:127.0.0.2 failed"));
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
        c.labelsApart = false;
        c.timeServer = "time-a-b.nist.gov";
        c.displayLists = {{"World Cities", {"A"}}, {"USA Cities", {"B", "C"}}};
        SettingsValues v;
        ApplySettings(c, v, 0, false, a);
        QCOMPARE(steps,
                 (std::vector<std::string>{
                     "Display/TrayIcon=1", "tray on", "Clock/Update type=2",
                     "Clock/Update interval=12", "Display/Map view=4", "Display/Font face=Arial",
                     "Display/Font size=8", "Display/Font style=BI", "Display/Show shadow=0",
                     "Display/Label layout=0", "Clock/Time server=time-a-b.nist.gov",
                     "list World Cities:1", "list USA Cities:2", "prepare", "resolve", "redraw"}));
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
        w.Model().SetClock([] {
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
        QCOMPARE(w.Model().Settings.MapView, 4);
        QCOMPARE(w.Model().Settings.CityListSection, std::string("USA Cities"));
        QCOMPARE(w.Model().Settings.UpdateInterval, 12);
        QCOMPARE(w.Model().CitySlots[0].Name, QString("Minneapolis"));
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

    void theHourFieldIsTakenWithinThreeToHundred_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");  // "-" leaves the field alone
        QTest::addColumn<bool>("byEnter");   // confirmed by Enter in the field, else by OK
        QTest::addColumn<QString>("written");
        QTest::newRow("12") << "6"
                            << "12" << false << "12";
        QTest::newRow("2, then OK") << "6"
                                    << "2" << false << "3";
        QTest::newRow("2, then Enter") << "6"
                                       << "2" << true << "3";
        QTest::newRow("emptied, then OK") << "6"
                                          << "" << false << "3";
        QTest::newRow("emptied, then Enter") << "6"
                                             << "" << true << "3";
        QTest::newRow("stored 1, left alone") << "1"
                                              << "-" << false << "3";
        QTest::newRow("stored 250, left alone") << "250"
                                                << "-" << true << "100";
    }
    void theHourFieldIsTakenWithinThreeToHundred() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(QString, written);
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        WriteSetting(values.SettingsFile, "Clock", "Update interval", stored.toStdString());
        TznMain w(values);
        w.Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();
        WhenModal([&](TznSettings* d) {
            d->PageControl->setCurrentWidget(d->Clock_settings);
            d->seInterval->setFocus();
            if (typed != "-") {
                QTest::keyClick(d->seInterval, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(d->seInterval, Qt::Key_Backspace);
                QTest::keyClicks(d->seInterval, typed);
                QCOMPARE(d->seInterval->cleanText(), typed);
            }
            if (byEnter)
                QTest::keyClick(d->seInterval, Qt::Key_Return);
            else
                QTest::mouseClick(d->btnOK, Qt::LeftButton);
        });
        w.ibSettingsClick();
        QCOMPARE(QString::fromStdString(
                     ReadSetting(values.SettingsFile, "Clock", "Update interval", "<missing>")),
                 written);
        QCOMPARE(w.Model().Settings.UpdateInterval, written.toInt());
    }

    // OK on a disk that refuses the new settings file: every value is lost
    // alike, so one box says so, naming the file and the system's reason,
    // and the file on the disk stays as it was. The running program takes
    // the new values all the same. A skin chosen meanwhile says so too.
    void okOnADiskThatFailsTellsOnceAndKeepsTheFile_data() {
        QTest::addColumn<int>("failing");  // the store call that fails, or -1: a read-only file
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << 0 << "No space left on device";
        QTest::newRow("failing disk at the sync") << 1 << "Input/output error";
        QTest::newRow("quota met at the close") << 2 << "Disk quota exceeded";
        QTest::newRow("read-only file") << -1 << "Permission denied";
    }
    void okOnADiskThatFailsTellsOnceAndKeepsTheFile() {
        QFETCH(int, failing);
        QFETCH(QString, reason);
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        const QString file = QString::fromStdString(values.SettingsFile);
        WriteSetting(values.SettingsFile, "Display", "Map view", "0");
        WriteSetting(values.SettingsFile, "World Cities", "City 1", "Oslo, Norway");
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray before = in.readAll();
        in.close();
        TznMain w(values);
        w.Model().SetClock([] {
            return ZonedTime{EncodeDate(2026, 12, 16) + EncodeTime(9, 30, 15, 0), 0};
        });
        w.FormCreate();

        const auto fail = [](int error) {
            return [error](auto&&...) {
                errno = error;
                return -1;
            };
        };
        ini::StoreCalls calls;
        if (failing == 0) calls.write = fail(ENOSPC);
        if (failing == 1) calls.fsync = fail(EIO);
        if (failing == 2)
            calls.close = [](int fd) {
                ::close(fd);
                errno = EDQUOT;
                return -1;
            };
        if (failing < 0) QFile::setPermissions(file, QFileDevice::ReadOwner);
        ini::SetStoreCalls(calls);
        WhenModal([](TznSettings* d) {
            d->rbUSAonly->click();
            d->cbShadow->setChecked(false);
            d->btnOK->click();
        });
        w.ibSettingsClick();
        w.UseSkin(dir_->filePath("skin.bmp").toStdString(), Plain(409, 245, qRgb(1, 2, 3)));
        ini::SetStoreCalls({});

        const QString told = QString("The settings could not be saved to %1: %2").arg(file, reason);
        QCOMPARE(boxes_.size(), std::size_t(2));
        for (const Box& box : boxes_) {
            QCOMPARE(box.title, QString("Zonaria"));
            QCOMPARE(box.text, told);
            QCOMPARE(box.icon, BoxIcon::Exclamation);
        }
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
        QCOMPARE(QDir(dir_->path()).entryList({".zonaria.ini.*"}, QDir::Hidden | QDir::Files),
                 QStringList());
        QCOMPARE(w.Model().Settings.MapView, 4);
        QVERIFY(!w.Model().Settings.ShowShadow);
    }

    void cancelChangesNothingButTheChosenSkin() {
        ProcessValues values = MakeProcessValues(dir_->path().toStdString());
        TznMain w(values);
        w.Model().SetClock([] {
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
        QCOMPARE(w.Model().Settings.MapView, 0);
        QCOMPARE(w.Model().Settings.CityListSection, std::string("World Cities"));
        QCOMPARE(ReadSetting(values.SettingsFile, "Display", "Map view", "<missing>"),
                 std::string("<missing>"));
        // The skin is in use, saved, and has brought its outline.
        QCOMPARE(w.Model().Settings.SkinFile, skinPath.toStdString());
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
