// The yardstick for the whole-process figures: a bare Qt frameless 409 x 225
// window whose label shows the time, renewed by a one-second timer. With
// "--local" the label shows the date and time in the locale's long form, so
// that it draws the letters of the user's language, as a window in that
// language does.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    label.setWindowTitle(QStringLiteral("yardstick"));
    label.setFixedSize(409, 225);
    label.setAlignment(Qt::AlignCenter);
    const bool local = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--local");
    const auto show = [&] {
        label.setText(local ? QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat)
                            : QTime::currentTime().toString(Qt::TextDate));
    };
    show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, show);
    timer.start(1000);
    label.show();
    return app.exec();
}
