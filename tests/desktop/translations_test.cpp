// The program's translations and Qt's, installed for the user's locale: each
// shipped language turns the program's texts and Qt's standard buttons into
// that language, Arabic and Hebrew turn the layout right to left, and a
// language we do not ship leaves our texts in English.
#include "desktop/translations.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

namespace zn {

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // A translator removes itself from the application as it goes.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        QCoreApplication::processEvents();
    }

    void eachLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("calendar");   // our text
        QTest::addColumn<bool>("qtTranslated");  // Qt's own "Cancel"; its words are Qt's
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("de_DE") << "de_DE" << true << "Zonaria - Kalender" << true << false;
        QTest::newRow("de_AT, the language's")
            << "de_AT" << true << "Zonaria - Kalender" << true << false;
        QTest::newRow("fr_FR") << "fr_FR" << true << "Zonaria - Calendrier" << true << false;
        QTest::newRow("es_ES") << "es_ES" << true << "Zonaria - Calendario" << true << false;
        QTest::newRow("ja_JP") << "ja_JP" << true << "Zonaria - カレンダー" << true << false;
        QTest::newRow("ar_EG") << "ar_EG" << true << "Zonaria - التقويم" << true << true;
        QTest::newRow("it_IT") << "it_IT" << true << "Zonaria - Calendario" << true << false;
        QTest::newRow("pt_BR") << "pt_BR" << true << "Zonaria - Calendário" << true << false;
        QTest::newRow("zh_CN") << "zh_CN" << true << "Zonaria - 日历" << true << false;
        // Traditional Chinese: Qt's own texts, ours in English, never in the
        // Simplified characters of zh_CN.
        QTest::newRow("zh_TW") << "zh_TW" << false << "Zonaria - Calendar" << true << false;
        QTest::newRow("he_IL") << "he_IL" << true << "Zonaria - לוח שנה" << true << true;
        QTest::newRow("ru_RU") << "ru_RU" << true << "Zonaria - Календарь" << true << false;
        QTest::newRow("pl_PL") << "pl_PL" << true << "Zonaria - Kalendarz" << true << false;
        QTest::newRow("nl_NL") << "nl_NL" << true << "Zonaria - Kalender" << true << false;
        QTest::newRow("en_US") << "en_US" << false << "Zonaria - Calendar" << false << false;
    }
    void eachLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, program);
        QFETCH(QString, calendar);
        QFETCH(bool, qtTranslated);
        QFETCH(bool, rightToLeft);
        const InstalledTranslations found = InstallTranslations(*qApp, QLocale(locale));
        QCOMPARE(found.program, program);
        // The event that carries the new language sets the layout direction.
        QCoreApplication::processEvents();
        QCOMPARE(QCoreApplication::translate("zn::TznCalendar", "Zonaria - Calendar"), calendar);
        QCOMPARE(found.qt, qtTranslated);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel", qtTranslated);
        QCOMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // Without Qt's translations installed, ours still turn Arabic right to left.
    void ourOwnArabicWithoutQts() {
        const InstalledTranslations found =
            InstallTranslations(*qApp, QLocale("ar_EG"), QStringLiteral("/nonexistent"));
        QVERIFY(found.program);
        QVERIFY(!found.qt);
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
};

}  // namespace zn

QTEST_MAIN(zn::TranslationsTest)
#include "translations_test.moc"
