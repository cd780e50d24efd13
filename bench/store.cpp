// SPDX-License-Identifier: MIT
// A bare QCoreApplication that opens a draw store through Qt SQL's SQLite driver and reads one draw:
// the floor under the memory of a command-line run on the same store.
//   bench_store DB
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        if (db.open()) {
            QSqlQuery q(db);
            code = q.exec(QStringLiteral("SELECT date FROM draws ORDER BY date LIMIT 1")) && q.next() ? 0 : 1;
        }
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return code;
}
