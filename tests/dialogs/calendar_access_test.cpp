// The calendar's days as a screen reader finds them through QAccessible: a
// table per month of its week rows and weekday columns, each day a cell named
// with its long date and ", today" on today's; the chosen day selected, and
// focused as it moves while the days have the focus; today's name moving at
// midnight; the cells where the days are drawn, mirrored at right to left.
// The notices the calendar gives are caught at its seam: offscreen, Qt passes
// none on (tests/e2e/calendar.sh hears them over AT-SPI).
#include <QAccessible>
#include <QtTest>

#include "dialogs/calendargrid.h"
#include "dialogs/uCalendar.h"
#include "dialogs/uCalendarAccess.h"

using namespace zn;

namespace {

struct Notice {
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
};
QList<Notice> gNotices;

void Record(QAccessibleEvent* event) {
    Q_ASSERT(event);
    QAccessibleInterface* target = event->accessibleInterface();
    if (!target) return;
    gNotices.append({event->type(), target->text(QAccessible::Name), target->role()});
}

QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The cell names among the notices of a type, in order.
QStringList CellNotices(QAccessible::Event type) {
    QStringList names;
    for (const Notice& n : gNotices)
        if (n.type == type && n.role == QAccessible::Cell) names << n.name;
    return names;
}

}  // namespace

class CalendarAccessTest : public QObject {
    Q_OBJECT

private:
    TDateTime now_ = EncodeDate(2027, 1, 1) + EncodeTime(9, 30, 0, 0);

    // In British English, whose long date reads "Friday, 1 January 2027" and
    // whose weeks begin on Monday.
    std::unique_ptr<TznCalendar> Open(const QLocale& locale = QLocale("en_GB")) {
        auto c = std::make_unique<TznCalendar>(nullptr, [this] { return now_; });
        c->Access()->Announce = Record;
        c->setLocale(locale);
        c->setLayoutDirection(locale.textDirection());
        return c;
    }
    static void Show(TznCalendar& c) {
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
    }

private slots:
    void init() {
        now_ = EncodeDate(2027, 1, 1) + EncodeTime(9, 30, 0, 0);
        gNotices.clear();
    }

