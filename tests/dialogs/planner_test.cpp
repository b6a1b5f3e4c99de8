// The meeting planner on the offscreen platform: its rows and columns for a
// fixed PC zone, clock and display list, the keyboard alone, a click, the
// clipboard, a cell's accessible name and the table right to left.
#include "dialogs/planner.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>
#include <vector>

#include "dialogs/plannertable.h"

using namespace zn;

namespace {

TCityData ZoneCity(const char* name, const char* zone) {
    TCityData city;
    city.Name = QString::fromLatin1(name);
    city.Zone = CityZone::Find(QString::fromLatin1(zone));
    return city;
}

// Sets the application's direction for the life of the guard.
struct Direction {
    explicit Direction(Qt::LayoutDirection d) { QApplication::setLayoutDirection(d); }
    ~Direction() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

QStringList HeaderTexts(const QAbstractItemModel* model, Qt::Orientation orientation) {
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int i = 0; i < count; ++i) texts << model->headerData(i, orientation).toString();
    return texts;
}

}  // namespace

class PlannerTest : public QObject {
    Q_OBJECT

private:
    // The PC in London on Friday 2 January 2026 at 15:20 UTC; 2026's rules
    // are those of every tzdata release since 2023.
    TDateTime now_ = EncodeDate(2026, 1, 2) + EncodeTime(15, 20, 0, 0);
    std::vector<TDateTime> moments_;
    int closedCalls_ = 0;
    std::vector<WorkHours> hoursKept_;

    std::unique_ptr<TznPlanner> Open() {
        PlannerContext c;
        c.cities[0] = ZoneCity("New York", "America/New_York");
        c.cities[1] = ZoneCity("Tokyo", "Asia/Tokyo");
        c.cities[2] = ZoneCity("Kathmandu", "Asia/Kathmandu");
        const CityZone london = CityZone::Find(u"Europe/London");
        c.pcOffset = [london](std::int64_t utcMSecs) { return london.OffsetSecondsAt(utcMSecs); };
        c.nowUtc = [this] { return now_; };
        c.selectedMomentChanged = [this](TDateTime utc) { moments_.push_back(utc); };
        c.closed = [this] { ++closedCalls_; };
        c.workHoursChanged = [this](WorkHours hours) { hoursKept_.push_back(hours); };
        return std::make_unique<TznPlanner>(nullptr, std::move(c));
    }

    static TDateTime Utc(int y, int m, int d, int h) {
        return EncodeDate(y, m, d) + EncodeTime(h, 0, 0, 0);
    }
    TDateTime LastMoment() const { return moments_.empty() ? -1.0 : moments_.back(); }

private slots:
    void init() {
        moments_.clear();
        closedCalls_ = 0;
        hoursKept_.clear();
    }

