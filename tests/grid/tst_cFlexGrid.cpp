// SPDX-License-Identifier: MIT
#include "grid/cFlexGrid.h"

#include "support/TestFolder.h"

#include <QtTest>

namespace {
// A Customize-like grid: headers "# c", labels "r.", and rows given as lists of numbers.
MemoryGrid gridWith(const QList<QStringList>& rows)
{
    // Row 0 holds the headers and column 0 the labels, so the data cells are rows 1 to 10 by
    // columns 1 to 49.
    MemoryGrid grid(11, 50);
    for (int c = 1; c < 50; ++c)
        grid.setTextMatrix(0, c, QStringLiteral("# %1").arg(c));
    for (int r = 1; r <= 10; ++r)
        grid.setTextMatrix(r, 0, QStringLiteral("%1.").arg(r));
    // The first list goes to grid row 1, below the header. Rows past the end of the list, and rows
    // given as {}, stay empty and act as the gaps the tests need.
    for (int r = 0; r < rows.size(); ++r)
        grid.setRowCells(r + 1, rows[r]);
    return grid;
}

// Rows 1 to 10 by their first three cells, "-" for an empty one.
QStringList shape(const MemoryGrid& grid)
{
    QStringList out;
    for (int r = 1; r <= 10; ++r) {
        // Three empty cells join to ",,", and only that counts as empty here: a row holding "",
        // "8", "9" would show as ",8,9", so cells left behind in columns 2 and 3 can't hide.
        const QString cells = grid.rowCells(r, 1, 3).join(QLatin1Char(','));
        out << (cells == QLatin1String(",,") ? QStringLiteral("-") : cells);
    }
    return out;
}

// Three numbers in sequence make each row recognisable by its start after a move: row(4) reads
// "4,5,6".
QStringList row(int first)
{
    return {QString::number(first), QString::number(first + 1), QString::number(first + 2)};
}
} // namespace

// Drives cFlexGrid over a MemoryGrid. Each test sets the grid, the column range and the rows first
// and the action last, because setting the action runs it at once with the properties as they
// stand. Errors go through the rig's reporter to its message box, where the tests look for them.
class TestFlexGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowActions_data();
    void rowActions();
    void labelsAndHeaderStay();
    void headerRowPulledWhenEmpty();
    void setEmptyGrid();
    void failuresAreReported();
};

void TestFlexGrid::rowActions_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("expected");
    QList<QStringList> ten;
    for (int r = 1; r <= 10; ++r)
        ten << row(r * 10);
    // Rows 4 to 10 each move up one place, which leaves row 10 empty.
    QTest::newRow("delete row 3 of ten")
        << ten << QList<int>{2, 3} << 3 << 0
        << QStringList{"10,11,12", "20,21,22", "40,41,42", "50,51,52",    "60,61,62",
                       "70,71,72", "80,81,82", "90,91,92", "100,101,102", "-"};
    // A pass goes down the rows once. Empty row 2 takes empty row 3, row 3 then takes 4,5,6 and
    // row 4 takes 5,6,7, so a gap remains at row 2 that only another pass would close.
    QTest::newRow("two empty rows close by one per pass")
        << QList<QStringList>{row(1), {}, {}, row(4), row(5)} << QList<int>{3} << 0 << 0
        << QStringList{"1,2,3", "-", "4,5,6", "5,6,7", "-", "-", "-", "-", "-", "-"};
    // Row 2 has 8 and 9 in columns 2 and 3 but nothing in column 1, so it counts as a gap and row
    // 3 is written over it.
    QTest::newRow("only column 1 decides emptiness")
        << QList<QStringList>{row(1), {"", "8", "9"}, row(4)} << QList<int>{3} << 0 << 0
        << QStringList{"1,2,3", "4,5,6", "-", "-", "-", "-", "-", "-", "-", "-"};
    QTest::newRow("exchange rows 2 and 5")
        << QList<QStringList>{row(1), row(2), row(3), row(4), row(5)} << QList<int>{4} << 2 << 5
        << QStringList{"1,2,3", "5,6,7", "3,4,5", "4,5,6", "2,3,4", "-", "-", "-", "-", "-"};
    // Both sides are row 2, so an exchange that emptied one side before reading the other would
    // lose 2,3,4.
    QTest::newRow("exchange a row with itself")
        << QList<QStringList>{row(1), row(2)} << QList<int>{4} << 2 << 2
        << QStringList{"1,2,3", "2,3,4", "-", "-", "-", "-", "-", "-", "-", "-"};
    // The exchange gives 3,4,5, a gap, then 1,2,3; closing the gap brings 1,2,3 up to row 2 with
    // no separate code 3.
    QTest::newRow("exchange also closes a gap")
        << QList<QStringList>{row(1), {}, row(3)} << QList<int>{4} << 1 << 3
        << QStringList{"3,4,5", "1,2,3", "-", "-", "-", "-", "-", "-", "-", "-"};
    // Row 2 is a gap and rows 1 and 3 are valid choices, so a code that wrongly moved or exchanged
    // rows would show in the result.
    QTest::newRow("unknown codes change nothing")
        << QList<QStringList>{row(1), {}, row(3)} << QList<int>{0, 5, -1, 99} << 1 << 3
        << QStringList{"1,2,3", "-", "3,4,5", "-", "-", "-", "-", "-", "-", "-"};
}

