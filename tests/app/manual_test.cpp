// The manual shipped with the program: every link and picture in it leads
// somewhere, both in the source tree and beside the build's executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QSet<QString> Ids(const QString& html) {
    QSet<QString> ids;
    static const QRegularExpression id(R"(\sid="([^"]+)\")");
    for (const auto& m : id.globalMatch(html)) ids.insert(m.captured(1));
    return ids;
}

// Every href and src of the page at `page`: "" when it resolves, else why not.
QStringList BrokenLinks(const QString& page) {
    const QString html = ReadText(page);
    if (html.isEmpty()) return {page + ": missing or empty"};
    const QDir dir = QFileInfo(page).dir();
    QStringList broken;
    static const QRegularExpression link(R"(\s(href|src)="([^"]*)\")");
    for (const auto& m : link.globalMatch(html)) {
        const QString target = m.captured(2);
        if (target.contains(QRegularExpression("^[a-z]+:"))) continue;  // web addresses
        const QString file = target.section('#', 0, 0);
        const QString anchor = target.section('#', 1);
        const QString path = file.isEmpty() ? page : dir.filePath(file);
        if (file.contains("..") || !QFileInfo(path).isFile()) {
            broken << target + ": no such file";
            continue;
        }
        if (!anchor.isEmpty() && !Ids(ReadText(path)).contains(anchor))
            broken << target + ": no such anchor";
    }
    return broken;
}

TEST(Manual, EveryLinkAndPictureResolves) {
    for (const QString& page : {QStringLiteral(ZN_MANUAL_SOURCE "/zonaria.html"),
                                QStringLiteral(ZN_MANUAL_BUILT "/zonaria.html")}) {
        const QStringList broken = BrokenLinks(page);
        EXPECT_TRUE(broken.isEmpty()) << page.toStdString() << ":\n"
                                      << broken.join('\n').toStdString();
    }
}

// The manual speaks of every button of the main window by its hint, of the
// settings file's sections and of the clock-setting right.
TEST(Manual, CoversButtonsSettingsAndTheClockRight) {
    const QString html = ReadText(QStringLiteral(ZN_MANUAL_SOURCE "/zonaria.html"));
    for (const char* text : {"Minimize",
                             "Close",
                             "Set system cloclk",
                             "Show calendar",
                             "Change program settings",
                             "Open help file",
                             "Visit Halvex Limited on the web",
                             "Sync Clock",
                             "Unload",
                             "MainWin",
                             "Display",
                             "Clock",
                             "World Cities",
                             "EU Cities",
                             "USA Cities",
                             "CAP_SYS_TIME",
                             "Unable to update system clock",
                             "Unable to access server",
                             "is not a valid skin file",
                             "cities.dat",
                             "map.bmp",
                             "zonaria.ini",
                             "Skins"})
        EXPECT_TRUE(html.contains(QLatin1String(text))) << text;
}

}  // namespace