    void eachMonthIsATableOfItsDays() {
        auto c = Open();
        QAccessibleInterface* grid = Face(c->DayGrid);
        QVERIFY(grid);
        QCOMPARE(grid->text(QAccessible::Name), QString("Days"));
        QCOMPARE(grid->childCount(), 12);
        QAccessibleInterface* january = grid->child(0);
        QCOMPARE(january->role(), QAccessible::Table);
        QCOMPARE(january->text(QAccessible::Name), QString("January"));
        QCOMPARE(january->parent(), grid);
        QCOMPARE(grid->indexOfChild(january), 0);
        QCOMPARE(january->childCount(), 31);
        QCOMPARE(grid->child(1)->childCount(), 28);

        // 1 January 2027 is a Friday: the fifth column from Monday; five rows.
        QAccessibleTableInterface* table = january->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnDescription(0), QString("Monday"));
        QCOMPARE(table->cellAt(0, 3), nullptr);
        QAccessibleInterface* first = table->cellAt(0, 4);
        QVERIFY(first);
        QCOMPARE(first, january->child(0));
        QCOMPARE(first->role(), QAccessible::Cell);
        QCOMPARE(first->text(QAccessible::Name), QString("Friday, 1 January 2027, today"));
        QCOMPARE(first->parent(), january);
        QCOMPARE(january->indexOfChild(first), 0);
        QAccessibleTableCellInterface* cell = first->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowIndex(), 0);
        QCOMPARE(cell->columnIndex(), 4);
        QCOMPARE(cell->table(), january);
        QCOMPARE(table->cellAt(4, 6)->text(QAccessible::Name), QString("Sunday, 31 January 2027"));
        // Today's chosen at first: the one selected cell.
        QVERIFY(first->state().selected && first->state().selectable);
        QVERIFY(cell->isSelected());
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{first});
        QVERIFY(!january->child(1)->state().selected);
        QCOMPARE(grid->child(1)->tableInterface()->selectedCellCount(), 0);

        // Where it is drawn, on the screen, and found there.
        Show(*c);
        const QRect drawn = c->DayRect({2027, 1, 1});
        QCOMPARE(first->rect(), drawn.translated(c->mapToGlobal(QPoint(0, 0))));
        const QPoint middle = first->rect().center();
        QCOMPARE(grid->childAt(middle.x(), middle.y()), january);
        QCOMPARE(january->childAt(middle.x(), middle.y()), first);
    }

    // Another year: the same cells, named for its days; February's 29th only
    // in a leap year.
    void theCellsFollowTheYearShown() {
        auto c = Open();
        QAccessibleInterface* february = Face(c->DayGrid)->child(1);
        QAccessibleInterface* first = february->child(0);
        QCOMPARE(first->text(QAccessible::Name), QString("Monday, 1 February 2027"));
        c->SelectDay({2028, 2, 29});
        QCOMPARE(first->text(QAccessible::Name), QString("Tuesday, 1 February 2028"));
        QCOMPARE(february->childCount(), 29);
        QAccessibleInterface* leapDay = february->child(28);
        QCOMPARE(leapDay->text(QAccessible::Name), QString("Tuesday, 29 February 2028"));
        QVERIFY(CellNotices(QAccessible::NameChanged).contains("Tuesday, 1 February 2028"));
        c->LeftBtn->click();
        QCOMPARE(february->childCount(), 28);
        QVERIFY(!leapDay->isValid());
        QCOMPARE(february->child(28), nullptr);
    }

    // The keys move the chosen day: the reader is told of the focus on each
    // new cell and of the selection leaving the old.
    void theChosenDayIsFocusedAsItMoves() {
        auto c = Open();
        Show(*c);
        QAccessibleInterface* january = Face(c->DayGrid)->child(0);
        c->DayGrid->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(CellNotices(QAccessible::Focus).value(0),
                     QString("Friday, 1 January 2027, today"));
        QCOMPARE(Face(c->DayGrid)->focusChild(), january->child(0));
        QVERIFY(january->child(0)->state().focused);
        gNotices.clear();
        QTest::keyClick(c->DayGrid, Qt::Key_Right);
        QTest::keyClick(c->DayGrid, Qt::Key_Down);
        QCOMPARE(CellNotices(QAccessible::Focus),
                 QStringList({"Saturday, 2 January 2027", "Saturday, 9 January 2027"}));
        QCOMPARE(CellNotices(QAccessible::SelectionRemove).value(0),
                 QString("Friday, 1 January 2027, today"));
        QAccessibleInterface* ninth = january->child(8);
        QVERIFY(ninth->state().selected && ninth->state().focused);
        QVERIFY(!january->child(0)->state().selected && !january->child(0)->state().focused);
        // Back on the days from the arrows, the chosen day has the focus again.
        c->LeftBtn->setFocus(Qt::TabFocusReason);
        QVERIFY(!ninth->state().focused);
        gNotices.clear();
        c->DayGrid->setFocus(Qt::BacktabFocusReason);
        QTRY_COMPARE(CellNotices(QAccessible::Focus), QStringList{"Saturday, 9 January 2027"});
        QVERIFY(ninth->state().focused);
    }

    // At midnight ", today" moves to the next day's name, with the window open.
    void todayMovesAtMidnight() {
        now_ = EncodeDate(2027, 1, 1) + EncodeTime(23, 59, 59, 500);
        auto c = Open();
        QAccessibleInterface* january = Face(c->DayGrid)->child(0);
        now_ = EncodeDate(2027, 1, 2) + EncodeTime(0, 0, 0, 200);
        QTRY_COMPARE(january->child(1)->text(QAccessible::Name),
                     QString("Saturday, 2 January 2027, today"));
        QCOMPARE(january->child(0)->text(QAccessible::Name), QString("Friday, 1 January 2027"));
        QVERIFY(CellNotices(QAccessible::NameChanged).contains("Saturday, 2 January 2027, today"));
    }

    // In Hebrew, right to left: the cells mirrored, the first column (Sunday)
    // on the right; in Egyptian Arabic the names in Arabic-Indic digits.
    void rightToLeftCellsStandMirrored() {
        auto c = Open(QLocale("he_IL"));
        Show(*c);
        QAccessibleTableInterface* table = Face(c->DayGrid)->child(0)->tableInterface();
        // 1 January 2027 is a Friday: column 5 from Sunday.
        QAccessibleInterface* friday = table->cellAt(0, 5);
        QAccessibleInterface* saturday = table->cellAt(0, 6);
        QVERIFY(friday && saturday);
        QVERIFY(saturday->rect().right() < friday->rect().left());
        const QRect window = c->rect().translated(c->mapToGlobal(QPoint(0, 0)));
        QVERIFY(friday->rect().center().x() > window.center().x());  // January at the top right

        auto arabic = Open(QLocale("ar_EG"));
        const QString name = Face(arabic->DayGrid)->child(0)->child(30)->text(QAccessible::Name);
        QVERIFY2(name.contains("٣١") && name.contains("٢٠٢٧"), qPrintable(name));
    }
};

QTEST_MAIN(CalendarAccessTest)
#include "calendar_access_test.moc"
