// Writes a college into a new database file: college_generate small|large SEED FILE
#include "CollegeGenerator.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // Set before the QApplication is constructed, because Qt picks its platform plugin there; set
    // later, it would have no effect and a machine without a display could not run this.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // The count is tested first, so argv[1] is compared only when it exists. A wrong call exits
    // with 2, a failed generation with 1.
    if (argc != 4 || (std::strcmp(argv[1], "small") != 0 && std::strcmp(argv[1], "large") != 0)) {
        std::fprintf(stderr, "usage: %s small|large SEED FILE\n", argv[0]);
        return 2;
    }
    const College::Size& size = std::strcmp(argv[1], "small") == 0 ? College::kSmall : College::kLarge;
    const QString error = College::Generate(QString::fromLocal8Bit(argv[3]), size, unsigned(std::strtoul(argv[2], nullptr, 10)));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