void TestFlexGrid::rowActions()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, codes);
    QFETCH(int, active);
    QFETCH(int, second);
    TestRig rig;
    MemoryGrid grid = gridWith(rows);
    cFlexGrid flex(rig.context.reporter);
    flex.setPrpGrid(&grid);
    // Starting at column 1 keeps the labels in column 0 out of the range the actions work on.
    flex.setPrpStartPos(1);
    flex.setPrpEndPos(49);
    flex.setPrpActiveRow(static_cast<qint16>(active));
    flex.setPrpSecondRow(static_cast<qint16>(second));
    // The codes run in the order listed, all with the same active and second row.
    for (int code : codes)
        flex.setPrpActionToDo(static_cast<qint16>(code));
    QTEST(shape(grid), "expected");
    // No row of the table may raise a message, the unknown codes included.
    QVERIFY(rig.box.shown.isEmpty());
}

void TestFlexGrid::labelsAndHeaderStay()
{
    TestRig rig;
    MemoryGrid grid = gridWith({row(1), row(2), row(3)});
    // Column 49 is the end position itself. Row 2 has nothing there, so the "49" must be gone once
    // row 2 has moved up, which shows that the range includes its end.
    grid.setTextMatrix(1, 49, QStringLiteral("49"));
    cFlexGrid flex(rig.context.reporter);
    flex.setPrpGrid(&grid);
    flex.setPrpStartPos(1);
    flex.setPrpEndPos(49);
    flex.setPrpActiveRow(1);
    flex.setPrpActionToDo(cFlexGrid::DeleteGridRow);
    flex.setPrpActionToDo(cFlexGrid::MoveRowsUp);
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(grid.TextMatrix(r, 0), QStringLiteral("%1.").arg(r));
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("# 1"));
    QCOMPARE(grid.TextMatrix(1, 49), QString());
    QCOMPARE(shape(grid).mid(0, 3), (QStringList{"2,3,4", "3,4,5", "-"}));
}

void TestFlexGrid::headerRowPulledWhenEmpty()
{
    TestRig rig;
    // This grid has no header text, so row 0 is empty in column 1 and the pass treats it as a gap
    // like any other. In the other tests "# 1" in that cell keeps the header in place.
    MemoryGrid grid(4, 3);
    grid.setRowCells(1, {"7", "8"});
    cFlexGrid flex(rig.context.reporter);
    flex.setPrpGrid(&grid);
    flex.setPrpStartPos(1);
    flex.setPrpEndPos(2);
    flex.setPrpActionToDo(cFlexGrid::MoveRowsUp);
    QCOMPARE(grid.rowCells(0, 1, 2), (QStringList{"7", "8"}));
    QCOMPARE(grid.rowCells(1, 1, 2), (QStringList{"", ""}));
}

void TestFlexGrid::setEmptyGrid()
{
    TestRig rig;
    // The grid starts with headers, labels and a filled row, so the empty cells checked below
    // prove that row 0 and column 0 are cleared too.
    MemoryGrid grid = gridWith({row(1)});
    grid.width = 4000;
    cFlexGrid flex(rig.context.reporter);
    flex.setPrpGrid(&grid);
    flex.setPrpGridRows(11);
    flex.setPrpGridCols(3);
    flex.setPrpGridHeader(QStringLiteral("kept for the caller"));
    flex.setPrpActionToDo(cFlexGrid::SetEmptyGrid);
    QCOMPARE(grid.Rows(), 11);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.fixedCols, 0);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(grid.ColWidth(c), 1333);
    for (int r = 0; r < 11; ++r)
        QCOMPARE(grid.rowCells(r, 0, 2), (QStringList{"", "", ""}));
    // The header text is kept in its property and not written to the grid, whose cells were all
    // found empty above.
    QCOMPARE(flex.prpGridHeader(), QStringLiteral("kept for the caller"));

    // Halves go to the even neighbour.
    grid.width = 1001;
    // 1001 / 2 = 500.5 goes to 500, while 1003 / 2 = 501.5 further down goes to 502; neither
    // cutting off nor always rounding up gives both.
    flex.setPrpGridCols(2);
    flex.setPrpActionToDo(cFlexGrid::SetEmptyGrid);
    QCOMPARE(grid.ColWidth(0), 500);
    grid.width = 1003;
    flex.setPrpActionToDo(cFlexGrid::SetEmptyGrid);
    QCOMPARE(grid.ColWidth(0), 502);
}

void TestFlexGrid::failuresAreReported()
{
    TestRig rig;
    MemoryGrid grid = gridWith({row(1), row(2)});
    cFlexGrid flex(rig.context.reporter);
    flex.setPrpGrid(&grid);
    // With no columns the width can't be shared out, which is the division by zero expected first.
    flex.setPrpGridCols(0);
    // One answer for each of the three actions that must fail.
    rig.box.answers = {MsgBox::Abort, MsgBox::Abort, MsgBox::Abort};
    flex.setPrpActionToDo(cFlexGrid::SetEmptyGrid);
    // A start after the end makes the exchange fail although rows 1 and 2 are both valid.
    flex.setPrpStartPos(5);
    flex.setPrpEndPos(1);
    flex.setPrpActiveRow(1);
    flex.setPrpSecondRow(2);
    flex.setPrpActionToDo(cFlexGrid::ExchangeRows);
    flex.setPrpStartPos(1);
    flex.setPrpEndPos(1);
    flex.setPrpActiveRow(12); // outside the grid
    flex.setPrpActionToDo(cFlexGrid::DeleteGridRow);
    QStringList shown;
    // The first two lines of a message are the error number and its description, so the text from
    // the third line on names the action that failed.
    for (const auto& box : rig.box.shown)
        shown << box.text.section(QStringLiteral("\r\n"), 2);
    QCOMPARE(shown,
             (QStringList{"cFlexGrid.SetEmptyGrid", "cFlexGrid.ExchangeRows", "cFlexGrid.DeleteGridRow"}));
    QVERIFY(rig.box.shown[0].text.startsWith(QLatin1String("An error has occured: 11\r\nDivision by zero")));
}

QTEST_GUILESS_MAIN(TestFlexGrid)
#include "tst_cFlexGrid.moc"
