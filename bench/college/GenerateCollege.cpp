// Writes a college into a new database file: college_generate small|large|huge SEED FILE
#include "CollegeGenerator.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Set before the QApplication is built, since its constructor picks the platform plugin; no
    // display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // A wrong argument count and an unknown size name both end as null, so one test answers both
    // with exit code 2.
    const College::Size* size = argc == 4 ? College::SizeNamed(argv[1]) : nullptr;
    if (!size) {
        std::fprintf(stderr, "usage: %s small|large|huge SEED FILE\n", argv[0]);
        return 2;
    }
    const QString error = College::Generate(QString::fromLocal8Bit(argv[3]), *size, unsigned(std::strtoul(argv[2], nullptr, 10)));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
