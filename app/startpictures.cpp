#include "app/startpictures.h"

#include <QGuiApplication>
#include <QPixmap>

#include "core/aside.h"

namespace zn {

StartPictures ReadStartPictures() {
    return {ReadBuiltInPictures(), QImage(QStringLiteral(":/zonaria/zonaria.png")),
            QImage(QStringLiteral(":/zonaria/zonaria@2x.png"))};
}

std::shared_future<StartPictures> StartReadingPictures() {
    return StartAside(ReadStartPictures);
}

QIcon ProgramIcon(const StartPictures& pictures) {
    QIcon icon(QPixmap::fromImage(pictures.icon));
    if (qGuiApp->devicePixelRatio() > 1.0) icon.addPixmap(QPixmap::fromImage(pictures.icon2x));
    return icon;
}

}  // namespace zn
