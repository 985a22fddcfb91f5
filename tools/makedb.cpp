// skedra-makedb SCHEMA OUTPUT: writes the delivered database from the schema script.
// A key for an encrypted copy is read from standard input with --key-from-stdin, so it
// never appears on a command line.
#include "SchemaBuilder.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: skedra-makedb SCHEMA OUTPUT [--key-from-stdin]\n");
        return 2;
    }
    QString key;
    if (args.contains(QStringLiteral("--key-from-stdin"))) {
        QTextStream in(stdin);
        key = in.readLine();
    }
    const QString error = SchemaBuilder::Create(args.at(1), args.at(2), key);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "skedra-makedb: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
