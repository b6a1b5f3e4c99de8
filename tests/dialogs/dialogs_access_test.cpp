// The dialogs for everyone: every shown text goes through translation, every
// control has a name a screen reader reads, the keyboard reaches everything
// (mnemonics without clashes in every shipped language, the calendar's year
// keys), and right to left the placed controls and the calendar stand
// mirrored.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <set>

#include "core/localefmt.h"
#include "desktop/messagebox.h"
#include "dialogs/fontdialog.h"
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

    std::unique_ptr<TznSettings> OpenSettings() {
        SettingsContext c;
        c.settingsFile = dir_->filePath("zonaria.ini").toStdString();
        c.skinsFolder = dir_->path().toStdString() + "/";
        c.w32tmPath = "/usr/bin/chronyc";
        c.makerWebSite = "https://halvex.example/zonaria/";
        c.cityData = &table_;
        auto d = std::make_unique<TznSettings>(nullptr, c);
        d->CopySettingsIn({});
        return d;
    }
    std::unique_ptr<TznCalendar> OpenCalendar() {
        return std::make_unique<TznCalendar>(nullptr, [] { return kNow; });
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
};

QTEST_MAIN(DialogsAccessTest)
#include "dialogs_access_test.moc"
