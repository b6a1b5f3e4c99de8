// The yardstick for the whole-process figures: a bare Qt frameless 409 x 225
// window whose label shows the time, renewed by a one-second timer.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    label.setWindowTitle(QStringLiteral("yardstick"));
    label.setFixedSize(409, 225);
    label.setAlignment(Qt::AlignCenter);
    const auto show = [&] { label.setText(QTime::currentTime().toString(Qt::TextDate)); };
    show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, show);
    timer.start(1000);
    label.show();
    return app.exec();
}