    void rowsColumnsAndTheHourOfNow() {
        auto p = Open();
        QCOMPARE(p->windowTitle(), QString("Plan a meeting"));
        const QAbstractItemModel* model = p->Table->model();
        QCOMPARE(HeaderTexts(model, Qt::Vertical),
                 QStringList({"Here", "Tokyo", "Kathmandu", "New York"}));
        QStringList hours;
        for (int h = 0; h < 24; ++h) hours << QString("%1").arg(h, 2, 10, QChar('0'));
        QCOMPARE(HeaderTexts(model, Qt::Horizontal), hours);
        QCOMPARE(p->ShownDate(), QDate(2026, 1, 2));
        QCOMPARE(p->edDate->date(), QDate(2026, 1, 2));
        // The hour of now is selected and the map was told so once.
        QCOMPARE(p->SelectedColumn(), 15);
        QCOMPARE(moments_.size(), std::size_t{1});
        QCOMPARE(LastMoment(), Utc(2026, 1, 2, 15));
        QCOMPARE(model->data(model->index(1, 15)).toString(), QString("00"));
        QCOMPARE(model->data(model->index(1, 15), PlannerModel::kDayMarkRole).toString(),
                 QString("+1"));
        QCOMPARE(model->data(model->index(2, 15)).toString(), QString("20:45"));
        QCOMPARE(p->lbLine->text(),
                 QString("Fri 2 Jan 15:00 here = Sat 00:00 Tokyo = 20:45 Kathmandu = "
                         "10:00 New York"));
        // The date field shows London's 23-hour day; the hour stays chosen.
        p->edDate->setDate(QDate(2026, 3, 29));
        QCOMPARE(model->columnCount(), 23);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("02"));
        QCOMPARE(p->Table->model()->headerData(p->SelectedColumn(), Qt::Horizontal).toString(),
                 QString("15"));
        QCOMPARE(LastMoment(), Utc(2026, 3, 29, 14));
        // Every column as wide as the widest text needs.
        const int width = p->Table->horizontalHeader()->sectionSize(0);
        QVERIFY(width >= p->Table->fontMetrics().horizontalAdvance("20:45"));
        QCOMPARE(p->Table->horizontalHeader()->sectionSize(22), width);
        p->reject();
        QCOMPARE(closedCalls_, 1);
    }

    // Left and Right move the column, Home and End to the day's ends, Page
    // Up and Page Down change the day keeping the hour; a click chooses one.
    void keysAndClicksChooseTheHourAndTheDay() {
        auto p = Open();
        p->show();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        QTRY_VERIFY(p->Table->hasFocus());
        QTest::keyClick(p->Table, Qt::Key_Right);
        QCOMPARE(p->SelectedColumn(), 16);
        QCOMPARE(LastMoment(), Utc(2026, 1, 2, 16));
        QTest::keyClick(p->Table, Qt::Key_End);
        QCOMPARE(p->SelectedColumn(), 23);
        QTest::keyClick(p->Table, Qt::Key_PageDown);
        QCOMPARE(p->ShownDate(), QDate(2026, 1, 3));
        QCOMPARE(p->edDate->date(), QDate(2026, 1, 3));
        QCOMPARE(p->SelectedColumn(), 23);
        QCOMPARE(LastMoment(), Utc(2026, 1, 3, 23));
        QVERIFY(p->lbLine->text().startsWith("Sat 3 Jan 23:00 here"));
        QTest::keyClick(p->Table, Qt::Key_Home);
        QCOMPARE(p->SelectedColumn(), 0);
        QTest::keyClick(p->Table, Qt::Key_Left);  // stays at the first hour
        QCOMPARE(p->SelectedColumn(), 0);
        QTest::keyClick(p->Table, Qt::Key_PageUp);
        QTest::keyClick(p->Table, Qt::Key_PageUp);
        QCOMPARE(p->ShownDate(), QDate(2026, 1, 1));
        QCOMPARE(LastMoment(), Utc(2026, 1, 1, 0));
        // The arrows step the day, Page Down also from a button.
        p->btnNextDay->click();
        QCOMPARE(p->ShownDate(), QDate(2026, 1, 2));
        QTest::keyClick(p->btnCopy, Qt::Key_PageDown);
        QCOMPARE(p->ShownDate(), QDate(2026, 1, 3));
        // Into the 25-hour day at its first 01:00.
        p->edDate->setDate(QDate(2026, 10, 24));
        p->SelectColumn(1);
        QTest::keyClick(p->Table, Qt::Key_PageDown);
        QCOMPARE(p->SelectedColumn(), 1);
        QCOMPARE(LastMoment(), Utc(2026, 10, 25, 0));
        QTest::keyClick(p->Table, Qt::Key_Right);
        QCOMPARE(LastMoment(), Utc(2026, 10, 25, 1));
        QCOMPARE(p->Table->model()->headerData(2, Qt::Horizontal).toString(), QString("01"));
        // A click on a cell of another row chooses its column.
        const QRect cell = p->Table->visualRect(p->Table->model()->index(2, 5));
        QTest::mouseClick(p->Table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(p->SelectedColumn(), 5);
        QCOMPARE(LastMoment(), Utc(2026, 10, 25, 4));
        // The whole column is selected, every row of it.
        for (int row = 0; row < p->Table->model()->rowCount(); ++row)
            QVERIFY(p->Table->selectionModel()->isSelected(p->Table->model()->index(row, 5)));
        QCOMPARE(p->Table->selectionModel()->selectedIndexes().size(),
                 p->Table->model()->rowCount());
        // Escape closes it.
        QTest::keyClick(p->Table, Qt::Key_Escape);
        QTRY_VERIFY(!p->isVisible());
        QCOMPARE(closedCalls_, 1);
    }

    // The work hours edited: the cells take their classes at once, the hour
    // stays chosen, the opener is told, and a day never ends before it starts.
    void workHoursAreEditedInPlace() {
        auto p = Open();
        const int column = p->SelectedColumn();
        const auto hereKind = [&p](int hour) { return p->Day().rows.front().cells[hour].kind; };
        QCOMPARE(hereKind(8), HourClass::Waking);
        p->edWorkStart->setValue(8);
        QCOMPARE(hereKind(8), HourClass::Work);
        QCOMPARE(p->SelectedColumn(), column);
        p->edWorkEnd->setValue(5);  // before the start: the start goes back with it
        QCOMPARE(p->edWorkStart->value(), 4);
        QCOMPARE(hereKind(4), HourClass::Work);
        QCOMPARE(hereKind(5), HourClass::Night);
        p->edWorkStart->setValue(23);
        QCOMPARE(p->edWorkEnd->value(), 24);
        const std::vector<WorkHours> kept = {{8, 17}, {4, 5}, {23, 24}};
        QVERIFY(hoursKept_ == kept);
    }

    void copyPutsTheLineOnTheClipboard() {
        auto p = Open();
        p->show();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        p->btnCopy->click();
        QCOMPARE(clipboard->text(),
                 QString("Fri 2 Jan 15:00 here = Sat 00:00 Tokyo = 20:45 Kathmandu = "
                         "10:00 New York"));
        QTest::keyClick(p->Table, Qt::Key_Home);
        clipboard->clear();
        QTest::keyClick(p->Table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(),
                 QString("Fri 2 Jan 00:00 here = 09:00 Tokyo = 05:45 Kathmandu = "
                         "Thu 19:00 New York"));
        // From a button as well: the window's shortcut.
        clipboard->clear();
        p->btnClose->setFocus();
        QTest::keyClick(p->btnClose, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), p->Line());
        QVERIFY(!clipboard->text().isEmpty());
    }

    void cellsHaveSpokenNames() {
        auto p = Open();
        p->show();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p->Table);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* tokyo = table->tableInterface()->cellAt(1, 22);
        QVERIFY(tokyo);
        QCOMPARE(tokyo->text(QAccessible::Name), QString("Tokyo, 07:00, Saturday, waking hours"));
        QAccessibleInterface* here = table->tableInterface()->cellAt(0, 15);
        QVERIFY(here);
        QCOMPARE(here->text(QAccessible::Name), QString("Here, 15:00, Friday, work hours"));
        for (QWidget* w : std::initializer_list<QWidget*>{p->btnPrevDay, p->btnNextDay, p->edDate,
                                                          p->Table, p->btnCopy, p->btnClose}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(),
                     w->metaObject()->className());
        }
    }

    // Right to left, by Qt's own layouts: the first hour at the right, the
    // cities' names on the right, the previous day's arrow on the right,
    // pointing right; Right then steps back in time.
    void arabicRunsRightToLeft() {
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        const Direction direction(Qt::RightToLeft);
        auto p = Open();
        p->show();
        QVERIFY(QTest::qWaitForWindowActive(p.get()));
        QVERIFY(p->isRightToLeft());
        const QAbstractItemModel* model = p->Table->model();
        const QRect first = p->Table->visualRect(model->index(0, 0));
        const QRect second = p->Table->visualRect(model->index(0, 1));
        QVERIFY2(first.left() > second.left(),
                 qPrintable(QString("%1 / %2").arg(first.left()).arg(second.left())));
        QVERIFY(p->Table->verticalHeader()->x() > p->Table->viewport()->x());
        QVERIFY(p->btnPrevDay->x() > p->btnNextDay->x());
        QCOMPARE(p->btnPrevDay->arrowType(), Qt::RightArrow);
        QCOMPARE(p->btnNextDay->arrowType(), Qt::LeftArrow);
        QVERIFY(p->btnClose->x() < p->btnCopy->x());
        QTest::keyClick(p->Table, Qt::Key_Right);
        QCOMPARE(p->SelectedColumn(), 14);
        QTest::keyClick(p->Table, Qt::Key_Left);
        QTest::keyClick(p->Table, Qt::Key_Left);
        QCOMPARE(p->SelectedColumn(), 16);
    }
};

QTEST_MAIN(PlannerTest)
#include "planner_test.moc"
