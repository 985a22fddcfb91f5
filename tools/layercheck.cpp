// skedra-layercheck SOURCE_ROOT SQL_FILES: fails when an #include of the source tree points
// up the layer order, or when SQL text sits in a file outside src/model and src/data that
// the list SQL_FILES does not name. A listed file that holds no SQL any more fails too, so
// the list only ever shrinks.
#include "LayerCheck.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadList(const char* path, bool& ok)
{
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && line[0] != '#')
            names.push_back(line);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: skedra-layercheck SOURCE_ROOT SQL_FILES\n");
        return 2;
    }
    bool listRead = false;
    const std::vector<std::string> allowed = ReadList(argv[2], listRead);
    if (!listRead) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    int failures = 0;
    for (const LayerCheck::Finding& f : LayerCheck::UpwardIncludes(argv[1])) {
        std::printf("%s:%d: %s points up the layer order\n", f.file.c_str(), f.line, f.text.c_str());
        ++failures;
    }
    for (const std::string& problem : LayerCheck::SqlListProblems(LayerCheck::FilesHoldingSql(argv[1]), allowed)) {
        std::printf("%s (%s)\n", problem.c_str(), argv[2]);
        ++failures;
    }
    if (failures == 0)
        std::printf("layers: every include points down; SQL outside the model only in the %zu listed files\n",
                    allowed.size());
    return failures == 0 ? 0 : 1;
}
