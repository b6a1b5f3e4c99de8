// The dialogs for everyone: every shown text goes through translation, every
// control has a name a screen reader reads, the keyboard reaches everything
// (mnemonics without clashes in every shipped language, the calendar's year
// keys), and right to left the placed controls and the calendar stand
// mirrored.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <set>

#include "core/localefmt.h"
#include "desktop/accessibility.h"
#include "desktop/accessiblenames.h"
#include "desktop/linklabel.h"
#include "desktop/messagebox.h"
#include "desktop/shell.h"
#include "dialogs/fontdialog.h"
#include "dialogs/planner.h"
#include "dialogs/plannertable.h"
#include "dialogs/settings.h"
#include "dialogs/uCalendar.h"
#include "tests/support/visible_texts.h"

using namespace zn;

namespace {

const TDateTime kNow = EncodeDate(2023, 6, 16) + EncodeTime(9, 30, 0, 0);

QString Row(const QString& label) {
    return label.leftJustified(32, u' ') + QStringLiteral("  +1.0    5     52      1");
}

QString AccessibleText(QWidget* w, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(which) : QString();
}

// Sets the application's direction for the life of the guard.
struct Direction {
    explicit Direction(Qt::LayoutDirection d) { QApplication::setLayoutDirection(d); }
    ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

// The program's translation and Qt's own for a language ("" for English),
// installed for the life of the guard.
struct Language {
    explicit Language(const QString& language) {
        if (language.isEmpty()) return;
        if (program.load(QStringLiteral(":/zonaria/i18n/zonaria_") + language))
            QCoreApplication::installTranslator(&program);
        if (qt.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
    }
    ~Language() {
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
    }
    QTranslator program, qt;
};

// Calls `visit` with every interface in the tree under `face`.
void Walk(QAccessibleInterface* face, const std::function<void(QAccessibleInterface*)>& visit,
          int depth = 0) {
    if (!face || !face->isValid() || depth > 40) return;
    visit(face);
    for (int i = 0; i < face->childCount(); ++i) Walk(face->child(i), visit, depth + 1);
}

// The names and descriptions under a window that hold a mnemonic's "&", or a
// letter left alone in brackets where a "(&N)" was halved.
QStringList MarkedTexts(QWidget* window) {
    static const QRegularExpression kMark(
        QStringLiteral("&|[(\\x{FF08}]\\s*[A-Za-z0-9][)\\x{FF09}]"));
    QStringList marked;
    Walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        for (const auto which : {QAccessible::Name, QAccessible::Description}) {
            const QString text = face->text(which);
            if (text.contains(kMark))
                marked << QStringLiteral("%1 of a %2 in %3: %4")
                              .arg(which == QAccessible::Name ? "name" : "description")
                              .arg(face->role())
                              .arg(window->windowTitle(), text);
        }
    });
    return marked;
}

// Runs `answer` on the modal box once it is open, while `open` waits on it.
template <typename Open>
auto WithOpenBox(const std::function<void(QWidget*)>& answer, Open open) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            poll.stop();
            answer(box);
        }
    });
    poll.start(10);
    return open();
}

// The x-extent of the dark pixels in an area, or an empty range.
std::pair<int, int> InkSpan(const QImage& image, const QRect& area) {
    int left = INT_MAX, right = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

}  // namespace

class DialogsAccessTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    CityTable table_;

    std::unique_ptr<TznSettings> OpenSettings(const SettingsValues& values = {}) {
        SettingsContext c;
        c.settingsFile = dir_->filePath("zonaria.ini").toStdString();
        c.skinsFolder = dir_->path().toStdString() + "/";
        c.w32tmPath = "/usr/bin/chronyc";
        c.makerWebSite = "https://halvex.example/zonaria/";
        c.cityData = &table_;
        auto d = std::make_unique<TznSettings>(nullptr, c);
        d->CopySettingsIn(values);
        return d;
    }
    std::unique_ptr<TznCalendar> OpenCalendar() {
        return std::make_unique<TznCalendar>(nullptr, [] { return kNow; });
    }
    std::unique_ptr<TznPlanner> OpenPlanner() {
        PlannerContext c;
        c.nowUtc = [] { return kNow; };
        return std::make_unique<TznPlanner>(nullptr, std::move(c));
    }
    // Shows the dialog with the keyboard in it.
    template <typename Dialog>
    static bool ShowActive(Dialog& d) {
        d.show();
        d.activateWindow();
        return QTest::qWaitForWindowActive(&d);
    }

    // Data a dialog shows as it is: city names, font names, month names,
    // server names, paths, the product's and maker's names, the calendar's
    // chosen day.
    static bool IsData(const QString& text) {
        static const QRegularExpression kHost(QStringLiteral("^(ntp:)?[\\w.-]+\\.[a-z]{2,}$"));
        static const QRegularExpression kCity(QStringLiteral("^[^,]+, [^,]+$"));
        static const std::set<QString> kNames{"Zonaria", "Halvex", "Oslo, Norway", "Lima, Peru",
                                              "https://halvex.example/zonaria/"};
        if (kNames.count(text) || kHost.match(text).hasMatch() || kCity.match(text).hasMatch() ||
            text.startsWith('/'))
            return true;
        if (MonthNames().contains(text) || text == FormatLongDate(kNow)) return true;
        for (const QString& family : QFontDatabase::families())
            if (text == family || QFontDatabase::styles(family).contains(text)) return true;
        return false;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        table_ = CityTable({Row("Oslo, Norway"), Row("Lima, Peru")});
    }
    void cleanup() {
        SetMessageBoxHandler({});
        SetSkinDialogHandler({});
        SetShellOpenHandler({});
        dir_.reset();
    }

    // Every text the dialogs show, on every page, in their messages and in
    // the skin chooser, went through translation.
    void everyShownTextIsMarkedForTranslation() {
        test::PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const auto done = qScopeGuard([&] { QCoreApplication::removeTranslator(&pseudo); });
        QStringList boxes;
        SetMessageBoxHandler(
            [&](const QString& title, const QString& text, BoxIcon) { boxes << title << text; });

        auto d = OpenSettings();
        d->show();
        for (int page = 0; page < d->PageControl->count(); ++page) {
            d->PageControl->setCurrentIndex(page);
            const QStringList unmarked = test::UnmarkedTexts(d.get(), IsData);
            QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
        }
        // The search without an atlas says so; the status line while an
        // update runs.
        d->edCitySearch->setText(QStringLiteral("os"));
        QVERIFY(!d->lbAtlasHint->isHidden());
        QVERIFY(test::IsMarked(d->lbAtlasHint->text(), IsData));
        // A file that is no skin: its message.
        const QString notASkin = dir_->filePath("note.bmp");
        QFile(notASkin).open(QIODevice::WriteOnly);
        SetSkinDialogHandler([&](const QString&) { return notASkin; });
        d->btnSkinClick();
        QCOMPARE(boxes.size(), 2);
        for (const QString& text : boxes) QVERIFY2(test::IsMarked(text, IsData), qPrintable(text));
        // The real skin chooser: its title and filter.
        SetSkinDialogHandler({});
        QStringList chooser;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            chooser = test::UnmarkedTexts(dialog, IsData);
            chooser << (dialog->nameFilters().value(0).startsWith(test::kMarkOpen)
                            ? QString()
                            : dialog->nameFilters().value(0));
            chooser.removeAll(QString());
            dialog->reject();
        });
        d->btnSkinClick();
        QVERIFY2(chooser.isEmpty(), qPrintable(chooser.join('\n')));

        TFontDialog font(nullptr, LabelFont{});
        QStringList unmarked = test::UnmarkedTexts(&font, IsData);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
        auto calendar = OpenCalendar();
        unmarked = test::UnmarkedTexts(calendar.get(), IsData);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }

    // What a screen reader reads: names in words, not the group's title nor
    // the buttons' arrows; descriptions from the hints.
    void controlsHaveNamesAndDescriptions() {
        auto d = OpenSettings();
        auto c = OpenCalendar();
        const std::pair<QWidget*, QString> named[] = {
            {d->lbAllCities, "Available cities"},
            {d->lbDisplayCities, "Displayed cities"},
            {d->seInterval, "Update interval in hours"},
            {d->btnAdd, "Add city"},
            {d->btnDel, "Remove city"},
            {d->edCitySearch, "Search any city"},
            {d->cbTimeServers, "Time server"},
            {d->rbNever, "Never"},
            {c->LeftBtn, "Previous year"},
            {c->RightBtn, "Next year"},
            {c->lbYear, "2023"},
            {c->MonthLabels[0], MonthNames()[0]},
            {c->MonthLabels[11], MonthNames()[11]},
        };
        for (const auto& [w, name] : named) QCOMPARE(AccessibleText(w, QAccessible::Name), name);
        QCOMPARE(AccessibleText(d->btnAdd, QAccessible::Description),
                 QString("Add a city to the list of those displayed"));
        // Every control the keyboard reaches has a name, and a description
        // where it has a hint.
        for (QWidget* w : d->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->property("znDesignedPlace").isValid())
                continue;
            QVERIFY2(!AccessibleText(w, QAccessible::Name).isEmpty(), w->metaObject()->className());
            if (!w->toolTip().isEmpty())
                QCOMPARE(AccessibleText(w, QAccessible::Description), w->toolTip());
        }
        // The year read is the year shown, after a step too.
        c->RightbtnClick();
        QCOMPARE(AccessibleText(c->lbYear, QAccessible::Name), QString("2024"));
    }

    // In English and every shipped language each page's mnemonics, with the
    // tabs' and the dialog's buttons', are all different, and each label
    // with one leads to its control.
    void mnemonicsAreUniquePerPageInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* lang :
             {"", "de", "fr", "es", "ja", "ar", "it", "pt_BR", "zh_CN", "he", "ru", "pl", "nl"})
            QTest::newRow(lang) << lang;
    }
    void mnemonicsAreUniquePerPageInEveryLanguage() {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/zonaria/i18n/zonaria_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        const auto done = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        const Direction ltr(Qt::LeftToRight);
        auto d = OpenSettings();
        QStringList shared;
        for (int i = 0; i < d->PageControl->count(); ++i) shared << d->PageControl->tabText(i);
        shared << d->btnOK->text() << d->btnCancel->text() << d->btnHelp->text();
        for (int page = 0; page < d->PageControl->count(); ++page) {
            QStringList captions = shared;
            for (QWidget* w : d->PageControl->widget(page)->findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(w)) captions << b->text();
                if (auto* l = qobject_cast<QLabel*>(w); l && l->text().contains('&')) {
                    QVERIFY2(l->buddy(), qPrintable(l->text()));
                    captions << l->text();
                }
            }
            std::map<QKeySequence, QString> keys;
            for (const QString& caption : captions) {
                const QKeySequence key = QKeySequence::mnemonic(caption);
                if (key.isEmpty()) continue;
                QVERIFY2(!keys.count(key), qPrintable(keys[key] + " / " + caption));
                keys[key] = caption;
            }
        }
    }

    // Alt and a caption's letter moves the focus to its control; Tab then
    // goes on in the page's order.
    void mnemonicsMoveTheFocus() {
        auto d = OpenSettings();
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QTest::keyClick(d.get(), Qt::Key_L, Qt::AltModifier);  // C&lock
        QCOMPARE(d->PageControl->currentWidget(), d->Clock_settings);
        QTest::keyClick(d.get(), Qt::Key_S, Qt::AltModifier);  // hour&s
        QTRY_VERIFY(d->seInterval->hasFocus());
        QTest::keyClick(d.get(), Qt::Key_U, Qt::AltModifier);  // &Use this time server
        QTRY_VERIFY(d->cbTimeServers->hasFocus());
        QTest::keyClick(d.get(), Qt::Key_T, Qt::AltModifier);  // Ci&ties
        QCOMPARE(d->PageControl->currentWidget(), d->Display_settings);
        QTRY_VERIFY(d->edCitySearch->hasFocus());
        QTest::keyClick(d.get(), Qt::Key_D, Qt::AltModifier);  // &Display
        QTRY_VERIFY(d->lbDisplayCities->hasFocus());
        QTest::keyClick(d.get(), Qt::Key_I, Qt::AltModifier);  // C&ities
        QTRY_VERIFY(d->edCitySearch->hasFocus());
        QTest::keyClick(d->edCitySearch, Qt::Key_Tab);
        QTRY_VERIFY(d->lbAllCities->hasFocus());
    }

    // Page Up and Page Down step the year; the arrow keys step it as the
    // arrows stand, right to left as well; Tab reaches the arrows, where
    // Enter and Space press them.
    void theCalendarYearStepsFromTheKeyboard_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void theCalendarYearStepsFromTheKeyboard() {
        QFETCH(bool, rightToLeft);
        const Direction direction(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto c = OpenCalendar();
        c->show();
        QVERIFY(QTest::qWaitForWindowActive(c.get()));
        const struct {
            Qt::Key key;
            int step;
        } keys[] = {{Qt::Key_PageUp, -1},
                    {Qt::Key_PageDown, +1},
                    {Qt::Key_Left, rightToLeft ? +1 : -1},
                    {Qt::Key_Right, rightToLeft ? -1 : +1}};
        for (QWidget* focus : {static_cast<QWidget*>(c.get()), static_cast<QWidget*>(c->LeftBtn)}) {
            for (const auto& k : keys) {
                const int before = c->ShownYear;
                QTest::keyClick(focus, k.key);
                QCOMPARE(int(c->ShownYear), before + k.step);
            }
        }
        QCOMPARE(c->LeftBtn->focusPolicy(), Qt::StrongFocus);
        c->LeftBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c->LeftBtn, Qt::Key_Tab);
        QTRY_VERIFY(c->RightBtn->hasFocus());
        const int year = c->ShownYear;
        QTest::keyClick(c->RightBtn, Qt::Key_Return);
        QTest::keyClick(c->RightBtn, Qt::Key_Space);
        QCOMPARE(int(c->ShownYear), year + 2);
        // The bounds hold from the keyboard too.
        c->ShownYear = kLastCalendarYear;
        QTest::keyClick(c.get(), Qt::Key_PageDown);
        QCOMPARE(int(c->ShownYear), kLastCalendarYear);
    }

    // Right to left, every control of every page stands mirrored inside its
    // parent, as the pages' layouts place it; back at left to right, where
    // it stood.
    void settingsPlacesMirrorRightToLeft() {
        auto ltr = OpenSettings();
        ltr->show();
        std::unique_ptr<TznSettings> rtl;
        {
            const Direction direction(Qt::RightToLeft);
            rtl = OpenSettings();
            rtl->show();
        }
        // The guard set left to right again; the window keeps its own.
        rtl->setLayoutDirection(Qt::RightToLeft);
        QVERIFY(rtl->isRightToLeft());
        int compared = 0;
        for (int page = 0; page < ltr->PageControl->count(); ++page) {
            ltr->PageControl->setCurrentIndex(page);
            rtl->PageControl->setCurrentIndex(page);
            const QList<QWidget*> a = ltr->findChildren<QWidget*>();
            const QList<QWidget*> b = rtl->findChildren<QWidget*>();
            QCOMPARE(a.size(), b.size());
            // The pages' and group boxes' own controls, and the dialog's.
            const auto isControl = [&](QWidget* w) {
                QWidget* parent = w->parentWidget();
                return w->isVisible() && (parent == ltr.get() || qobject_cast<QGroupBox*>(parent) ||
                                          parent == ltr->PageControl->widget(page));
            };
            for (int i = 0; i < a.size(); ++i) {
                if (!isControl(a[i])) continue;
                const QRect l = a[i]->geometry(), r = b[i]->geometry();
                const int parentWidth = b[i]->parentWidget()->width();
                QCOMPARE(parentWidth, a[i]->parentWidget()->width());
                QCOMPARE(r, QRect(parentWidth - l.x() - l.width(), l.y(), l.width(), l.height()));
                ++compared;
            }
        }
        QVERIFY(compared > 40);
        QCOMPARE(rtl->btnOK->geometry(), QRect(448 - 208 - 72, 248, 72, 24));
        // The layouts place the controls anew as the event loop comes round,
        // a page's when it shows.
        rtl->setLayoutDirection(Qt::LeftToRight);
        rtl->PageControl->setCurrentWidget(rtl->General);
        QTRY_COMPARE(rtl->btnOK->geometry(), QRect(208, 248, 72, 24));
        QTRY_COMPARE(rtl->cbSysTray->geometry(), ltr->cbSysTray->geometry());
    }

    // Right to left the months run from the right, January at the top
    // right; the days from Sunday at the right; the previous year's arrow
    // on the right, pointing right.
    void theCalendarMirrorsRightToLeft() {
        auto ltr = OpenCalendar();
        ltr->setLayoutDirection(Qt::LeftToRight);
        const Direction direction(Qt::RightToLeft);
        auto rtl = OpenCalendar();
        QCOMPARE(rtl->MonthLabels[0]->geometry(), QRect(576 - 8 - 137, 32, 137, 16));
        QCOMPARE(rtl->MonthLabels[3]->geometry(), QRect(576 - 440 - 137, 32, 137, 16));
        QCOMPARE(rtl->LeftBtn->geometry(), QRect(576 - 208 - 32, 0, 32, 32));
        QCOMPARE(rtl->RightBtn->geometry(), QRect(576 - 352 - 32, 0, 32, 32));
        QCOMPARE(rtl->lbYear->geometry(), QRect(576 - 240 - 110, 0, 110, 32));
        QCOMPARE(rtl->LeftBtn->PicIdle(), ltr->RightBtn->PicIdle());
        QCOMPARE(rtl->RightBtn->PicIdle(), ltr->LeftBtn->PicIdle());
        QCOMPARE(rtl->Layout(), ltr->Layout());
        // June 2023 begins on a Thursday: its first week fills the three
        // last columns, on the right at left to right and on the left at
        // right to left.
        const QImage a = ltr->grab().toImage(), b = rtl->grab().toImage();
        const CalendarLayout layout = ltr->Layout();
        const TextSpot corner = MonthCorner(layout, 6);
        const QRect firstWeek(corner.x, corner.y + 2 + layout.CH, 7 * layout.CW, layout.CH - 2);
        const QRect mirroredWeek(576 - firstWeek.right() - 1, firstWeek.y(), firstWeek.width(),
                                 firstWeek.height());
        const auto [l0, l1] = InkSpan(a, firstWeek);
        const auto [r0, r1] = InkSpan(b, mirroredWeek);
        QVERIFY(l0 > firstWeek.left() + 3 * layout.CW);
        QVERIFY(r1 < mirroredWeek.right() - 3 * layout.CW);
        QVERIFY2(std::abs((575 - l1) - r0) <= 3 && std::abs((575 - l0) - r1) <= 3,
                 qPrintable(QString("%1..%2 / %3..%4").arg(l0).arg(l1).arg(r0).arg(r1)));
    }

    // A caption's words, without its mnemonic marks, as a screen reader
    // reads them.
    void mnemonicMarksLeaveTheWords_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << "Zonaria"
                              << "Zonaria";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("first letter") << "&Never"
                                      << "Never";
        QTest::newRow("inner letter") << "M&anually"
                                      << "Manually";
        QTest::newRow("doubled is one") << "Tom && Jerry"
                                        << "Tom & Jerry";
        QTest::newRow("doubled before a letter") << "R&&D"
                                                 << "R&D";
        QTest::newRow("doubled, then a mark") << "&&&Save"
                                              << "&Save";
        QTest::newRow("last stays") << "Salt &"
                                    << "Salt &";
        QTest::newRow("after the words") << "しない(&N)"
                                         << "しない";
        QTest::newRow("a blank before") << "أبدًا (&N)"
                                        << "أبدًا";
        QTest::newRow("full-width brackets") << "時計（&L）"
                                             << "時計";
        QTest::newRow("ideographic blank") << "時計\u3000(&L)"
                                           << "時計";
        QTest::newRow("before a colon") << "フォント(&F):"
                                        << "フォント:";
        QTest::newRow("before an ellipsis") << "تخطيط اجتماع… (&P)"
                                            << "تخطيط اجتماع…";
        QTest::newRow("before dots") << "選択(&C)..."
                                     << "選択...";
        QTest::newRow("a digit") << "Zoom (&1)"
                                 << "Zoom";
        QTest::newRow("brackets of words stay") << "世界 (ヨーロッパ中心)(&E)"
                                                << "世界 (ヨーロッパ中心)";
        QTest::newRow("a doubled one in brackets") << "(&&)"
                                                   << "(&)";
        QTest::newRow("a blank in brackets") << "A (& )"
                                             << "A ( )";
    }
    void mnemonicMarksLeaveTheWords() {
        QFETCH(QString, caption);
        QFETCH(QString, words);
        QCOMPARE(WithoutMnemonic(caption), words);
    }

    // In every shipped language no name or description of the dialogs, the
    // planner, a question box or the skin chooser holds a mnemonic mark, and
    // the captions are read as words.
    void namesHoldNoMnemonicMarksInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("never");  // "&Never" read, where checked
        QTest::addColumn<QString>("yes");    // Qt's "&Yes" read, where checked
        const struct {
            const char* language;
            const char* never;
            const char* yes;
        } rows[] = {{"", "Never", "Yes"}, {"de", "Nie", "Ja"},   {"ja", "しない", "はい"},
                    {"ar", "أبدًا", ""},   {"zh_CN", "从不", ""}, {"ru", "Никогда", ""},
                    {"fr", "", ""},       {"es", "", ""},        {"it", "", ""},
                    {"pt_BR", "", ""},    {"he", "", ""},        {"pl", "", ""},
                    {"nl", "", ""}};
        for (const auto& row : rows)
            QTest::newRow(*row.language ? row.language : "English")
                << QString(row.language) << QString(row.never) << QString(row.yes);
    }
    void namesHoldNoMnemonicMarksInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, never);
        QFETCH(QString, yes);
        const Language translated(language);
        QVERIFY(language.isEmpty() || !translated.program.isEmpty());
        auto d = OpenSettings();
        d->show();
        QStringList marked = MarkedTexts(d.get());
        if (!never.isEmpty()) QCOMPARE(AccessibleText(d->rbNever, QAccessible::Name), never);
        TFontDialog font(d.get(), LabelFont{});
        font.show();
        marked << MarkedTexts(&font);
        auto planner = OpenPlanner();
        planner->show();
        marked << MarkedTexts(planner.get());
        QString yesRead;
        WithOpenBox(
            [&](QWidget* box) {
                marked << MarkedTexts(box);
                if (auto* b = qobject_cast<QMessageBox*>(box))
                    yesRead = AccessibleText(b->button(QMessageBox::Yes), QAccessible::Name);
                QTest::keyClick(box, Qt::Key_Escape);
            },
            [&] { return AskYesNo(d.get(), QStringLiteral("Zonaria"), QStringLiteral("?")); });
        if (!yes.isEmpty()) QCOMPARE(yesRead, yes);
        WithOpenBox(
            [&](QWidget* chooser) {
                marked << MarkedTexts(chooser);
                QTest::keyClick(chooser, Qt::Key_Escape);
            },
            [&] {
                d->btnSkinClick();
                return 0;
            });
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join('\n')));
    }

    // A menu's items and a tab bar's tabs are read without their marks, from
    // the interfaces that stand in for Qt's.
    void menuItemsAndTabsReadTheirWordsOnly() {
        InstallAccessibility();
        QMenu menu;
        menu.addAction(QStringLiteral("時計の同期(&S)"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("إنهاء (&U)"))->setEnabled(false);
        menu.show();
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&menu);
        QCOMPARE(items->childCount(), 3);
        QCOMPARE(items->child(0)->text(QAccessible::Name), QString("時計の同期"));
        QCOMPARE(items->child(0)->role(), QAccessible::MenuItem);
        QCOMPARE(items->child(0)->text(QAccessible::Accelerator),
                 QKeySequence(Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText));
        QCOMPARE(items->child(1)->role(), QAccessible::Separator);
        QCOMPARE(items->child(2)->text(QAccessible::Name), QString("إنهاء"));
        QVERIFY(items->child(2)->state().disabled);
        QCOMPARE(items->indexOfChild(items->child(2)), 2);
        bool synced = false;
        connect(menu.actions()[0], &QAction::triggered, this, [&] { synced = true; });
        items->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(synced);

        QTabBar bar;
        bar.addTab(QStringLiteral("時計(&L)"));
        bar.addTab(QStringLiteral("&Map"));
        bar.setAccessibleTabName(1, QStringLiteral("Map view"));
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), QString("時計"));
        QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("Map view"));
        QCOMPARE(tabs->indexOfChild(tabs->child(1)), 1);
        tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bar.currentIndex(), 1);
    }

    // The current tab is the selected one; it is focused only while the
    // tab bar has the keyboard.
    void onlyTheTabWithTheKeyboardIsFocused() {
        auto d = OpenSettings();
        QVERIFY(ShowActive(*d));
        QTabBar* bar = d->PageControl->tabBar();
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(bar);
        const auto focusedTabs = [&] {
            QList<int> focused;
            for (int i = 0; i < bar->count(); ++i)
                if (tabs->child(i)->state().focused) focused << i;
            return focused;
        };
        QTRY_VERIFY(bar->hasFocus());
        QCOMPARE(focusedTabs(), QList<int>{0});
        QCOMPARE(tabs->focusChild(), tabs->child(0));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(focusedTabs(), QList<int>{1});
        QVERIFY(tabs->child(1)->state().selected && !tabs->child(0)->state().selected);
        QTest::keyClick(bar, Qt::Key_Tab);
        QTRY_VERIFY(!bar->hasFocus());
        QCOMPARE(focusedTabs(), QList<int>{});
        QVERIFY(tabs->child(1)->state().selected);
        QCOMPARE(tabs->focusChild(), nullptr);
    }

    // Tab, a page's mnemonic and Shift+Tab enter a group of radio buttons at
    // its checked one, which a screen reader reads as checked; the arrow
    // keys move the check, and Tab then leaves the group.
    void radioGroupsAreEnteredAtTheirCheckedButton() {
        SettingsValues values;
        values.UpdateType = 1;  // "Manually", the second
        values.MapView = 3;     // "Europe and central Asia", the fourth
        auto d = OpenSettings(values);
        QVERIFY(ShowActive(*d));
        const auto checkedAndFocused = [](QWidget* w) {
            const QAccessible::State s = QAccessible::queryAccessibleInterface(w)->state();
            return w->hasFocus() && s.checked && s.focused && s.checkable;
        };
        // From the page tabs.
        QTest::keyClick(d.get(), Qt::Key_L, Qt::AltModifier);  // C&lock
        QCOMPARE(d->PageControl->currentWidget(), d->Clock_settings);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(checkedAndFocused(d->rbManually));
        QVERIFY(!QAccessible::queryAccessibleInterface(d->rbNever)->state().checked);
        // The arrows check the next; Tab leaves the group for the hours, and
        // Shift+Tab comes back to the checked one.
        QTest::keyClick(d->rbManually, Qt::Key_Down);
        QTRY_VERIFY(checkedAndFocused(d->rbAuto));
        QTest::keyClick(d->rbAuto, Qt::Key_Tab);
        QTRY_VERIFY(d->seInterval->hasFocus());
        QTest::keyClick(d->seInterval, Qt::Key_Backtab);
        QTRY_VERIFY(checkedAndFocused(d->rbAuto));
        // From a control of another page, by the page's mnemonic.
        d->PageControl->setCurrentWidget(d->General);
        d->cbSysTray->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.get(), Qt::Key_M, Qt::AltModifier);  // &Map
        QCOMPARE(d->PageControl->currentWidget(), d->Map_tab);
        QTRY_VERIFY(checkedAndFocused(d->rbEuropeOnly));
        // A button's own mnemonic still chooses it.
        QTest::keyClick(d.get(), Qt::Key_E, Qt::AltModifier);  // World, centered on &Europe
        QTRY_VERIFY(checkedAndFocused(d->rbEurope));
        QTest::keyClick(d->rbEurope, Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(checkedAndFocused(d->rbEurope));
    }

    // The About page's links: Tab reaches them, a frame shows the focus,
    // Enter and Space open them, and a screen reader finds links it can press.
    void linksAreReachedAndOpenedByKeys() {
        QList<QUrl> opened;
        SetShellOpenHandler([&](const QUrl& url) {
            opened << url;
            return true;
        });
        auto d = OpenSettings();
        QVERIFY(ShowActive(*d));
        QTest::keyClick(d->PageControl->tabBar(), Qt::Key_B, Qt::AltModifier);  // A&bout
        QCOMPARE(d->PageControl->currentWidget(), d->About_tab);
        const QImage unfocused = d->lbURL->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(d->lbURL->hasFocus());
        QVERIFY2(d->lbURL->grab().toImage() != unfocused, "the focus does not show");
        QTest::keyClick(d->lbURL, Qt::Key_Return);
        QTest::keyClick(d->lbURL, Qt::Key_Space);
        QCOMPARE(d->result(), 0);  // Enter opened the link, not OK
        QTest::keyClick(d->lbURL, Qt::Key_Tab);
        QTRY_VERIFY(d->lbAtlasCredit->hasFocus());
        QTest::keyClick(d->lbAtlasCredit, Qt::Key_Enter, Qt::KeypadModifier);
        const QUrl maker("https://halvex.example/zonaria/");
        QCOMPARE(opened, (QList<QUrl>{maker, maker, QUrl("https://www.geonames.org/")}));

        for (QLabel* link : {d->lbURL, d->lbAtlasCredit}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(face->role(), QAccessible::Link);
            QCOMPARE(face->text(QAccessible::Name), link->text());
            QVERIFY(face->state().focusable);
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        QCOMPARE(AccessibleText(d->lbURL, QAccessible::Description),
                 QString("The maker's web site; click to open it"));
        opened.clear();
        QAccessible::queryAccessibleInterface(d->lbURL)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QList<QUrl>{maker});
    }

    // A link hands on web and mail addresses only, never a file or a
    // program's own scheme.
    void linksOpenWebAndMailAddressesOnly_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://halvex.example/zonaria/" << true;
        QTest::newRow("http") << "http://halvex.example/" << true;
        QTest::newRow("mail") << "mailto:hello@halvex.example" << true;
        QTest::newRow("capital scheme") << "HTTPS://halvex.example/" << true;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << false;
        QTest::newRow("a path") << "/usr/bin/xterm" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("another scheme") << "ftp://halvex.example/" << false;
        QTest::newRow("no mail address") << "mailto:" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linksOpenWebAndMailAddressesOnly() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        int asked = 0;
        SetShellOpenHandler([&](const QUrl&) {
            ++asked;
            return true;
        });
        QCOMPARE(OpenLinkAddress(address), opens);
        QCOMPARE(asked, opens ? 1 : 0);
    }

    // The keyboard alone answers the boxes and the font dialog: a question's
    // Yes by its letter (in Japanese too) and Escape as No, a message's OK
    // by Enter; in the font dialog a size by its caption's letter and the
    // arrows, then Enter for OK.
    void boxesAndTheFontDialogAnswerTheKeyboard_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "";
        QTest::newRow("ja") << "ja";
    }
    void boxesAndTheFontDialogAnswerTheKeyboard() {
        QFETCH(QString, language);
        const Language translated(language);
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
            return [key, mods](QWidget* box) { QTest::keyClick(box, key, mods); };
        };
        const auto ask = [] { return AskYesNo(nullptr, QStringLiteral("Zonaria"), "Set it?"); };
        QVERIFY(WithOpenBox(press(Qt::Key_Y, Qt::AltModifier), ask));
        QVERIFY(!WithOpenBox(press(Qt::Key_Escape), ask));
        bool closed = WithOpenBox(press(Qt::Key_Return), [] {
            ShowMessageBox(nullptr, QStringLiteral("Zonaria"), "Done", BoxIcon::Information);
            return true;
        });
        QVERIFY(closed);

        LabelFont stored;
        stored.size = 7;
        TFontDialog font(nullptr, stored);
        QVERIFY(ShowActive(font));
        QTest::keyClick(&font, Qt::Key_S, Qt::AltModifier);  // &Size
        QTRY_VERIFY(font.lbSizes->hasFocus());
        QTest::keyClick(font.lbSizes, Qt::Key_Down);
        QTest::keyClick(font.lbSizes, Qt::Key_Return);
        QCOMPARE(font.result(), int(QDialog::Accepted));
        QCOMPARE(font.Chosen().size, 8);
    }

    // The planner by keys: Tab walks every control in the order they stand
    // (through the date field's parts, as Qt's date fields take Tab), the
    // work hours' caption leads to their field, and the day is chosen in the
    // field without its calendar.
    void thePlannerIsWalkedByKeys() {
        auto p = OpenPlanner();
        QVERIFY(ShowActive(*p));
        QTRY_VERIFY(p->Table->hasFocus());
        const QList<QWidget*> order{p->edWorkStart, p->edWorkEnd, p->btnCopy,    p->btnClose,
                                    p->btnPrevDay,  p->edDate,    p->btnNextDay, p->Table};
        for (QWidget* next : order) {
            for (int part = 0; part < 3 && QApplication::focusWidget() == p->edDate; ++part)
                QTest::keyClick(p->edDate, Qt::Key_Tab);
            if (next != p->btnNextDay) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY2(next->hasFocus(), next->metaObject()->className());
        }
        QTest::keyClick(p.get(), Qt::Key_W, Qt::AltModifier);  // &Work hours
        QTRY_VERIFY(p->edWorkStart->hasFocus());
        // The date field's parts step with the arrows, Page Up and Down step
        // the day from elsewhere.
        const QDate shown = p->ShownDate();
        p->edDate->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p->edDate, Qt::Key_Up);
        const QDate stepped = p->ShownDate();
        QVERIFY(stepped > shown);
        QTest::keyClick(p->Table, Qt::Key_PageUp);
        QCOMPARE(p->ShownDate(), stepped.addDays(-1));
    }
};

QTEST_MAIN(DialogsAccessTest)
#include "dialogs_access_test.moc"
