#pragma once
// The layer rules of the source tree, checked by reading the files:
// - an #include points only down the layer order (platform, data, then model beside the
//   grid and the widget controls, app, timetable, wizards, masterdata, mainframe, shell);
// - no file outside src/model and src/data holds SQL text in a string literal.
#include <filesystem>
#include <string>
#include <vector>

namespace LayerCheck {

struct Finding {
    std::string file;   // relative to the source root, '/'-separated
    int line = 0;
    std::string text;
};

// The layer of a path relative to the source root ("timetable", "controls/grid"); empty
// when it lies in no layer.
std::string LayerOf(const std::string& relativePath);
// Whether a file of the first layer may include one of the second.
bool MayInclude(const std::string& fromLayer, const std::string& toLayer);

// The string literals of C++ source text with their lines; literals that only blanks or
// comments separate count as one, as the compiler joins them.
std::vector<Finding> StringLiterals(const std::string& source);
// Whether a literal's text is an SQL statement (or the start of one).
bool IsSql(const std::string& literal);

// Every #include of a file in the tree that points up the order, or from a file in no
// layer.
std::vector<Finding> UpwardIncludes(const std::filesystem::path& sourceRoot);
// The files outside src/model and src/data that hold SQL text, sorted.
std::vector<std::string> FilesHoldingSql(const std::filesystem::path& sourceRoot);

// What is wrong with the list of files allowed to hold SQL: a file holding SQL that it does
// not name, and a file it names that holds none (the list only ever shrinks).
std::vector<std::string> SqlListProblems(const std::vector<std::string>& holding,
                                         const std::vector<std::string>& listed);

}  // namespace LayerCheck
